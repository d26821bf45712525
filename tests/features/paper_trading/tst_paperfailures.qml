import QtQuick
import QtTest
import Tessaron.SnackBar
import Tessaron.PaperTrading
import Tessaron.PaperTesting

// Reads of the canned store (paper_qmltest.cpp) that fail: each page says
// that it could not load, where the figures or rows would be, and Retry
// brings them; never an empty list, "No ... yet" or a figure of Rs 0.
TestCase {
    id: testCase
    name: "PaperFailures"
    when: windowShown
    width: 420
    height: 900

    PaperPortfolioWatch { id: portfolioWatch }
    PaperHoldingsWatch { id: holdingsWatch }
    PendingSettlementsWatch { id: pendingWatch }
    PaperOrderBookWatch { id: bookWatch }
    PaperTransactionsWatch { id: transactionsWatch }
    Component {
        id: pageComponent
        Loader {}
    }

    function child(item, name) { return findChild(item, name) }
    function shown(item, name) {
        const found = child(item, name)
        return found !== null && found.visible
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
    // The kept reads, read again as the store now answers.
    function readAgain() {
        const kept = [holdingsWatch.value, pendingWatch.value, bookWatch.value, transactionsWatch.value]
        for (const notifier of kept)
            notifier.refresh()
        tryVerify(() => kept.every(notifier => !notifier.loading), 3000)
    }

    function cleanup() {
        for (const read of ["holdings", "pending", "orderBook", "transactions"])
            PaperFixture.setFailing(read, false)
        readAgain()
    }
    function openPage(name, tab) {
        const loader = createTemporaryObject(pageComponent, testCase.parent,
                                             { width: testCase.width, height: testCase.height, source: pages.url(name) })
        tryCompare(loader, "status", Loader.Ready)
        const page = loader.item
        if (tab !== undefined) {
            tryVerify(() => shown(page, "torvaTabs"), 3000)
            child(page, "torvaTabPages").currentIndex = tab
        }
        return page
    }

    // Runs first, while nothing has been read: the portfolio is made as
    // every read of it fails.
    function test_1_readsFailingFromTheFirst_showNoFiguresAndNoEmptyLists() {
        for (const read of ["holdings", "pending", "orderBook"])
            PaperFixture.setFailing(read, true)
        ensurePortfolio()
        tryVerify(() => holdingsWatch.value.error !== "" && pendingWatch.value.error !== "", 3000)

        const home = openPage("PaperTradingPage")
        tryVerify(() => shown(home, "overviewFailure"), 3000)
        compare(child(child(home, "overviewFailure"), "failureTitle").text, "Could not load your wallet")
        verify(!shown(home, "walletBalance"), "no wallet of Rs 0")
        verify(!shown(home, "pnlStrip"))
        verify(shown(home, "holdingsFailure"))
        verify(!shown(home, "holdingsEmpty"), "not \"No holdings yet\"")
        verify(shown(home, "pendingFailure"), "the card says it, not left out as if nothing were pending")
        // A sale asked for opens no sheet of "No holdings to sell".
        PaperFixture.setMarketOpen(true)
        SnackBar.bar.clearQueue()
        home.openTradeSheet("sell")
        tryVerify(() => SnackBar.bar.showing && SnackBar.bar.message.startsWith("Could not load your holdings: "), 3000)
        PaperFixture.setMarketOpen(false)
        SnackBar.bar.clearQueue()

        const terminal = openPage("TorvaPaperTradingPage", 2)
        tryVerify(() => shown(terminal, "valueFailure"), 3000)
        verify(!shown(terminal, "currentWorth"), "no value of Rs 0")
        child(terminal, "torvaTabPages").currentIndex = 1
        tryVerify(() => shown(terminal, "completedFailure"), 3000)
        verify(!shown(terminal, "noCompletedOrders"))
        child(terminal, "torvaTabPages").currentIndex = 0
        tryVerify(() => shown(terminal, "collateralFailure"), 3000)
        compare(child(terminal, "collateralTotal").text, "-", "no collateral of Rs 0.00")
        compare(child(terminal, "collateralRemaining").text, "-")

        for (const read of ["holdings", "pending", "orderBook"])
            PaperFixture.setFailing(read, false)
        terminal.parent.source = "" // off the home page it covers
        mouseClick(child(child(home, "overviewFailure"), "retryButton"))
        tryVerify(() => shown(home, "walletBalance") && shown(home, "stripCard_NABIL") && shown(home, "pendingRow0"), 3000)
        verify(!shown(home, "overviewFailure"))
        verify(!shown(home, "holdingsFailure"))
        verify(!shown(home, "pendingFailure"))
    }

    // Once read, a failed refresh keeps what each page shows, says the
    // failure beside it, and Retry reads again.
    function test_2_aFailedRefresh_keepsWhatWasShown_andRetryReadsAgain_data() {
        return [
            { tag: "home holdings", read: "holdings", page: "PaperTradingPage", failure: "holdingsFailure", kept: "stripCard_NABIL" },
            { tag: "home wallet", read: "holdings", page: "PaperTradingPage", failure: "overviewFailure", kept: "walletBalance" },
            { tag: "home pending settlements", read: "pending", page: "PaperTradingPage", failure: "pendingFailure", kept: "pendingRow0" },
            { tag: "completed orders", read: "orderBook", page: "TorvaPaperTradingPage", tab: 1, failure: "completedFailure",
              kept: "completedOrder_order-1", never: "noCompletedOrders" },
            { tag: "terminal value", read: "holdings", page: "TorvaPaperTradingPage", tab: 2, failure: "valueFailure", kept: "currentWorth" },
            { tag: "portfolio page", read: "pending", page: "PaperPortfolioPage", failure: "summaryFailure", kept: "portfolioSummaryCard" },
            { tag: "holdings page", read: "pending", page: "PaperHoldingsPage", failure: "summaryFailure", kept: "holdingsSummary" },
            { tag: "history", read: "transactions", page: "PaperHistoryPage", failure: "refreshFailure", kept: "historyTile_NABIL" },
            { tag: "pending settlements page", read: "pending", page: "PendingSettlementsPage", failure: "refreshFailure", kept: "settlementCard_NICA" },
            { tag: "terminal collateral", read: "pending", page: "TorvaPaperTradingPage", tab: 0, failure: "collateralFailure", kept: "collateralTotal" },
        ]
    }
    function test_2_aFailedRefresh_keepsWhatWasShown_andRetryReadsAgain(data) {
        ensurePortfolio()
        readAgain()
        const page = openPage(data.page, data.tab)
        tryVerify(() => shown(page, data.kept), 3000, data.kept)
        PaperFixture.setFailing(data.read, true)
        readAgain()
        tryVerify(() => shown(page, data.failure), 3000, data.failure)
        const failure = child(page, data.failure)
        verify(child(failure, "failureMessage").text !== "", "the error's sentence")
        verify(shown(page, data.kept), "what was read stays")
        if (data.never)
            verify(!shown(page, data.never), data.never)

        PaperFixture.setFailing(data.read, false)
        const retry = child(failure, "retryButton")
        // The terminal's tab slides in.
        tryVerify(() => { const at = retry.mapToItem(null, 0, 0); return at.x >= 0 && at.x + retry.width <= testCase.width }, 3000)
        // Laid out again around the failure, and scrolled clear of the home
        // page's floating TRADE button, which takes its own taps.
        waitForRendering(page)
        const trade = findChild(page, "tradeButton")
        const flick = findChild(page, "homeContent")
        const under = () => retry.mapToItem(null, 0, retry.height).y - trade.mapToItem(null, 0, 0).y
        if (trade && flick && under() > 0) {
            flick.contentY = Math.min(flick.contentY + under() + 8, Math.max(0, flick.contentHeight - flick.height))
            verify(retry.mapToItem(null, 0, retry.height).y <= trade.mapToItem(null, 0, 0).y, "Retry clear of TRADE")
        }
        mouseClick(retry)
        tryVerify(() => !shown(page, data.failure), 3000, "the failure goes once read")
        verify(shown(page, data.kept))
    }
}
