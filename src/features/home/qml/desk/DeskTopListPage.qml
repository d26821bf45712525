import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Home
import Tessaron.Routing
import Tessaron.ScannerKit

// One of the four ranked lists of today's stocks (gainers, losers, turnover
// or volume leaders) in the shared top-traders sector, with the sector list
// and, on wide windows, the current stock's quick view.
DeskToolLayout {
    id: desk
    objectName: "deskTopListPage"

    // 0 gainers, 1 losers, 2 turnover, 3 volume.
    property int list: 0
    property var openLocation: location => {}

    property string selectedSymbol: ""
    readonly property bool quickView: width >= 1180 && width - 670 >= 500
    readonly property string shownSymbol: {
        const rows = lists.rows
        if (selectedSymbol !== "" && rows.count >= 0 && body.positionOf(selectedSymbol) >= 0)
            return selectedSymbol
        if (quickView && rows.count > 0 && body.market && body.market.table.rows.count > 0)
            return body.market.table.rows.rowAt(0).symbol
        return ""
    }
    readonly property string listIcon: ["trending-up", "trending-down", "banknote", "bar-chart-3"][list] ?? "list"

    DeskTopListModel {
        id: lists
        list: desk.list
    }

    // Deferred: the quick view that follows the rows takes width from the table.
    Binding { target: lists; property: "tableWidth"; value: body.width; delayed: true }

    title: lists.listTitle
    icon: DeskToolIcon {
        icon: desk.listIcon
        accent: desk.list === 0 ? DeskPalette.gain : desk.list === 1 ? DeskPalette.loss : DeskPalette.brandGreen
    }
    trailing: DeskMarketFreshness { }
    actions: [
        DeskIconButton {
            objectName: "deskTopListRefresh"
            icon: "refresh-cw"
            iconSize: 17
            tooltip: "Refresh"
            pressAction: () => lists.refresh()
        }
    ]
    side: [
        DeskPaneSection {
            objectName: "deskTopListSectors"
            title: "Sector"
            DeskOptionList {
                width: parent.width
                dense: true
                options: lists.sectors
                selected: lists.shownSector
                changeAction: value => lists.chooseSector(value)
            }
        }
    ]
    body: Item {
        DeskResultsHeader {
            id: results
            objectName: "deskTopListResults"
            x: 20
            y: 16
            width: parent.width - 40
            title: lists.title
            caption: lists.caption
        }
        DeskStockListTable {
            id: body
            x: 20
            y: results.y + results.height + 8
            width: parent.width - 40
            height: parent.height - y - 20
            source: lists
            loading: lists.loading
            failed: lists.failed
            retryAction: () => lists.refresh()
            leadColumns: [
                DeskColumn {
                    label: "#"; width: 34; sortKey: row => -row.rank
                    cell: Component { DeskRank { required property var row; rank: row.rank } }
                }
            ]
            selected: desk.shownSymbol
            previews: !desk.quickView
            emptyIcon: desk.listIcon
            selectAction: row => desk.selectedSymbol = row.symbol
            openAction: row => desk.openLocation(RouteLocations.stockDetail(row.symbol))
        }
    }
    inspector: quickView && shownSymbol !== "" ? inspectorPane : null

    Component {
        id: inspectorPane
        DeskStockQuickView { symbol: desk.shownSymbol }
    }
}
