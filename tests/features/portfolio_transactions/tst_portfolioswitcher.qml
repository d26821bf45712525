import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioState
import Tessaron.PortfolioTransactions
import Tessaron.PortfolioTransactionsTesting

// The classic portfolio strip over the classic store in memory: chips,
// selection, the add button and its limit, the actions and their dialogs,
// in both themes.
TestCase {
    id: testCase
    name: "PortfolioSwitcher"
    when: windowShown
    visible: true
    width: 412
    height: 800

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property Item overlay: Overlay.overlay

    ThemeWatch { id: theme }
    SelectedPortfolioIdWatch { id: selection }
    Component {
        id: stripComponent
        PortfolioSwitcher { width: testCase.width; y: testCase.height - height }
    }

    Component { id: sheetsComponent; ClassicPortfolioSheets { context: testCase } }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }
    function open(count) {
        ClassicStoreFixture.reset(count)
        const strip = createTemporaryObject(stripComponent, testCase)
        tryVerify(() => child(strip, "portfolioChips").visible && child(strip, "portfolioChips").count === count,
                  3000, "the chips are listed")
        waitForRendering(strip)
        return strip
    }
    function chip(strip, name) {
        const list = child(strip, "portfolioChips")
        const items = list.contentItem.children
        for (let i = 0; i < items.length; ++i) {
            if (items[i].objectName === "portfolioChip:" + name)
                return items[i]
        }
        return null
    }
    function typeName(dialog, text) {
        const field = child(dialog, "portfolioNameField")
        field.forceActiveFocus()
        field.selectAll()
        keySequence(StandardKey.Delete)
        for (const c of text)
            keyClick(c)
    }
    function nameDialog(strip) {
        let dialog = null
        tryVerify(() => (dialog = findChild(strip, "portfolioNameDialog")) !== null && dialog.opened, 2000,
                  "the name dialog opens")
        return dialog
    }
    function cleanup() {
        theme.value.setThemeMode(darkMode)
        ClassicStoreFixture.reset(1)
    }

    function test_chipsSelectAndMarkTheDefault_data() {
        return [{tag: "light", mode: lightMode}, {tag: "dark", mode: darkMode}]
    }
    function test_chipsSelectAndMarkTheDefault(data) {
        theme.value.setThemeMode(data.mode)
        const strip = open(3)
        const main = chip(strip, "Main")
        const second = chip(strip, "Portfolio 2")
        verify(main.selected)
        compare(main.color, AppColors.brandGreen)
        verify(child(main, "defaultStar").visible)
        verify(!child(second, "defaultStar").visible)
        mouseClick(second)
        tryVerify(() => selection.value.selectedId === "p2", 2000)
        tryVerify(() => second.selected && !main.selected, 2000)
        verify(child(main, "defaultStar").visible, "the default keeps its star unselected")
        // Unselected: a violet star and a faint border; selected: the green border.
        tryVerify(() => Qt.colorEqual(child(main, "defaultStar").color, AppColors.violet), 2000)
        tryVerify(() => Qt.colorEqual(main.border.color, AppColors.withOpacityFactor(AppColors.border, 0.3)), 2000)
        tryVerify(() => Qt.colorEqual(second.border.color, AppColors.brandGreen), 2000)
        compare(strip.color, AppColors.surface)
    }

    function test_theAddButtonGoesAtTen_data() {
        return [{tag: "nine", count: 9, shown: true}, {tag: "ten", count: 10, shown: false}]
    }
    function test_theAddButtonGoesAtTen(data) {
        const strip = open(data.count)
        compare(child(strip, "addPortfolioButton").visible, data.shown)
    }

    function test_createTakesATrimmedNameAndSelectsIt() {
        const strip = open(9)
        mouseClick(child(strip, "addPortfolioButton"))
        let dialog = nameDialog(strip)
        compare(child(dialog, "nameDialogTitle").text, "Create Portfolio")
        typeName(dialog, "   ")
        mouseClick(child(dialog, "nameDialogConfirm"))
        verify(dialog.opened, "a blank name keeps the dialog")
        typeName(dialog, "  Long term ")
        mouseClick(child(dialog, "nameDialogConfirm"))
        tryVerify(() => ClassicStoreFixture.written.join("|") === "create Long term", 2000)
        tryVerify(() => selection.value.selectedId === "p10", 2000, "the new portfolio is selected")
        tryVerify(() => !child(strip, "addPortfolioButton").visible, 2000, "the tenth removes the add button")
    }

    function test_aLongPressOffersRenameAndDeleteWhileMoreThanOneIsLeft_data() {
        return [{tag: "one", count: 1, deletable: false}, {tag: "two", count: 2, deletable: true}]
    }
    function test_aLongPressOffersRenameAndDeleteWhileMoreThanOneIsLeft(data) {
        const strip = open(data.count)
        const main = chip(strip, "Main")
        mousePress(main)
        let sheet = null
        tryVerify(() => (sheet = findChild(strip, "portfolioActionSheet")) !== null && sheet.opened, 3000,
                  "a long press opens the actions")
        mouseRelease(main)
        compare(child(sheet.contentItem, "actionSheetName").text, "Main")
        compare(child(sheet.contentItem, "renameAction").visible, true)
        compare(child(sheet.contentItem, "deleteAction").visible, data.deletable)
        sheet.closeWith(undefined)
    }

    function test_renameRefusesTheSameNameAndWritesANewOne() {
        const strip = open(2)
        strip.showRenameDialog({id: "p2", name: "Portfolio 2"})
        const dialog = nameDialog(strip)
        compare(child(dialog, "portfolioNameField").text, "Portfolio 2")
        typeName(dialog, " Portfolio 2 ")
        mouseClick(child(dialog, "nameDialogConfirm"))
        verify(dialog.opened, "an unchanged name keeps the dialog")
        typeName(dialog, "Dad's account")
        mouseClick(child(dialog, "nameDialogConfirm"))
        tryVerify(() => ClassicStoreFixture.written.join("|") === "rename p2 Dad's account", 2000)
        tryVerify(() => chip(strip, "Dad's account") !== null, 2000, "the list reloads with the new name")
    }

    function test_deleteAsksAndClearsTheSelectionOfTheDeletedOne() {
        const strip = open(2)
        tryVerify(() => selection.value.selectedId === "p1", 2000)
        strip.showDeleteConfirmation({id: "p1", name: "Main"})
        let content = null
        tryVerify(() => (content = findChild(testCase.overlay, "appDialogContent")) !== null
                        && content.parent.opacity === 1, 2000, "the confirmation opens")
        compare(child(content, "appDialogTitle").text, "Delete Portfolio")
        compare(child(content, "appDialogMessage").text, "Are you sure you want to delete \"Main\"? This will also "
                + "delete all holdings and transactions in this portfolio. This action cannot be undone.")
        mouseClick(child(content, "appDialogPrimary"))
        tryVerify(() => ClassicStoreFixture.written.join("|") === "delete p1", 2000)
        tryVerify(() => chip(strip, "Main") === null, 2000, "the list reloads")
    }

    function test_aRefusedCreateShowsTheMessage() {
        const strip = open(3)
        ClassicStoreFixture.failWrites = "offline"
        let shown = ""
        strip.actions.createTask("Fourth").then(error => shown = error)
        tryVerify(() => shown !== "", 2000)
        verify(shown.indexOf("Failed to create portfolio: ") === 0, shown)
        verify(shown.indexOf("offline") > 0, shown)
    }

    function test_aPageAsksForTheEntrySheetOfItsPortfolio() {
        ClassicStoreFixture.reset(2)
        const sheets = createTemporaryObject(sheetsComponent, testCase)
        let saved = "pending"
        sheets.openAddTransaction("p2", {symbol: "NICA", securityName: "", sectorName: "", ltp: 0, change: 0,
                                         changePercent: 0}).then(answer => saved = answer)
        let entry = null
        tryVerify(() => (entry = findChild(testCase, "addTransactionSheet")) !== null && entry.opened, 2000)
        compare(entry.portfolioId, "p2")
        compare(entry.form.symbol, "NICA")
        entry.form.unitsText = "10"
        entry.form.priceText = "100"
        entry.submit()
        tryVerify(() => saved === true, 2000, "the sheet closes with true once written")
        compare(ClassicStoreFixture.written.join("|"), "add p2/NICA")
    }
}
