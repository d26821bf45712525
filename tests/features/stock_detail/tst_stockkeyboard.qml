import QtQuick
import QtTest
import Tessaron.Shell
import "../../desktop/shell"

// The stock page in the desktop window, over the folder's canned stock,
// from the keyboard.
DeskShellCase {
    id: testCase
    name: "StockKeyboard"

    function test_tabGoesFromTheHeaderThroughTheStockPageToTheSidebar() {
        checkChain("/stock-detail?symbol=NABIL",
                   ["deskHeaderWatchlist", "deskHeaderAlert", "deskStockTabs", "deskChartTimeframes"])
    }

    // The tab strip is one stop: Left and Right choose the neighbouring tab.
    function test_theTabStripFollowsTheArrowKeys() {
        const root = openShell()
        DeskNav.push("/stock-detail?symbol=NABIL")
        settle(root, "/stock-detail")
        const page = findChild(root, "desktopStockPage")
        const strip = findChild(page, "deskStockTabs")
        tabInto(root, strip)
        verify(strip.activeFocus)
        compare(page.currentTab, 0)
        verify(findChild(strip, "deskStockTab0").focusShown, "the chosen tab wears the ring")
        keyClick(Qt.Key_Right)
        compare(page.currentTab, 1)
        verify(findChild(strip, "deskStockTab1").focusShown)
        verify(!findChild(strip, "deskStockTab0").focusShown)
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Left)
        compare(page.currentTab, 0, "Left stops at the first tab")
        verify(strip.activeFocus, "the strip keeps the focus")
    }
}
