import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.PaperTrading

// The home page's three cards from their arguments alone: the overview's
// number forms and colours, the quick access card's place, and the pending
// settlements' rows, count and closing line.
TestCase {
    id: testCase
    name: "PaperCards"
    when: windowShown
    width: 420
    height: 900

    Component { id: overviewComponent; PaperOverviewCard { width: 388 } }
    Component { id: quickComponent; PaperQuickAccessCards { width: 388 } }
    Component { id: pendingComponent; PendingSettlementsCard { width: 388 } }
    Component { id: holdingCardComponent; ExpandableHoldingCard { width: 388 } }
    Component { id: stripComponent; PaperHoldingsList { width: 388 } }
    Component { id: stripModel; ListModel {} }

    function child(item, name) { return findChild(item, name) }
    function zeroSummary(changes) {
        const summary = { walletBalance: 0, totalInvested: 0, currentWorth: 0, totalPnL: 0, pnLPercentage: 0,
                          initialCapital: 0, holdingsCount: 0, todaysGain: 0, pendingBuyAmount: 0,
                          pendingSettlementsCount: 0, totalCollateral: 0, utilizedCollateral: 0, availableCollateral: 0 }
        for (const key in changes)
            summary[key] = changes[key]
        return summary
    }

    function test_overview_data() {
        return [
            { tag: "all zero", summary: {}, wallet: "Rs 0.00", total: "Rs 0", pnl: "Rs 0.00", percent: "+0.0%", loss: false, today: "" },
            { tag: "a loss", summary: { totalPnL: -1234.4, pnLPercentage: -2.47 }, wallet: "Rs 0.00", total: "Rs 0",
              pnl: "-Rs 1,234.40", percent: "-2.5%", loss: true, today: "" },
            { tag: "the wallet to the paisa", summary: { walletBalance: 594812.92 }, wallet: "Rs 5,94,812.92", total: "Rs 0",
              pnl: "Rs 0.00", percent: "+0.0%", loss: false, today: "" },
            // The collateral row is in lakh and crore units, as every page writes them.
            { tag: "under a lakh", summary: { totalCollateral: 99999.4 }, wallet: "Rs 0.00", total: "Rs 1.00 L", pnl: "Rs 0.00", percent: "+0.0%", loss: false, today: "" },
            { tag: "ten lakh", summary: { totalCollateral: 1000000 }, wallet: "Rs 0.00", total: "Rs 10.00 L", pnl: "Rs 0.00", percent: "+0.0%", loss: false, today: "" },
            { tag: "a crore", summary: { totalCollateral: 12345678 }, wallet: "Rs 0.00", total: "Rs 1.23 Cr", pnl: "Rs 0.00", percent: "+0.0%", loss: false, today: "" },
            // Today's gain in whole rupees, halves away from zero.
            { tag: "a day's loss", summary: { todaysGain: -500 }, wallet: "Rs 0.00", total: "Rs 0", pnl: "Rs 0.00", percent: "+0.0%", loss: false, today: "-Rs 500" },
            { tag: "a day's gain", summary: { todaysGain: 250.6 }, wallet: "Rs 0.00", total: "Rs 0", pnl: "Rs 0.00", percent: "+0.0%", loss: false, today: "+Rs 251" },
            { tag: "a day's half-rupee loss", summary: { todaysGain: -2.5 }, wallet: "Rs 0.00", total: "Rs 0", pnl: "Rs 0.00", percent: "+0.0%", loss: false, today: "-Rs 3" },
            { tag: "a day's gain in lakhs", summary: { todaysGain: 1234567.8 }, wallet: "Rs 0.00", total: "Rs 0", pnl: "Rs 0.00", percent: "+0.0%", loss: false, today: "+Rs 12,34,568" },
        ]
    }
    function test_overview(data) {
        const card = createTemporaryObject(overviewComponent, testCase.parent, { summary: zeroSummary(data.summary), canSetCapital: true })
        verify(!child(card, "overviewPlaceholder").visible)
        compare(child(card, "walletBalance").text, data.wallet)
        compare(child(card, "collateralTotal").value, data.total)
        compare(child(card, "pnlAmount").text, data.pnl)
        compare(child(card, "pnlPercent").text, data.percent)
        compare(child(card, "pnlAmount").color, data.loss ? AppColors.loss : AppColors.gain)
        const todayLine = child(card, "todaysGainLine")
        compare(todayLine.visible, data.today !== "")
        if (data.today !== "") {
            const tone = data.today.startsWith("+") ? AppColors.gain : AppColors.loss
            compare(child(todayLine, "todaysGainAmount").text, data.today)
            compare(child(todayLine, "todaysGainAmount").color, tone)
            compare(child(todayLine, "todaysGainLabel").text, "Today's Gain: ")
            compare(child(todayLine, "todaysGainLabel").color, tone, "the words follow the figure's sign")
        }
    }

    // The overview's "Invested" is the utilized collateral, pending buys
    // included, in the same form as "Utilized"; the wallet (cash) and
    // "Available" (capital not tied up) are two figures, each under its own
    // label.
    function test_overview_investedIsTheUtilizedCollateral_andTheWalletIsNotTheAvailableCollateral() {
        const card = createTemporaryObject(overviewComponent, testCase.parent, { summary: zeroSummary({
            totalCollateral: 1000000, utilizedCollateral: 395347.08, availableCollateral: 604652.92,
            totalInvested: 388014.78, currentWorth: 250000, walletBalance: 594812.92 }) })
        compare(child(card, "collateralUtilized").value, "Rs 3.95 L")
        compare(child(card, "collateralAvailable").value, "Rs 6.05 L")
        compare(child(card, "walletBalance").text, "Rs 5,94,812.92")
        compare(child(card, "statInvested").label, "Invested")
        compare(child(card, "statInvested").value, child(card, "collateralUtilized").value)
        compare(child(card, "statWorth").value, "Rs 2.50 L")
    }

    function test_overview_loadingForm_andTheChip() {
        const loading = createTemporaryObject(overviewComponent, testCase.parent, { summary: null, isLoading: true })
        verify(child(loading, "overviewPlaceholder").visible)
        verify(!child(loading, "walletBalance").visible)
        verify(!child(loading, "setCapitalChip").visible)

        const plain = createTemporaryObject(overviewComponent, testCase.parent, { summary: zeroSummary({}) })
        verify(!child(plain, "setCapitalChip").visible, "COLLATERAL alone without the callback")

        const withChip = createTemporaryObject(overviewComponent, testCase.parent, { summary: zeroSummary({}), canSetCapital: true })
        const asked = signalSpy.createObject(withChip, { target: withChip, signalName: "setCapital" })
        mouseClick(child(withChip, "setCapitalChip"))
        compare(asked.count, 1)
    }

    function test_quickAccess_data() {
        return [
            { tag: "no rank", rank: 0, subtitle: "See rankings", badge: "" },
            { tag: "first", rank: 1, subtitle: "Rank #1", badge: "TOP 1" },
            { tag: "tenth", rank: 10, subtitle: "Rank #10", badge: "TOP 10" },
            { tag: "eleventh", rank: 11, subtitle: "Rank #11", badge: "" },
        ]
    }
    function test_quickAccess(data) {
        const cards = createTemporaryObject(quickComponent, testCase.parent, { userRank: data.rank })
        const board = child(cards, "leaderboardCard")
        compare(child(board, "subtitle").text, data.subtitle)
        const badge = child(board, "topBadge")
        compare(badge.visible, data.badge !== "")
        if (data.badge !== "")
            compare(badge.children[0].text, data.badge)
        verify(!child(child(cards, "liveMarketCard"), "topBadge").visible)
    }

    function test_quickAccess_cardsHandTheirTapsBack() {
        const cards = createTemporaryObject(quickComponent, testCase.parent, { userRank: 3 })
        const live = signalSpy.createObject(cards, { target: cards, signalName: "liveMarketTapped" })
        const board = signalSpy.createObject(cards, { target: cards, signalName: "leaderboardTapped" })
        mouseClick(child(cards, "liveMarketCard"))
        mouseClick(child(cards, "leaderboardCard"))
        compare(live.count, 1)
        compare(board.count, 1)
    }

    Component { id: signalSpy; SignalSpy {} }

    // A list model of the roles the card reads.
    function settlementList(count) {
        const today = new Date()
        const rows = createTemporaryObject(stripModel, testCase)
        for (let i = 0; i < count; ++i) {
            const buy = i % 2 === 0
            rows.append({ symbol: buy ? "NABIL" : "NICA", type: buy ? "buy" : "sell", units: 100, price: 523.5,
                          netAmount: buy ? 52537.25 : 1234567.5,
                          settlementDate: i === 0 ? today : PaperDays.settlementDate(today) })
        }
        return rows
    }

    function test_pendingCard_data() {
        return [
            { tag: "none, not loading", count: 0, loading: false, shown: false },
            { tag: "none, loading", count: 0, loading: true, shown: true, header: "0 orders awaiting settlement", rows: 0, more: "" },
            { tag: "one", count: 1, loading: false, shown: true, header: "1 order awaiting settlement", rows: 1, more: "" },
            { tag: "three", count: 3, loading: false, shown: true, header: "3 orders awaiting settlement", rows: 3, more: "" },
            { tag: "five", count: 5, loading: false, shown: true, header: "5 orders awaiting settlement", rows: 3, more: "+2 more" },
        ]
    }
    function test_pendingCard(data) {
        const card = createTemporaryObject(pendingComponent, testCase.parent,
                                           { settlements: settlementList(data.count), isLoading: data.loading,
                                             canViewAll: !data.loading })
        compare(card.visible, data.shown)
        if (!data.shown) {
            compare(card.implicitHeight, 0, "it takes no room")
            return
        }
        compare(child(card, "pendingCount").text, data.header)
        compare(child(card, "pendingSeeAll").visible, !data.loading)
        for (let i = 0; i < 4; ++i)
            compare(child(card, "pendingRow" + i) !== null, i < data.rows, "row " + i)
        compare(child(card, "pendingMore").visible, data.more !== "")
        if (data.more !== "")
            compare(child(card, "pendingMore").text, data.more)
    }

    function test_pendingCard_rows_showSideAmountAndCountdown() {
        const card = createTemporaryObject(pendingComponent, testCase.parent, { settlements: settlementList(2), canViewAll: true })
        const due = child(card, "pendingRow0")
        compare(child(due, "rowSymbol").text, "NABIL")
        compare(child(due, "rowSide").isBuy, true)
        compare(child(due, "rowUnits").text, "100 units @ Rs 523.50")
        compare(child(due, "rowCountdown").text, "Today")
        compare(child(due, "rowCountdown").color, AppColors.gain)
        compare(child(due, "rowNet").text, "Rs 52,537.25")

        const sale = child(card, "pendingRow1")
        compare(child(sale, "rowSide").isBuy, false)
        compare(child(sale, "rowNet").text, "Rs 12,34,567.50")
        compare(child(sale, "rowCountdown").text, "T+2")
        compare(child(sale, "rowCountdown").color, AppColors.info)

        const viewAll = signalSpy.createObject(card, { target: card, signalName: "viewAll" })
        mouseClick(child(card, "pendingSeeAll"))
        compare(viewAll.count, 1)
    }

    // The terminal's holding card: the gain line is unsigned (its icon and
    // colour carry the sign) and a day's gain reads as the amount, a loss
    // with its minus.
    function test_holdingCard_data() {
        return [
            { tag: "a loss, a day's gain", gain: -1234.5, today: 250.6, gainLine: "Rs 1,234.50", loss: true, todayText: "Rs 250.60", todayLoss: false },
            { tag: "a gain, a day's loss", gain: 800, today: -500, gainLine: "Rs 800.00", loss: false, todayText: "-Rs 500.00", todayLoss: true },
            { tag: "even", gain: 0, today: 0, gainLine: "Rs 0.00", loss: false, todayText: "Rs 0.00", todayLoss: false },
            // The colour follows the figure itself, not its rounding to the paisa.
            { tag: "a loss under a paisa", gain: -0.004, today: -0.004, gainLine: "Rs 0.00", loss: true, todayText: "Rs 0.00", todayLoss: true },
        ]
    }
    function test_holdingCard(data) {
        const card = createTemporaryObject(holdingCardComponent, testCase.parent, {
            symbol: "NABIL", currentUnits: 10, lastTradedPrice: 500, currentValue: 5000, estimatedGainLoss: data.gain,
            investment: 5000 - data.gain, wacc: 500, todaysGain: data.today, change: 0, changePercentage: 0 })
        compare(child(card, "gainLine").text, data.gainLine)
        compare(child(card, "gainLine").color, data.loss ? AppColors.loss : AppColors.brandGreen)
        card.expanded = true
        compare(child(card, "todayCell").value, data.todayText)
        compare(child(card, "todayCell").valueColor, data.todayLoss ? AppColors.loss : AppColors.brandGreen)
    }

    // The home page's holdings strip: a gain and an even holding read with
    // "+" beside the up arrow, a loss with its minus.
    function test_holdingsStripGain_data() {
        return [
            { tag: "even", gain: 0, text: "+Rs 0", loss: false },
            { tag: "a gain", gain: 1234.5, text: "+Rs 1.2 K", loss: false },
            { tag: "a loss", gain: -2500, text: "-Rs 2.5 K", loss: true },
        ]
    }
    function test_holdingsStripGain(data) {
        const model = createTemporaryObject(stripModel, testCase)
        model.append({ symbol: "NABIL", currentUnits: 10, estimatedGainLoss: data.gain })
        const list = createTemporaryObject(stripComponent, testCase, { holdings: model })
        let card = null
        tryVerify(() => (card = child(list, "stripCard_NABIL")) !== null, 2000)
        compare(child(card, "stripGain").text, data.text)
        compare(child(card, "stripGain").color, data.loss ? AppColors.loss : AppColors.gain)
    }
}
