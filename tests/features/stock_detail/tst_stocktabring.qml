import QtQuick
import QtTest
import Tessaron.Shell
import "../../desktop/shell"

// The stock page's section strip from the keyboard: the ring goes round the
// chosen tab with its label in the middle of it, not round a box beside the
// label.
DeskShellCase {
    id: testCase
    name: "StockTabRing"

    function test_theRingSitsOnTheChosenTabAroundItsLabel() {
        const root = openShell()
        DeskNav.push("/stock-detail?symbol=NABIL")
        settle(root, "/stock-detail")
        const page = findChild(root, "desktopStockPage")
        const strip = findChild(page, "deskStockTabs")
        tabInto(root, strip)
        for (let index = 0; index < 3; ++index) {
            const tab = findChild(strip, "deskStockTab" + index)
            verify(tab.focusShown, "tab " + index + " wears the ring")
            // The label's drawn pixels leave equal room on both sides.
            const image = grabImage(root)
            const at = tab.mapToItem(root, 0, 0)
            const pixel = (x, y) => image.pixel(Math.round(at.x) + x, Math.round(at.y) + y)
            const backdrop = pixel(4, 4)
            const differs = (x, y) => {
                const c = pixel(x, y)
                return Math.abs(c.r - backdrop.r) + Math.abs(c.g - backdrop.g) + Math.abs(c.b - backdrop.b) > 0.3
            }
            let first = -1
            let last = -1
            for (let x = 5; x < Math.floor(tab.width) - 6; ++x) {
                for (let y = 6; y < tab.height - 6; ++y) {
                    if (differs(x, y)) {
                        if (first < 0)
                            first = x
                        last = x
                        break
                    }
                }
            }
            verify(first >= 8, "tab " + index + "'s label keeps clear of the ring's left side: " + first)
            fuzzyCompare(first, Math.floor(tab.width) - 1 - last, 3, "tab " + index + "'s label sits in the middle of its ring")
            keyClick(Qt.Key_Right)
        }
    }
}
