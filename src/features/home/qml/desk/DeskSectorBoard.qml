import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Routing

// One board of the live sector page: its movers ranked in the board's order,
// the change columns that fit, a placeholder while unknown and a compact
// error with Retry when the board could not load.
DeskPanel {
    id: panel

    property var model: null
    property int board: 0
    property Item switcher: null
    property var openLocation: location => {}
    property var previewAction: null

    readonly property var state: model ? model.boards[board] : null
    readonly property var rows: model ? [model.gainers, model.losers, model.turnover, model.volume][board] : null
    readonly property var titles: ["Top gainers", "Top losers", "Turnover leaders", "Volume leaders"]
    readonly property var icons: ["trending-up", "trending-down", "banknote", "bar-chart-3"]
    readonly property var empties: ["0 gainers", "0 losers", "No trades yet", "No trades yet"]

    objectName: "deskSectorBoard" + board
    title: titles[board]
    titleTrailing: DeskCount { visible: panel.state && panel.state.state === "rows"; count: panel.state ? panel.state.count : 0 }
    actions: switcher ? [switcher] : []
    padding: 0
    expand: true

    DeskStockColumnKit {
        id: kit
        fields: panel.state ? panel.state.fields : []
        widths: panel.state ? panel.state.widths : []
        wide: false
    }
    DeskColumn {
        id: rankColumn
        label: "#"; width: 28; sortKey: row => -row.rank
        cell: Component { DeskRank { required property var row; rank: row.rank } }
    }

    Loader {
        sourceComponent: !panel.state || panel.state.state === "loading" ? loading
                         : panel.state.state === "error" ? failed : table
    }

    Component {
        id: loading
        Item {
            clip: true
            DeskSkeletonRows { x: 12; y: 6; width: parent.width - 24; count: 8; rowHeight: 34 }
        }
    }
    Component {
        id: failed
        Item {
            DeskError { anchors.centerIn: parent; compact: true; retryAction: () => panel.model.refresh() }
        }
    }
    Component {
        id: table
        DeskMarketTable {
            objectName: "deskSectorTable" + panel.board
            accessibleName: panel.title
            model: panel.rows
            columns: [rankColumn].concat(kit.columns)
            rowHeight: 34
            inset: 12
            selected: panel.model.shownSymbol
            sortAction: index => panel.model.tapColumn(panel.board, index)
            shownSort: panel.state.sortIndex >= 0 ? { column: panel.state.sortIndex, ascending: panel.state.ascending } : null
            selectAction: row => panel.model.selectedSymbol = row.symbol
            openAction: row => panel.openLocation(RouteLocations.stockDetail(row.symbol))
            previewAction: panel.previewAction
            empty: Component { DeskEmpty { compact: true; icon: panel.icons[panel.board]; title: panel.empties[panel.board] } }
        }
    }
}
