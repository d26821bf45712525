import QtQuick
import QtTest
import Tessaron.SnackBar
import Tessaron.PaperTrading
import Tessaron.PaperTesting

// Orders placed from the pages with the market open, over the canned store
// (paper_qmltest.cpp), which records them: a sale from the portfolio and
// holdings pages through the stock action dialog and the trade sheet, and a
// buy from the terminal.
TestCase {
    id: testCase
    name: "PaperOrders"
    when: windowShown
    width: 420
    height: 900

    PaperPortfolioWatch { id: portfolioWatch }
    Component {
        id: pageComponent
        Loader {}
    }

    function child(item, name) { return findChild(item, name) }
    function typeInto(input, text) {
        input.forceActiveFocus()
        input.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const c of text)
            keyClick(c)
    }
    function ensurePortfolio() {
        const portfolio = portfolioWatch.value
        tryVerify(() => portfolio.loaded, 3000)
        if (!portfolio.present) {
            let done = false
            portfolio.create(500000).then(() => done = true)
            tryVerify(() => done && portfolio.present, 3000)
        }
    }
    function openPage(name) {
        const loader = createTemporaryObject(pageComponent, testCase.parent,
                                             { width: testCase.width, height: testCase.height, source: pages.url(name) })
        tryCompare(loader, "status", Loader.Ready)
        return loader.item
    }
    function snackText() { return SnackBar.bar.showing ? SnackBar.bar.message : "" }

    PaperPricedHoldingsWatch { id: pricedWatch }
    function init() {
        ensurePortfolio()
        // The stock list is read once while the market is closed; open, it
        // would wait for the live stream, which the tests do not feed.
        tryVerify(() => pricedWatch.value && pricedWatch.value.rows.count === 1
                         && pricedWatch.value.rows.get(0).lastTradedPrice === 500, 3000, "NABIL priced")
        PaperFixture.setMarketOpen(true)
        PaperFixture.clearOrders()
        SnackBar.bar.clearQueue()
    }
    function cleanup() {
        PaperFixture.setMarketOpen(false)
        SnackBar.bar.clearQueue()
        setHoldingCost("5000")
    }
    PaperHoldingsWatch { id: holdingsWatch }
    function setHoldingCost(cost) {
        PaperFixture.setHoldingCost(cost)
        holdingsWatch.value.refresh()
        tryVerify(() => pricedWatch.value.rows.count === 1 && pricedWatch.value.rows.get(0).investment === Number(cost), 3000)
    }

    // One figure, one text: the holdings' cost and the wallet read the same
    // on every paper page that shows them, and the holdings count.
    function test_theInvestmentAndTheWallet_readAlikeOnEveryPage_data() {
        const invested = "Rs 5,000.00"
        const wallet = "Rs 5,00,000.00"
        return [
            { tag: "home summary", page: "PaperTradingPage", name: "summaryInvestment", property: "value", shown: invested },
            { tag: "home wallet", page: "PaperTradingPage", name: "walletBalance", property: "text", shown: wallet },
            { tag: "portfolio page", page: "PaperPortfolioPage", name: "summaryInvestment", property: "value", shown: invested },
            { tag: "holdings page", page: "PaperHoldingsPage", name: "investedStat", property: "value", shown: invested },
            // The noun stays plural, as the page always writes it.
            { tag: "holdings count", page: "PaperHoldingsPage", name: "holdingsStat", property: "value", shown: "1 stocks" },
            { tag: "terminal invested", page: "TorvaPaperTradingPage", tab: 2, name: "investedChip", property: "value", shown: invested },
            { tag: "terminal wallet", page: "TorvaPaperTradingPage", tab: 2, name: "walletChip", property: "value", shown: wallet },
        ]
    }
    function test_theInvestmentAndTheWallet_readAlikeOnEveryPage(data) {
        const page = openPage(data.page)
        if (data.tab !== undefined) {
            tryVerify(() => child(page, "torvaTabs") !== null && child(page, "torvaTabs").visible, 3000)
            child(page, "torvaTabPages").currentIndex = data.tab
        }
        tryVerify(() => child(page, data.name) !== null && child(page, data.name).visible, 3000, data.name)
        tryCompare(child(page, data.name), data.property, data.shown, 3000)
    }

    // Each page writes the gain its own way: the portfolio page's summary
    // has no "+" for a gain and its percentage takes the gain's sign, the
    // holdings badge has one decimal, the terminal's value card no sign at
    // all. 10 NABIL at the live 500, bought for 6,250 or 4,000.
    function test_gainsAndLosses_asEachPageWritesThem_data() {
        const loss = "6250", gain = "4000"
        return [
            { tag: "home summary, gain", cost: gain, page: "PaperTradingPage", name: "estimatedGain", shown: "Rs 1,000.00" },
            { tag: "home return, gain", cost: gain, page: "PaperTradingPage", name: "returnPercent", shown: "+25.00%" },
            { tag: "home return, even", cost: "5000", page: "PaperTradingPage", name: "returnPercent", shown: "+0.00%" },
            { tag: "home return, loss", cost: loss, page: "PaperTradingPage", name: "returnPercent", shown: "-20.00%" },
            { tag: "portfolio summary, loss", cost: loss, page: "PaperPortfolioPage", name: "summaryGain", shown: "-Rs 1,250.00" },
            { tag: "portfolio summary, gain", cost: gain, page: "PaperPortfolioPage", name: "summaryGain", shown: "Rs 1,000.00" },
            { tag: "portfolio percent, loss", cost: loss, page: "PaperPortfolioPage", name: "summaryPercent", shown: "-20.00%" },
            { tag: "portfolio percent, gain", cost: gain, page: "PaperPortfolioPage", name: "summaryPercent", shown: "25.00%" },
            { tag: "portfolio card, gain", cost: gain, page: "PaperPortfolioPage", name: "cardGain", shown: "Rs 1,000.00" },
            { tag: "portfolio card return, gain", cost: gain, page: "PaperPortfolioPage", name: "cardReturn", shown: "+25.00%" },
            { tag: "holdings badge, loss", cost: loss, page: "PaperHoldingsPage", name: "badgePercent", property: "text", shown: "-20.0%" },
            { tag: "holdings badge, gain", cost: gain, page: "PaperHoldingsPage", name: "badgePercent", property: "text", shown: "+25.0%" },
            { tag: "terminal value card, loss", cost: loss, page: "TorvaPaperTradingPage", tab: 2, name: "profitLine", property: "text", shown: "Rs 1,250.00" },
            { tag: "terminal value card, gain", cost: gain, page: "TorvaPaperTradingPage", tab: 2, name: "profitLine", property: "text", shown: "Rs 1,000.00" },
        ]
    }
    function test_gainsAndLosses_asEachPageWritesThem(data) {
        setHoldingCost(data.cost)
        test_theInvestmentAndTheWallet_readAlikeOnEveryPage({ page: data.page, tab: data.tab, name: data.name,
                                                              property: data.property || "value", shown: data.shown })
    }

    // A page already open follows a new read of the holdings: each card
    // with the totals above it, so the cards add up to them.
    function test_openHoldingsPages_cardsFollowANewRead_withTheirTotals_data() {
        return [
            { tag: "holdings", page: "PaperHoldingsPage", total: "investedStat", card: "holdingCard_NABIL", cardFigure: "cardInvested" },
            { tag: "portfolio", page: "PaperPortfolioPage", total: "summaryInvestment", card: "portfolioCard_NABIL", cardFigure: "cardInvestment" },
        ]
    }
    function test_openHoldingsPages_cardsFollowANewRead_withTheirTotals(data) {
        const page = openPage(data.page)
        tryVerify(() => child(page, data.card) !== null && child(page, data.card).visible, 3000)
        const card = child(page, data.card)
        tryCompare(child(card, data.cardFigure), "value", "Rs 5,000.00", 3000)
        compare(child(page, data.total).value, "Rs 5,000.00")

        setHoldingCost("4000")
        tryCompare(child(page, data.total), "value", "Rs 4,000.00", 3000)
        compare(child(page, data.card), card, "the same card, redrawn")
        compare(child(card, data.cardFigure).value, "Rs 4,000.00")
    }

    // The floating TRADE button covers the foot of the home page until it is
    // scrolled to its end, where the holdings stand clear above the button.
    function test_home_scrollsItsHoldingsClearOfTheTradeButton() {
        const page = openPage("PaperTradingPage")
        tryVerify(() => child(page, "paperHoldingsList") !== null && child(page, "holdingsCount") !== null
                         && child(page, "holdingsCount").visible, 3000)
        const flick = child(page, "homeContent")
        const button = child(page, "tradeButton")
        const holdings = child(page, "paperHoldingsList")
        tryCompare(button, "label", "TRADE", 3000)
        flick.contentY = Math.max(0, flick.contentHeight - flick.height)
        const listBottom = holdings.mapToItem(page, 0, holdings.height).y
        const buttonTop = button.mapToItem(page, 0, 0).y
        verify(listBottom <= buttonTop, "the strip ends at " + listBottom + ", the button starts at " + buttonTop)
    }

    // The symbol of a portfolio card opens the stock, and not the card's dialog.
    function test_aPortfolioCardsSymbol_opensTheStockAlone() {
        const page = openPage("PaperPortfolioPage")
        tryVerify(() => child(page, "portfolioCard_NABIL") !== null && child(page, "portfolioCard_NABIL").visible, 3000)
        const card = child(page, "portfolioCard_NABIL")
        let details = 0
        card.detailRequested.connect(() => ++details)
        waitForRendering(page)
        mouseClick(card, 40, 30)
        compare(details, 1)
        wait(300)
        compare(child(page, "stockActionDialog"), null, "no action dialog")
    }

    function test_sale_fromAHoldingsPage_data() {
        return [
            { tag: "portfolio", page: "PaperPortfolioPage", card: "portfolioCard_NABIL" },
            { tag: "holdings", page: "PaperHoldingsPage", card: "holdingCard_NABIL" },
        ]
    }
    function test_sale_fromAHoldingsPage(data) {
        const page = openPage(data.page)
        tryVerify(() => child(page, data.card) !== null && child(page, data.card).visible, 3000)
        const card = child(page, data.card)
        // Below the portfolio card's header, whose left part opens the stock.
        mouseClick(card, card.width / 2, card.height - 12)

        tryVerify(() => child(page, "stockActionDialog") !== null, 2000)
        const dialog = child(page, "stockActionDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.symbol, "NABIL")
        mouseClick(child(dialog.contentItem, "sellAction"))

        tryVerify(() => child(page, "paperTradeSheet") !== null, 2000)
        const sheet = child(page, "paperTradeSheet")
        tryCompare(sheet, "opened", true)
        compare(sheet.tradeType, "sell")
        compare(sheet.selectedHolding.symbol, "NABIL")
        verify(child(sheet.contentItem, "selectedHoldingCard").visible)
        tryCompare(child(sheet.contentItem, "sellableText"), "text", "Sellable: 7 units", 3000)
        tryCompare(sheet, "livePrice", 500, 3000, "the live list's price")
        typeInto(child(sheet.contentItem, "sheetQuantityField"), "5")
        compare(sheet.errorMessage, "")
        // The button ends the sheet's scrolling body, which may still be
        // settling or below the window's edge on a slow machine: wait until it
        // takes the order, then press it as a keyboard user would.
        const confirm = child(sheet.contentItem, "sheetConfirm")
        tryVerify(() => confirm.enabled && confirm.visible, 3000)
        confirm.forceActiveFocus()
        keyClick(Qt.Key_Space)

        tryVerify(() => PaperFixture.orders.length > 0, 3000)
        compare(PaperFixture.orders.join(" | "), "sell 5 NABIL @ 500")
        tryVerify(() => snackText() === "Sell order placed for 5 units of NABIL. Settlement in T+2.", 3000, snackText())
        compare(SnackBar.bar.typeName, "info")
    }

    function test_buy_fromTheTerminal_isPlacedAndConfirmed() {
        const page = openPage("TorvaPaperTradingPage")
        tryVerify(() => child(page, "torvaTabs").visible, 3000)
        const trade = child(page, "tradeTab")
        verify(!child(trade, "marketClosedBanner").visible)
        page.onStockSelected({ symbol: "NABIL", companyName: "Nabil Bank Limited", securityName: "", ltp: 500,
                               lowPrice: 490, highPrice: 510, change: 0, changePercent: 0 })
        compare(page.priceText, "500.0")
        typeInto(child(child(page, "quantityField"), "field_Quantity"), "10")
        const execute = child(trade, "executeButton")
        verify(execute.enabled)
        mouseClick(execute)

        tryVerify(() => PaperFixture.orders.length > 0, 3000)
        compare(PaperFixture.orders.join(" | "), "buy 10 NABIL @ 500")
        tryVerify(() => snackText() === "Buy order placed for 10 units of NABIL. Settlement in T+2.", 3000, snackText())
        compare(SnackBar.bar.typeName, "success")
        tryCompare(page, "quantityText", "", 2000)
    }
}
