import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Home

// The dividend leaderboard page over canned answers: NABIL then NICA by
// total, the reverse by yield; a chosen fiscal year fails.
TestCase {
    id: testCase
    name: "DividendLeaderboardPage"
    when: windowShown
    visible: true
    width: 412
    height: 800

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    AppRouterWatch { id: routerWatch }
    ThemeWatch { id: theme }

    Component {
        id: viewComponent
        RouterView {}
    }
    Component {
        id: detailComponent
        DividendDetail { width: 400 }
    }

    // A new read of a company's history that revises a year in place shows
    // in the detail's history.
    function test_detail_historyFollowsANewRead() {
        const detail = createTemporaryObject(detailComponent, testCase,
                                             { entry: { symbol: "REVISED", bonusPct: 0, cashPct: 0, totalDividendPct: 0,
                                                        dividendYield: 0, fiscalYearAd: "2024/2025", fiscalYearBs: "" } })
        tryVerify(() => detail.history !== null && !detail.history.loading && detail.shownHistory.length === 1, 3000)
        const before = detail.shownHistory[0].bonusPct
        let read = false
        detail.history.refresh().then(() => read = true)
        tryVerify(() => read, 3000)
        compare(detail.history.dividends.count, 1)
        compare(detail.shownHistory[0].bonusPct, before + 1)
    }

    function render(item, name) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            verify(frames.drawn(item))
            verify(kitRenders.save(item, name + "-" + (mode === darkMode ? "dark" : "light")), name)
        }
    }

    function test_leaderboard_sortsExpandsAndKeepsEntriesOnFailure() {
        routerWatch.value.go("/dividend-leaderboard")
        const view = createTemporaryObject(viewComponent, testCase,
                                           { router: routerWatch.value, width: testCase.width, height: testCase.height })
        // Pages take no input while they move in.
        tryVerify(() => !view.stackView.busy && findChild(view, "dividendLeaderboardPage") !== null, 3000)
        const page = findChild(view, "dividendLeaderboardPage")
        tryVerify(() => findChild(page, "card_NABIL") !== null, 3000)
        compare(findChild(page, "heroFiscalYear").text, "Fiscal Year 2024/2025")
        compare(findChild(page, "heroSymbol").text, "NABIL")
        compare(findChild(page, "heroValue").text, "30.00%")
        compare(findChild(page, "heroCaption").text, "top total")
        compare(findChild(page, "header0").text, "Total %")

        // The view opens at its header even though it came after the rows;
        // clicks land once that layout is drawn.
        const list = findChild(page, "leaderboard")
        tryVerify(() => list.contentY === list.originY && list.originY < 0, 3000, "starts at the header")
        verify(frames.drawn(page))
        mouseClick(findChild(page, "card_NABIL"))
        tryVerify(() => findChild(page, "chip_Book closure") !== null, 3000)
        tryVerify(() => findChild(page, "historyEmpty") !== null && !findChild(page, "historyLoading").visible, 3000)
        render(page, "DividendLeaderboardPage")

        mouseClick(findChild(page, "card_NICA"))
        tryVerify(() => findChild(findChild(page, "card_NABIL"), "chips") === null, 3000)
        tryVerify(() => findChild(findChild(page, "card_NICA"), "historyEmpty") !== null, 3000)
        tryVerify(() => findChild(findChild(page, "card_NICA"), "historyEmpty").visible, 3000)
        compare(findChild(findChild(page, "card_NICA"), "chip_Book closure"), null, "three chips without a date")

        mouseClick(findChild(page, "sort_yield"))
        tryCompare(findChild(page, "heroSymbol"), "text", "NICA")
        compare(findChild(page, "heroCaption").text, "top yield")
        compare(findChild(page, "header0").text, "Yield %")
        tryVerify(() => findChild(findChild(page, "card_NICA"), "chips") === null, 3000, "a sort closes the open card")

        const years = findChild(page, "pageState").fiscalYears
        compare(years.length, 4)
        mouseClick(findChild(page, "year_" + years[0]))
        tryCompare(page.board, "error", "The request timed out. Please try again.")
        verify(!page.board.loading)
        verify(findChild(page, "card_NICA") !== null, "a failed load keeps the entries")
        compare(findChild(page, "leaderboardError"), null)
    }

    Component {
        id: deskComponent
        DeskScope {
            property alias loader: loader
            active: true
            width: 1440
            height: 800
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function test_desk_rankingColumnBold_aFailedReloadKeepsTheRowsUnderCouldntUpdate() {
        const scope = createTemporaryObject(deskComponent, testCase)
        scope.loader.setSource(pages.url("DividendLeaderboardPage"), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        const desk = findChild(scope.loader.item, "deskDividendLeaderboardPage")
        verify(desk !== null)
        tryVerify(() => findChild(desk, "dividendTable") !== null, 3000)
        tryVerify(() => findChild(desk, "dividendDetail") !== null, 3000, "the first company is inspected")
        compare(desk.core.resolved, "NABIL")
        const total = findChild(desk, "totalCell")
        tryVerify(() => total !== null && total.style.font.weight === 700, 2000, "by total the total is bold")
        compare(findChild(desk, "yieldCell").style.font.weight, 600)

        desk.board.chooseFiscalYear(findChild(scope.loader.item, "pageState").fiscalYears[0])
        tryVerify(() => !desk.board.loading && desk.board.error !== "", 3000)
        verify(findChild(desk, "discoInlineError").visible, "Couldn't update above the kept rows")
        verify(!findChild(desk, "dividendError").visible)
        verify(!findChild(desk, "dividendEmpty").visible, "never 0 companies for a failure")
        verify(findChild(desk, "dividendTable").visible)
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            waitForRendering(desk)
        }
        desk.board.chooseFiscalYear(null)
        tryVerify(() => !desk.board.loading && desk.board.error === "", 3000)
    }
}
