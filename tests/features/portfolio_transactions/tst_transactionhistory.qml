import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.PortfolioTransactions
import Tessaron.PortfolioTransactionsTesting

// The transaction history as its route opens it, over the classic store in
// memory (portfoliotransactions_qmltest.cpp): the phone page, and the same
// page in a desktop-wide frame, in both themes.
TestCase {
    id: testCase
    name: "TransactionHistoryPage"
    when: windowShown
    visible: true
    width: 1280
    height: 860

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }

    Component {
        id: scopeComponent
        DeskScope {
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function openPage(desktop, symbol) {
        const scope = createTemporaryObject(scopeComponent, testCase, {active: desktop, width: desktop ? 1280 : 412})
        scope.loader.setSource(pages.url("TransactionHistoryPage"), {router: routerWatch.value, symbol: symbol})
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }
    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }
    function rows(page) {
        const list = child(page, "transactionsList")
        const out = []
        const items = list.contentItem.children
        for (let i = 0; i < items.length; ++i) {
            const row = findChild(items[i], "transactionListItem")
            if (row)
                out.push(row)
        }
        return out.sort((a, b) => a.mapToItem(list, 0, 0).y - b.mapToItem(list, 0, 0).y)
    }
    readonly property Item overlay: Overlay.overlay
    function dialogPart(name) {
        let content = null
        tryVerify(() => {
            content = findChild(testCase.overlay, "appDialogContent")
            return content !== null && content.parent.opacity === 1 && content.parent.scale === 1
        }, 2000, "the dialog is open")
        return findChild(content, name)
    }
    function seed() {
        ClassicStoreFixture.reset(1)
        ClassicStoreFixture.add("buy", "NABIL", "10", "1234.5", "2024-03-05", "45.5", "", "ipo")
        ClassicStoreFixture.add("dividend", "NABIL", "1", "200", "2024-06-01")
        ClassicStoreFixture.add("bonus", "NABIL", "5", "0", "2024-05-01", "0", "Bonus of the year")
        ClassicStoreFixture.add("sell", "NABIL", "12.9", "1500", "2024-04-01")
        ClassicStoreFixture.add("buy", "NICA", "20", "900", "2024-02-01")
    }
    function cleanup() {
        theme.value.setThemeMode(darkMode)
        for (const name of ["transactionDetailSheet", "addTransactionSheet"]) {
            const sheet = findChild(testCase, name)
            if (sheet)
                sheet.closeWith(undefined)
        }
        ClassicStoreFixture.reset(1)
    }

    function test_rowsNewestFirstInBothLayoutsAndThemes_data() {
        return [
            {tag: "phone, light", desktop: false, mode: lightMode},
            {tag: "phone, dark", desktop: false, mode: darkMode},
            {tag: "desktop, light", desktop: true, mode: lightMode},
            {tag: "desktop, dark", desktop: true, mode: darkMode},
        ]
    }
    function test_rowsNewestFirstInBothLayoutsAndThemes(data) {
        seed()
        theme.value.setThemeMode(data.mode)
        const page = openPage(data.desktop, "NABIL")
        compare(child(page, "transactionHistoryBar").title, "NABIL Transactions")
        tryVerify(() => rows(page).length === 4, 3000, "the four NABIL transactions")
        const shown = rows(page)
        compare(shown.map(r => findChild(r, "rowType").text), ["Dividend", "Bonus", "Sell", "Buy"])
        compare(findChild(shown[0], "rowUnits").text, "Amount: 1.0")
        compare(findChild(shown[0], "rowPrice").text, "Rs 200.00")
        compare(findChild(shown[1], "rowUnits").text, "Bonus Units: 5.0")
        compare(findChild(shown[1], "rowPrice").visible, false)
        compare(findChild(shown[1], "rowNote").text, "Bonus of the year")
        compare(findChild(shown[2], "rowSourceTag").visible, false)
        compare(findChild(shown[3], "rowSourceTag").visible, true)
        compare(findChild(shown[3], "rowSourceTag").children[0].text, "IPO")
        compare(findChild(shown[3], "rowTotal").text, "Rs 12,345.00")
        compare(findChild(shown[3], "rowCommission").text, "Rs 45.50")
        compare(findChild(shown[3], "rowDate").text, "Mar 05, 2024")
        compare(page.color, AppColors.background)
        verify(shown[0].width > (data.desktop ? 1000 : 300))
    }

    function test_emptyLoadingAndErrorStates() {
        ClassicStoreFixture.reset(1)
        ClassicStoreFixture.holdReads = true
        const page = openPage(false, "HIDCL")
        tryVerify(() => child(page, "transactionsLoading").visible, 2000, "loading shows while the read waits")
        ClassicStoreFixture.releaseReads()
        tryVerify(() => child(page, "transactionsEmpty").visible, 2000, "the empty state")
        compare(child(page, "emptyMessage").text, "You haven't made any transactions for HIDCL yet.")
        compare(child(page, "transactionsError").visible, false)
    }

    function test_detailSheetShowsTheTransactionAndEditOpensTheEntrySheet() {
        seed()
        const page = openPage(false, "NABIL")
        tryVerify(() => rows(page).length === 4, 3000)
        mouseClick(rows(page)[3])
        const detail = findChild(testCase, "transactionDetailSheet")
        tryVerify(() => detail && detail.opened, 2000, "the detail sheet rises")
        compare(child(detail.contentItem, "detailType").text, "Buy")
        const values = {}
        for (const label of ["Number of Units", "Price per Unit", "Total Value", "Commission Fee", "Transaction Date"])
            values[label] = findChild(child(detail.contentItem, "detailItem:" + label), "detailValue").text
        compare(values["Number of Units"], "10.0")
        compare(values["Price per Unit"], "Rs 1,234.50")
        compare(values["Total Value"], "Rs 12,345.00")
        compare(values["Commission Fee"], "Rs 45.50")
        compare(values["Transaction Date"], "March 05, 2024")
        compare(child(detail.contentItem, "detailNote").visible, false)

        mouseClick(child(detail.contentItem, "detailEdit"))
        tryVerify(() => findChild(testCase, "transactionDetailSheet") === null, 2000, "the detail sheet goes first")
        let entry = null
        tryVerify(() => (entry = findChild(testCase, "addTransactionSheet")) !== null && entry.opened, 2000)
        compare(child(entry.contentItem, "addTransactionTitle").text, "Edit Transaction")
        compare(entry.form.unitsText, "10.0")
        compare(entry.form.priceText, "1234.5")
        compare(entry.form.commissionText, "45.5")
        compare(child(entry.contentItem, "stockSymbol").text, "NABIL")
        entry.form.priceText = "1300"
        entry.submit()
        tryVerify(() => findChild(testCase, "addTransactionSheet") === null, 2000, "a saved edit closes the sheet")
        compare(ClassicStoreFixture.written.join("|"), "update t1")
        tryCompare(findChild(rows(page)[3], "rowTotal"), "text", "Rs 13,000.00", 2000, "the list redraws")
    }

    function test_aSwipeAsksFirstAndCancelKeepsTheRow() {
        seed()
        const page = openPage(false, "NABIL")
        tryVerify(() => rows(page).length === 4, 3000)
        const dismissible = rows(page)[2].parent.parent
        compare(dismissible.objectName, "dismissibleTransaction")
        // From the start edge towards the end: nothing moves.
        mouseDrag(dismissible, 40, 20, 250, 0)
        compare(dismissible.offset, 0)
        // Let go past the threshold: the confirmation asks.
        mouseDrag(dismissible, dismissible.width - 20, 20, -dismissible.width * 0.7, 0)
        tryVerify(() => dismissible.asking, 2000, "the confirmation is open")
        compare(dialogPart("appDialogTitle").text, "Delete Transaction?")
        const message = dialogPart("appDialogMessage").text
        verify(message.indexOf("Delete Sell transaction from Apr 01, 2024?\n\n12 units @ Rs 1,500.00") === 0, message)
        mouseClick(dialogPart("appDialogSecondary"))
        tryVerify(() => !dismissible.asking && dismissible.offset === 0, 2000, "the row comes back")
        compare(ClassicStoreFixture.written.join("|"), "")
        compare(ClassicStoreFixture.transactionCount(), 5)
    }

    function test_aConfirmedSwipeDeletesTheTransaction() {
        seed()
        const page = openPage(false, "NABIL")
        tryVerify(() => rows(page).length === 4, 3000)
        const dismissible = rows(page)[0].parent.parent
        mouseDrag(dismissible, dismissible.width - 20, 20, -dismissible.width * 0.7, 0)
        mouseClick(dialogPart("appDialogPrimary"))
        tryVerify(() => rows(page).length === 3, 3000, "the row is gone once the list reloads")
        compare(ClassicStoreFixture.written.join("|"), "deleteTransaction t2")
    }
}
