import QtQuick
import QtTest
import Tessaron.Desk
import Tessaron.ScannerKit

// A scan cell over rows that come and go: a tag without text and a change
// without a value show the dash, and a new row flips between the dash and
// the drawing without making the drawing again.
TestCase {
    id: testCase
    name: "DeskScanCell"
    when: windowShown
    visible: true
    width: 300
    height: 100

    DeskScanColumn { id: zone; kind: "tag"; label: "Zone"; role: "zone" }
    DeskScanColumn { id: change; kind: "change"; role: "change" }
    DeskScanColumn { id: later; kind: "number"; format: v => v === undefined || v === null ? "none" : "n" + v }
    DeskScanColumn { id: stock; kind: "stock"; nameOf: row => row.caption }
    DeskScanColumn { id: price; kind: "ltp"; role: "ltp" }
    DeskScanColumn { id: trend; kind: "word"; role: "trend"; numeric: true }
    DeskScanColumn { id: hinted; kind: "number"; role: "rsi"; tooltipOf: row => row.rsi > 70 ? "Overbought" : "" }

    Component {
        id: cellComponent
        DeskScanCell { width: 140; height: 44 }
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

    function shownTexts(item) {
        const texts = []
        const walk = node => {
            for (let i = 0; i < node.children.length; ++i) {
                const child = node.children[i]
                if (!child.visible)
                    continue
                if (typeof child.text === "string" && child.text.length > 0 && child.children.length === 0)
                    texts.push(child.text)
                walk(child)
            }
        }
        walk(item)
        return texts
    }

    // Only a column with a tooltipOf watches the pointer, and its cell shows
    // the row's hint on hover; cells of other columns make no watcher.
    function test_onlyAColumnWithATooltipWatchesThePointer() {
        const plain = createTemporaryObject(cellComponent, testCase, { column: change, row: { change: 1 } })
        compare(find(plain, item => item.objectName === "cellHint"), null, "no watcher without a tooltipOf")

        const cell = createTemporaryObject(cellComponent, testCase, { column: hinted, row: { rsi: 75 } })
        const hint = find(cell, item => item.objectName === "cellHint")
        verify(hint, "the watcher of a column with a tooltipOf")
        mouseMove(cell, 20, 20)
        tryVerify(() => hint.hovered, 5000, "hovered")
        tryVerify(() => hint.tipShown, 5000, "the tooltip shows")
        compare(hint.tipText, "Overbought")
        mouseMove(testCase, 290, 95)
        cell.row = { rsi: 40 }
        compare(hint.tipText, "")
        verify(!hint.tipShown)
    }

    function allTexts(item) {
        const texts = []
        const walk = node => {
            for (let i = 0; i < node.children.length; ++i) {
                const child = node.children[i]
                if (typeof child.text === "string" && child.children.length === 0)
                    texts.push(child)
                walk(child)
            }
        }
        walk(item)
        return texts
    }

    // A table sets a cell's column just after making it: the cell then
    // makes only what the column draws (no dash beside a stock or a
    // change), laid out as in a cell made with its column.
    function test_aColumnSetAfterTheCellIsMadeDrawsAsIfGivenAtOnce() {
        const cases = [
            { column: stock, row: { symbol: "NABIL", caption: "Nabil Bank Limited" } },
            { column: change, row: { change: 1.25 } },
            { column: price, row: { ltp: 540.5 } },
            { column: zone, row: { zone: "Oversold" } },
            { column: trend, row: { trend: "Uptrend" } }
        ]
        for (const c of cases) {
            const atOnce = createTemporaryObject(cellComponent, testCase, { column: c.column, row: c.row })
            const late = createTemporaryObject(cellComponent, testCase, { row: c.row })
            late.column = c.column
            waitForRendering(late)
            const want = allTexts(atOnce)
            const got = allTexts(late)
            compare(got.map(t => t.text), want.map(t => t.text), c.column.kind)
            compare(got.map(t => t.contentHeight), want.map(t => t.contentHeight), c.column.kind + ": the layout")
            compare(shownTexts(late), shownTexts(atOnce), c.column.kind + ": shown")
        }
    }

    function test_aNewRowFlipsBetweenTheDashAndTheDrawingItKeeps() {
        const cases = [
            { column: zone, rows: [{ zone: "Oversold" }, { zone: "" }, { zone: "Overbought" }],
              drawing: item => item.iconGap !== undefined, texts: ["Oversold", "-", "Overbought"] },
            { column: change, rows: [{ change: 1.25 }, { change: null }, { change: -2.4 }],
              drawing: item => item.objectName === "changePillBox",
              texts: [DeskFormat.percent(1.25, 2, true), "-", DeskFormat.percent(-2.4, 2, true)] }
        ]
        for (const c of cases) {
            const cell = createTemporaryObject(cellComponent, testCase, { column: c.column, row: c.rows[0] })
            const drawing = find(cell, c.drawing)
            verify(drawing, c.column.kind)
            for (let i = 0; i < c.rows.length; ++i) {
                cell.row = c.rows[i]
                const shown = shownTexts(cell)
                verify(shown.some(t => t.indexOf(c.texts[i]) >= 0), c.column.kind + " " + i + ": " + JSON.stringify(shown))
                compare(drawing.visible, c.texts[i] !== "-", c.column.kind + " " + i)
            }
            verify(find(cell, c.drawing) === drawing, c.column.kind + ": the drawing is kept, not made again")
        }
    }

    // A column reads the member its role names, the symbol for a stock
    // column without one, and follows a role or kind set after it was made.
    function test_aColumnReadsTheMemberItsRoleAndKindName() {
        const row = { symbol: "NABIL", ltp: 512.5, rsi: 71.2 }
        const cell = createTemporaryObject(cellComponent, testCase, { column: later, row: row })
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
            compare(later.valueOf(row), c.value, name)
            compare(later.textOf(row), c.text, name)
            compare(cell.value, c.value, name + ": the cell")
            compare(cell.text, c.text, name + ": the cell")
        }
    }

    // A stock cell's name is as wide as it reads while it fits: a narrower
    // or wider cell leaves its layout alone; one too narrow cuts it.
    function test_aStockNameKeepsItsWidthWhileItFits_andIsCutWhereItDoesNot() {
        const cell = createTemporaryObject(cellComponent, testCase, { column: stock, row: { symbol: "NABIL", caption: "Nabil Bank Limited" } })
        const name = find(cell, item => item.text === "Nabil Bank Limited")
        verify(name !== null, "the name is shown")
        const natural = name.implicitWidth
        for (const width of [260, 200, 48 + natural + 1]) {
            cell.width = width
            compare(name.width, natural, "cell " + width + ": the name's own width")
            verify(!name.truncated, "cell " + width)
        }
        cell.width = 48 + natural / 2
        tryVerify(() => name.truncated, 1000, "a narrow cell cuts the name")
        verify(name.width < natural)
    }
}
