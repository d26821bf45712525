import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Home
import Tessaron.Routing
import Tessaron.ScannerKit

// The live market by sector: NEPSE or one sector chosen in the side pane, its
// summary and breadth, and its four boards of movers; on wide windows the
// chosen stock's quick view.
DeskToolLayout {
    id: desk
    objectName: "deskLiveSectorPage"

    // Opens a location on the router this page sits in.
    property var openLocation: location => {}
    property int tabBoard: 0

    DeskLiveSectorModel {
        id: sector
        objectName: "deskSectorModel"
        pageWidth: desk.width
    }
    DeskStockPreview { id: preview; host: desk }

    title: "Live NEPSE by Sector"
    icon: DeskToolIcon { icon: "layers-3" }
    trailing: DeskMarketFreshness { asOf: sector.asOf }
    actions: [
        DeskButton {
            objectName: "deskSectorAllStocks"
            label: "All stocks"
            icon: "list"
            compact: true
            pressAction: () => desk.openLocation("/live-nepse")
        },
        DeskIconButton {
            objectName: "deskSectorRefresh"
            icon: "refresh-cw"
            iconSize: 17
            tooltip: "Refresh"
            pressAction: () => sector.refresh()
        }
    ]
    side: [
        DeskPaneSection {
            objectName: "deskSectorSelector"
            title: "Sectors"
            trailing: DeskDropdown {
                objectName: "deskSectorSort"
                options: sector.sortOptions
                selected: sector.sortOption
                changeAction: value => sector.sortOption = value
            }
            DeskPaneList {
                id: sectorEntries
                objectName: "deskSectorEntries"
                width: parent.width
                count: sector.selector.length
                chosenIndex: sector.selector.findIndex(entry => entry.selected)
                chooseAction: index => sector.select(index)
                Repeater {
                    model: sector.selector
                    DeskPaneItem {
                        required property var modelData
                        required property int index
                        objectName: "deskSectorEntry_" + modelData.label
                        width: parent.width
                        listed: true
                        ringShown: sectorEntries.ringed(index)
                        label: modelData.label
                        selected: modelData.selected
                        tapAction: () => sector.select(index)
                        trailing: DeskChangeText {
                            value: modelData.percent
                            textStyle: DeskText.numberSmall.size(12).tabular
                        }
                    }
                }
                Column {
                    visible: sector.selector.length === 0
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: 8
                        DeskSkeleton { width: parent.width; height: 22; radius: 6 }
                    }
                }
            }
        }
    ]
    body: Item {
        id: bodyArea
        Loader {
            id: summaryBox
            x: 20
            y: 16
            width: parent.width - 40
            sourceComponent: sector.summary.value === undefined ? summarySkeleton : summaryStrip
        }
        Item {
            id: boards
            objectName: "deskSectorBoards"
            readonly property bool grid: width >= 760
            x: 20
            y: summaryBox.y + summaryBox.height + 12
            width: parent.width - 40
            height: parent.height - y - 20

            Binding {
                target: sector
                property: "boardWidth"
                value: boards.grid ? (boards.width - 12) / 2 : boards.width
                delayed: true
            }

            Repeater {
                model: boards.grid ? 4 : 0
                DeskSectorBoard {
                    required property int index
                    x: index % 2 === 0 ? 0 : (boards.width + 12) / 2
                    y: index < 2 ? 0 : (boards.height + 12) / 2
                    width: (boards.width - 12) / 2
                    height: (boards.height - 12) / 2
                    model: sector
                    board: index
                    openLocation: desk.openLocation
                    previewAction: sector.inspector ? null : row => preview.open(row.symbol)
                }
            }
            DeskSectorBoard {
                visible: !boards.grid
                anchors.fill: parent
                model: sector
                board: desk.tabBoard
                openLocation: desk.openLocation
                previewAction: sector.inspector ? null : row => preview.open(row.symbol)
                switcher: DeskSegmented {
                    objectName: "deskSectorTabs"
                    dense: true
                    values: [0, 1, 2, 3]
                    labelOf: value => ["Gainers", "Losers", "Turnover", "Vol"][value]
                    selected: desk.tabBoard
                    changeAction: value => desk.tabBoard = value
                }
            }
        }
    }
    inspector: sector.inspector && sector.shownSymbol !== "" ? inspectorPane : null

    Component {
        id: inspectorPane
        DeskStockQuickView {
            objectName: "deskSectorInspector"
            symbol: sector.shownSymbol
        }
    }
    Component {
        id: summarySkeleton
        DeskSkeleton { height: 76; radius: 12 }
    }
    Component {
        id: summaryStrip
        DeskPanel {
            id: strip
            objectName: "deskSectorSummary"
            readonly property var figures: sector.summary
            padding: 14
            Row {
                id: stripRow
                width: strip.width - 28
                height: 48
                readonly property bool trades: strip.width >= 720
                readonly property real unit: (width - 2) / ((trades ? 18 : 15))
                Column {
                    width: stripRow.unit * 5
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    AppText {
                        objectName: "deskSectorName"
                        width: parent.width - 8
                        text: sector.name
                        style: DeskText.title
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                    Row {
                        spacing: 8
                        AppText {
                            objectName: "deskSectorValue"
                            text: strip.figures.value ?? "-"
                            style: DeskText.numberLarge
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 12
                        }
                        DeskChangeText {
                            anchors.verticalCenter: parent.verticalCenter
                            value: strip.figures.change ?? null
                            percent: false
                            textStyle: DeskText.numberSmall
                        }
                        DeskChangePill {
                            anchors.verticalCenter: parent.verticalCenter
                            value: strip.figures.perChange ?? null
                            compact: true
                            showIcon: false
                        }
                    }
                }
                Rectangle { width: 1; height: parent.height; color: DeskPalette.border }
                Repeater {
                    model: stripRow.trades ? ["Turnover", "Vol", "Trades"] : ["Turnover", "Vol"]
                    Column {
                        required property string modelData
                        width: stripRow.unit * 3
                        anchors.verticalCenter: parent.verticalCenter
                        leftPadding: 16
                        spacing: 4
                        AppText { text: modelData; style: DeskText.overline }
                        AppText {
                            objectName: "deskSectorFigure_" + modelData
                            text: modelData === "Turnover" ? strip.figures.turnover
                                  : modelData === "Vol" ? strip.figures.volume : strip.figures.trades
                            style: DeskText.number
                        }
                    }
                }
                Rectangle { width: 1; height: parent.height; color: DeskPalette.border }
                Column {
                    width: stripRow.unit * 4
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 16
                    spacing: 6
                    AppText {
                        objectName: "deskSectorStocks"
                        text: strip.figures.counted ? strip.figures.stocks + " stocks" : "Stocks"
                        style: DeskText.overline
                    }
                    DeskBreadthBar {
                        width: parent.width - 16
                        up: strip.figures.up
                        flat: strip.figures.flat
                        down: strip.figures.down
                    }
                    DeskBreadthCounts {
                        objectName: "deskSectorBreadthCounts"
                        visible: !!strip.figures.counted
                        width: parent.width - 16
                        up: strip.figures.up
                        flat: strip.figures.flat
                        down: strip.figures.down
                    }
                }
            }
        }
    }
}
