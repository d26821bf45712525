import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Home
import Tessaron.Routing

// The most active stocks by turnover, volume or trades, each with a bar
// against the leader. The measure starts at turnover whenever the panel is made.
DeskPanel {
    id: panel
    objectName: "homeMostActivePanel"

    property int limit: 10
    // The panel's top part the window shows; the rows below its edge are not
    // made until scrolled to.
    property real shownHeight: height
    // Read from the panel's geometry alone: the table's own header height
    // follows its visibility, which follows the rows.
    readonly property int rowsInView: HomeDeskGrid.rowsInView(10, body.height + padding - (height - shownHeight))
    property var openLocation: location => {}
    property string measure: "turnover"

    readonly property bool failed: source.body === "error"
    readonly property bool loading: source.body === "loading"
    readonly property string measureLabel: measure === "volume" ? "Vol" : measure === "trades" ? "Trades" : "Turnover"

    expand: true
    padding: 0
    title: "Most active"
    viewAllAction: () => panel.openLocation("/top-traders?tab="
        + (panel.measure === "volume" ? 3 : panel.measure === "trades" ? 4 : 2))
    actions: [
        Loader {
            sourceComponent: panel.width >= 440 ? segmented : dropdown
        }
    ]

    Component {
        id: segmented
        DeskSegmented {
            objectName: "homeActiveMeasure"
            dense: true
            values: ["turnover", "volume", "trades"]
            selected: panel.measure
            labelOf: value => value === "volume" ? "Volume" : value === "trades" ? "Trades" : "Turnover"
            changeAction: value => panel.measure = value
        }
    }
    Component {
        id: dropdown
        DeskDropdown {
            objectName: "homeActiveMeasureMenu"
            options: [{value: "turnover", label: "Turnover"}, {value: "volume", label: "Volume"},
                      {value: "trades", label: "Trades"}]
            selected: panel.measure
            changeAction: value => panel.measure = value
        }
    }

    HomeMostActiveSource {
        id: source
        objectName: "homeActiveSource"
        measure: panel.measure
        limit: Math.min(panel.limit, 10, panel.rowsInView)
        active: panel.visible
    }

    Item {
        id: body
        clip: true

        HomeTableSkeleton {
            anchors.fill: parent
            visible: !panel.failed && panel.loading
            count: 10
        }
        DeskError {
            anchors.centerIn: parent
            visible: panel.failed
            compact: true
            retryAction: () => source.retry()
        }
        DeskTable {
            id: table
            objectName: "homeActiveTable"
            // Heard by its panel's heading.
            Accessible.name: panel.title
            width: parent.width
            visible: !panel.failed && !panel.loading
            model: source.rows
            shrinkWrap: true
            rowHeight: 38
            horizontalPadding: 16
            maxRows: HomeDeskGrid.fitRows(Math.min(panel.limit, 10), body.height)
            columns: [stockColumn, ltpColumn, percentColumn, metricColumn]
            rowTap: row => panel.openLocation(RouteLocations.stockDetail(row.symbol))
            empty: Component { DeskEmpty { compact: true; icon: "activity"; title: "No trades yet" } }
        }
    }

    // The cells are made in C++ (the cellMakers), so a tick rewrites only the
    // texts and bars that moved; each `cell` is the same drawing in QML.
    readonly property DeskColumn stockColumn: DeskColumn {
        label: "Stock"
        rowFields: ["symbol", "companyName"]
        cellMaker: DeskSymbolCellMaker {
            captionRole: body.width >= 380 ? "companyName" : ""
            badgeSize: 26
            captionGap: 0
        }
        cell: Component {
            HomeSymbolCell {
                required property var row
                symbol: row.symbol
                caption: body.width >= 380 ? row.companyName : ""
            }
        }
    }
    readonly property DeskColumn ltpColumn: DeskColumn {
        label: "LTP"
        width: 76
        numeric: true
        rowFields: ["ltp"]
        cellFills: true
        cellMaker: DeskTextCellMaker { role: "ltp"; format: "price"; style: DeskText.number; elide: Text.ElideNone }
        cell: Component { HomeNum { required property var row; text: DeskFormat.price(row.ltp) } }
    }
    readonly property DeskColumn percentColumn: DeskColumn {
        label: "Ch %"
        width: 74
        numeric: true
        rowFields: ["changePercent"]
        cellMaker: DeskChangePillCellMaker { role: "changePercent" }
        cell: Component {
            Item {
                required property var row
                DeskChangePill {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    value: parent.row.changePercent
                    compact: true
                    showIcon: false
                }
            }
        }
    }
    readonly property DeskColumn metricColumn: DeskColumn {
        label: panel.measureLabel
        width: 84
        numeric: true
        rowFields: ["measure", "share"]
        cellMaker: HomeActiveMeasureCellMaker { }
        cell: Component {
            Item {
                id: metric
                required property var row
                                Column {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: 4
                    HomeNum {
                        width: parent.width
                        text: metric.row.measure
                    }
                    Rectangle {
                        objectName: "homeActiveBar"
                        anchors.right: parent.right
                        width: 56
                        height: 3
                        radius: 2
                        color: DeskPalette.hover
                        Rectangle {
                            anchors.right: parent.right
                            width: parent.width * metric.row.share
                            height: parent.height
                            radius: 2
                            color: Qt.alpha(DeskPalette.brandGreen, 0.8)
                        }
                    }
                }
            }
        }
    }
}
