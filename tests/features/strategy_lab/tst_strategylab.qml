import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.StrategyLab
import Tessaron.StrategyLabTesting
import Tessaron.StrategyAlphaTesting

// The strategy lab hub and a strategy's detail page as their routes open
// them, over canned replies that a test may hold or fail
// (strategylab_qmltest.cpp) and the plan's (strategyalpha_qmltest.cpp): the
// tabs and banner, the plan's one verdict on the hub and on its own page, the
// states of a detail list, the rows by kind, the stock sheet and the
// explainer, in both layouts and themes.
TestCase {
    id: testCase
    name: "StrategyLab"
    when: windowShown
    visible: true
    width: 412
    height: 915

    readonly property int lightMode: 1
    readonly property int darkMode: 2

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
    Component {
        id: noteComponent
        StrategyTradeNoteToggle { width: 300 }
    }
    Component {
        id: bannerComponent
        StrategyPlanBanner { width: 412 }
    }

    function openPage(name, properties, desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop === true, width: desktop ? 1440 : 412 })
        const initial = Object.assign({ router: routerWatch.value }, properties || {})
        scope.loader.setSource(pages.url(name), initial)
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }
    function openDetail(key, desktop) {
        return openPage("StrategyDetailPage", { kindKey: key }, desktop)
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
    function sheetNamed(name) {
        return waitChild(Overlay.overlay, name)
    }
    function closeSheets() {
        for (const name of ["strategyStockSheet", "strategyExplainer"]) {
            const body = findChild(Overlay.overlay, name)
            if (body && body.dialog)
                body.dialog.closeWith(undefined)
        }
        tryVerify(() => findChild(Overlay.overlay, "strategyStockSheet") === null
                  && findChild(Overlay.overlay, "strategyExplainer") === null, 2000)
    }
    function shown(item) {
        return item.visible && item.height > 0
    }

    function init() {
        StrategyLabFixture.reset()
        StrategyAlphaFixture.reset()
    }
    function cleanup() {
        closeSheets()
        theme.value.setThemeMode(lightMode)
        ReducedMotion.enabled = false
    }

    // --- the hub

    function test_hub_opensOnTheAlphaTab_withItsBannerOpen_andTabsInKindOrder() {
        const page = openPage("StrategyLabHubPage")
        compare(page.currentIndex, 0)
        const banner = child(page, "planBanner")
        compare(child(child(banner, "bannerContent"), "bannerTitle").text, "The all-in-one plan")
        compare(banner.height, banner.fullHeight)
        compare(banner.opacity, 1)
        const labels = ["alpha", "low-vol", "conservative", "book-closure", "trend-pullback", "support-bounce"]
                       .map(key => child(child(page, "tab_" + key), "tabLabel").text)
        compare(labels, ["TessaronAlpha", "Steady Stocks", "Safe & Steady", "Dividend Hunter", "Buy the Dip", "Bounce Play"])
        verify(child(child(page, "tab_alpha"), "tabUnderline").visible)
        const alpha = waitChild(page, "hubTab_alpha")
        tryVerify(() => findChild(alpha, "alphaList") !== null && findChild(alpha, "alphaList").hasPlan,
                  2000, "the first tab is the alpha plan's list")
    }

    function test_hub_tappingBouncePlay_selectsTheLastTab_andTheBannerKeepsItsHeight() {
        ReducedMotion.enabled = true
        const page = openPage("StrategyLabHubPage")
        const banner = child(page, "planBanner")
        const openHeight = banner.height
        const bounce = child(page, "tab_support-bounce")
        tryVerify(() => bounce.width > 0)
        child(page, "strategyTabs").reveal(5)
        mouseClick(bounce)
        tryCompare(page, "currentIndex", 5)
        tryVerify(() => findChild(findChild(banner, "bannerContent"), "bannerTitle").text === "Bounce off a floor")
        verify(child(bounce, "tabUnderline").visible)
        verify(!child(child(page, "tab_alpha"), "tabUnderline").visible)
        compare(banner.height, openHeight, "the longest description's room is kept for every kind")
    }

    function test_hub_keyboard_reachesTheTabsAndPicksOne() {
        ReducedMotion.enabled = true
        const page = openPage("StrategyLabHubPage", {}, true)
        const help = child(page, "helpButton")
        help.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        const strip = child(page, "strategyTabs")
        tryVerify(() => strip.activeFocus, 1000, "the strip, one stop, follows the help button")
        compare(strip.Accessible.role, Accessible.PageTabList)
        verify(child(child(page, "tab_alpha"), "tabRing").border.width > 0, "the chosen tab wears the ring")
        // Left at the first tab and Right at the last stay put.
        const steps = [[Qt.Key_Left, 0], [Qt.Key_Right, 1], [Qt.Key_Right, 2], [Qt.Key_End, 5], [Qt.Key_Right, 5],
                       [Qt.Key_Home, 0], [Qt.Key_Right, 1]]
        for (const [key, index] of steps) {
            keyClick(key)
            tryCompare(page, "currentIndex", index)
        }
        const steady = child(page, "tab_low-vol")
        compare(steady.Accessible.name, "Steady Stocks")
        verify(steady.Accessible.selected)
        verify(child(steady, "tabRing").border.width > 0, "the ring follows the chosen tab")
        verify(child(child(page, "tab_alpha"), "tabRing").border.width === 0)
        keyClick(Qt.Key_Tab)
        verify(!strip.activeFocus, "Tab leaves the strip in one press")
        keyClick(Qt.Key_Backtab)
        tryVerify(() => strip.activeFocus, 1000, "and Shift+Tab comes back to it")
    }

    function test_hub_help_opensTheExplainerOfTheTabInView() {
        const page = openPage("StrategyLabHubPage")
        mouseClick(child(page, "helpButton"))
        sheetNamed("alphaExplainer")
        verify(findChild(Overlay.overlay, "strategyExplainer") === null, "the alpha plan has its own")
        findChild(Overlay.overlay, "alphaExplainer").dialog.closeWith(undefined)
        tryVerify(() => findChild(Overlay.overlay, "alphaExplainer") === null)
        page.currentIndex = 3
        tryCompare(page, "displayedIndex", 3)
        mouseClick(child(page, "helpButton"))
        const sheet = sheetNamed("strategyExplainer")
        compare(child(sheet, "explainerTitle").text, "Dividend Hunter")
        verify(!child(sheet, "restingNote").visible)
        verify(child(sheet, "guideNote").visible)
    }

    function test_hub_bannerFoldsWithTheTabInView_andFollowsEachTabsOwnScroll() {
        ReducedMotion.enabled = true
        const page = openPage("StrategyLabHubPage")
        page.currentIndex = 1
        tryCompare(page, "displayedIndex", 1)
        tryVerify(() => !page.settling)
        const extent = page.bannerExtent
        verify(extent > 0)
        const second = waitChild(page, "scroll-low-vol")
        second.contentY = second.originY + extent / 2
        compare(page.collapse, 0.5)
        const banner = child(page, "planBanner")
        compare(banner.height, extent / 2)
        fuzzyCompare(banner.opacity, 0.25, 1e-9)

        page.currentIndex = 2
        tryVerify(() => !page.settling)
        compare(page.collapse, 0, "the third tab was never scrolled")
        page.currentIndex = 1
        tryVerify(() => !page.settling)
        compare(page.collapse, 0.5, "the second keeps its own position")

        // A sideways scroll (the tab strip's) leaves the banner alone.
        child(page, "strategyTabs").contentX = 40
        compare(page.collapse, 0.5)
        compare(page.bannerExtent, extent, "the full height, also while folded")
    }

    function test_banner_foldsAndFades_byTheCollapse() {
        const banner = createTemporaryObject(bannerComponent, testCase, { kind: StrategyLabKit.kind("low-vol") })
        const full = banner.fullHeight
        verify(full > 0)
        const cases = [
            { c: 0, height: 1, opacity: 1 },
            { c: 0.5, height: 0.5, opacity: 0.25 },
            { c: 0.7, height: 0.3, opacity: 0 },
            { c: 1, height: 0, opacity: 0 },
            { c: 1.5, height: 0, opacity: 0 },
            { c: -1, height: 1, opacity: 1 },
        ]
        for (const k of cases) {
            banner.collapse = k.c
            fuzzyCompare(banner.height, k.height * full, 1e-6, "height at " + k.c)
            fuzzyCompare(banner.opacity, k.opacity, 1e-9, "opacity at " + k.c)
        }
        compare(banner.visible, true)
        banner.collapse = 1
        verify(!banner.visible, "no height, nothing drawn")
        banner.collapse = 0
        banner.kind = StrategyLabKit.kind("trend-pullback")
        compare(banner.fullHeight, full, "the shortest and the longest description take one height")
    }

    function test_hub_pullToRefresh_reloadsOnlyThatTabsStrategy() {
        const page = openPage("StrategyLabHubPage")
        page.currentIndex = 1
        const lowVol = waitChild(page, "hubTab_low-vol")
        tryVerify(() => findChild(lowVol, "rowCard_NABIL") !== null)
        StrategyLabFixture.hold("low-vol")
        StrategyLabFixture.hold("conservative")
        lowVol.refresh()
        compare(StrategyLabFixture.waiting("low-vol"), 1)
        compare(StrategyLabFixture.waiting("conservative"), 0, "its neighbour is not asked again")
        verify(findChild(lowVol, "rowCard_NABIL") !== null, "the picks stay while it reloads")
        verify(!findChild(lowVol, "headerCard").visible, "a tab shows no header card, even while refreshing")
        StrategyLabFixture.answer("low-vol")
    }

    // --- a strategy's detail page

    function test_detail_kindKey_findsItsKind_orTheAlphaPlan() {
        const cases = [
            { key: " LOW-VOL ", title: "Steady Stocks", heading: "Calmest stocks" },
            { key: "Book-Closure", title: "Dividend Hunter", heading: "Catch the dividend" },
            { key: "lowVol", title: "TessaronAlpha", heading: "The all-in-one plan" },
            { key: "", title: "TessaronAlpha", heading: "The all-in-one plan" },
        ]
        for (const k of cases) {
            const page = openDetail(k.key)
            compare(child(page, "detailAppBar").title, k.title, k.key)
            compare(page.pageTitle, k.title, "the desktop top bar's title too")
            compare(page.kind.title, k.heading, k.key)
        }
    }

    function test_detail_firstLoad_failure_retry_thenPicks() {
        StrategyLabFixture.hold("book-closure")
        const page = openDetail("book-closure")
        const loading = child(page, "detailLoading")
        tryVerify(() => loading.visible)
        verify(!child(page, "resultSections").visible)
        StrategyLabFixture.fail("book-closure", "This strategy isn’t available right now.")
        const failed = child(page, "detailError")
        tryVerify(() => failed.visible)
        verify(!loading.visible)
        compare(child(failed, "errorTitle").text, "Could not load this plan")
        compare(child(failed, "errorMessage").text, "This strategy isn’t available right now.")

        mouseClick(child(failed, "retryButton"))
        tryVerify(() => loading.visible, 2000, "a retry after a failed first load is a first load again")
        compare(StrategyLabFixture.waiting("book-closure"), 1)
        StrategyLabFixture.answer("book-closure")
        tryVerify(() => child(page, "resultSections").visible)
        verify(!failed.visible)

        verify(child(page, "headerCard").visible)
        compare(child(page, "headerTitle").text, "Catch the dividend")
        verify(!child(page, "headerSpinner").visible)
        verify(child(page, "warningCard").visible, "any warning shows the one fixed sentence")
        compare(child(page, "warningText").text,
                "One rule matters most here: sell before the deadline. Holding past it usually loses money.")
        compare(child(page, "picksTitle").text, "Dividend picks")
        compare(child(page, "picksCount").text, "3")
        verify(!child(page, "candidatesSection").visible, "no candidates, no section")
        compare(child(page, "disclaimer").text,
                "This is a guide, not a promise. Past results do not guarantee future returns. This is not personal investment advice.")
    }

    function test_detail_bookClosureRows_actionsDeadlinesAndStats() {
        const page = openDetail("book-closure")
        const rows = [
            { symbol: "NICA", action: "Sell now", deadline: "1 day left to act", date: "2026-12-31", stats: ["12.5%", "In 1d"] },
            { symbol: "CHCL", action: "Buy and hold", deadline: "5 days left to act", date: "2027-01-08", stats: ["15%", "In 5d"] },
            { symbol: "UPPER", action: "Watch", deadline: "14 days left to act", date: "", stats: ["8%", "In 14d"] },
        ]
        for (const r of rows) {
            const card = waitChild(page, "rowCard_" + r.symbol)
            compare(child(card, "actionPill").label, r.action, r.symbol)
            compare(child(card, "deadlineText").text, r.deadline, r.symbol)
            compare(child(card, "deadlineDate").visible, r.date !== "", r.symbol)
            compare([0, 1].map(i => child(child(card, "stat_" + i), "statValue").text), r.stats, r.symbol)
        }
        const nica = child(page, "rowCard_NICA")
        compare(child(nica, "deadlineLine").tone, AppColors.loss)
        compare(child(child(page, "rowCard_CHCL"), "deadlineLine").tone, AppColors.gain)
        compare(child(nica, "rowPrice").text, "Rs 410.00")
        compare(child(nica, "rowChange").text, "+1.10%")
        compare(child(child(page, "rowCard_UPPER"), "rowChange").text, "-0.50%")
        compare(child(child(page, "rowCard_UPPER"), "rowChange").color, AppColors.loss)
    }

    function test_detail_aReloadThatFails_keepsThePicks_underTheStrip() {
        const page = openDetail("low-vol")
        waitChild(page, "rowCard_NABIL")
        StrategyLabFixture.hold("low-vol")
        page.notifier.refresh()
        tryVerify(() => child(page, "headerSpinner").visible, 2000, "the header spins over the shown picks")
        verify(findChild(page, "rowCard_NABIL") !== null)
        StrategyLabFixture.fail("low-vol", "Could not reach the server.")
        const strip = child(page, "inlineError")
        tryVerify(() => strip.visible)
        compare(child(strip, "inlineErrorText").text, "Could not reach the server.")
        verify(!child(page, "headerSpinner").visible)
        verify(findChild(page, "rowCard_NABIL") !== null, "the older picks stay")
        tryVerify(() => strip.y < child(page, "picksHeader").y && strip.y > child(page, "headerCard").y, 2000,
                  "between the header card and the picks")

        page.notifier.refresh()
        tryVerify(() => !strip.visible, 2000, "the error goes as soon as the next load starts")
        StrategyLabFixture.answer("low-vol")
    }

    function test_detail_stateCards_restingCashAndEmpty() {
        const cases = [
            { key: "trend-pullback", riskOn: false, reply: "", card: "restingCard", title: "Resting for now" },
            { key: "support-bounce", riskOn: false, reply: '{"signal": "cash", "setups": [], "note": "weak"}', card: "restingCard", title: "Resting for now" },
            { key: "low-vol", riskOn: true, reply: '{"signal": "CASH", "holdings": []}', card: "seasonalCashCard", title: "In cash this month" },
            { key: "low-vol", riskOn: true, reply: '{"holdings": [], "note": "quiet", "candidates": [{"symbol": "SCB", "ltp": 1}]}', card: "emptyCard", title: "Nothing to pick today" },
            { key: "conservative", riskOn: false, reply: '{"holdings": [], "note": "weak"}', card: "emptyCard", title: "Nothing to pick today" },
        ]
        for (const k of cases) {
            StrategyLabFixture.reset()
            StrategyLabFixture.riskOn = k.riskOn
            if (k.reply !== "")
                StrategyLabFixture.reply(k.key, k.reply)
            const page = openDetail(k.key)
            tryVerify(() => child(page, "resultSections").visible, 2000, k.key)
            for (const other of ["restingCard", "seasonalCashCard", "emptyCard"])
                compare(child(page, other).visible, other === k.card, k.key + " " + other)
            compare(child(child(page, k.card), "stateTitle").text, k.title)
            verify(!child(page, "picksHeader").visible, k.key)
            compare(child(page, "candidatesSection").visible, k.reply.indexOf("candidates") >= 0, k.key)
        }
    }

    function test_detail_aCashSignalWithRows_showsTheRows() {
        StrategyLabFixture.reply("low-vol", '{"signal": "cash", "holdings": [{"symbol": "A", "ltp": 1}, {"symbol": "B", "ltp": 2}]}')
        const page = openDetail("low-vol")
        waitChild(page, "rowCard_B")
        compare(child(page, "picksCount").text, "2")
        verify(!child(page, "seasonalCashCard").visible)
        compare(child(page, "picksTitle").text, "Stocks to hold")
    }

    function test_detail_candidates_foldOut_withNameOrSector() {
        const page = openDetail("low-vol")
        const section = waitChild(page, "candidatesSection")
        tryVerify(() => section.visible)
        const label = child(section, "detailsToggleLabel")
        compare(label.text, "Show next in line (2)")
        verify(!child(section, "detailsFold").visible)
        mouseClick(child(section, "detailsToggleLine"))
        compare(label.text, "Hide next in line")
        tryVerify(() => child(section, "detailsFold").visible)
        compare(child(child(section, "candidate_SCB"), "candidateName").text, "Standard Chartered")
        compare(child(child(section, "candidate_EBL"), "candidateName").text, "Commercial Banks")
        compare(child(child(section, "candidate_EBL"), "candidatePrice").text, "Rs 640.00")
        verify(findChild(Overlay.overlay, "strategyStockSheet") === null, "candidate lines open nothing")
    }

    function test_detail_rowsByKind_subtitleStatsAndDrawing() {
        const cases = [
            { key: "low-vol", symbol: "NABIL", action: "Hold", subtitle: "Nabil Bank Limited", stats: ["12%", "Rs 5.20 Cr"], visual: "calmness" },
            { key: "low-vol", symbol: "NLIC", action: "Hold", subtitle: "Life Insurance", stats: ["24%", "Rs 6.10 Cr"], visual: "calmness" },
            { key: "low-vol", symbol: "HBL", action: "Hold", subtitle: "—", stats: [], visual: "" },
            { key: "conservative", symbol: "SHIVM", action: "Hold", subtitle: "Shivam Cements", stats: ["3.4%", "-3%"], visual: "factors" },
            { key: "trend-pullback", symbol: "NTC", action: "Buy the dip", subtitle: "Nepal Telecom", stats: ["2.3%", "+0.6%"], visual: "proximity" },
            { key: "support-bounce", symbol: "GBIME", action: "Buy the bounce", subtitle: "Global IME Bank", stats: ["Rs 95.00", "4x", "2.0x"], visual: "ladder" },
        ]
        for (const k of cases) {
            const page = openDetail(k.key)
            const card = waitChild(page, "rowCard_" + k.symbol)
            compare(child(card, "actionPill").label, k.action, k.symbol)
            compare(child(card, "rowSubtitle").text, k.subtitle, k.symbol)
            compare(child(card, "inlineStats").visible, k.stats.length > 0, k.symbol)
            compare(k.stats.map((_, i) => child(child(card, "stat_" + i), "statValue").text), k.stats, k.symbol)
            const visual = child(card, "rowVisual")
            compare(visual.kind, k.visual, k.symbol)
            compare(visual.active, k.visual !== "", k.symbol)
            const painters = { ladder: "priceLadder", proximity: "trendlineProximity", factors: "factorBars", calmness: "calmnessMeter" }
            if (k.visual !== "")
                compare(visual.item.objectName, painters[k.visual], k.symbol)
            verify(!child(card, "deadlineLine").visible, "only book closures have a deadline")
        }
    }

    function test_detail_rowDrawings_takeTheRowsFigures() {
        const bounce = waitChild(openDetail("support-bounce"), "rowCard_GBIME")
        const ladder = child(bounce, "priceLadder")
        compare([ladder.stop, ladder.price, ladder.target], [90, 100, 120])
        const dip = waitChild(openDetail("trend-pullback"), "rowCard_NTC")
        const proximity = child(dip, "trendlineProximity")
        compare([proximity.distance, proximity.rising, proximity.maximum], [-2.34, true, 5])
        const steady = waitChild(openDetail("conservative"), "rowCard_SHIVM")
        const bars = child(steady, "factorBars")
        compare(bars.factors.map(f => f.label), ["Calm", "Rising", "Pays well"])
        compare(bars.factors.map(f => f.strength), [0.9, 0.5, 0])
        compare(bars.factors.map(f => String(f.color)), [String(AppColors.info), String(AppColors.gain), String(AppColors.brandGreen)])
        const calm = child(waitChild(openDetail("low-vol"), "rowCard_NABIL"), "calmnessMeter")
        compare(calm.swingPct, 12)
        const closing = waitChild(openDetail("book-closure"), "rowCard_CHCL")
        compare(child(closing, "deadlineCountdown").daysLeft, 5)
        compare(child(closing, "deadlineCountdown").tone, "gain")
    }

    function test_aPlanThatSells_readsTheSameOnTheLabAndOnItsOwnPage() {
        // The stand-in's case: five stocks to sell, three dividend picks, a weak market.
        const exit = i => ({ slot: "event", symbol: "EX" + i, ltp: 400 + i, changePct: -0.5, totalDividendPct: 12,
                             daysToBookClose: 1, phase: "exit-now", action: "Sell" })
        const pick = i => ({ slot: "event", symbol: "EV" + i, ltp: 300 + i, changePct: 0.4, weightPct: 10,
                             totalDividendPct: 15, daysToBookClose: 6 })
        StrategyAlphaFixture.plan(JSON.stringify({ cashPct: 70, exitNow: [0, 1, 2, 3, 4].map(exit),
                                                   event: [0, 1, 2].map(pick), core: [] }))
        StrategyAlphaFixture.breadth('{"state": "risk-off", "pctAbove": 40, "series": [52, 40]}')
        // Were the plan's page to read the plan as a strategy's picks, this would hold that second read.
        StrategyLabFixture.hold("alpha")
        const headline = "Time to sell some stocks"
        const sentence = "A deadline is close for 5 stocks. Check the \"Sell these now\" list below."
        for (const desktop of [false, true]) {
            const hub = openPage("StrategyLabHubPage", {}, desktop)
            const lab = waitChild(child(hub, "hubTab_alpha"), "alphaList")
            tryCompare(lab, "phase", "plan", 3000)
            compare(child(lab, "todayHeadline").text, headline)
            compare(child(lab, "todaySentence").text, sentence)

            const detail = openDetail("alpha", desktop)
            const own = waitChild(detail, "alphaList")
            tryCompare(own, "phase", "plan", 3000)
            tryVerify(() => shown(own), 2000, "the plan shows on its own page")
            compare(detail.notifier, lab.notifier, "one plan notifier behind both pages")
            compare(child(own, "todayHeadline").text, headline)
            compare(child(own, "todaySentence").text, sentence)
            const sells = child(own, "section_exitNow")
            verify(shown(sells))
            for (let i = 0; i < 5; ++i)
                verify(findChild(sells, "stockCard_EX" + i) !== null, "EX" + i + " to sell")
            verify(!shown(child(detail, "detailList")), "no picks list beside the plan")
            verify(!shown(child(detail, "emptyCard")), "and no \"Nothing to pick today\"")
            compare(child(own, "headerTitle").text, "The all-in-one plan", "the page still names the plan")
            verify(!shown(child(lab, "headerCard")), "the hub's banner names it there")
        }
        compare(StrategyLabFixture.waiting("alpha"), 0, "nothing read the plan a second time")
    }

    function test_tradeNote_anEmptyNote_takesNoRoom() {
        const note = createTemporaryObject(noteComponent, testCase, { note: "" })
        verify(!note.visible)
        compare(note.height, 0)
        note.note = "Hold it."
        verify(note.visible && note.height > 0)
    }

    function test_detail_aLongList_drawsOnlyNearItsView_andKeepsItsLayout() {
        const rows = []
        for (let i = 0; i < 30; ++i)
            rows.push({ symbol: "S" + (100 + i), companyName: "Company " + i, ltp: 100 + i, annVolPct: 10 + i % 9 })
        StrategyLabFixture.reply("low-vol", JSON.stringify({ holdings: rows }))
        const page = openDetail("low-vol")
        const last = waitChild(page, "rowCard_S129")
        const first = child(page, "rowCard_S100")
        const body = child(page, "detailBody")
        waitForRendering(page)
        tryVerify(() => !last.drawn, 2000, "far below the view")
        verify(first.drawn)
        const length = body.contentHeight
        const lastY = last.y
        verify(last.height > 0, "an undrawn card keeps its height")
        body.contentY = length - body.height
        tryVerify(() => last.drawn && !first.drawn, 2000)
        waitForRendering(page)
        compare(body.contentHeight, length, "scrolling never changes the list's length")
        compare(last.y, lastY)
        body.contentY = 0
        tryVerify(() => first.drawn)
        compare(body.contentHeight, length)
    }

    function test_detail_tradeNote_foldsWithoutOpeningTheSheet() {
        const page = openDetail("support-bounce")
        const card = waitChild(page, "rowCard_GBIME")
        const note = child(card, "tradeNoteToggle")
        verify(note.shown)
        verify(!child(note, "tradeNoteBox").visible)
        mouseClick(child(note, "tradeNoteLine"))
        tryVerify(() => child(note, "tradeNoteBox").visible)
        compare(child(note, "tradeNoteText").text,
                "This stock is bouncing up off a price floor it has held 4 times. Buy now near Rs 100.00, aim for Rs 120.00, and sell if it drops below Rs 90.00 to keep your loss small.")
        compare(child(note, "tradeNoteChevron").name, "chevron-up")
        wait(50)
        verify(findChild(Overlay.overlay, "strategyStockSheet") === null, "the note's line takes its own taps")
    }

    function test_stockSheet_chartLegendAndNumbers_byKind() {
        const cases = [
            { key: "support-bounce", symbol: "GBIME", chart: true, legend: ["Floor (Rs 95.00)", "Stop (Rs 90.00)", "Target (Rs 120.00)"],
              numbers: ["Support floor", "Times it held", "Candle signal", "Stop-loss", "Target price"] },
            { key: "trend-pullback", symbol: "NTC", chart: true, legend: ["50-day line (Rs 861.40)"],
              numbers: ["Trend line price", "Distance from line", "When to sell"] },
            { key: "trend-pullback", symbol: "API", chart: true, legend: [], numbers: ["When to sell"] },
            { key: "low-vol", symbol: "NABIL", chart: false, legend: [],
              numbers: ["Sector", "Price swing (volatility)", "Daily trading value"] },
            { key: "low-vol", symbol: "HBL", chart: false, legend: [], numbers: [] },
        ]
        for (const k of cases) {
            const page = openDetail(k.key)
            const card = waitChild(page, "rowCard_" + k.symbol)
            waitForRendering(page)
            mouseClick(card, card.width / 2, 12)
            const sheet = sheetNamed("strategyStockSheet")
            compare(child(sheet, "sheetSymbol").text, k.symbol)
            compare(child(sheet, "sheetActionPill").label, child(card, "actionPill").label)
            compare(child(sheet, "sheetPrice").text, child(card, "rowPrice").text)
            verify(child(sheet, "noteBox").visible, "the note box shows even for an empty note")
            compare(child(sheet, "chartSection").visible, k.chart, k.symbol)
            if (k.chart)
                waitChild(sheet, "stockChart")
            const legend = child(sheet, "overlayLegend")
            compare(legend.visible, k.legend.length > 0, k.symbol)
            compare(k.legend.map((_, i) => child(child(legend, "legend_" + i), "legendText").text), k.legend, k.symbol)
            for (const label of k.numbers)
                verify(findChild(sheet, "detail_" + label) !== null, k.symbol + " " + label)
            compare(child(sheet, "noDetails").visible, k.numbers.length === 0, k.symbol)
            waitForRendering(sheet)
            closeSheets()
        }
    }

    function test_explainer_restingNote_onlyForTheKindsThatRest() {
        const cases = [
            { key: "trend-pullback", title: "Buy the Dip", resting: true },
            { key: "support-bounce", title: "Bounce Play", resting: true },
            { key: "low-vol", title: "Steady Stocks", resting: false },
            { key: "conservative", title: "Safe & Steady", resting: false },
            { key: "book-closure", title: "Dividend Hunter", resting: false },
        ]
        for (const k of cases) {
            const page = openDetail(k.key)
            mouseClick(child(page, "helpButton"))
            const sheet = sheetNamed("strategyExplainer")
            compare(child(sheet, "explainerTitle").text, k.title)
            compare(child(sheet, "restingNote").visible, k.resting, k.key)
            verify(child(sheet, "guideNote").visible)
            if (k.resting)
                verify(child(sheet, "restingNote").y < child(sheet, "guideNote").y)
            closeSheets()
        }
    }

    function test_pages_renderInBothLayoutsAndThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            for (const desktop of [false, true]) {
                const hub = openPage("StrategyLabHubPage", {}, desktop)
                hub.currentIndex = 4
                waitChild(hub, "rowCard_NTC")
                waitForRendering(hub)
                const detail = openDetail("book-closure", desktop)
                waitChild(detail, "rowCard_CHCL")
                if (desktop)
                    verify(child(detail, "detailBody").width <= 900, "a readable column on the desktop")
                waitForRendering(detail)
            }
        }
    }
}
