import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.MarketTools
import Tessaron.MarketToolsTesting

// The lock-in tracker and its sheet, education and the tradable stocks with
// the administrator's editing, as their routes open them, over the documents
// of markettools_qmltest.cpp.
TestCase {
    id: testCase
    name: "MarketTools"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    Component {
        id: scopeComponent
        DeskScope {
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function openPage(name, desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1200 : 412 })
        scope.loader.setSource(pages.url(name))
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function shown(root, name) {
        const found = []
        const seen = new Set()
        const walk = item => {
            // A list's content item is among its children too.
            if (!item || item.visible === false || seen.has(item))
                return
            seen.add(item)
            if (item.objectName === name)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item)
                walk(item.contentItem)
        }
        walk(root)
        return found
    }

    function texts(root) {
        const found = []
        const seen = new Set()
        const walk = item => {
            // A list's content item is among its children too.
            if (!item || item.visible === false || seen.has(item))
                return
            seen.add(item)
            if (typeof item.text === "string" && item.text !== "")
                found.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item)
                walk(item.contentItem)
        }
        walk(root)
        return found
    }

    function overlay() {
        return Overlay.overlay
    }

    // Top to bottom: a list's delegates are its content's children in the order made.
    function inOrder(items) {
        return items.slice().sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y)
    }
    function cardSymbols(page) {
        return inOrder(shown(page, "cardSymbol")).map(t => t.text)
    }

    function test_lockInTracker_splitsAndOpensTheSheet() {
        const page = openPage("PromoterUnlockPage", false)
        tryVerify(() => cardSymbols(page).length === 2, 3000, "the upcoming promoter locks")
        compare(cardSymbols(page), ["SOON", "LATER"], "the nearest end first")

        page.upcoming = false
        tryVerify(() => cardSymbols(page).length === 2)
        compare(cardSymbols(page), ["TODAY", "ENDED"], "a lock ending today heads the unlocked list")
        const today = inOrder(shown(page, "lockInCard"))[0]
        compare(findChild(today, "cardPillText").text, "Today")
        verify(findChild(today, "cardWhen").text.startsWith("Unlocked on "))
        compare(findChild(today, "cardShareHint").text, "25% of the company")
        compare(findChild(today, "cardSharesHint").text, "25.00 L shares free to sell")
        verify(texts(today).indexOf("TODAY <i>Limited</i>") >= 0, "the name is drawn as it is stored")

        mouseClick(findChild(today, "lockInCardTap"))
        let sheet = null
        tryVerify(() => (sheet = findChild(overlay(), "lockInSheet")) !== null && sheet.visible, 3000)
        tryVerify(() => sheet.height > 0)
        compare(findChild(sheet, "sheetSymbol").text, "TODAY")
        compare(findChild(sheet, "sheetSummary").text,
                "The lock ended today. 25.00 L shares held by the promoters, 25% of the company, can now be sold.")
        compare(findChild(findChild(sheet, "lockedTile"), "tileValue").text, "25,00,000")
        compare(findChild(findChild(sheet, "endTile"), "tileValue").text, findChild(today, "cardWhen").text.slice(12))
        verify(texts(sheet).indexOf("Unlocked on") >= 0)
        verify(texts(sheet).indexOf("3 years") >= 0)
        compare(findChild(sheet, "openStock").label, "Open TODAY details")
        // The button may lie below the sheet's first height: pressed as a keyboard user would.
        findChild(sheet, "openStock").tapped()
        tryVerify(() => { const open = findChild(overlay(), "lockInSheet"); return open === null || !open.visible }, 3000,
                  "the button closes the sheet")

        page.holderType = 1
        tryVerify(() => cardSymbols(page).length === 0)
        compare(findChild(page, "emptyText").text, "No unlocked Mutual Fund shares")
        page.upcoming = true
        tryVerify(() => cardSymbols(page).length === 1)
        compare(cardSymbols(page), ["FUND"])
        compare(shown(page, "cardShareHint")[0].text, "Under 1% of the company")
    }

    function test_lockInTracker_bothLayouts() {
        const phone = openPage("PromoterUnlockPage", false)
        tryVerify(() => cardSymbols(phone).length === 2, 3000)
        verify(findChild(phone, "holderToggle").visible)

        // The desktop layout hands the same rows and filters to the desk tool.
        const desk = openPage("PromoterUnlockPage", true)
        let tool = null
        tryVerify(() => (tool = findChild(desk, "deskLockInTool")) !== null && tool.rows.length === 2, 3000)
        verify(!findChild(desk, "holderToggle").visible)
        compare(findChild(tool, "deskLockInHeader").title, "2 upcoming unlocks")
        compare(tool.selected.symbol, "SOON", "nothing picked: the first row")

        // Ending today counts as unlocked, and reads so in the breakdown.
        desk.upcoming = false
        tryCompare(findChild(tool, "deskLockInHeader"), "title", "2 unlocked")
        compare(tool.selected.symbol, "TODAY")
        let when = null
        tryVerify(() => (when = findChild(tool, "deskLockInWhen")) !== null && when.text.startsWith("Unlocked "), 3000)
        compare(findChild(findChild(tool, "deskLockInBreakdown"), "deskLockInPillLabel").text, "Today")

        desk.holderType = 1
        desk.upcoming = true
        tryVerify(() => tool.rows.length === 1 && tool.selected.symbol === "FUND", 3000)
        compare(tool.selected.percentLabel, "Under 1%")
    }

    function test_education_groupsAndReadsAsPlainText() {
        const page = openPage("EducationPage", false)
        tryVerify(() => shown(page, "articleCard").length === 2, 3000)
        compare(inOrder(shown(page, "categoryHeading")).map(h => h.text), ["Basics", "Technical Analysis"])
        compare(inOrder(shown(page, "articleTitle"))[0].text, "What is a share?")
        compare(inOrder(shown(page, "articleTitle"))[0].textFormat, Text.PlainText)
        mouseClick(findChild(inOrder(shown(page, "articleCard"))[0], "articleTap"))
        let reader = null
        tryVerify(() => (reader = findChild(overlay(), "articleReader")) !== null && reader.visible, 3000)
        compare(findChild(reader, "readerContent").text, "Line one.\nLine two.")
        compare(findChild(reader, "readerContent").textFormat, Text.PlainText)
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(overlay(), "articleReader") === null, 3000)
    }

    // The floating add buttons: the label with a plus icon before it, reached
    // from the keyboard and named for screen readers.
    function checkAddButton(button, label) {
        compare(button.label, label)
        compare(button.Accessible.name, label)
        verify(button.activeFocusOnTab, label + " takes keyboard focus")
        const icon = findChild(button, "icon")
        verify(icon.visible, label + " shows its icon")
        compare(icon.name, "plus")
    }

    function test_tradeableStocks_aTextClaimIsNoAdministrator() {
        MarketToolsFixture.signIn("textClaim")
        const page = openPage("TradeableStocksPage", false)
        tryVerify(() => shown(page, "stockCard").length === 2, 3000)
        wait(50)
        verify(!page.isAdmin)
        verify(!findChild(page, "addStock").visible, "no add button")
        compare(shown(page, "editStock").length, 0, "no edit buttons")
        compare(shown(page, "deleteStock").length, 0, "no delete buttons")
        compare(inOrder(shown(page, "stockNote"))[0].text, "Breakout on volume &\nretest")
        compare(inOrder(shown(page, "stockNote"))[0].textFormat, Text.PlainText)
        MarketToolsFixture.signIn("")
    }

    function test_tradeableStocks_theAdministratorAddsEditsAndRemoves() {
        MarketToolsFixture.signIn("admin")
        const page = openPage("TradeableStocksPage", false)
        tryVerify(() => shown(page, "stockCard").length === 2, 3000)
        tryVerify(() => page.isAdmin, 3000)
        verify(findChild(page, "addStock").visible)
        checkAddButton(findChild(page, "addStock"), "ADD STOCK")
        compare(shown(page, "editStock").length, 2)

        // Edit the first: the sheet opens filled in.
        mouseClick(inOrder(shown(page, "editStock"))[0])
        let form = null
        tryVerify(() => (form = findChild(overlay(), "tradeableStockForm")) !== null && form.visible, 3000)
        compare(findChild(form, "formTitle").text, "Edit Stock")
        compare(findChild(form, "saveStock").label, "Update Stock")
        const symbolField = findChild(form, "symbolField")
        const noteField = findChild(form, "noteField")
        compare(symbolField.controller.text, "NABIL")
        compare(noteField.controller.text, "Breakout <b>on volume</b>&nbsp;&amp;\nretest", "the stored note")
        noteField.controller.text = "Retest held"
        mouseClick(findChild(form, "saveStock"))
        tryVerify(() => findChild(overlay(), "tradeableStockForm") === null, 3000)
        tryVerify(() => shown(page, "stockNote").map(n => n.text).indexOf("Retest held") >= 0, 3000)

        // Add: the empty form refuses, then the typed symbol is saved upper-cased.
        mouseClick(findChild(page, "addStock"))
        tryVerify(() => (form = findChild(overlay(), "tradeableStockForm")) !== null && form.visible, 3000)
        compare(findChild(form, "formTitle").text, "Add Tradable Stock")
        mouseClick(findChild(form, "saveStock"))
        wait(100)
        verify(texts(form).indexOf("Please enter a stock symbol") >= 0)
        verify(texts(form).indexOf("Please enter a note") >= 0)
        findChild(form, "symbolField").controller.text = "hidco"
        findChild(form, "noteField").controller.text = "Fresh listing"
        mouseClick(findChild(form, "saveStock"))
        tryVerify(() => findChild(overlay(), "tradeableStockForm") === null, 3000)
        tryVerify(() => shown(page, "stockCard").length === 3, 3000)
        compare(inOrder(shown(page, "stockSymbol"))[0].text, "HIDCO", "the newest first, upper-cased")

        // Remove it again through the confirmation.
        mouseClick(inOrder(shown(page, "deleteStock"))[0])
        tryVerify(() => texts(overlay()).indexOf("Are you sure you want to remove HIDCO from tradable stocks?") >= 0, 3000)
        const deleteButton = shown(overlay(), "appDialogPrimary")[0] || null
        verify(deleteButton !== null, "the dialog's Delete")
        mouseClick(deleteButton)
        tryVerify(() => shown(page, "stockCard").length === 2, 3000)
        MarketToolsFixture.signIn("")
    }

    function test_stockAlerts_aFailedLoadOffersRetry() {
        // The tests' API answers 503 wherever nothing is faked.
        for (const desktop of [false]) {
            const page = openPage("StockAlertsPage", desktop)
            tryVerify(() => findChild(page, "alertsError").visible, 5000)
            verify(texts(page).indexOf("Failed to load alerts") >= 0)
            verify(findChild(page, "retry").visible)
            verify(!findChild(page, "alertRows").visible)
            checkAddButton(findChild(page, "addStockAlert"), "ADD STOCK ALERT")
            mouseClick(findChild(page, "retry"))
            tryVerify(() => findChild(page, "alertsError").visible, 5000, "the retry fails again")
        }
        // The desktop layout hands over to the desk body, which offers its own retry.
        const desk = openPage("StockAlertsPage", true)
        tryVerify(() => findChild(desk, "deskBody").item !== null, 5000)
        const body = findChild(desk, "deskBody").item
        tryVerify(() => findChild(body, "deskStockAlertsError").visible, 5000)
        verify(!findChild(desk, "alertsError").visible, "no phone view under it")
        verify(!findChild(body, "deskStockAlertsEmpty").visible)
    }

    // The stock is picked in the search sheet over the page, not on a page of
    // its own; the settings sheet then opens for it, named by its company
    // when it has no security name.
    function test_stockAlerts_addPicksInTheSearchSheet() {
        const page = openPage("StockAlertsPage", false)
        mouseClick(findChild(page, "addStockAlert"))
        tryVerify(() => findChild(page, "stockSearchSheet") !== null, 3000, "the search sheet opens")
        const search = findChild(page, "stockSearchSheet")
        tryCompare(search, "opened", true, 3000)
        search.pick({ symbol: "NABIL", securityName: "", companyName: "Nabil Bank Limited" })
        tryVerify(() => findChild(page, "alertSettingsSheet") !== null, 3000)
        const settings = findChild(page, "alertSettingsSheet")
        compare(settings.item.symbol, "NABIL")
        compare(settings.item.stockName, "Nabil Bank Limited")
        compare(settings.item.alertType, "none")
    }

    function test_stockAlerts_valuesReadInTheirTypesUnit() {
        const page = openPage("StockAlertsPage", false)
        const cases = [
            { item: { hasAlertValue: false, alertType: "priceAbove", alertValue: 0 }, text: "-" },
            { item: { hasAlertValue: true, alertType: "priceAbove", alertValue: 10000 }, text: "Rs 10,000.00" },
            { item: { hasAlertValue: true, alertType: "percentageChange", alertValue: 5 }, text: "5.00%" },
            { item: { hasAlertValue: true, alertType: "priceBelow", alertValue: 150000.5 }, text: "Rs 1,50,000.50" },
            { item: { hasAlertValue: true, alertType: "volumeChange", alertValue: 25000 }, text: "25,000" },
            { item: { hasAlertValue: true, alertType: "volumeChange", alertValue: 50000000 }, text: "5,00,00,000" },
            { item: { hasAlertValue: true, alertType: "volumeChange", alertValue: 700 }, text: "700" }
        ]
        for (const c of cases)
            compare(page.valueText(c.item), c.text, c.item.alertType)
    }
}
