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
}
