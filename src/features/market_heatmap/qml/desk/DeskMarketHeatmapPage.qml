import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Market
import Tessaron.MarketHeatmap
import Tessaron.Routing
import Tessaron.ScannerKit

// The market as a treemap of sector blocks and stock tiles, sized by turnover
// and coloured by the day's change: the scope in the header, the breadth and
// a sector filter in the side pane, and on wide windows the chosen stock's
// quick view.
DeskToolLayout {
    id: desk
    objectName: "deskMarketHeatmapPage"

    // Opens a location on the router this page sits in.
    property var openLocation: location => {}

    StockWatch { id: stocksWatch }
    DeskMarketHeatmapModel {
        id: heatmap
        objectName: "deskHeatmapModel"
        stocks: stocksWatch.value
        pageWidth: desk.width
    }
    DeskStockPreview { id: preview; host: desk }
    DeskMarketTap {
        id: tap
        previews: !heatmap.quickView
        onSelectRequested: symbol => heatmap.selected = symbol
        onPreviewRequested: symbol => preview.open(symbol)
        onOpenRequested: symbol => desk.openLocation(RouteLocations.stockDetail(symbol))
    }

    title: "Market Heatmap"
    icon: DeskToolIcon { icon: "layout-dashboard" }
    trailing: DeskMarketFreshness { }
    actions: [
        DeskSegmented {
            objectName: "deskHeatmapScope"
            height: 30
            dense: true
            values: [0, 1, 2, 3, 4]
            labelOf: value => heatmap.scopeLabels[value]
            selected: heatmap.scopeIndex
            changeAction: value => heatmap.scopeIndex = value
        }
    ]
    side: [
        DeskPaneSection {
            objectName: "deskHeatmapBreadth"
            title: "Breadth"
            Column {
                width: parent.width
                Row {
                    width: parent.width
                    Repeater {
                        model: [
                            { label: "Up", count: heatmap.up, tone: DeskPalette.gain },
                            { label: "Down", count: heatmap.down, tone: DeskPalette.loss },
                            { label: "Flat", count: heatmap.flat, tone: DeskPalette.textSecondary }
                        ]
                        Column {
                            required property var modelData
                            width: parent.width / 3
                            spacing: 2
                            AppText {
                                objectName: "deskHeatmapCount" + modelData.label
                                text: heatmap.hasBreadth ? String(modelData.count) : "-"
                                style: DeskText.numberLarge.size(20).color(modelData.tone)
                            }
                            AppText { text: modelData.label; style: DeskText.overline }
                        }
                    }
                }
                Item { width: 1; height: 12 }
                DeskBreadthBar {
                    width: parent.width
                    height: 6
                    visible: heatmap.hasBreadth
                    up: heatmap.up
                    flat: heatmap.flat
                    down: heatmap.down
                }
                DeskSkeleton {
                    visible: !heatmap.hasBreadth
                    width: parent.width
                    height: 6
                    radius: 3
                }
                Item { width: 1; height: 12 }
                Rectangle {
                    width: parent.width
                    height: 34
                    radius: 9
                    color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0x14 / 255) : Qt.rgba(0x0F / 255, 0x17 / 255, 0x2A / 255, 0x0D / 255)
                    AppText {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Turnover"
                        style: DeskText.label.size(12.5)
                    }
                    AppText {
                        objectName: "deskHeatmapTurnover"
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: heatmap.turnoverText
                        style: DeskText.number
                    }
                }
            }
        },
        DeskPaneSection {
            objectName: "deskHeatmapSectors"
            title: "Sectors"
            Item {
                width: parent.width
                implicitHeight: heatmap.sectorOptions.length > 0 ? options.implicitHeight : placeholders.implicitHeight
                height: implicitHeight
                Column {
                    id: placeholders
                    width: parent.width
                    spacing: 10
                    visible: heatmap.sectorOptions.length === 0
                    Repeater {
                        model: 6
                        DeskSkeleton { width: placeholders.width; height: 26; radius: 7 }
                    }
                }
                DeskOptionList {
                    id: options
                    objectName: "deskHeatmapSectorList"
                    width: parent.width
                    visible: heatmap.sectorOptions.length > 0
                    dense: true
                    options: heatmap.sectorOptions
                    selected: heatmap.effectiveSector
                    changeAction: value => heatmap.sector = value
                }
            }
        }
    ]
    body: Item {
        DeskResultsHeader {
            id: results
            objectName: "deskHeatmapResults"
            x: 20
            y: 16
            width: parent.width - 40
            title: heatmap.title
            caption: heatmap.effectiveSector
            actions: [
                Row {
                    objectName: "deskHeatmapLegend"
                    spacing: 8
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: "-3%"; style: DeskText.caption.tabular }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 120
                        height: 6
                        radius: 3
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: HeatmapText.colorFor(-3) }
                            GradientStop { position: 1 / 6; color: HeatmapText.colorFor(-1.5) }
                            GradientStop { position: 2 / 6; color: HeatmapText.colorFor(-0.4) }
                            GradientStop { position: 3 / 6; color: HeatmapText.colorFor(0) }
                            GradientStop { position: 4 / 6; color: HeatmapText.colorFor(0.4) }
                            GradientStop { position: 5 / 6; color: HeatmapText.colorFor(1.5) }
                            GradientStop { position: 1; color: HeatmapText.colorFor(3) }
                        }
                    }
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: "+3%"; style: DeskText.caption.tabular }
                }
            ]
        }
        DeskPanel {
            objectName: "deskHeatmapPanel"
            x: 20
            y: results.y + results.height + 8
            width: parent.width - 40
            height: parent.height - y - 20
            expand: true
            padding: 6

            Item {
                DeskSkeleton {
                    objectName: "deskHeatmapLoading"
                    anchors.fill: parent
                    visible: heatmap.loading
                    radius: 8
                }
                DeskError {
                    anchors.centerIn: parent
                    visible: !heatmap.loading && !heatmap.hasGroups && heatmap.failed
                    retryAction: () => heatmap.retry()
                }
                DeskEmpty {
                    objectName: "deskHeatmapEmpty"
                    anchors.centerIn: parent
                    visible: !heatmap.loading && !heatmap.hasGroups && !heatmap.failed
                    icon: "layout-dashboard"
                    title: "No trades yet"
                }
                DeskTreemap {
                    id: treemap
                    objectName: "deskTreemap"
                    anchors.fill: parent
                    visible: heatmap.hasGroups
                    model: heatmap
                    selected: heatmap.current
                    dark: DeskPalette.isDark
                    Accessible.role: Accessible.Graphic
                    Accessible.name: "Market heatmap of " + tileCount + " stocks"
                    onTileClicked: symbol => tap.tapped(symbol)
                    onSectorClicked: sector => heatmap.toggleSector(sector)
                }
                DeskSurface {
                    id: tipCard
                    objectName: "deskTreemapTip"
                    readonly property var quote: treemap.hovered >= 0 ? heatmap.quote(treemap.hoveredSymbol) : ({})
                    visible: treemap.visible && treemap.hovered >= 0
                    x: treemap.tooltipAt.x
                    y: treemap.tooltipAt.y
                    width: 220
                    height: tip.implicitHeight + 24
                    radius: 10
                    borderWidth: 1
                    shadowStrength: 1.4
                    color: DeskPalette.isDark ? "#1C2738" : "white"
                    Column {
                        id: tip
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 4
                        Item {
                            width: parent.width
                            height: tipSymbol.implicitHeight
                            AppText {
                                id: tipSymbol
                                text: treemap.hoveredSymbol
                                style: DeskText.title
                                textFormat: Text.PlainText
                            }
                            AppText {
                                anchors.right: parent.right
                                text: DeskFormat.percent(treemap.hoveredPercent)
                                style: DeskText.number.color(DeskPalette.tones.change(DeskFormat.shownValue(treemap.hoveredPercent)))
                            }
                        }
                        AppText {
                            width: parent.width
                            visible: text.length > 0
                            text: tipCard.quote.name ?? ""
                            style: DeskText.caption
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                        DeskHeatmapTipLine {
                            width: parent.width
                            visible: tipCard.quote.ltp !== undefined
                            label: "LTP"
                            value: (tipCard.quote.ltp ?? "") + "   " + (tipCard.quote.change ?? "")
                        }
                        DeskHeatmapTipLine {
                            width: parent.width
                            label: "Turnover"
                            value: DeskFormat.rupees(treemap.hoveredTurnover)
                        }
                    }
                }
            }
        }
    }
    inspector: heatmap.quickView && heatmap.current !== "" ? inspectorPane : null

    Component {
        id: inspectorPane
        DeskStockQuickView {
            objectName: "deskHeatmapInspector"
            symbol: heatmap.current
        }
    }
}
