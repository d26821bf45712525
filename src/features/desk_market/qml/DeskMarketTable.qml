import QtQuick
import Tessaron.Desk
import Tessaron.DeskMarket

// The market pages' table: a DeskTable whose rows are known by their symbol.
// A click selects at once and, when no second click on the row follows
// within 350 ms, previews; a double click or Enter opens; arrows, page keys,
// Home and End move the selection and scroll it into view. The page keeps
// `selected` (normally set in selectAction).
//   DeskMarketTable {
//       model: notifier.stocks; columns: [...]; selected: page.symbol
//       selectAction: row => page.symbol = row.symbol
//       previewAction: row => page.preview(row.symbol)
//       openAction: row => page.open(row.symbol)
//   }
FocusScope {
    id: market
    objectName: "deskMarketTable"

    property var model: null
    property list<DeskColumn> columns
    property string symbolRole: "symbol"
    property string selected: ""
    property var selectAction: null
    property var previewAction: null
    property var openAction: null
    // Every click selects and opens; no double click, no preview.
    property bool openOnTap: false
    property real rowHeight: 40
    property real inset: 12
    // What assistive technology calls the table: its heading on the page.
    property string accessibleName: "Stocks"
    // The colour behind the rows: see DeskTable.
    property color rowBackground: "transparent"
    property Component empty: null
    property int initialSortColumn: -1
    property bool initialAscending: true
    // Rows the page orders itself: see DeskTable's sortAction and shownSort.
    property var sortAction: null
    property var shownSort: null

    // The keyboard's row: follows `selected` whenever the page changes it.
    property string cursor: selected
    readonly property DeskTable table: table

    Accessible.role: Accessible.Table
    Accessible.name: accessibleName
    onSelectedChanged: cursor = selected

    function positionOf(symbol) {
        if (symbol === "")
            return -1
        const rows = table.rows
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.rowAt(i)
            if (row && row[symbolRole] === symbol)
                return i
        }
        return -1
    }
    function rowOf(symbol) {
        const at = positionOf(symbol)
        return at >= 0 ? table.rows.rowAt(at) : null
    }
    function reveal(position) {
        const list = table.list
        if (!list || list.height <= 0)
            return
        list.contentY = DeskMarket.revealOffset(position, rowHeight, list.contentY, list.height,
            Math.max(list.contentHeight - list.height, 0))
    }

    DeskMarketTap {
        id: tap
        openOnTap: market.openOnTap
        selects: typeof market.selectAction === "function"
        previews: typeof market.previewAction === "function"
        onSelectRequested: symbol => {
            const row = market.rowOf(symbol)
            if (row && typeof market.selectAction === "function")
                market.selectAction(row)
        }
        onPreviewRequested: symbol => {
            const row = market.rowOf(symbol)
            if (row && typeof market.previewAction === "function")
                market.previewAction(row)
        }
        onOpenRequested: symbol => {
            const row = market.rowOf(symbol)
            if (row && typeof market.openAction === "function")
                market.openAction(row)
        }
    }

    DeskTable {
        id: table
        anchors.fill: parent
        // Its rows' stop is heard by the table's heading.
        Accessible.name: market.accessibleName
        model: market.model
        columns: market.columns
        rowHeight: market.rowHeight
        horizontalPadding: market.inset
        rowBackground: market.rowBackground
        empty: market.empty
        initialSortColumn: market.initialSortColumn
        initialAscending: market.initialAscending
        sortAction: market.sortAction
        shownSort: market.shownSort
        // The rows' stop is the table's (after its header); the keys are ours.
        rowKeyAction: event => market.onKey(event)
        ringedRow: rowsFocused ? market.positionOf(market.cursor) : -1
        // Focus given to this scope goes on to the rows.
        focus: true
        rowTap: typeof market.selectAction === "function" || typeof market.openAction === "function"
            ? (row, sourceRow) => {
                table.focusRows()
                market.cursor = row[market.symbolRole]
                tap.tapped(row[market.symbolRole])
            }
            : null
        isSelected: row => market.selected !== "" && row[market.symbolRole] === market.selected
    }

    // The table's rows' stop hands its keys here; so does this scope when a
    // page gives it the focus.
    Keys.onPressed: event => onKey(event)
    function onKey(event) {
        const count = table.rows.count
        if (count === 0)
            return
        const current = market.positionOf(market.cursor)
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (current < 0)
                return
            if (typeof market.openAction === "function")
                market.openAction(table.rows.rowAt(current))
            event.accepted = true
            return
        }
        const list = table.list
        const pageSize = DeskMarket.pageSize(list && list.height > 0 ? list.height : -1, market.rowHeight)
        const target = DeskMarket.keyTarget(event.key, current, count, pageSize)
        if (target < 0)
            return
        event.accepted = true
        if (target === current)
            return
        const row = table.rows.rowAt(target)
        market.cursor = row[market.symbolRole]
        if (typeof market.selectAction === "function")
            market.selectAction(row)
        market.reveal(target)
    }
}
