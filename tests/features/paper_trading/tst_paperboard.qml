import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.PaperTrading
import Tessaron.PaperTesting

// The leaderboard page over the canned board (paper_qmltest.cpp): 25 traders
// in pages of 10, tied at 1,42,500 and at 64,000, the signed-in user one of
// the second tie.
TestCase {
    id: testCase
    name: "PaperBoard"
    when: windowShown
    width: 420
    height: 900

    PaperPortfolioWatch { id: portfolioWatch }
    // Keeps the page's show-name choice alive from before the page opens.
    PaperShowNameWatch { id: showNameWatch }
    Component {
        id: boardComponent
        Loader { source: pages.url("PaperLeaderboardPage") }
    }
    Component {
        id: homeComponent
        Loader { source: pages.url("PaperTradingPage") }
    }

    function child(item, name) { return findChild(item, name) }
    function openBoard() {
        const loader = createTemporaryObject(boardComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const page = loader.item
        // The board is kept between pages: each test starts from its first page.
        let read = false
        page.board.refresh().then(() => read = true)
        tryVerify(() => read, 3000)
        compare(page.count, 10)
        return page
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

    PendingSettlementsWatch { id: pendingWatch }
    function cleanup() {
        PaperFixture.setLeaderProfit("185000")
        PaperFixture.setPendingSaleUnits(3)
        PaperFixture.setSecondPendingBuy(false)
    }
    function reread(notifier) {
        let read = false
        notifier.refresh().then(() => read = true)
        tryVerify(() => read, 3000)
    }

    // A new read that changes a shown row in place (same trader, same
    // order, same count) redraws it: the podium with the list, the home
    // page's pending card with the settlements.
    function test_podium_followsARowChangedInPlace() {
        const board = openBoard()
        const winner = child(board, "podium1")
        compare(child(winner, "podiumProfit").text, "+Rs 1,85,000.00")
        PaperFixture.setLeaderProfit("190000.5")
        reread(board.board)
        compare(board.count, 10)
        compare(child(winner, "podiumProfit").text, "+Rs 1,90,000.50")
    }
    function test_pendingCard_followsARowChangedInPlace() {
        ensurePortfolio()
        const loader = createTemporaryObject(homeComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const card = () => child(loader.item, "pendingSettlementsCard")
        const saleUnits = () => {
            for (let i = 0; i < 3; ++i) {
                const row = card() ? child(card(), "pendingRow" + i) : null
                if (row && child(row, "rowSymbol").text === "NABIL")
                    return child(row, "rowUnits").text
            }
            return ""
        }
        tryVerify(() => saleUnits() === "3 units @ Rs 520.00", 3000, "the sale shown")
        PaperFixture.setPendingSaleUnits(5)
        reread(pendingWatch.value)
        compare(pendingWatch.value.rows.count, 2)
        compare(saleUnits(), "5 units @ Rs 520.00")
    }

    // A new order on a day already listed changes that day's row in place:
    // its header counts it.
    Component {
        id: pendingPageComponent
        Loader { source: pages.url("PendingSettlementsPage") }
    }
    function test_pendingPage_dayHeaderFollowsANewOrderOnItsDay() {
        ensurePortfolio()
        reread(pendingWatch.value)
        const loader = createTemporaryObject(pendingPageComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const days = pendingWatch.value.days
        tryVerify(() => days.count === 2, 3000)
        const key = days.get(0).dayKey
        const header = () => child(loader.item, "dayHeader_" + key)
        tryVerify(() => header() !== null, 3000)
        compare(child(header(), "dayCount").text, "1 settlement")
        PaperFixture.setSecondPendingBuy(true)
        reread(pendingWatch.value)
        compare(days.count, 2)
        compare(days.get(0).count, 2)
        tryVerify(() => header() !== null, 3000)
        compare(child(header(), "dayCount").text, "2 settlements")
    }

    function test_podium_showsRanks_soATieSharesItsPlace_data() {
        return [
            // Names past ten characters are cut on the podium.
            { tag: "the winner, in the middle", position: 1, name: "Aarav Shar...", rank: 1, block: 100 },
            { tag: "left", position: 2, name: "Sita Karki", rank: 2, block: 80 },
            { tag: "right, tied with the left", position: 3, name: "Bikash Tha...", rank: 2, block: 80 },
        ]
    }
    function test_podium_showsRanks_soATieSharesItsPlace(data) {
        const page = openBoard()
        const place = child(page, "podium" + data.position)
        compare(child(place, "podiumName").text, data.name)
        compare(child(place, "podiumRank").text, "#" + data.rank)
        compare(place.tone, page.placeColor(data.rank), "the colour of the place drawn")
        compare(child(place, "podiumRank").parent.height, data.block, "a tie stands at one height")
    }

    // The panel runs from gold at the top left to purple at the bottom right:
    // blue, which purple has and gold lacks, grows both across and down. Read
    // from the panel's own pixels, whatever lies over it on the page.
    function test_podium_panelRunsCornerToCorner() {
        const page = openBoard()
        const panel = child(page, "podiumPanel")
        tryVerify(() => panel.available && panel.width > 100 && panel.height > 100, 3000)
        const inset = 24
        const right = panel.width - inset
        const bottom = panel.height - inset
        const blue = (x, y) => panel.getContext("2d").getImageData(x, y, 1, 1).data[2]
        let corners = {}
        const read = () => corners = { topLeft: blue(inset, inset), topRight: blue(right, inset),
                                       bottomLeft: blue(inset, bottom), bottomRight: blue(right, bottom) }
        // Painting is asynchronous: the corners settle once it has run.
        tryVerify(() => { const c = read(); return c.topRight > c.topLeft && c.bottomLeft > c.topLeft
                                             && c.bottomRight > c.topRight && c.bottomRight > c.bottomLeft },
                  3000, "blue grows across and down")
    }

    function test_rows_showRanks_data() {
        return [
            { tag: "after the tie above", position: 4, name: "Nisha Gurung", rank: 4, own: false, trades: "6 trades", percent: "+19.6%" },
            { tag: "first of the second tie", position: 6, name: "Pooja Shrestha", rank: 6, own: false, trades: "8 trades", percent: "+12.8%" },
            { tag: "the user, tied", position: 7, name: "Anil Rai", rank: 6, own: true, trades: "9 trades", percent: "+12.8%" },
            { tag: "after the second tie", position: 8, name: "Kabita Magar", rank: 8, own: false, trades: "3 trades", percent: "+10.3%" },
            // The word stays plural, as the board always says it.
            { tag: "last of the page, one trade", position: 10, name: "Kiran Bhatta", rank: 10, own: false, trades: "1 trades", percent: "+8.0%" },
        ]
    }
    function test_rows_showRanks(data) {
        const page = openBoard()
        const list = child(page, "leaderboardList")
        tryVerify(() => child(list, "leaderRow" + data.position) !== null, 3000)
        const row = child(list, "leaderRow" + data.position)
        compare(child(row, "rowName").text, data.name)
        compare(child(row, "rowRank").text, "#" + data.rank)
        compare(child(row, "rowTrades").text, data.trades)
        compare(child(row, "rowPercent").text, data.percent, "one decimal, signed by the profit")
        compare(row.own, data.own)
    }

    // The own place on the home page's card is the figure the board's row shows.
    function test_ownRank_onTheHomeCard_isTheRowsRank() {
        ensurePortfolio()
        const board = openBoard()
        const list = child(board, "leaderboardList")
        tryVerify(() => child(list, "leaderRow7") !== null, 3000)
        compare(child(child(list, "leaderRow7"), "rowRank").text, "#6")

        const loader = createTemporaryObject(homeComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        tryVerify(() => child(loader.item, "leaderboardCard") !== null, 3000)
        const card = child(loader.item, "leaderboardCard")
        tryCompare(child(card, "subtitle"), "text", "Rank #6", 3000)
        compare(child(card, "topBadge").children[0].text, "TOP 6")
    }

    // "Leaderboard Settings" reads the stored choice when it is asked for: a
    // choice changed since the page opened shows as it is now, and a failed
    // read opens no dialog (in place of one showing the default "on").
    function test_leaderboardSettings_readTheChoiceWhenAsked_data() {
        return [
            { tag: "changed since the page opened", stored: false, fails: false, dialog: true },
            { tag: "a failed read", stored: true, fails: true, dialog: false },
        ]
    }
    function test_leaderboardSettings_readTheChoiceWhenAsked(data) {
        ensurePortfolio()
        PaperFixture.setShowName(true)
        PaperFixture.setShowNameFails(false)
        let read = false
        showNameWatch.value.refresh().then(() => read = true)
        tryVerify(() => read, 3000)
        compare(showNameWatch.value.showName, true)
        const loader = createTemporaryObject(homeComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const page = loader.item
        tryVerify(() => child(page, "leaderboardCard") !== null, 3000)

        PaperFixture.setShowName(data.stored)
        PaperFixture.setShowNameFails(data.fails)
        if (data.fails) {
            // What an earlier failed read leaves: the default "on".
            read = false
            showNameWatch.value.refresh().then(() => read = true)
            tryVerify(() => read, 3000)
            verify(showNameWatch.value.error !== "")
        }
        const reads = PaperFixture.showNameReads
        const settings = child(page, "settingsAction")
        mouseClick(settings, settings.width / 2, settings.height / 2)
        tryVerify(() => PaperFixture.showNameReads > reads, 3000, "read when asked")
        if (data.dialog) {
            tryVerify(() => child(page, "leaderboardVisibilityDialog") !== null, 3000)
            const dialog = child(page, "leaderboardVisibilityDialog")
            tryCompare(dialog, "opened", true)
            compare(child(dialog.contentItem, "showNameSwitch").checked, data.stored)
            mouseClick(child(dialog.contentItem, "closeButton"))
            tryVerify(() => child(page, "leaderboardVisibilityDialog") === null, 3000)
        } else {
            wait(200)
            compare(child(page, "leaderboardVisibilityDialog"), null, "the flow ends")
        }
        PaperFixture.setShowName(true)
        PaperFixture.setShowNameFails(false)
    }

    function test_paging_loadsTenAtATime_untilTheEnd() {
        const page = openBoard()
        const list = child(page, "leaderboardList")
        const endLine = () => child(list, "endLine")
        verify(page.board.hasMore)
        verify(!endLine() || !endLine().visible)

        // A scroll event near the end, as often as a user would send them
        // while the list settles.
        const scrollToEnd = () => {
            list.positionViewAtEnd()
            list.contentY += 1
        }
        for (const expected of [20, 25]) {
            tryVerify(() => { scrollToEnd(); return page.count >= expected }, 3000, "pages up to " + expected)
            compare(page.count, expected, "one page at a time")
        }
        verify(!page.board.hasMore)
        list.positionViewAtEnd()
        tryVerify(() => endLine() && endLine().visible, 3000)
        compare(endLine().text, "You've reached the end")
        tryVerify(() => child(list, "leaderRow25") !== null, 3000)
        const last = child(list, "leaderRow25")
        compare(child(last, "rowName").text, "Gita Acharya")
        compare(child(last, "rowRank").text, "#25")
        compare(child(last, "rowProfit").text, "-Rs 12,750.00")
        compare(child(last, "rowProfit").color, AppColors.loss)

        // At the end nothing more is asked for.
        list.contentY -= 50
        list.positionViewAtEnd()
        wait(100)
        compare(page.count, 25)
        verify(!page.board.isLoadingMore)
    }
}
