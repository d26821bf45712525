import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The data table of desktop pages: a fixed header strip, one row per row of
// the page's list model, click-to-sort on columns with a sort key, an empty
// state. The table owns only its sort (see DeskTableRows); rows, selection
// and actions stay with the page.
//
//   DeskTable {
//       model: notifier.stocks               // any QAbstractItemModel
//       columns: [
//           DeskColumn { label: "Symbol"; role: "symbol"; sortRole: "symbol" },
//           DeskColumn { label: "LTP"; width: 90; numeric: true; sortRole: "ltp"
//                        cell: Component { AppText { required property var row; text: row.ltp.toFixed(2) } } }
//       ]
//       rowHeight: 40; shrinkWrap: false; showHeader: true; horizontalPadding: 12
//       rowBackground: DeskPalette.surface   // the colour behind the table
//       initialSortColumn: 1; initialAscending: false
//       rowTap: (row, sourceRow) => page.select(row.symbol)
//       rowDoubleTap: (row, sourceRow) => page.open(row.symbol)
//       isSelected: row => row.symbol === page.selected
//   }
//
// A new column list keeps the cells of the columns it keeps, and hands the
// cells of columns it drops to new columns of the same cellType. The header,
// the rows and `rows` take a new list when the next frame is drawn (see
// DeskColumnLatch): a list is written one column at a time.
//
// Cells and callbacks get the row: the model's "modelData" (a notifier's
// GadgetListModel hands its gadgets), else an object of the model's roles.
// With shrinkWrap false give the table a height: the rows scroll, built on
// demand at a fixed height, below the header; with shrinkWrap true it is as
// tall as its header and all its rows.
//
// From the keyboard the table is one stop of the Tab chain: Up and Down (Page
// Up/Down, Home, End) move its current row, ringed, and the selection with it
// where the table shows one (isSelected, through rowTap); Enter or Space does
// what a double click does, or else what a click does.
FocusScope {
    id: tableRoot

    property var model: null
    property list<DeskColumn> columns
    // function (row, sourceRow), or null: without it rows show no hover or click look.
    property var rowTap: null
    property var rowSecondaryTap: null
    // function (row, sourceRow), or null: the platform's double click on a
    // row; with it, the second click of a double click is no rowTap.
    property var rowDoubleTap: null
    // function (row) giving true for rows drawn selected, or null.
    property var isSelected: null
    property real rowHeight: 40
    property bool shrinkWrap: false
    // Below 0: all rows. Applied after sorting.
    property int maxRows: -1
    // Read once, when the table is created; -1 keeps the model's order.
    property int initialSortColumn: -1
    property bool initialAscending: true
    // A page that orders the rows itself: a header click calls
    // sortAction(column) and the header marks shownSort ({column, ascending},
    // or null for none); the rows keep the model's order.
    property var sortAction: null
    property var shownSort: null
    readonly property bool presorted: typeof sortAction === "function"
    // Shown instead of "Nothing to show" when there are no rows.
    property Component empty: null
    property bool showHeader: true
    property real horizontalPadding: 12
    // The colour behind the rows (the card's), or transparent. An opaque one
    // is drawn under each row's cells: looks stay the same, and the software
    // renderer then repaints a changed row as one area instead of as many
    // small pieces.
    property color rowBackground: "transparent"

    readonly property DeskTableRows rows: rowsModel
    // The column whose value names a row for assistive technology: the first
    // with a role or a sort key (found once, not for every row).
    readonly property DeskColumn nameColumn: {
        const columns = rowsModel.columns
        for (let i = 0; i < columns.length; ++i) {
            if (columns[i].role || columns[i].sortRole || typeof columns[i].sortKey === "function")
                return columns[i]
        }
        return null
    }
    // What a reader hears the table by: the page's Accessible.name for it,
    // else the title of the panel or page it sits in, never its size.
    readonly property string heading: Accessible.name !== "" ? Accessible.name : titleAbove(parent)
    function titleAbove(item) {
        for (let at = item; at; at = at.parent) {
            if (typeof at.title === "string" && at.title !== "")
                return at.title
        }
        return "Table"
    }
    readonly property int sortColumn: rowsModel.sortColumn
    readonly property bool ascending: rowsModel.ascending
    // The scrolling list (shrinkWrap false), for pages that drive the scrolling.
    readonly property ListView list: rowList
    // Cell boxes of the rows: x and width per column.
    readonly property var rowColumnBoxes: header.boxesFor(width - 8 - 2 * Math.min(Math.max(horizontalPadding - 4, 0), 100),
        rowsModel.columns)

    // The row the keyboard is on, in the shown order; -1 before the table
    // first has the focus.
    property int currentRow: -1
    // False where the page drives the rows' keys from a stop of its own.
    property bool keyboardRows: true
    // function (event), or null: takes the keys of the rows' stop in place
    // of the table's own moves.
    property var rowKeyAction: null
    // The rows' stop has the focus.
    readonly property bool rowsFocused: rowKeys.activeFocus
    // The row drawn with the focus ring; a page that drives the keys itself
    // names its own.
    property int ringedRow: rowsFocused ? currentRow : -1
    // What a reader hears for the row at `position` in the shown order, once
    // it is made: its cells' texts after their column titles.
    function rowText(position) {
        const item = shrinkWrap ? rowRepeater.itemAt(position) : rowList.itemAtIndex(position)
        return item ? item.accessibleName : ""
    }
    // The ringed row's text, told as the keys move the ring, and again once
    // a row is made or takes another place (rows are made as they scroll
    // into view, or a frame after the rows change).
    property int rowPlacements: 0
    readonly property string ringedRowText: {
        rowPlacements
        return ringedRow >= 0 ? rowText(ringedRow) : ""
    }

    function focusRows(reason) {
        rowKeys.forceActiveFocus(reason === undefined ? Qt.OtherFocusReason : reason)
    }
    readonly property bool keyboardUsable: typeof rowTap === "function" || typeof rowDoubleTap === "function"

    // Focus coming in lands on the selected row, else the first.
    function enterRows() {
        if (currentRow < 0 || currentRow >= rowsModel.count) {
            const selected = selectedPosition()
            const position = selected >= 0 ? selected : 0
            showRow(position)
            currentRow = position
        }
    }

    function selectedPosition() {
        if (typeof isSelected !== "function")
            return -1
        for (let i = 0; i < rowsModel.count; ++i) {
            if (isSelected(rowsModel.rowAt(i)))
                return i
        }
        return -1
    }
    function showRow(position) {
        if (!shrinkWrap && position >= 0)
            rowList.positionViewAtIndex(position, ListView.Contain)
    }
    function moveCurrent(position) {
        const next = Math.max(0, Math.min(rowsModel.count - 1, position))
        if (next === currentRow)
            return
        showRow(next)
        currentRow = next
        if (typeof isSelected === "function" && typeof rowTap === "function")
            rowTap(rowsModel.rowAt(next), rowsModel.sourceRowAt(next))
    }
    function activateCurrent() {
        if (currentRow < 0 || currentRow >= rowsModel.count)
            return
        const row = rowsModel.rowAt(currentRow)
        const sourceRow = rowsModel.sourceRowAt(currentRow)
        if (typeof rowDoubleTap === "function")
            rowDoubleTap(row, sourceRow)
        else if (typeof rowTap === "function")
            rowTap(row, sourceRow)
    }

    function onRowKey(event) {
        if (!keyboardUsable || rowsModel.count === 0)
            return
        const page = Math.max(1, Math.floor((shrinkWrap ? height - contentTop : rowList.height) / rowHeight) - 1)
        switch (event.key) {
        case Qt.Key_Down: moveCurrent(currentRow + 1); break
        case Qt.Key_Up: moveCurrent(currentRow - 1); break
        case Qt.Key_PageDown: moveCurrent(currentRow + page); break
        case Qt.Key_PageUp: moveCurrent(currentRow - page); break
        case Qt.Key_Home: moveCurrent(0); break
        case Qt.Key_End: moveCurrent(rowsModel.count - 1); break
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space: activateCurrent(); break
        default: return
        }
        event.accepted = true
    }

    // As if made afresh: the initial sort, scrolled to the top.
    function restart() {
        rowsModel.restart()
        rowList.positionViewAtBeginning()
    }

    // Below the header; rows have a fixed height, so everything is placed
    // without waiting for a layout pass.
    readonly property real contentTop: header.visible ? header.height : 0
    // Without shrinkWrap the page gives the height; the rows fill it.
    implicitHeight: shrinkWrap ? contentTop + (rowsShown.value ? rowsModel.count * rowHeight : emptyState.implicitHeight) : 0

    DeskTableRows {
        id: rowsModel
        source: tableRoot.model
        maxRows: tableRoot.maxRows
        initialSortColumn: tableRoot.initialSortColumn
        initialAscending: tableRoot.initialAscending
    }

    // Declared after the rows: it completes first, so they start sorted by
    // the page's columns.
    DeskColumnLatch {
        columns: tableRoot.columns
        rows: rowsModel
    }

    // A list replaced row by row empties the rows for a moment: the empty
    // state takes their place only if they are still gone at the next frame.
    DeskFrameLatch {
        id: rowsShown
        when: rowsModel.count > 0
    }

    DeskTableHeader {
        id: header
        objectName: "tableHeader"
        visible: tableRoot.showHeader
        width: parent.width
        columns: rowsModel.columns
        sortColumn: tableRoot.presorted ? (tableRoot.shownSort ? tableRoot.shownSort.column : -1) : rowsModel.sortColumn
        ascending: tableRoot.presorted ? (tableRoot.shownSort ? tableRoot.shownSort.ascending : true) : rowsModel.ascending
        horizontalPadding: tableRoot.horizontalPadding
        onHeaderClicked: column => {
            if (tableRoot.presorted)
                tableRoot.sortAction(column)
            else
                rowsModel.tapHeader(column)
        }
    }

    // The rows' stop in the Tab chain, after the header's sort buttons.
    FocusScope {
        id: rowKeys
        objectName: "tableRowKeys"
        // Focus given to the table goes on to its rows.
        focus: true
        y: tableRoot.contentTop
        width: parent.width
        height: Math.max(tableRoot.height - tableRoot.contentTop, 0)
        // Qt refuses to drop the stop while it holds the focus (rows that
        // empty as a page is left): it goes once the focus has moved on.
        activeFocusOnTab: activeFocus || tableRoot.keyboardRows && rowsModel.count > 0
                          && (tableRoot.keyboardUsable || typeof tableRoot.rowKeyAction === "function")
        onActiveFocusChanged: if (activeFocus) tableRoot.enterRows()
        Accessible.role: Accessible.Table
        // Heard by its heading; the ringed row follows.
        Accessible.name: tableRoot.heading + (tableRoot.ringedRowText !== "" ? ", " + tableRoot.ringedRowText : "")
        Keys.onPressed: (event) => {
            if (typeof tableRoot.rowKeyAction === "function")
                tableRoot.rowKeyAction(event)
            else
                tableRoot.onRowKey(event)
        }
    }

    Item {
        id: emptyState
        objectName: "emptyState"
        visible: !rowsShown.value
        y: tableRoot.contentTop
        width: parent.width
        height: tableRoot.shrinkWrap ? implicitHeight : Math.max(tableRoot.height - tableRoot.contentTop, 0)
        implicitHeight: emptyContent.height + 56

        Loader {
            id: emptyContent
            y: 28
            anchors.horizontalCenter: parent.horizontalCenter
            active: !rowsShown.value
            sourceComponent: tableRoot.empty ? tableRoot.empty : defaultEmpty
        }
    }

    Item {
        visible: tableRoot.shrinkWrap && rowsShown.value
        y: tableRoot.contentTop
        width: parent.width
        height: rowsModel.count * tableRoot.rowHeight

        Repeater {
            id: rowRepeater
            model: tableRoot.shrinkWrap ? rowsModel : null
            delegate: DeskTableRow {
                table: tableRoot
                y: index * tableRoot.rowHeight
            }
        }
    }

    ListView {
        id: rowList
        objectName: "rowList"
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        visible: !tableRoot.shrinkWrap && rowsShown.value
        y: tableRoot.contentTop
        width: parent.width
        height: Math.max(tableRoot.height - tableRoot.contentTop, 0)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        // Only the rows in view are made and drawn: a new answer redraws
        // those, and scrolling takes rows from the reuse pool anyway.
        cacheBuffer: 0
        model: tableRoot.shrinkWrap ? null : rowsModel
        delegate: DeskTableRow { table: tableRoot }
    }

    Component {
        id: defaultEmpty
        AppText {
            objectName: "emptyText"
            text: "Nothing to show"
            style: DeskText.bodyMuted
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
