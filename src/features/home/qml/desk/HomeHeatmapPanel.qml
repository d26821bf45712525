import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Market
import Tessaron.MarketHeatmap
import Tessaron.Routing

// The largest stocks by turnover as a compact treemap; a tile opens the stock.
DeskPanel {
    id: panel
    objectName: "homeHeatmapPanel"

    property int limit: 80
    property var openLocation: location => {}
    readonly property var notifier: stocksWatch.value
    // No list yet: an error, or the first load.
    readonly property bool failed: notifier !== null && notifier.error.length > 0 && notifier.isEmpty
    readonly property bool waiting: !failed && (notifier === null || (notifier.isEmpty && notifier.loading))

    expand: true
    title: "Market heatmap"
    padding: 0
    viewAllAction: () => panel.openLocation("/market-heatmap")
    // The colour scale of the tiles.
    actions: [
        Row {
            objectName: "homeHeatmapLegend"
            spacing: 6
            rightPadding: 6
            AppText { anchors.verticalCenter: parent.verticalCenter; text: "-3%"; style: DeskText.caption.size(10.5) }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 72
                height: 6
                radius: 3
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: HeatmapText.colorFor(-3) }
                    GradientStop { position: 0.25; color: HeatmapText.colorFor(-1) }
                    GradientStop { position: 0.5; color: HeatmapText.colorFor(0) }
                    GradientStop { position: 0.75; color: HeatmapText.colorFor(1) }
                    GradientStop { position: 1; color: HeatmapText.colorFor(3) }
                }
            }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: "+3%"; style: DeskText.caption.size(10.5) }
        }
    ]

    StockWatch { id: stocksWatch }

    Item {
        DeskError {
            objectName: "homeHeatmapError"
            anchors.centerIn: parent
            visible: panel.failed
            compact: true
            retryAction: () => panel.notifier.refresh()
        }
        DeskSkeleton {
            objectName: "homeHeatmapLoading"
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.bottomMargin: 12
            visible: panel.waiting
            radius: 8
        }
        DeskEmpty {
            objectName: "homeHeatmapEmpty"
            anchors.centerIn: parent
            visible: treemap.tileCount === 0 && !panel.failed && !panel.waiting
            compact: true
            icon: "layout-grid"
            title: "No trades yet"
        }
        HomeTreemap {
            id: treemap
            objectName: "homeTreemap"
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.bottomMargin: 12
            stocks: panel.notifier
            limit: panel.limit
            onTileClicked: symbol => panel.openLocation(RouteLocations.stockDetail(symbol))
        }
        DeskSurface {
            objectName: "homeTreemapTip"
            visible: treemap.hovered >= 0
            x: treemap.x + treemap.tooltipAt.x
            y: treemap.y + treemap.tooltipAt.y
            width: 170
            height: 64
            radius: 8
            borderWidth: 1
            shadowStrength: 1.4
            color: DeskPalette.isDark ? "#1C2738" : "white"
            Column {
                x: 10
                y: 10
                width: parent.width - 20
                spacing: 3
                Item {
                    width: parent.width
                    height: tipSymbol.implicitHeight
                    AppText { id: tipSymbol; text: treemap.hoveredSymbol; style: DeskText.title; textFormat: Text.PlainText }
                    AppText {
                        anchors.right: parent.right
                        text: DeskFormat.percent(treemap.hoveredPercent)
                        style: DeskText.number.color(treemap.hoveredPercent > 0 ? DeskPalette.gain
                            : treemap.hoveredPercent < 0 ? DeskPalette.loss : DeskPalette.neutral)
                    }
                }
                AppText {
                    width: parent.width
                    text: treemap.hoveredCaption
                    style: DeskText.caption
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
