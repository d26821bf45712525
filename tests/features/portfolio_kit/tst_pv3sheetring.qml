import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit

// A chip at the top of a sheet's body, as the transaction sheet's Buy / Sell
// row: its focus ring, drawn just outside it, lies wholly inside the body's
// clipped area.
TestCase {
    id: testCase
    name: "Pv3SheetRing"
    when: windowShown
    visible: true
    width: 390
    height: 800

    Component {
        id: sheetContent
        Pv3SheetScaffold {
            title: "Add transaction"
            body: Column {
                Row {
                    spacing: 6
                    Repeater {
                        model: ["Buy", "Sell"]
                        Pv3Pressable {
                            required property string modelData
                            objectName: "chip_" + modelData
                            tapAction: () => {}
                            accessibleName: modelData
                            focusRadius: 16
                            Rectangle { width: 72; height: 32; radius: 16; color: AppColors.surface }
                        }
                    }
                }
                Rectangle { width: 300; height: 100; color: "#ccc" }
            }
        }
    }

    function test_aChipAtTheBodysTopKeepsItsWholeRing() {
        Pv3Sheets.showPv3Sheet(testCase, sheetContent)
        const host = findChild(testCase, "pv3SheetHost")
        verify(host)
        tryVerify(() => host.opened, 2000, "the sheet rises")
        const frame = findChild(host.contentItem, "pv3SheetScaffold")
        const body = findChild(frame, "pv3SheetBody")
        verify(body.clip)
        for (const name of ["chip_Buy", "chip_Sell"]) {
            const chip = findChild(frame, name)
            chip.forceActiveFocus(Qt.TabFocusReason)
            const ring = findChild(chip, "pv3FocusRing")
            verify(ring.shown)
            const top = ring.mapToItem(body, 0, 0)
            const bottom = ring.mapToItem(body, ring.width, ring.height)
            verify(top.y >= 0 && top.x >= 0, name + "'s ring starts inside the body: " + top.x + ", " + top.y)
            verify(bottom.y <= body.height && bottom.x <= body.width, name + "'s ring ends inside the body")
        }
        host.close()
        tryVerify(() => findChild(testCase, "pv3SheetHost") === null, 2000, "the sheet is gone")
    }
}
