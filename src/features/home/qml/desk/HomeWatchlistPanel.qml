import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Home
import Tessaron.Routing

// The selected watchlist's stocks at live prices, sortable, as many rows as
// fit; the choice of watchlist is the application's, shared with its pages.
DeskPanel {
    id: panel
    objectName: "homeWatchlistPanel"

    property var openLocation: location => {}
    readonly property bool wide: width >= 430

    expand: true
    padding: 0
    title: "Watchlist"
    viewAllAction: () => panel.openLocation("/watchlist")
    actions: [
        DeskDropdown {
            objectName: "homeWatchlistChoice"
            visible: source.choices.length > 1 && source.shownId !== ""
            width: visible ? Math.min(implicitWidth, 160) : 0
            options: source.choices
            selected: source.shownId
            changeAction: value => source.choose(value)
        }
    ]

    HomeWatchlistSource { id: source; active: panel.visible }

    Item {
        id: body
        clip: true

        HomeTableSkeleton {
            anchors.fill: parent
            visible: source.body === "loading"
            count: 7
        }
        DeskError {
            anchors.centerIn: parent
            visible: source.body === "error"
            compact: true
            retryAction: () => source.retry()
        }
        DeskEmpty {
            objectName: "homeWatchlistEmpty"
            anchors.centerIn: parent
            visible: source.body === "empty"
            compact: true
            icon: "list"
            title: "No stocks"
            actionLabel: "Add stocks"
            action: () => panel.openLocation("/watchlist")
        }
        DeskTable {
            objectName: "homeWatchlistTable"
            // Heard by its panel's heading.
            Accessible.name: panel.title
            width: parent.width
            visible: source.body === "table"
            model: source.rows
            shrinkWrap: true
            rowHeight: 38
            horizontalPadding: 16
            maxRows: HomeDeskGrid.fitRows(1000000, body.height)
            columns: [stockColumn, ltpColumn, percentColumn, highColumn, lowColumn]
            rowTap: row => panel.openLocation(RouteLocations.stockDetail(row.symbol))
        }
    }

    function priceText(value) {
        return value > 0 ? DeskFormat.price(value) : "-"
    }

    readonly property DeskColumn stockColumn: DeskColumn {
        label: "Stock"
        sortRole: "symbol"
        rowFields: ["symbol", "name"]
        cell: Component {
            HomeSymbolCell {
                required property var row
                symbol: row.symbol
                caption: panel.wide ? row.name : ""
            }
        }
    }
    readonly property DeskColumn ltpColumn: DeskColumn {
        label: "LTP"
        width: panel.wide ? 76 : 70
        numeric: true
        sortRole: "ltp"
        rowFields: ["ltp"]
        cell: Component { HomeNum { required property var row; text: panel.priceText(row.ltp) } }
    }
    readonly property DeskColumn percentColumn: DeskColumn {
        label: "Ch %"
        width: 74
        numeric: true
        sortRole: "changePercent"
        rowFields: ["changePercent"]
        cell: Component {
            Item {
                required property var row
                readonly property bool known: !isNaN(row.changePercent)
                DeskChangePill {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: parent.known
                    value: parent.known ? parent.row.changePercent : null
                    compact: true
                    showIcon: false
                }
                HomeNum {
                    anchors.fill: parent
                    visible: !parent.known
                    color: DeskPalette.textMuted
                    text: "-"
                }
            }
        }
    }
    readonly property DeskColumn highColumn: DeskColumn {
        label: "High"
        width: panel.wide ? 72 : 64
        numeric: true
        sortRole: "high"
        rowFields: ["high"]
        cell: Component { HomeNum { required property var row; small: true; text: panel.priceText(row.high) } }
    }
    readonly property DeskColumn lowColumn: DeskColumn {
        label: "Low"
        width: panel.wide ? 72 : 64
        numeric: true
        sortRole: "low"
        rowFields: ["low"]
        cell: Component { HomeNum { required property var row; small: true; text: panel.priceText(row.low) } }
    }
}
