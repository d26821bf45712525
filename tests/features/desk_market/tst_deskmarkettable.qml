import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskMarket

// The market table's keys and clicks over twenty rows, in both themes.
TestCase {
    id: testCase
    name: "DeskMarketTable"
    when: windowShown
    visible: true
    width: 600
    height: 400

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    ListModel { id: emptyRows }
    // Rows a page orders itself, as a live list re-sorts them.
    ListModel { id: live }
    // Filled before any table reads it: a table takes the model's roles when given it.
    ListModel { id: twenty }

    function initTestCase() {
        for (let i = 0; i < 20; ++i)
            twenty.append({symbol: "S" + String(i).padStart(2, "0"), ltp: 100 + i})
    }
    function fillLive(symbols) {
        for (const symbol of symbols)
            live.append({symbol: symbol, ltp: 100})
    }
    // The order turned around as a live list's snapshot tells it: moves.
    function reverseLive() {
        for (let i = 0; i < live.count - 1; ++i)
            live.move(live.count - 1, i, 1)
    }
    function symbols(count, reversed) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push("S" + String(reversed ? count - 1 - i : i).padStart(2, "0"))
        return list
    }

    Component {
        id: tableComponent
        DeskMarketTable {
            id: table
            property var log: []
            width: 600
            height: 32 + 40 * 6 // six whole rows under the header
            model: twenty
            columns: [
                DeskColumn { label: "Stock"; role: "symbol"; sortRole: "symbol" },
                DeskColumn { label: "LTP"; role: "ltp"; width: 90; numeric: true; sortRole: "ltp" }
            ]
            selectAction: row => { table.selected = row.symbol; table.log.push("select " + row.symbol) }
            previewAction: row => table.log.push("preview " + row.symbol)
            openAction: row => table.log.push("open " + row.symbol)
        }
    }

    Component {
        id: liveComponent
        DeskMarketTable {
            id: table
            width: 600
            height: 32 + 40 * 6
            model: live
            columns: [
                DeskColumn { label: "Stock"; role: "symbol" },
                DeskColumn { label: "LTP"; role: "ltp"; width: 90; numeric: true }
            ]
            sortAction: index => {}
            selectAction: row => table.selected = row.symbol
        }
    }

    function init() {
        theme.value.setThemeMode(lightMode)
    }

    function open() {
        const table = createTemporaryObject(tableComponent, testCase)
        verify(table)
        tryCompare(table.table.rows, "count", 20)
        table.forceActiveFocus()
        return table
    }

    function test_keys_data() {
        return [
            {tag: "up with no row: first", keys: [Qt.Key_Up], selected: "S00"},
            {tag: "page down with no row: the page size", keys: [Qt.Key_PageDown], selected: "S05"},
            {tag: "page up with no row: first", keys: [Qt.Key_PageUp], selected: "S00"},
            {tag: "end then down stays", keys: [Qt.Key_End, Qt.Key_Down], selected: "S19"},
            {tag: "home", keys: [Qt.Key_End, Qt.Key_Home], selected: "S00"},
            {tag: "down twice", keys: [Qt.Key_Down, Qt.Key_Down], selected: "S01"},
        ]
    }

    function test_keys(data) {
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            const table = open()
            for (const key of data.keys)
                keyClick(key)
            compare(table.selected, data.selected)
            // The selected row is inside the view.
            const list = table.table.list
            const top = table.table.rows.count > 0 ? table.positionOf(table.selected) * 40 : 0
            verify(top >= list.contentY && top + 40 <= list.contentY + list.height + 0.5,
                "row at " + top + " in view from " + list.contentY)
        }
    }

    function test_stayingKeysCallNothing() {
        const table = open()
        keyClick(Qt.Key_Home)
        compare(table.log, ["select S00"])
        keyClick(Qt.Key_Up)
        compare(table.log, ["select S00"])
    }

    function test_enterOpensOnlyWithACurrentRow() {
        const table = open()
        keyClick(Qt.Key_Return)
        compare(table.log, [])
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(table.log, ["select S00", "open S00"])
    }

    function test_aClickSelectsAtOnceAndPreviewsLater() {
        const table = open()
        table.table.list.forceLayout()
        mouseClick(table.table.list.itemAtIndex(2))
        compare(table.log, ["select S02"])
        tryVerify(() => table.log.length === 2, 3000)
        compare(table.log[1], "preview S02")
        verify(table.activeFocus)
    }

    // A tick that orders the rows anew: the table shows the new order, the
    // selected stock is drawn selected at its new place and nowhere else,
    // and the keys go on from its new place.
    function test_aReorderingTick_keepsTheOrderSelectionAndKeyboardRow() {
        live.clear()
        fillLive(symbols(20, false))
        const table = createTemporaryObject(liveComponent, testCase)
        tryCompare(table.table.rows, "count", 20)
        table.forceActiveFocus()
        for (let i = 0; i < 3; ++i)
            keyClick(Qt.Key_Down)
        compare(table.selected, "S02")

        reverseLive()
        const rows = table.table.rows
        for (let i = 0; i < 20; ++i)
            compare(rows.rowAt(i).symbol, symbols(20, true)[i], "row " + i)
        compare(table.selected, "S02")
        compare(table.positionOf("S02"), 17)
        table.reveal(17)
        const list = table.table.list
        list.forceLayout()
        for (let i = 0; i < 20; ++i) {
            const item = list.itemAtIndex(i)
            if (item)
                compare(item.selected, i === 17, "row " + i + " drawn selected")
        }
        verify(list.itemAtIndex(17), "the selected row in view")

        keyClick(Qt.Key_Down)
        compare(table.selected, "S01")
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(table.selected, "S03")
        verify(table.activeFocus)
    }

    function test_anEmptyTableLeavesKeysAlone() {
        const table = open()
        table.model = emptyRows
        tryCompare(table.table.rows, "count", 0)
        keyClick(Qt.Key_Down)
        compare(table.log, [])
    }
}
