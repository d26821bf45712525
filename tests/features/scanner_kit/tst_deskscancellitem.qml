import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit

// The C++ scan cell draws each kind as the QML cells draw it, pixel for
// pixel in both themes, and follows new rows, columns and hints as they do.
TestCase {
    id: testCase
    name: "DeskScanCellItem"
    when: windowShown
    visible: true
    width: 320
    height: 120

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    // The cells are drawn one at a time on the card's colour, at the window's
    // corner: a grab is cut at the item's own place.
    Rectangle {
        id: holder
        width: 260
        height: 44
        color: DeskPalette.surface
    }

    DeskScanColumn { id: stock; kind: "stock" }
    DeskScanColumn { id: namedStock; kind: "stock"; nameOf: row => row.caption }
    DeskScanColumn { id: price; kind: "ltp"; role: "ltp" }
    DeskScanColumn { id: plainNumber; kind: "number"; role: "rsi" }
    DeskScanColumn { id: formatted; kind: "number"; role: "rsi"; format: v => v === null || v === undefined ? "none" : "n" + v }
    DeskScanColumn { id: tinted; kind: "number"; role: "rsi"; colorOf: row => row.rsi > 70 ? "#FF5A5A" : null }
    DeskScanColumn { id: smallNumber; kind: "number"; role: "rsi"; small: true }
    DeskScanColumn { id: volume; kind: "volume"; role: "volume" }
    DeskScanColumn { id: turnover; kind: "turnover"; role: "turnover" }
    DeskScanColumn { id: note; kind: "text"; role: "note" }
    DeskScanColumn { id: change; kind: "change"; role: "change" }
    DeskScanColumn { id: zone; kind: "tag"; role: "zone"; colorOf: row => row.rsi < 30 ? "#00FF88" : "#FF5A5A" }
    DeskScanColumn { id: plainTag; kind: "tag"; role: "zone" }
    DeskScanColumn { id: iconTag; kind: "tag"; role: "zone"; iconOf: row => "target"; colorOf: row => "#00FF88" }
    DeskScanColumn { id: signal; kind: "signal"; role: "zone"; iconOf: row => row.up ? "trending-up" : "trending-down"
                     colorOf: row => row.up ? "#16A34A" : "#DC2626" }
    DeskScanColumn { id: gap; kind: "gap" }
    DeskScanColumn { id: hinted; kind: "number"; role: "rsi"; tooltipOf: row => row.rsi > 70 ? "Overbought" : "" }
    DeskScanColumn { id: word; kind: "word"; role: "trend" }
    DeskScanColumn { id: trailingStock; kind: "stock"; trailing: Component { Item { required property var row } } }
    // Draws another cell while its own is drawing, once.
    property var drawnMeanwhile: null
    DeskScanColumn {
        id: reentrant
        kind: "stock"
        nameOf: row => {
            const other = testCase.drawnMeanwhile
            testCase.drawnMeanwhile = null
            if (other) {
                other.row = { symbol: "SHL", name: "Soaltee Hotel" }
                other.column = stock
            }
            return row.name
        }
    }
    DeskScanColumn { id: later; kind: "number"; format: v => v === undefined || v === null ? "none" : "n" + v }

    Component {
        id: itemCell
        DeskScanCellItem {}
    }
    Component {
        id: qmlCell
        DeskScanCell { height: 44 }
    }
    Component {
        id: qmlTextCell
        DeskScanTextCell {}
    }

    readonly property var textKinds: ["ltp", "number", "volume", "turnover", "text"]

    // The QML cell a column drew before: the one-item text cell for the text
    // kinds, the scan cell for the others.
    function qmlCellFor(column) {
        return textKinds.indexOf(column.kind) >= 0 ? qmlTextCell : qmlCell
    }

    function drawn(component, c) {
        const cell = createTemporaryObject(component, holder, { column: c.column, row: c.row, width: c.width })
        verify(cell, "made")
        waitForRendering(holder)
        const image = grabImage(holder)
        cell.visible = false
        return { cell: cell, image: image }
    }

    readonly property var cases: [
        { name: "stock", column: stock, row: { symbol: "NABIL", name: "Nabil Bank Limited" }, width: 220 },
        { name: "stock without a name", column: stock, row: { symbol: "UNL", name: "" }, width: 220 },
        { name: "stock cut short", column: stock, row: { symbol: "NICLBSL", name: "NIC Asia Laghubitta Bittiya Sanstha" }, width: 120 },
        { name: "stock named by the column", column: namedStock, row: { symbol: "SHL", caption: "Soaltee Hotel" }, width: 200 },
        { name: "ltp", column: price, row: { ltp: 540.5 }, width: 92 },
        { name: "ltp none", column: price, row: { ltp: null }, width: 92 },
        { name: "number", column: plainNumber, row: { rsi: 3 }, width: 70 },
        { name: "number formatted", column: formatted, row: { rsi: 71.2 }, width: 70 },
        { name: "number tinted", column: tinted, row: { rsi: 75 }, width: 70 },
        { name: "number untinted", column: tinted, row: { rsi: 40 }, width: 70 },
        { name: "number small", column: smallNumber, row: { rsi: 12.5 }, width: 70 },
        { name: "volume", column: volume, row: { volume: 125000 }, width: 92 },
        { name: "volume zero", column: volume, row: { volume: 0 }, width: 92 },
        { name: "turnover", column: turnover, row: { turnover: 98765432 }, width: 104 },
        { name: "text", column: note, row: { note: "Crossed above" }, width: 140 },
        { name: "text elided", column: note, row: { note: "Crossed above the upper band on volume" }, width: 90 },
        { name: "text none", column: note, row: {}, width: 140 },
        { name: "change up", column: change, row: { change: 1.25 }, width: 92 },
        { name: "change down", column: change, row: { change: -2.4 }, width: 92 },
        { name: "change zero", column: change, row: { change: 0 }, width: 92 },
        { name: "change none", column: change, row: { change: null }, width: 92 },
        { name: "tag", column: zone, row: { zone: "Oversold", rsi: 20 }, width: 110 },
        { name: "tag other tint", column: zone, row: { zone: "Overbought", rsi: 80 }, width: 110 },
        { name: "tag untinted", column: plainTag, row: { zone: "Neutral" }, width: 110 },
        { name: "tag cut short", column: plainTag, row: { zone: "Strongly overbought" }, width: 60 },
        { name: "tag none", column: zone, row: { zone: "", rsi: 50 }, width: 110 },
        { name: "tag with icon", column: iconTag, row: { zone: "Support" }, width: 110 },
        { name: "signal up", column: signal, row: { zone: "Breakout", up: true }, width: 110 },
        { name: "signal down", column: signal, row: { zone: "Breakdown", up: false }, width: 110 },
        { name: "gap", column: gap, row: { symbol: "NABIL" }, width: 16 }
    ]

    // Every kind, with values and without, in both themes.
    function test_drawsEveryKindAsTheQmlCellsDo() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            waitForRendering(holder)
            const blank = grabImage(holder)
            for (const c of cases) {
                const name = c.name + (mode === darkMode ? " (dark)" : " (light)")
                const before = drawn(qmlCellFor(c.column), c)
                const after = drawn(itemCell, c)
                compare(after.image.equals(blank), c.column.kind === "gap", name + ": something is drawn")
                verify(after.image.equals(before.image), name + ": drawn as the QML cell draws it")
            }
        }
        theme.value.setThemeMode(darkMode)
    }

    // Words and a stock with a trailing item keep the QML cell, in a cell
    // type of their own: a table hands cells only between columns of one type.
    function test_eachColumnTakesTheCellThatDrawsIt() {
        const cases = [
            { column: stock, item: true }, { column: price, item: true }, { column: change, item: true },
            { column: zone, item: true }, { column: signal, item: true }, { column: gap, item: true },
            { column: word, item: false }, { column: trailingStock, item: false }
        ]
        for (const c of cases) {
            compare(c.column.cell === c.column.itemCell, c.item, c.column.kind)
            compare(c.column.cell === c.column.drawnCell, !c.item, c.column.kind)
            verify(c.column.cellFills, c.column.kind)
        }
        verify(trailingStock.cellType !== stock.cellType, "a trailing stock's cells are not a plain stock's")
    }

    // A theme switch while shown redraws the cell in the new palette.
    function test_aThemeSwitchRedrawsTheCell() {
        theme.value.setThemeMode(darkMode)
        tryCompare(DeskPalette, "isDark", true)
        const c = { column: change, row: { change: 1.25 }, width: 92 }
        const cell = createTemporaryObject(itemCell, holder, c)
        theme.value.setThemeMode(lightMode)
        tryCompare(DeskPalette, "isDark", false)
        waitForRendering(holder)
        const switched = grabImage(holder)
        cell.visible = false
        const fresh = drawn(itemCell, c)
        verify(switched.equals(fresh.image), "as a cell made in the light theme")
        theme.value.setThemeMode(darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    // A new row flips between the dash and the drawing, keeping the parts it
    // made; the image is that of a cell made for the row.
    function test_aNewRowRedrawsTheCellAsOneMadeForIt() {
        const flips = [
            { column: change, rows: [{ change: 1.25 }, { change: null }, { change: -2.4 }], drawings: ["change", "text", "change"] },
            { column: zone, rows: [{ zone: "Oversold", rsi: 20 }, { zone: "", rsi: 50 }, { zone: "Overbought", rsi: 80 }],
              drawings: ["tag", "text", "tag"] },
            { column: stock, rows: [{ symbol: "NABIL", name: "Nabil Bank Limited" }, { symbol: "UNL", name: "" },
                                    { symbol: "SHL", name: "Soaltee Hotel" }], drawings: ["stock", "stock", "stock"] }
        ]
        for (const f of flips) {
            const cell = createTemporaryObject(itemCell, holder, { column: f.column, row: f.rows[0], width: 110 })
            const parts = cell.children.length
            for (let i = 0; i < f.rows.length; ++i) {
                cell.visible = true
                cell.row = f.rows[i]
                compare(cell.drawing, f.drawings[i], f.column.kind + " " + i)
                // The parts answer to the QML drawing's names while on show.
                const pill = find(cell, item => item.objectName === "changePillText")
                compare(pill !== null, f.drawings[i] === "change", f.column.kind + " " + i + ": the pill's text")
                if (pill)
                    compare(pill.text, DeskFormat.percent(f.rows[i].change, 2, true))
                waitForRendering(holder)
                const shown = grabImage(holder)
                cell.visible = false
                const fresh = drawn(itemCell, { column: f.column, row: f.rows[i], width: 110 })
                verify(shown.equals(fresh.image), f.column.kind + " " + i + ": as a cell made for the row")
            }
            verify(cell.children.length <= parts + 1, f.column.kind + ": parts are kept, not made per row")
        }
    }

    // A column's function may draw another cell while this one is drawing
    // (its parts begun, not yet complete): both draw whole.
    function test_aCellDrawnWhileAnotherIsDrawingDrawsWhole() {
        // Made without a column, it has no parts of its own yet.
        const other = createTemporaryObject(itemCell, holder, { width: 220 })
        drawnMeanwhile = other
        const nabil = { symbol: "NABIL", name: "Nabil Bank Limited" }
        const cell = createTemporaryObject(itemCell, holder, { column: reentrant, row: nabil, width: 220 })
        compare(drawnMeanwhile, null, "the other cell was drawn meanwhile")
        const shownAlone = (shown, hidden) => {
            hidden.visible = false
            shown.visible = true
            waitForRendering(holder)
            const image = grabImage(holder)
            shown.visible = false
            return image
        }
        const otherImage = shownAlone(other, cell)
        const cellImage = shownAlone(cell, other)
        verify(otherImage.equals(drawn(itemCell, { column: stock, row: { symbol: "SHL", name: "Soaltee Hotel" }, width: 220 }).image),
               "the other cell as one made for its new row")
        verify(cellImage.equals(drawn(itemCell, { column: stock, row: nabil, width: 220 }).image), "the cell as one made for its row")
    }

    // A column reads the member its role names, the symbol for a stock
    // column without one, and follows a role or kind set after it was made.
    function test_aColumnReadsTheMemberItsRoleAndKindName() {
        const row = { symbol: "NABIL", ltp: 512.5, rsi: 71.2 }
        const cell = createTemporaryObject(itemCell, holder, { column: later, row: row, width: 120 })
        const cases = [
            { kind: "number", role: "", value: null, text: "none" },
            { kind: "number", role: "rsi", value: 71.2, text: "n71.2" },
            { kind: "number", role: "ltp", value: 512.5, text: "n512.5" },
            { kind: "stock", role: "", value: "NABIL", text: "NABIL" },
            { kind: "text", role: "", value: null, text: "" }
        ]
        for (const c of cases) {
            later.kind = c.kind
            later.role = c.role
            const name = c.kind + " " + c.role
            compare(cell.value, c.value, name)
            compare(cell.text, c.text, name)
        }
        later.kind = "number"
        later.role = ""
    }

    // The first item under `item` for which `test` holds, or null.
    function find(item, test) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (test(child))
                return child
            const deeper = find(child, test)
            if (deeper)
                return deeper
        }
        return null
    }

    // Only a column with a tooltipOf watches the pointer, and its cell shows
    // the row's hint on hover.
    function test_onlyAColumnWithATooltipWatchesThePointer() {
        const plain = createTemporaryObject(itemCell, holder, { column: change, row: { change: 1 }, width: 92 })
        compare(find(plain, item => item.objectName === "cellHint"), null, "no watcher without a tooltipOf")
        plain.visible = false

        const cell = createTemporaryObject(itemCell, holder, { column: hinted, row: { rsi: 75 }, width: 92 })
        const hint = find(cell, item => item.objectName === "cellHint")
        verify(hint, "the watcher of a column with a tooltipOf")
        mouseMove(cell, 20, 20)
        tryVerify(() => hint.hovered, 5000, "hovered")
        tryVerify(() => hint.tipShown, 5000, "the tooltip shows")
        compare(hint.tipText, "Overbought")
        mouseMove(testCase, 310, 110)
        cell.row = { rsi: 40 }
        compare(hint.tipText, "")
        verify(!hint.tipShown)
    }
}
