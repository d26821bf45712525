import QtQuick
import QtTest
import Tessaron.Market
import Tessaron.SnackBar
import Tessaron.PaperTrading
import Tessaron.PaperTesting

// The terminal as a user drives it with the market open: a scrip picked
// through the stock search (the tests' live list prices NABIL and NICA at 500),
// its quote, book and day figures, then an order from the ticket. Any QML
// warning on the way fails the test.
TestCase {
    id: testCase
    name: "PaperTerminal"
    when: windowShown
    width: 420
    height: 900

    PaperPortfolioWatch { id: portfolioWatch }
    Component {
        id: terminalComponent
        Loader { source: pages.url("TorvaPaperTradingPage") }
    }

    function child(item, name) { return findChild(item, name) }
    function typeInto(input, text) {
        input.forceActiveFocus()
        input.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const c of text)
            keyClick(c)
    }
    function snackText() { return SnackBar.bar.showing ? SnackBar.bar.message : "" }
    function ensurePortfolio() {
        const portfolio = portfolioWatch.value
        tryVerify(() => portfolio.loaded, 3000)
        if (!portfolio.present) {
            let done = false
            portfolio.create(500000).then(() => done = true)
            tryVerify(() => done && portfolio.present, 3000)
        }
    }
    function openTerminal() {
        const loader = createTemporaryObject(terminalComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const page = loader.item
        tryVerify(() => child(page, "torvaTabs").visible, 3000)
        return page
    }
    // Through the search bar and the search sheet's results, as a user picks.
    function pick(page, symbol) {
        mouseClick(child(page, "searchBar"))
        let sheet = null
        tryVerify(() => (sheet = child(page, "stockSearchSheet")) !== null && sheet.opened, 2000, "the search opens")
        typeInto(child(sheet.contentItem, "sheetSearchField"), symbol)
        let results = null
        tryVerify(() => (results = child(sheet.contentItem, "sheetResults")) !== null && results.count === 1, 2000)
        results.forceLayout()
        mouseClick(results.itemAtIndex(0))
        tryVerify(() => child(page, "stockSearchSheet") === null, 2000, "the pick closes the search")
        tryCompare(child(page, "searchText"), "text", symbol, 2000)
    }

    StockWatch { id: stockWatch }
    function init() {
        ensurePortfolio()
        // Read while the market is closed: open, the list would wait for the
        // live stream, which the tests do not feed.
        tryVerify(() => stockWatch.value && stockWatch.value.stocks.count === 2, 3000, "the live list")
        PaperFixture.setMarketOpen(true)
        PaperFixture.clearOrders()
        SnackBar.bar.clearQueue()
    }
    function cleanup() {
        PaperFixture.setMarketOpen(false)
        SnackBar.bar.clearQueue()
    }

    function test_aPickedScrip_showsItsQuoteBookAndFigures_andIsBought() {
        const page = openTerminal()
        const trade = child(page, "tradeTab")
        pick(page, "NABIL")

        compare(page.priceText, "500.0")
        compare(child(child(page, "priceField"), "field_Price").text, "500.0")
        verify(child(trade, "stockInfoRow").visible)
        compare(child(trade, "quoteLtp").text, "500.00")
        compare(child(trade, "quoteChange").text, "0.00% (0.00)")
        compare(child(trade, "priceBand").text, "Low - High : Rs 0.00 - Rs 0.00")
        verify(child(trade, "stockDetails").visible)
        tryVerify(() => child(trade, "depthBook") !== null && child(trade, "depthBook").visible, 3000, "the book shows")
        tryCompare(child(trade, "totalBuyQty"), "text", "1500", 2000)
        compare(child(trade, "totalSellQty").text, "750")

        typeInto(child(child(page, "quantityField"), "field_Quantity"), "10")
        compare(child(trade, "estimatedTotal").text, "Estimated Total : Rs 5,000.00")
        mouseClick(child(trade, "executeButton"))

        tryVerify(() => PaperFixture.orders.length > 0, 3000)
        compare(PaperFixture.orders.join(" | "), "buy 10 NABIL @ 500")
        tryVerify(() => snackText() === "Buy order placed for 10 units of NABIL. Settlement in T+2.", 3000, snackText())
        tryCompare(page, "quantityText", "", 2000)
        compare(child(child(page, "quantityField"), "field_Quantity").text, "", "the emptied quantity shows empty")
    }

    // What the ticket shows is what is sent, even after the field dropped a
    // key it does not take and the page then wrote the field itself.
    function test_aLimitOrder_goesAtThePriceTheFieldShows() {
        const page = openTerminal()
        const trade = child(page, "tradeTab")
        const price = child(child(page, "priceField"), "field_Price")
        const quantity = child(child(page, "quantityField"), "field_Quantity")
        pick(page, "NABIL")

        typeInto(price, "498a")
        compare(price.text, "498")
        compare(page.priceText, "498")
        typeInto(quantity, "2x")
        compare(quantity.text, "2")

        // Another pick writes the picked price into the field.
        pick(page, "NICA")
        compare(page.priceText, "500.0")
        compare(price.text, page.priceText, "the field shows the price the order goes at")

        typeInto(price, "499.5")
        compare(price.text, "499.5")
        mouseClick(child(trade, "executeButton"))
        tryVerify(() => PaperFixture.orders.length > 0, 3000)
        compare(PaperFixture.orders.join(" | "), "buy 2 NICA @ 499.5")
        // Placed: the quantity is emptied and the price is the pick's again, in the fields too.
        tryCompare(page, "quantityText", "", 2000)
        compare(quantity.text, "")
        compare(price.text, "500.0")
    }

    // After a key the field drops, every later write of the page still shows:
    // a pick, a switch back to LMT, a placed order. Each step reads the field
    // beside the text the order is made of.
    function test_afterADroppedKey_theFieldsShowEveryTextThePageWrites() {
        const page = openTerminal()
        const trade = child(page, "tradeTab")
        const price = child(child(page, "priceField"), "field_Price")
        const quantity = child(child(page, "quantityField"), "field_Quantity")
        const shows = (expectedPrice, expectedQuantity, step) => {
            compare(page.priceText, expectedPrice, step)
            compare(price.text, expectedPrice, step + ": the price field")
            compare(page.quantityText, expectedQuantity, step)
            compare(quantity.text, expectedQuantity, step + ": the quantity field")
        }
        pick(page, "NABIL")
        typeInto(price, "1,000")
        typeInto(quantity, "3q")
        shows("1000", "3", "a pasted comma and a letter dropped")

        pick(page, "NICA")
        shows("500.0", "3", "a new pick")

        typeInto(price, "49x8")
        mouseClick(child(trade, "typeMarket"))
        verify(!page.isLimit)
        shows("498", "3", "MKT keeps the text")
        verify(!price.enabled)
        mouseClick(child(trade, "typeLimit"))
        shows("500.0", "3", "back to LMT")

        typeInto(price, "499.5.")
        shows("499.5", "3", "a second point dropped")
        mouseClick(child(trade, "executeButton"))
        tryVerify(() => PaperFixture.orders.length > 0, 3000)
        compare(PaperFixture.orders.join(" | "), "buy 3 NICA @ 499.5", "what the fields showed")
        tryCompare(page, "quantityText", "", 2000)
        shows("500.0", "", "after the order")
    }
}
