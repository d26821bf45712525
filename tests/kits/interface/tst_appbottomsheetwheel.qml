import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Kit

// The wheel over a sized sheet, in a window of its own: a wheel turned just
// after another sheet went away is not delivered in this harness, whichever
// kind of sheet it is.
TestCase {
    id: testCase
    name: "AppBottomSheetWheel"
    when: windowShown
    visible: true // items under test take input
    width: 390
    height: 800

    Component {
        id: sheetComponent
        AppBottomSheet {
            Repeater {
                model: 20
                Rectangle { width: 390; height: 100; color: index % 2 ? "#ddd" : "#bbb" }
            }
        }
    }

    function test_theWheelScrollsTheContentNotTheSheet() {
        const sheet = createTemporaryObject(sheetComponent, testCase, { initialSize: 0.5, minSize: 0.4, maxSize: 0.9 })
        sheet.open()
        tryVerify(() => sheet.opened, 2000, "the sheet rises")
        const flick = findChild(sheet.contentItem, "bottomSheetBody")
        mouseWheel(sheet.contentItem, 100, 100, 0, -240)
        tryVerify(() => flick.contentY > 0, 1000, "the content scrolls")
        compare(sheet.size, 0.5)
        mouseWheel(sheet.contentItem, 100, 100, 0, 100000)
        tryCompare(flick, "contentY", 0)
        sheet.close()
        tryVerify(() => !sheet.visible, 2000)
    }
}
