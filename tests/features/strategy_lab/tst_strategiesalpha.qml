import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.StrategyLab
import Tessaron.StrategyAlphaTesting

// "/strategies" as its route opens it, over a canned plan and breadth that a
// test may replace, hold or fail (strategyalpha_qmltest.cpp): the first load,
// a failed first load and its retry, a failed reload, a healthy and a weak
// market, the plan's cards, their details and deadlines, the explainer, in
// both layouts and themes.
TestCase {
    id: testCase
    name: "StrategiesAlpha"
    when: windowShown
    visible: true
    width: 412
    height: 915

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property color amber: "#C98F0A"

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }

    Component {
        id: scopeComponent
        DeskScope {
            id: scope
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function openPage(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop === true, width: desktop ? 1440 : 412 })
        scope.loader.setSource(pages.url("StrategiesPage"), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }
    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }
    function waitChild(root, name) {
        tryVerify(() => findChild(root, name) !== null, 3000, name)
        return findChild(root, name)
    }
    function shown(item) {
        return item.visible && item.height > 0
    }
    function plan(page) {
        const list = child(page, "alphaList")
        tryCompare(list, "phase", "plan", 3000)
        return list
    }
    // Scrolls the page until the item sits in view under the app bar, so a
    // click lands on it; the list may still be laying its cards out.
    function bringIntoView(page, item) {
        const flick = child(page, "alphaBody")
        // Laid out first: before that every card sits at the top.
        tryVerify(() => flick.contentHeight > flick.height, 3000, "the plan is laid out")
        waitForRendering(flick)
        tryVerify(() => {
            flick.contentY = Math.max(0, Math.min(item.mapToItem(flick.contentItem, 0, 0).y - 40,
                                                  flick.contentHeight - flick.height))
            const top = item.mapToItem(flick, 0, 0).y
            return top >= 0 && top + Math.min(item.height, 60) <= flick.height
        }, 3000, "in view: " + item.objectName)
        waitForRendering(flick)
        const top = item.mapToItem(flick, 0, 0).y
        verify(top >= 0 && top + Math.min(item.height, 60) <= flick.height, "still in view: " + item.objectName + " at " + top)
    }
    function texts(root) {
        const all = []
        const walk = item => {
            if (!item || !item.visible)
                return
            if (item.text !== undefined && typeof item.text === "string" && item.text !== "" && item.font !== undefined)
                all.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(root)
        return all
    }

    function init() {
        StrategyAlphaFixture.reset()
    }
    function cleanup() {
        const sheet = findChild(Overlay.overlay, "alphaExplainer")
        if (sheet && sheet.dialog)
            sheet.dialog.closeWith(undefined)
        tryVerify(() => findChild(Overlay.overlay, "alphaExplainer") === null, 2000)
        theme.value.setThemeMode(lightMode)
    }

    function test_firstLoad_showsTheSpinner_thenThePlanWithoutAnotherCall() {
        StrategyAlphaFixture.hold()
        const page = openPage()
        const list = child(page, "alphaList")
        tryVerify(() => StrategyAlphaFixture.waiting() === 1, 2000)
        compare(list.phase, "loading")
        verify(texts(list).indexOf("Checking the market for you…") >= 0, texts(list))
        verify(!child(list, "alphaPlan").visible)
        StrategyAlphaFixture.answer()
        tryCompare(list, "phase", "plan", 2000)
        compare(child(page, "todayHeadline").text, "Time to sell some stocks")
        compare(StrategyAlphaFixture.waiting(), 0)
    }

    function test_failedFirstLoad_saysWhy_andTryAgainLoadsThePlan() {
        StrategyAlphaFixture.hold()
        const page = openPage()
        tryVerify(() => StrategyAlphaFixture.waiting() === 1, 2000)
        StrategyAlphaFixture.fail("Strategies could not load right now (502).")
        const list = child(page, "alphaList")
        tryCompare(list, "phase", "error", 2000)
        const error = texts(list)
        verify(error.indexOf("Could not load the plan") >= 0, error)
        verify(error.indexOf("Strategies could not load right now (502).") >= 0, error)
        mouseClick(child(list, "retryButton"))
        tryVerify(() => StrategyAlphaFixture.waiting() === 1, 2000)
        compare(list.phase, "loading", "with no plan held a retry is a first load again")
        StrategyAlphaFixture.answer()
        tryCompare(list, "phase", "plan", 2000)
        verify(!child(list, "inlineError").visible, "the error went when the load started")
    }

    function test_failedRefresh_keepsEveryCard_andAddsTheStripUnderToday() {
        const page = openPage()
        const list = plan(page)
        const before = texts(child(list, "alphaPlan"))
        StrategyAlphaFixture.holdNext()
        page.notifier.refresh()
        tryVerify(() => StrategyAlphaFixture.waiting() === 1, 2000)
        verify(child(page, "todayRefreshing").visible, "a reload over a shown plan spins in the today card")
        compare(list.phase, "plan")
        StrategyAlphaFixture.fail("Strategies could not load right now (503).")
        const strip = child(list, "inlineError")
        tryVerify(() => strip.visible, 2000)
        compare(child(strip, "inlineErrorText").text, "Strategies could not load right now (503).")
        verify(!child(page, "todayRefreshing").visible)
        const today = child(list, "todayCard")
        const cards = today.parent.children
        let at = -1
        for (let i = 0; i < cards.length; ++i)
            if (cards[i] === today)
                at = i
        compare(cards[at + 1], strip, "the strip comes right under the today card")
        for (const text of before)
            verify(texts(child(list, "alphaPlan")).indexOf(text) >= 0, "still shown: " + text)
    }

    function test_todayCard_headlineBySellsHoldingsCashAndMarket() {
        const slot = (symbol, extra) => Object.assign({ symbol: symbol, ltp: 100, changePct: 0 }, extra || {})
        const cases = [
            { name: "three exits win over holdings", exits: 3, holdings: 2, cash: 10, riskOn: true,
              headline: "Time to sell some stocks", sentence: "A deadline is close for 3 stocks. Check the \"Sell these now\" list below." },
            { name: "one exit, singular", exits: 1, holdings: 0, cash: 100, riskOn: false,
              headline: "Time to sell some stocks", sentence: "A deadline is close for 1 stock. Check the \"Sell these now\" list below." },
            { name: "two holdings, cash 60", exits: 0, holdings: 2, cash: 60, riskOn: true,
              headline: "Hold a little, wait with the rest", sentence: "The plan is holding 2 stocks and keeping most of the money in cash for now." },
            { name: "two holdings, cash 59.9", exits: 0, holdings: 2, cash: 59.9, riskOn: true,
              headline: "Good time to be invested", sentence: "The market looks healthy. The plan is holding 2 stocks below." },
            { name: "nothing held, healthy", exits: 0, holdings: 0, cash: 100, riskOn: true,
              headline: "Best to wait today", sentence: "No strong picks right now. The plan is waiting in cash for a better chance." },
            { name: "nothing held, weak", exits: 0, holdings: 0, cash: 100, riskOn: false,
              headline: "Best to wait today", sentence: "The market is weak, so the plan is staying safe in cash. That patience is on purpose." }
        ]
        for (const c of cases) {
            const exits = [], core = []
            for (let i = 0; i < c.exits; ++i)
                exits.push(slot("X" + i))
            for (let i = 0; i < c.holdings; ++i)
                core.push(slot("C" + i, { slot: "core" }))
            StrategyAlphaFixture.plan(JSON.stringify({ cashPct: c.cash, exitNow: exits, core: core }))
            StrategyAlphaFixture.breadth(JSON.stringify({ state: c.riskOn ? "RISK-ON" : "risk-off", pctAbove: c.riskOn ? 58 : 31, series: [] }))
            const page = openPage()
            plan(page)
            compare(child(page, "todayHeadline").text, c.headline, c.name)
            compare(child(page, "todaySentence").text, c.sentence, c.name)
            compare(child(page, "marketPillText").text, c.riskOn ? "Market looks healthy right now" : "Market looks weak right now", c.name)
            verify(Qt.colorEqual(child(page, "marketPillText").color, c.riskOn ? AppColors.gain : AppColors.loss), c.name)
            compare(child(page, "gaugeValue").text, c.riskOn ? "58%" : "31%", c.name)
        }
    }

    // The breadth read failed and the plan answered: the plan shows, the
    // card says the market could not be read and draws no 0 % dial, and no
    // sentence describes a market nobody read.
    function test_failedBreadth_isNoWeakMarketAtZero_thePlanStillShows() {
        StrategyAlphaFixture.plan(JSON.stringify({ cashPct: 100 }))
        StrategyAlphaFixture.breadthDown()
        const page = openPage()
        const list = plan(page)
        compare(child(page, "todayHeadline").text, "Best to wait today")
        verify(!child(page, "todaySentence").visible, "no sentence on a market not read")
        compare(child(page, "marketPillText").text, "Couldn't read the market right now")
        verify(!child(page, "healthGauge").visible, "no dial at 0 %")
        const shownTexts = texts(list)
        for (const weak of ["Market looks weak right now",
                            "The market is weak, so the plan is staying safe in cash. That patience is on purpose.",
                            "The market is weak, so the plan keeps all the money safe in cash. Waiting like this is part of the strategy, not a mistake."])
            verify(shownTexts.indexOf(weak) < 0, "shown: " + weak)
        verify(!child(list, "inlineError").visible, "the plan itself loaded")
    }

    function test_weakMarket_allInCash_hidesTheTrend_andSplitsNothingToStocks() {
        StrategyAlphaFixture.plan(JSON.stringify({ cashPct: 100 }))
        StrategyAlphaFixture.breadth(JSON.stringify({ state: "risk-off", pctAbove: 22, series: [{ pctAbove: 22 }] }))
        for (const desktop of [false, true]) {
            const page = openPage(desktop)
            const list = plan(page)
            compare(child(page, "todayHeadline").text, "Best to wait today")
            compare(child(page, "allCashText").text, "The market is weak, so the plan keeps all the money safe in cash. Waiting like this is part of the strategy, not a mistake.")
            verify(shown(child(list, "allCashCard")))
            compare(child(child(list, "split_stocks"), "splitValue").text, "0%")
            compare(child(child(list, "split_cash"), "splitValue").text, "100%")
            compare(child(list, "donutShare").text, "0%")
            verify(!shown(child(list, "marketTrendCard")), "one day of breadth shows no trend")
            for (const key of ["exitNow", "event", "core"])
                verify(!child(list, "section_" + key).visible, key)
            compare(child(page, "gaugeWord").text, "Weak")
        }
    }

    function test_cashAbove100_readsAllInCash() {
        StrategyAlphaFixture.plan(JSON.stringify({ cashPct: 130, core: [{ symbol: "NABIL", ltp: 500 }] }))
        const page = openPage()
        const list = plan(page)
        compare(child(child(list, "split_cash"), "splitValue").text, "100%")
        compare(child(child(list, "split_stocks"), "splitValue").text, "0%")
        verify(!shown(child(list, "allCashCard")), "a holding is not all in cash whatever the share")
    }

    function test_marketTrend_risingOrFalling_overTheSeries() {
        const series = []
        for (let i = 0; i < 30; ++i)
            series.push({ pctAbove: 60 - i })
        StrategyAlphaFixture.breadth(JSON.stringify({ state: "risk-on", pctAbove: 31, series: series }))
        let page = openPage()
        let card = child(plan(page), "marketTrendCard")
        verify(shown(card))
        compare(child(card, "trendSince").text, "30 days ago")
        compare(child(card, "trendChipText").text, "Falling")
        compare(child(card, "trendSentence").text, "The market has been getting weaker.")
        verify(Qt.colorEqual(child(card, "trendChipText").color, AppColors.loss))
        verify(Qt.colorEqual(child(card, "trendLine").line, AppColors.gain), "the line takes the market's state, the chip the trend")

        StrategyAlphaFixture.breadth(JSON.stringify({ state: "risk-off", series: [{ pctAbove: 40 }, { pctAbove: 35 }, { pctAbove: 40 }] }))
        page = openPage()
        card = child(plan(page), "marketTrendCard")
        compare(child(card, "trendChipText").text, "Rising", "level with the first day counts as rising")
        compare(child(card, "trendSentence").text, "The market has been getting stronger.")
        compare(child(card, "trendSince").text, "3 days ago")
        verify(Qt.colorEqual(child(card, "trendLine").line, AppColors.loss))
    }

    function test_stockCards_actionColourDeadlineAndShareBySection() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage()
            const list = plan(page)
            const cases = [
                { symbol: "SAMFC", section: "exitNow", action: "Sell now", tone: AppColors.loss, sub: "Samriddhi Finance",
                  change: "-0.15% today", changeTone: AppColors.loss, weight: "", deadline: "1 day left to act", deadlineTone: AppColors.loss, fill: 1 / 7, dividend: "12.0% dividend" },
                { symbol: "NICA", section: "event", action: "Buy and hold", tone: AppColors.brandGreen, sub: "NIC Asia Bank",
                  change: "+0.00% today", changeTone: AppColors.gain, weight: "12% of the plan", deadline: "3 days left to act", deadlineTone: amber, fill: 3 / 7, dividend: "15.5% dividend" },
                { symbol: "NABIL", section: "core", action: "Hold", tone: AppColors.info, sub: "—",
                  change: "-1.23% today", changeTone: AppColors.loss, weight: "28% of the plan", deadline: "" }
            ]
            for (const c of cases) {
                const section = child(list, "section_" + c.section)
                verify(section.visible, c.section)
                const card = child(section, "stockCard_" + c.symbol)
                compare(child(card, "actionLabel").text, c.action, c.symbol)
                verify(Qt.colorEqual(child(card, "actionLabel").color, c.tone), c.symbol + " " + child(card, "actionLabel").color)
                compare(child(card, "cardSubline").text, c.sub, c.symbol)
                compare(child(card, "cardChange").text, c.change, c.symbol)
                verify(Qt.colorEqual(child(card, "cardChange").color, c.changeTone), c.symbol)
                compare(child(card, "weightText").visible, c.weight !== "", c.symbol)
                if (c.weight !== "")
                    compare(child(card, "weightText").text, c.weight)
                const deadline = child(card, "deadlineRow")
                compare(shown(deadline), c.deadline !== "", c.symbol + " deadline")
                if (c.deadline !== "") {
                    compare(child(deadline, "deadlineText").text, c.deadline)
                    verify(Qt.colorEqual(child(deadline, "deadlineText").color, c.deadlineTone), c.symbol)
                    verify(Qt.colorEqual(child(deadline, "countdown").bar, c.deadlineTone), c.symbol)
                    fuzzyCompare(child(deadline, "countdown").fraction, c.fill, 1e-9)
                    compare(child(deadline, "deadlineDividend").text, c.dividend)
                }
            }
            compare(child(list, "stockCard_SAMFC").parent, child(list, "section_exitNow"), "an exit that is also a dividend pick is listed once, to sell")
            compare(child(child(list, "stockCard_NICA"), "cardPrice").text, "Rs 410.00")
        }
    }

    function test_deadlineRow_daysTextAndUrgency() {
        const cases = [
            { days: -2, text: "Deadline today", tone: AppColors.loss, fill: 0 },
            { days: 0, text: "Deadline today", tone: AppColors.loss, fill: 0 },
            { days: 1, text: "1 day left to act", tone: AppColors.loss, fill: 1 / 7 },
            { days: 3, text: "3 days left to act", tone: amber, fill: 3 / 7 },
            { days: 5, text: "5 days left to act", tone: AppColors.gain, fill: 5 / 7 },
            { days: 9, text: "9 days left to act", tone: AppColors.gain, fill: 1 }
        ]
        const event = cases.map((c, i) => ({ symbol: "E" + i, slot: "core", totalDividendPct: 10, daysToBookClose: c.days, ltp: 100 }))
        StrategyAlphaFixture.plan(JSON.stringify({ cashPct: 40, event: event }))
        const page = openPage()
        const list = plan(page)
        cases.forEach((c, i) => {
            const card = child(child(list, "section_event"), "stockCard_E" + i)
            compare(child(card, "actionLabel").text, "Buy and hold", "a core slot with a dividend is a dividend pick")
            const row = child(card, "deadlineRow")
            compare(child(row, "deadlineText").text, c.text, c.days)
            verify(Qt.colorEqual(child(row, "deadlineText").color, c.tone), c.days)
            fuzzyCompare(child(row, "countdown").fraction, c.fill, 1e-9)
        })
    }

    function test_details_foldOut_listsWhatIsThere_inOrder() {
        const page = openPage()
        const list = plan(page)
        const card = child(list, "stockCard_NICA")
        const toggle = child(card, "slotDetails")
        bringIntoView(page, child(toggle, "detailsToggleLine"))
        compare(child(toggle, "detailsToggleLabel").text, "Show the details")
        verify(!child(toggle, "detailsFold").visible)
        mouseClick(child(toggle, "detailsToggleLine"))
        compare(child(toggle, "detailsToggleLabel").text, "Hide the details")
        tryVerify(() => child(toggle, "detailsFold").visible, 2000)
        const rows = ["Sector", "Total dividend", "Bonus shares", "Cash dividend", "Deadline date", "Daily trading value"]
        const values = ["Commercial Banks", "15.50%", "10.00%", "5.50%", "2026-01-08", "Rs 5.20 Cr"]
        let y = -1
        rows.forEach((label, i) => {
            const row = child(toggle, "detail_" + label)
            compare(child(row, "detailValue").text, values[i], label)
            verify(row.y > y, label + " in order")
            y = row.y
        })
        verify(findChild(toggle, "detail_Price swing (volatility)") === null, "absent figures leave no row")
        compare(child(child(child(list, "stockCard_NABIL"), "detail_Price swing (volatility)"), "detailValue").text, "14.3%")
        compare(routerWatch.value.currentLocation.indexOf("/stock-detail"), -1, "the fold-out opens no page")
    }

    function test_cardTap_opensTheStock_andHelpOpensTheExplainer() {
        for (const desktop of [false, true]) {
            const page = openPage(desktop)
            const list = plan(page)
            if (desktop)
                compare(list.width, 900, "a readable column on the desktop")
            bringIntoView(page, child(list, "stockCard_NABIL"))
            verify(child(page, "alphaBody").clip, "scrolled cards stay under the app bar")
            mouseClick(child(list, "stockCard_NABIL"), 30, 20)
            tryCompare(routerWatch.value, "currentLocation", "/stock-detail?symbol=NABIL")
            routerWatch.value.go("/strategies")
            mouseClick(child(page, "helpButton"))
            const sheet = waitChild(Overlay.overlay, "alphaExplainer")
            const words = texts(sheet)
            for (const text of ["What is TessaronAlpha?", "The market health dial", "Dividend picks", "Steady picks", "Cash",
                                "This is a guide, not a promise. Prices can go down as well as up. Only invest money you can afford to keep invested."])
                verify(words.indexOf(text) >= 0, text)
            sheet.dialog.closeWith(undefined)
            tryVerify(() => findChild(Overlay.overlay, "alphaExplainer") === null, 2000)
        }
    }

    function test_breadthDetails_showWhenTheReadingWasTaken() {
        const page = openPage()
        const today = child(plan(page), "todayCard")
        mouseClick(child(child(today, "breadthToggle"), "detailsToggleLine"))
        const updated = child(today, "lastUpdated")
        tryVerify(() => updated.visible, 2000)
        compare(child(updated, "detailValue").text, "2026-12-29")
        StrategyAlphaFixture.breadth(JSON.stringify({ state: "risk-on", pctAbove: 50 }))
        const again = child(plan(openPage()), "todayCard")
        verify(!child(again, "lastUpdated").visible, "no time, no row")
    }
}
