import QtQuick
import QtTest
import "../../desktop/shell"

// The stock page in the desktop window, over the folder's canned stock,
// from the keyboard.
DeskShellCase {
    id: testCase
    name: "StockKeyboard"

    function test_tabGoesFromTheHeaderThroughTheStockPageToTheSidebar() {
        checkChain("/stock-detail?symbol=NABIL",
                   ["deskHeaderWatchlist", "deskHeaderAlert", "deskStockTab1", "deskStockTab2", "deskChartTimeframes"])
    }
}
