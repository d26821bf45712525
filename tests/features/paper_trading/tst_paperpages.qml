import QtQuick
import QtQuick.Templates as T
import QtTest
import Tessaron.Theme
import Tessaron.PaperTrading
import Tessaron.PaperTesting

// The terminal's first visit and the trade sheet over the canned paper store
// (paper_qmltest.cpp): no portfolio until one is created, then 10 NABIL held,
// 7 of them sellable. The tests' market summary reads closed.
TestCase {
    id: testCase
    name: "PaperPages"
    when: windowShown
    width: 420
    height: 900

    Component {
        id: terminalComponent
        Loader { source: pages.url("TorvaPaperTradingPage") }
    }
    Component { id: sheetComponent; PaperTradeSheet {} }

    readonly property Item overlay: T.Overlay.overlay

    function child(item, name) { return findChild(item, name) }
    // Whether a tooltip of that text shows over the window.
    function tipShows(text) {
        const showing = item => {
            if (!item.visible || item.opacity === 0)
                return false
            if (item.text === text)
                return true
            for (let i = 0; i < item.children.length; ++i) {
                if (showing(item.children[i]))
                    return true
            }
            return false
        }
        return showing(overlay)
    }
    function typeInto(input, text) {
        input.forceActiveFocus()
        input.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const c of text)
            keyClick(c)
    }

    // Runs first: it creates the portfolio the sheet tests sell from.
    function test_1_firstVisit_asksForACapital_andShowsTheTabsOnceSet() {
        const loader = createTemporaryObject(terminalComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const page = loader.item
        tryVerify(() => child(page, "setupState").visible, 2000)
        compare(child(page, "torvaTabs").visible, false)

        // About 500 ms after opening, the dialog opens by itself.
        tryVerify(() => child(page, "setCapitalDialog") !== null, 3000)
        const dialog = child(page, "setCapitalDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.isReset, false)
        compare(dialog.selectedAmount, 500000)
        mouseClick(child(dialog.contentItem, "confirmButton"))

        tryVerify(() => child(page, "torvaTabs").visible, 3000)
        verify(!child(page, "setupState").visible)
        compare(page.portfolio.portfolio.virtualCapital, 500000)

        // The shut market: the banner, a disabled "MARKET CLOSED" and no book.
        const trade = child(page, "tradeTab")
        verify(child(trade, "marketClosedBanner").visible)
        const execute = child(trade, "executeButton")
        compare(execute.label, "MARKET CLOSED")
        verify(!execute.enabled)
        compare(child(trade, "searchText").text, "Search Scrip")
        compare(child(trade, "priceBand").text, "Low - High : Rs - Rs")
        verify(!child(trade, "depthSection").visible)
        verify(!child(trade, "stockDetails").visible)
    }

    function test_2_terminalFields_keepDigitsAndOnePoint_data() {
        return [
            // Typed key by key: whatever the filter drops is dropped at once.
            { tag: "letters", typed: "12a", kept: "12" },
            { tag: "a second point", typed: "1.2.3", kept: "1.23" },
            { tag: "a comma", typed: "1,000", kept: "1000" },
        ]
    }
    function test_2_terminalFields_keepDigitsAndOnePoint(data) {
        const loader = createTemporaryObject(terminalComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const page = loader.item
        tryVerify(() => child(page, "torvaTabs").visible, 3000)
        const input = child(child(page, "quantityField"), "field_Quantity")
        typeInto(input, data.typed)
        compare(input.text, data.kept)
        compare(page.quantityText, data.kept)
        compare(child(page, "estimatedTotal").text, "Estimated Total : Rs 0.00")
    }

    // The tabs not shown keep their controls out of the Tab chain.
    function test_2_onlyTheShownTabTakesTheFocus() {
        const loader = createTemporaryObject(terminalComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const page = loader.item
        tryVerify(() => child(page, "torvaTabs").visible, 3000)
        const trade = child(page, "tradeTab")
        const portfolio = child(page, "portfolioTab")
        tryVerify(() => trade.visible && !portfolio.visible, 3000, "only the trade tab is in the chain")
        child(page, "torvaTabPages").currentIndex = 2
        tryVerify(() => portfolio.visible && !trade.visible, 3000, "the portfolio tab comes in, the trade tab leaves")
    }

    // The focus a page gives its first control as it opens shows no tooltip;
    // the keyboard's and the pointer's do.
    function test_2_anActionsTooltip_followsTheKeyboardOrThePointer() {
        const loader = createTemporaryObject(terminalComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const page = loader.item
        const history = child(page, "historyAction")
        history.forceActiveFocus()
        verify(history.activeFocus)
        wait(300)
        verify(!tipShows("Transaction History"), "a focus given on opening")
        child(page, "settingsAction").forceActiveFocus()
        history.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(() => tipShows("Transaction History"), 2000, "the keyboard's focus")
        child(page, "settingsAction").forceActiveFocus()
        tryVerify(() => !tipShows("Transaction History"), 2000)
        mouseMove(history, history.width / 2, history.height / 2)
        tryVerify(() => tipShows("Transaction History"), 2000, "the pointer")
    }

    function openSheet(properties) {
        const sheet = sheetComponent.createObject(testCase, properties)
        const box = { value: "pending" }
        sheet.present().then(value => box.value = value)
        tryCompare(sheet, "opened", true)
        return { sheet: sheet, box: box }
    }
    function holdingRow() {
        return { symbol: "NABIL", name: "Nabil Bank Limited", currentUnits: 10, wacc: 500, investment: 5000,
                 lastTradedPrice: 1234.5, currentValue: 12345, estimatedGainLoss: 7345, change: 0, changePercentage: 0 }
    }

    function test_3_sellSheet_showsHeldThenSellableUnits() {
        const opened = openSheet({ tradeType: "sell", holdings: [holdingRow()], availableBalance: 500000, holding: holdingRow() })
        const sheet = opened.sheet
        compare(child(sheet.contentItem, "sheetTitle").text, "Sell Stock")
        compare(child(sheet.contentItem, "sheetSubtitle").text, "Select holding to sell")
        verify(child(sheet.contentItem, "selectedHoldingCard").visible)
        tryCompare(child(sheet.contentItem, "sellableText"), "text", "Sellable: 7 units")
        verify(child(sheet.contentItem, "pendingUnitsIcon").visible)
        verify(child(sheet.contentItem, "depthClosed").visible)
        compare(child(sheet.contentItem, "creditLine").text.indexOf("Amount will be credited on "), 0)
        sheet.close()
    }

    // A failed read of the sellable units is said, with Retry: the sale is
    // neither refused as "0 units" nor let through on the units held.
    function test_3_sellSheet_anUnreadSellableCount_holdsTheSaleUntilRetried() {
        PaperFixture.setFailing("sellable", true)
        const opened = openSheet({ tradeType: "sell", holdings: [holdingRow()], availableBalance: 500000, holding: holdingRow() })
        const sheet = opened.sheet
        const item = sheet.contentItem
        tryCompare(child(item, "sellableText"), "text", "Sellable units could not be read")
        verify(child(item, "retrySellable").visible)
        verify(!child(item, "sellAll").visible, "no sale of the units held")
        verify(!child(item, "pendingUnitsIcon").visible)
        typeInto(child(item, "sheetQuantityField"), "5")
        compare(sheet.errorMessage, "Sellable units could not be read. Retry to check them before selling.")
        mouseClick(child(item, "sheetConfirm"))
        wait(50)
        compare(opened.box.value, "pending", "the sale waits")

        PaperFixture.setFailing("sellable", false)
        mouseClick(child(item, "retrySellable"))
        tryCompare(child(item, "sellableText"), "text", "Sellable: 7 units")
        compare(sheet.errorMessage, "", "5 of 7 may be sold")
        verify(child(item, "sellAll").visible)
        sheet.close()
        tryCompare(opened.box, "value", undefined)
    }

    function test_4_sheetChecks_data() {
        return [
            { tag: "a sale past the sellable units", type: "sell", typed: "8",
              error: "Insufficient sellable units. Available: 7 (some units may be in pending settlement)" },
            { tag: "a sale of the sellable units", type: "sell", typed: "7", error: "" },
            // The tests' live list prices NABIL at 500: 9 units need 4,541.20
            // with fees, 10 need 5,043.75, past the balance of 5,000.
            { tag: "a buy within the balance", type: "buy", typed: "9", error: "" },
            { tag: "a buy past it, fees included", type: "buy", typed: "10",
              error: "Insufficient balance. Required: Rs 5,043.75 (including fees)" },
        ]
    }
    function test_4_sheetChecks(data) {
        const selling = data.type === "sell"
        const opened = openSheet(selling
            ? { tradeType: "sell", holdings: [holdingRow()], availableBalance: 5000, holding: holdingRow() }
            : { tradeType: "buy", holdings: [], availableBalance: 5000, preselectedStock: { symbol: "NABIL", companyName: "Nabil Bank Limited", ltp: 1234.5, change: 0, changePercent: 0 } })
        const sheet = opened.sheet
        if (selling)
            tryCompare(child(sheet.contentItem, "sellableText"), "text", "Sellable: 7 units")
        typeInto(child(sheet.contentItem, "sheetQuantityField"), data.typed)
        compare(sheet.errorMessage, data.error)
        compare(child(sheet.contentItem, "sheetError").visible, data.error !== "")
        mouseClick(child(sheet.contentItem, "sheetConfirm"))
        if (data.error !== "") {
            wait(50)
            compare(opened.box.value, "pending", "a failed check keeps the sheet open")
            sheet.close()
            tryCompare(opened.box, "value", undefined)
            return
        }
        tryVerify(() => opened.box.value !== "pending")
        const order = opened.box.value
        compare(order.type, data.type)
        compare(order.symbol, "NABIL")
        compare(order.stockName, "Nabil Bank Limited")
        compare(order.quantity, Number(data.typed))
        compare(order.price, selling ? 500 : 500, "the live price, not the one picked or held")
        compare(order.wacc, selling ? 500 : 0)
    }

    function test_5_buySheet_previewsTheFees() {
        const opened = openSheet({ tradeType: "buy", holdings: [], availableBalance: 5000,
                                   preselectedStock: { symbol: "NABIL", companyName: "Nabil Bank Limited", ltp: 1234.5, change: 0, changePercent: 0 } })
        const sheet = opened.sheet
        const item = sheet.contentItem
        compare(child(item, "sheetSubtitle").text, "Available: Rs 5,000.00")
        verify(child(item, "selectedStockCard").visible)
        compare(child(item, "selectedStockChange").text, "+0.00%", "an unchanged price reads as a rise")
        // No quantity: the plain total, no fee rows, and no button.
        compare(child(item, "rowAmount").value, "Rs 0.00")
        verify(child(item, "rowTotal").visible)
        verify(!child(item, "rowBrokerage").visible)
        verify(!child(item, "sheetConfirm").enabled)

        // 10 at the live 500: the figures of the fee table.
        typeInto(child(item, "sheetQuantityField"), "10")
        compare(child(item, "rowPrice").value, "Rs 500.00")
        compare(child(item, "rowAmount").value, "Rs 5,000.00")
        compare(child(item, "rowBrokerage").label, "Brokerage (0.36%)")
        compare(child(item, "rowBrokerage").value, "Rs 18.00")
        compare(child(item, "rowSebon").value, "Rs 0.75")
        compare(child(item, "rowDp").value, "Rs 25.00")
        compare(child(item, "rowFees").value, "Rs 43.75")
        compare(child(item, "rowNet").label, "Net Amount to Pay")
        compare(child(item, "rowNet").value, "Rs 5,043.75")
        compare(child(item, "rowBalanceAfter").value, "-Rs 43.75")
        compare(child(item, "rowBalanceAfter").valueColor, AppColors.loss)
        verify(!child(item, "rowCgt").visible)
        verify(child(item, "sheetConfirm").enabled)
        sheet.close()
    }
}
