import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Home
import Tessaron.Routing
import Tessaron.ScannerKit

// The market's ranked lists over the shared period and sector: the list and
// sector in the side pane, the period in the header, the ranking's table with
// the columns that fit and, on wide windows, the current stock's quick view.
DeskToolLayout {
    id: desk
    objectName: "deskTopTradersPage"

    // Read once: the list the page opens on, clamped.
    property int initialIndex: 0
    property var openLocation: location => {}

    property string selectedSymbol: ""
    readonly property bool quickView: width >= 1180 && width - 670 >= 500
    readonly property string shownSymbol: {
        if (selectedSymbol !== "" && traders.rows.count >= 0 && table.item && table.item.market && table.item.market.positionOf(selectedSymbol) >= 0)
            return selectedSymbol
        if (quickView && traders.rows.count > 0 && table.item && table.item.market && table.item.market.table.rows.count > 0)
            return table.item.market.table.rows.rowAt(0).symbol
        return ""
    }
    readonly property var lists: [
        { value: 0, label: "Top gainers", icon: "trending-up" },
        { value: 1, label: "Top losers", icon: "trending-down" },
        { value: 2, label: "Turnover leaders", icon: "banknote" },
        { value: 3, label: "Volume leaders", icon: "bar-chart-3" },
        { value: 4, label: "Top traded", icon: "repeat" }
    ]
    readonly property color listTone: traders.list === 0 ? DeskPalette.gain
                                      : traders.list === 1 ? DeskPalette.loss : DeskPalette.textSecondary

    DeskTopTradersModel {
        id: traders
        Component.onCompleted: list = desk.initialIndex
    }
    DeskStockColumnKit {
        id: kit
        fields: traders.fields
        widths: traders.widths
        wide: traders.wide
    }
    DeskStockPreview { id: preview; host: desk }

    // Deferred: the quick view that follows the rows takes width from the table.
    Binding { target: traders; property: "tableWidth"; value: table.width; delayed: true }

    title: "Top Traders"
    icon: DeskToolIcon { icon: "trophy" }
    trailing: DeskMarketFreshness { visible: traders.range === 0 && clock.known }
    actions: [
        DeskSegmented {
            objectName: "deskTopTradersRange"
            dense: true
            values: [0, 1, 2, 3, 4, 5]
            labelOf: value => traders.rangeLabels[value]
            selected: traders.range
            changeAction: value => traders.range = value
        },
        DeskIconButton {
            objectName: "deskTopTradersRefresh"
            icon: "refresh-cw"
            iconSize: 17
            tooltip: "Refresh"
            pressAction: () => traders.refresh()
        }
    ]
    side: [
        DeskPaneSection {
            objectName: "deskTopTradersLists"
            title: "List"
            DeskOptionList {
                width: parent.width
                options: desk.lists
                selected: traders.list
                changeAction: value => traders.list = value
            }
        },
        DeskPaneSection {
            objectName: "deskTopTradersSectors"
            title: "Sector"
            DeskOptionList {
                width: parent.width
                dense: true
                options: traders.sectorOptions
                selected: traders.sector
                changeAction: value => traders.sector = value
            }
        }
    ]
    body: Item {
        DeskResultsHeader {
            id: results
            objectName: "deskTopTradersResults"
            x: 20
            y: 16
            width: parent.width - 40
            title: traders.label
            caption: traders.caption
            leading: Item {
                implicitWidth: 16
                implicitHeight: 16
                AppIcon {
                    anchors.centerIn: parent
                    name: desk.lists[traders.list].icon
                    size: 16
                    color: desk.listTone
                }
            }
        }
        Loader {
            id: table
            x: 20
            y: results.y + results.height + 8
            width: parent.width - 40
            height: parent.height - y - 20
            sourceComponent: traders.status === "loading" ? loadingView
                             : traders.status === "error" ? failedView : tableView
        }
    }
    inspector: quickView && shownSymbol !== "" ? inspectorPane : null

    Component {
        id: inspectorPane
        DeskStockQuickView { symbol: desk.shownSymbol }
    }
    Component { id: loadingView; DeskTableLoading { } }
    Component {
        id: failedView
        DeskTableFrame {
            DeskError { anchors.centerIn: parent; retryAction: () => traders.retry() }
        }
    }
    Component {
        id: tableView
        DeskTableFrame {
            readonly property alias market: market
            DeskMarketTable {
                id: market
                objectName: "deskTopTradersTable"
                accessibleName: traders.label
                anchors.fill: parent
                model: traders.rows
                columns: [rankColumn].concat(kit.columns)
                rowHeight: traders.wide ? 44 : 40
                inset: 14
                selected: desk.shownSymbol
                sortAction: index => traders.tapColumn(index)
                shownSort: traders.sortIndex >= 0 ? { column: traders.sortIndex, ascending: traders.sortAscending } : null
                selectAction: row => desk.selectedSymbol = row.symbol
                openAction: row => desk.openLocation(RouteLocations.stockDetail(row.symbol))
                previewAction: desk.quickView ? null : row => preview.open(row.symbol)
                empty: Component { DeskEmpty { icon: desk.lists[traders.list].icon; title: "No stocks" } }
            }
        }
    }
    DeskColumn {
        id: rankColumn
        label: "#"; width: 34; sortKey: row => -row.rank
        cell: Component { DeskRank { required property var row; rank: row.rank } }
    }
}
