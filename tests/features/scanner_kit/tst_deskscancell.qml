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

    Component {
        id: textCellComponent
        DeskScanTextCell { width: 140 }
    }

    DeskScanColumn { id: volume; kind: "volume"; role: "volume" }
    DeskScanColumn { id: turnover; kind: "turnover"; role: "turnover" }
    DeskScanColumn { id: note; kind: "text"; role: "note" }
    DeskScanColumn { id: tinted; kind: "number"; role: "rsi"; colorOf: row => row.rsi > 70 ? "#FF5A5A" : null }
    DeskScanColumn { id: smallNumber; kind: "number"; role: "rsi"; small: true }
    // Word columns with and without icons; the icons of the first give none.
    DeskScanColumn { id: bareWord; kind: "word"; role: "trend" }
    DeskScanColumn { id: iconWord; kind: "word"; role: "trend"; iconOf: row => null }
    DeskScanColumn { id: bareNumericWord; kind: "word"; role: "trend"; numeric: true; colorOf: row => row.tint }
    DeskScanColumn { id: iconNumericWord; kind: "word"; role: "trend"; numeric: true; colorOf: row => row.tint; iconOf: row => null }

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

    // How a text draws: what the one-item text cell must match.
    function looks(text) {
        return { text: text.text, pixelSize: text.font.pixelSize, weight: text.font.weight, family: text.font.family,
                 color: String(text.color), align: text.horizontalAlignment, valign: text.verticalAlignment,
                 lineHeight: text.lineHeight, lineHeightMode: text.lineHeightMode, height: text.height,
                 elide: text.elide, width: text.width }
    }

    // The text shown by a scan cell of a plain text kind.
    function plainTextOf(cell) {
        return find(cell, item => typeof item.text === "string" && item.visible && item.children.length === 0)
    }

    // Plain text columns take the one-item text cell, the others the scan
    // cell; the text cell draws every plain kind as the scan cell does, with
    // values and without.
    function test_theTextCellDrawsPlainKindsAsTheScanCellDoes() {
        compare(price.cellType, "scan-text")
        verify(stock.cell !== price.cell, "a stock column draws its own cell")
        const cases = [
            { column: price, row: { ltp: 540.5 } },
            { column: price, row: { ltp: null } },
            { column: later, row: { rsi: 3 } },
            { column: tinted, row: { rsi: 75 } },
            { column: tinted, row: { rsi: 40 } },
            { column: smallNumber, row: { rsi: 12.5 } },
            { column: volume, row: { volume: 125000 } },
            { column: volume, row: { volume: 0 } },
            { column: turnover, row: { turnover: 98765432 } },
            { column: note, row: { note: "Crossed above" } },
            { column: note, row: {} }
        ]
        for (const c of cases) {
            const name = c.column.kind + " " + JSON.stringify(c.row)
            const scanCell = createTemporaryObject(cellComponent, testCase, { column: c.column, row: c.row })
            const textCell = createTemporaryObject(textCellComponent, testCase, { column: c.column, row: c.row })
            const drawn = plainTextOf(scanCell)
            verify(drawn, name + ": the scan cell's text")
            compare(JSON.stringify(looks(textCell)), JSON.stringify(looks(drawn)), name)
        }
    }

    // A table hands a cell of one plain column to another: it then draws as
    // a cell made for that column, and follows the new column's rows.
    function test_aTextCellGivenAnotherColumnDrawsAsOneMadeForIt() {
        const row = { ltp: 540.5, rsi: 75, volume: 125000, note: "Crossed above" }
        const cell = createTemporaryObject(textCellComponent, testCase, { column: price, row: row })
        for (const column of [tinted, note, volume, smallNumber, price]) {
            cell.column = column
            const fresh = createTemporaryObject(textCellComponent, testCase, { column: column, row: row })
            compare(JSON.stringify(looks(cell)), JSON.stringify(looks(fresh)), column.kind + " " + column.role)
        }
        cell.column = tinted
        cell.row = { rsi: 40 }
        const fresh = createTemporaryObject(textCellComponent, testCase, { column: tinted, row: { rsi: 40 } })
        compare(JSON.stringify(looks(cell)), JSON.stringify(looks(fresh)), "a new row")
    }

    // A word column without icons draws its word alone, placed and styled
    // as a word column with icons draws a word without one.
    function test_aWordWithoutIconsDrawsAsAWordWhoseIconIsNone() {
        const cases = [
            { bare: bareWord, full: iconWord, row: { trend: "Uptrend" } },
            { bare: bareWord, full: iconWord, row: { trend: "" } },
            { bare: bareNumericWord, full: iconNumericWord, row: { trend: "Sideways", tint: "#FF5A5A" } },
            { bare: bareNumericWord, full: iconNumericWord, row: { trend: "A much longer trend word", tint: null } }
        ]
        for (const c of cases) {
            const name = c.bare.numeric + " " + JSON.stringify(c.row)
            const bare = createTemporaryObject(cellComponent, testCase, { column: c.bare, row: c.row })
            const full = createTemporaryObject(cellComponent, testCase, { column: c.full, row: c.row })
            waitForRendering(full)
            const a = plainTextOf(bare)
            const b = plainTextOf(full)
            verify(a && b, name)
            compare(JSON.stringify(looks(a)), JSON.stringify(looks(b)), name)
            compare(JSON.stringify(a.mapToItem(bare, 0, 0)), JSON.stringify(b.mapToItem(full, 0, 0)), name + ": its place")
            compare(allTexts(bare).length, 1, name + ": no icon made")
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
