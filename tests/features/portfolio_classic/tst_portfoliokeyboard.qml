import QtQuick
import QtTest
import Tessaron.PortfolioClassicTesting
import Tessaron.Shell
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

    // Enter opens the page's menu and the add-stock sheet; Escape closes
    // them and the focus is back on the button that opened them.
    function test_enterOpensAndEscapeGivesTheFocusBack_data() {
        return [{tag: "menu", button: "menuAction"}, {tag: "add stock", button: "addStockAction"}]
    }

    function test_enterOpensAndEscapeGivesTheFocusBack(data) {
        ClassicFixture.reset("holdings")
        const root = openShell()
        DeskNav.openSection("/portfolio")
        settle(root, "/portfolio")
        tryVerify(() => findChild(root, data.button) !== null && findChild(root, data.button).visible, 3000)
        const button = findChild(root, data.button)
        tabInto(root, button)
        verify(button.focusShown, "with the ring")
        const shell = findChild(root, "appView").item
        keyClick(Qt.Key_Return)
        tryVerify(() => shell.popupOpen, 3000, "it opens")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !shell.popupOpen, 3000, "Escape closes it")
        tryVerify(() => button.activeFocus, 3000, "the focus is back")
        verify(button.focusShown, "with the ring")
    }
}
