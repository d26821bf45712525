import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Discovery

// The discovery frame over three rows: the inspector by key, the narrow
// frame's preview, the double click and the keyboard's Enter.
TestCase {
    id: testCase
    name: "DiscoFrame"
    when: windowShown
    visible: true
    width: 1440
    height: 760

    ThemeWatch { id: theme }

    ListModel {
        id: threeRows
        ListElement { symbol: "NABIL"; name: "Nabil Bank Limited" }
        ListElement { symbol: "UNL"; name: "Unilever Nepal Limited" }
        ListElement { symbol: "XYZ"; name: "" }
    }

    Component {
        id: frameComponent
        DiscoFrame {
            id: frame
            property var opened: []
            height: 720
            title: "Trending Stocks"
            icon: "flame"
            rows: threeRows
            keyOf: row => row ? row.symbol : ""
            openHandler: row => opened = opened.concat([row.symbol])
            readonly property list<QtObject> candidates: [
                DiscoCol { minWidth: 140; column: DeskColumn { label: "Stock"; cellFills: true
                    cell: Component { DiscoStockCell { required property var row; symbol: row.symbol; name: row.name } } } }
            ]
            table: Component {
                DeskTable {
                    objectName: "frameTable"
                    model: frame.rows
                    columns: DiscoKit.fit(frame.candidates, width)
                    rowHeight: 44
                    rowTap: row => frame.selection.tap(row)
                    isSelected: row => frame.selection.isSelected(row)
                }
            }
            inspector: Component {
                AppText {
                    property var row: null
                    property var closeAction: null
                    objectName: "inspectorOf" + (row ? row.symbol : "") + (closeAction ? "-closable" : "")
                    text: row ? row.symbol : ""
                }
            }
        }
    }

    function rowItem(frame, index) {
        const table = findChild(frame, "frameTable")
        tryVerify(() => table.list.count === 3 && table.list.itemAtIndex(index) !== null, 1000)
        return table.list.itemAtIndex(index)
    }

    function test_wide_firstRowInspectedUntilAClickChoosesAnother() {
        const frame = createTemporaryObject(frameComponent, testCase, { width: 1400 })
        tryVerify(() => findChild(frame, "inspectorOfNABIL") !== null, 1000, "the first row stands in")
        compare(frame.core.selected, "")
        mouseClick(rowItem(frame, 1))
        compare(frame.core.selected, "UNL")
        tryVerify(() => findChild(frame, "inspectorOfUNL") !== null, 1000)
        verify(findChild(frame, "inspectorOfUNL-closable") === null, "the pane's inspector has no close")
        wait(400)
        compare(frame.previewRow, null, "no preview beside an inspector pane")
        compare(frame.opened, [])
    }

    function test_narrow_aClickPreviewsLater_aDoubleClickOpensInstead() {
        const frame = createTemporaryObject(frameComponent, testCase, { width: 1000 })
        verify(!frame.wide)
        const second = rowItem(frame, 1)
        mouseClick(second)
        compare(frame.core.selected, "UNL")
        compare(frame.previewRow, null)
        tryVerify(() => frame.previewRow !== null && frame.previewRow.symbol === "UNL", 1000, "the preview 350 ms later")
        keyClick(Qt.Key_Escape)
        wait(300)

        const third = rowItem(frame, 2)
        frame.previewRow = null
        mouseClick(third)
        mouseClick(third)
        compare(frame.opened, ["XYZ"])
        wait(450)
        compare(frame.previewRow, null, "a double click shows no preview")
    }

    function test_enterOnARowOpensItAtOnce() {
        const frame = createTemporaryObject(frameComponent, testCase, { width: 1400 })
        wait(600) // no recent pointer in the results
        const first = rowItem(frame, 0)
        const surface = findChild(first, "rowSurface") || first
        surface.forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryCompare(frame, "opened", ["NABIL"])
        compare(frame.core.selected, "NABIL")
    }
}
