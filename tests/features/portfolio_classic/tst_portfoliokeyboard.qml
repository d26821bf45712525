import QtQuick
import QtTest
import Tessaron.PortfolioClassicTesting
import "../../desktop/shell"

// The portfolio in the desktop window, over the folder's canned classic
// store, from the keyboard.
DeskShellCase {
    id: testCase
    name: "PortfolioKeyboard"

    function test_tabGoesFromTheHeaderThroughThePortfolioToTheSidebar() {
        ClassicFixture.reset("holdings")
        checkChain("/portfolio", ["addStockAction", "menuAction", "history", "buySell"])
    }
}
