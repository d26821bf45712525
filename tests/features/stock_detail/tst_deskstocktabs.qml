import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.StockDetail
import Tessaron.ScannerKit
import Tessaron.StockDetailTesting
import Tessaron.KitTesting

// The desktop stock page's own tab bodies over the canned depth, history,
// reports, dividends and news (stocktabs_qmltest.cpp, fundamentals_qmltest.cpp).
TestCase {
    id: testCase
    name: "DeskStockTabs"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    function named(root, name) {
        const found = []
        const walk = (item) => {
            if (item.objectName === name)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(root)
        return found
    }
    function shown(root, name) {
        return named(root, name).filter(item => item.visible)
    }
    function cleanup() {
        StockPageFixture.setMarketOpen(false)
    }

    Component {
        id: depthTab
        DeskStockDepthTab { width: 1440; height: 900; stock: ({ symbol: "NABIL" }) }
    }

    function test_depthIsMarketClosedOutsideTradingAndAskedForOnlyWhenOpen() {
        StockPageFixture.setMarketOpen(false)
        const tab = createTemporaryObject(depthTab, testCase)
        const book = findChild(tab, "deskBookPanel")
        tryCompare(book, "view", "closed", 2000)
        verify(findChild(tab, "bookClosed").visible)
        compare(book.depth, null, "no depth asked for while closed")
        compare(book.actions.length, 0, "no refresh while closed")

        StockPageFixture.setMarketOpen(true)
        tryCompare(book, "view", "book", 3000)
        compare(book.actions.length, 1)
        compare(findChild(tab, "bookRatio").value, "3.00")
        const rows = Array.from({ length: 8 }, (_, j) => findChild(tab, "bookRow" + j))
        verify(rows.every(r => r !== null), "every level of both sides")
        // Quantities 100..800 on each side: the largest, 800, fills its half.
        const bars = rows.map(r => findChild(r, "bidBar").width / (tab.width >= 1120 ? 1 : 1))
        fuzzyCompare(bars[7], bars[0] * 8, 0.5)
        compare(findChild(rows[0], "bidPrice").text, "1,000.00")
        compare(findChild(rows[0], "askPrice").text, "1,001.00")
        compare(findChild(tab, "splitLeftLegend").label, "Buyers 75.0%")
        compare(findChild(tab, "splitRightLegend").label, "Sellers 25.0%")
    }

    Component {
        id: growingDepthTab
        DeskStockDepthTab { width: 1440; height: 900; stock: ({ symbol: "GROWING" }) }
    }

    // The ratio beside the totals is worked from the book on show: a refresh
    // that brings new totals brings a new ratio.
    function test_depthRatioFollowsEachNewBook() {
        StockPageFixture.setMarketOpen(true)
        const tab = createTemporaryObject(growingDepthTab, testCase)
        const book = findChild(tab, "deskBookPanel")
        tryCompare(book, "view", "book", 3000)
        tryCompare(findChild(tab, "bookSellQty"), "value", "1,000", 3000)
        compare(findChild(tab, "bookRatio").value, "1.33")
        book.refresh()
        tryCompare(findChild(tab, "bookSellQty"), "value", "1,247", 3000)
        compare(findChild(tab, "bookBuyQty").value, "1,330")
        compare(findChild(tab, "bookRatio").value, "1.07")
    }

    function test_depthLayoutFollowsTheWidth_data() {
        return [
            { tag: "1119", width: 1119, wide: false, book: 760 },
            { tag: "1120", width: 1120, wide: true, book: 460 },
            { tag: "1400", width: 1400, wide: true, book: 560 },
            { tag: "2000", width: 2000, wide: true, book: 600 },
        ]
    }
    function test_depthLayoutFollowsTheWidth(data) {
        const tab = createTemporaryObject(depthTab, testCase, { width: data.width })
        compare(tab.wide, data.wide)
        compare(tab.bookWidth, data.book)
        compare(findChild(tab, "depthFloorSheet").active, data.wide, "the floor sheet stands beside a wide book")
    }

    Component {
        id: historyTab
        DeskStockHistoryTab { width: 1200; height: 700 }
    }

    function test_historyPagesWhenScrolledNearItsEnd() {
        const tab = createTemporaryObject(historyTab, testCase, { symbol: "NABIL" })
        const table = findChild(tab, "historyTable")
        tryVerify(() => table.visible && table.rows.count === 30, 3000)
        const list = table.list
        tryVerify(() => list.contentHeight > list.height, 2000)
        // 201 px before the end asks for nothing, 200 px does.
        list.contentY = list.originY + list.contentHeight - list.height - 201
        wait(50)
        compare(tab.history.items.count, 30)
        list.contentY = list.originY + list.contentHeight - list.height - 200
        tryCompare(tab.history.items, "count", 60, 3000)
        verify(!tab.history.hasMore)
        const trades = named(table, "historyTrades")
        verify(trades.length > 0)
    }

    // Days loaded already show at once: no placeholder is made on the way.
    function test_historyOverLoadedDaysShowsItsTableAtOnce() {
        const first = createTemporaryObject(historyTab, testCase, { symbol: "NABIL" })
        tryVerify(() => first.hasRows, 3000)
        const again = createTemporaryObject(historyTab, testCase, { symbol: "NABIL" })
        verify(findChild(again, "historyTable").visible)
        compare(findChild(again, "historySkeleton").item, null)
    }

    function test_historyKeepsItsRowsWhenAFurtherPageFails() {
        const tab = createTemporaryObject(historyTab, testCase, { symbol: "BROKEN" })
        const table = findChild(tab, "historyTable")
        tryVerify(() => table.visible && table.rows.count === 30, 3000)
        tab.history.loadMore()
        tryVerify(() => !tab.history.loadingMore, 3000)
        verify(table.visible, "the loaded rows stay")
        verify(!findChild(tab, "historyError").visible)
        compare(tab.history.items.count, 30)
    }

    function test_historyWithoutDaysIsEmpty() {
        const tab = createTemporaryObject(historyTab, testCase, { symbol: "NONE" })
        tryVerify(() => findChild(tab, "historyEmpty").visible, 3000)
        compare(findChild(tab, "historyEmpty").title, "No price history")
        verify(findChild(tab, "historyRefresh").enabled)
    }

    Component {
        id: fundamentalsTab
        DeskStockFundamentalsTab { width: 1280; height: 800 }
    }

    function test_fundamentalsNewestFirstWithChanges() {
        const tab = createTemporaryObject(fundamentalsTab, testCase, { symbol: "NABIL" })
        tryVerify(() => findChild(tab, "fundamentalsGrid").visible, 3000)
        const columns = [0, 1, 2].map(i => findChild(tab, "fundamentalsColumn" + i))
        verify(columns.every(c => c !== null))
        verify(shown(columns[0], "newestTint").length === 1, "the newest report is tinted")
        verify(shown(columns[1], "newestTint").length === 0)
        const changesOf = column => shown(column, "fundamentalsChange").map(t => t.text)
        // EPS 12 against 12, then 12 against -8; the oldest has nothing to compare with.
        compare(shown(columns[0], "fundamentalsChange")[0].text, "0.00%")
        compare(shown(columns[1], "fundamentalsChange")[0].text, "+250.00%")
        compare(changesOf(columns[2]), [])
        compare(findChild(tab, "fundamentalsGrid").height, 40 + 7 * 44)
    }

    function test_fundamentalsEmptyAndFailed() {
        const empty = createTemporaryObject(fundamentalsTab, testCase, { symbol: "EMPTY" })
        tryVerify(() => findChild(empty, "fundamentalsEmpty").visible, 3000)
        const failed = createTemporaryObject(fundamentalsTab, testCase, { symbol: "FAIL" })
        tryVerify(() => findChild(failed, "fundamentalsError").visible, 3000)
    }

    Component {
        id: newsTab
        DeskStockNewsTab { width: 1200; height: 800 }
    }

    function test_newsRowsChipsAndDialog() {
        const tab = createTemporaryObject(newsTab, testCase, { symbol: "NABIL" })
        const list = findChild(tab, "deskNewsList")
        tryVerify(() => list.visible && list.count === 3, 3000)
        waitForRendering(tab)
        const rows = named(list, "deskNewsRow")
        compare(rows.length, 3)
        compare(rows.map(r => r.showsType), [true, false, false], "\"OTHERS\" and no type show no chip")
        compare(findChild(rows[0], "newsHeadline").textFormat, Text.PlainText)
        compare(findChild(rows[0], "newsHeadline").text, "Bonus shares proposed")
        compare(findChild(rows[0], "newsBody").text, "First. Second & last.")
        compare(findChild(rows[0], "newsBody").textFormat, Text.PlainText)
        verify(findChild(rows[0], "newsMeta").text.startsWith("NEPSE  \u00B7  May 3"))
        verify(!findChild(rows[1], "newsBody").visible, "a body of markup only shows no line")
        compare(findChild(rows[2], "newsMeta").text, "")
        compare(rows.map(r => r.divider), [true, true, false])

        mouseClick(rows[1])
        tryVerify(() => findChild(testCase.Window.window.contentItem, "deskNewsDialogText") !== null, 2000)
        const text = findChild(testCase.Window.window.contentItem, "deskNewsDialogText")
        compare(text.text, "No details")
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(testCase.Window.window.contentItem, "deskNewsDialogText") === null, 2000)
    }

    function test_newsEmptyAndFailed() {
        const empty = createTemporaryObject(newsTab, testCase, { symbol: "EMPTY" })
        tryVerify(() => findChild(empty, "newsEmpty").visible, 3000)
        const failed = createTemporaryObject(newsTab, testCase, { symbol: "OTHER" })
        tryVerify(() => findChild(failed, "newsError").visible, 3000)
    }

    Component {
        id: dividendsTab
        DeskStockDividendsTab { width: 1200; height: 800 }
    }

    function test_dividendsLatestOverTheWholeHistory() {
        const tab = createTemporaryObject(dividendsTab, testCase, { symbol: "NABIL" })
        tryVerify(() => findChild(tab, "latestDividend").visible, 3000)
        compare(findChild(tab, "latestDividend").caption, "FY 2022/23  \u00B7  2079/80 BS", "the provider's first row")
        compare(findChild(tab, "latestTotal").value, "15.26%")
        compare(findChild(tab, "latestBookClosure").value, "-")
        compare(tab.largestTotal, 15.26)
        waitForRendering(tab)
        const bars = named(tab, "dividendTotalBar").map(b => b.shown).sort()
        compare(bars.length, 3)
        compare(bars[2], 1, "the largest total fills its bar")
        const none = createTemporaryObject(dividendsTab, testCase, { symbol: "NONE" })
        tryVerify(() => findChild(none, "dividendsEmpty").visible, 3000)
        const failed = createTemporaryObject(dividendsTab, testCase, { symbol: "FAIL" })
        tryVerify(() => findChild(failed, "dividendsError").visible, 3000)
    }

    // A new read that revises the latest year's dividend (same year, same
    // book closure: the row changes in place) shows in the latest's figures.
    function test_dividendsLatestFollowsANewRead() {
        const tab = createTemporaryObject(dividendsTab, testCase, { symbol: "REVISED" })
        tryVerify(() => findChild(tab, "latestDividend").visible && !tab.dividends.loading, 3000)
        const total = () => findChild(tab, "latestTotal").value
        const next = (Number(total().replace("%", "")) + 1).toFixed(2) + "%"
        let read = false
        tab.dividends.refresh().then(() => read = true)
        tryVerify(() => read, 3000)
        compare(tab.dividends.dividends.count, 2)
        compare(total(), next)
    }

    Component {
        id: overviewComponent
        DeskStockOverview { symbol: "NABIL" }
    }

    function test_overviewColumnsAndChartHeight_data() {
        return [
            // Widths inside the 16 px margins: 939, 940, 1568 and 1168.
            { tag: "939 wide", width: 971, height: 900, two: false, right: 330, chart: 470 },
            { tag: "940 wide", width: 972, height: 900, two: true, right: 330, chart: 470 },
            { tag: "1568 wide", width: 1600, height: 900, two: true, right: 460, chart: 470 },
            { tag: "400 high", width: 1200, height: 400, two: true, right: 350.4, chart: 300 },
            { tag: "1000 high", width: 1200, height: 1000, two: true, right: 350.4, chart: 470 },
        ]
    }
    function test_overviewColumnsAndChartHeight(data) {
        const overview = createTemporaryObject(overviewComponent, testCase, { width: data.width, height: data.height })
        compare(overview.twoColumns, data.two)
        if (data.two)
            fuzzyCompare(overview.rightWidth, data.right, 0.01)
        compare(overview.chartHeight, data.chart)
        if (data.width === 972) {
            // A left column of 594, below 720: news above dividends.
            compare(overview.leftWidth, 594)
            const news = findChild(overview, "overviewNews")
            const dividends = findChild(overview, "overviewDividends")
            compare(dividends.parent, news.parent)
            tryVerify(() => dividends.y >= news.y + news.height + 16 && dividends.x === news.x, 2000)
        }
    }

    // A new read of the news, as many items with a new one on top (rows keyed
    // by place, so changed in place): the overview's rows show it.
    function test_overviewNewsFollowsANewRead() {
        const overview = createTemporaryObject(overviewComponent, testCase, { width: 1200, height: 900, symbol: "FRESH" })
        const panel = findChild(overview, "overviewNews")
        tryVerify(() => panel.news && panel.news.news.count === 2 && !panel.waiting, 3000)
        const headline = () => {
            const rows = named(panel, "deskNewsRow")
            return rows.length > 0 ? findChild(rows[0], "newsHeadline").text : ""
        }
        tryVerify(() => headline().startsWith("Read "), 3000)
        const next = "Read " + (Number(headline().substring(5)) + 1)
        let read = false
        panel.news.refresh().then(() => read = true)
        tryVerify(() => read, 3000)
        compare(panel.news.news.count, 2)
        compare(headline(), next)
    }

    Component {
        id: quoteStrip
        DeskStockQuoteStrip { width: 420 }
    }
    Component {
        id: nameCell
        DeskStockNameCell { width: 220 }
    }

    function test_quoteStripAndNameCellFollowTheLiveList() {
        const opened = []
        const router = { pushLocation: location => { opened.push(location); return Promise.resolve() } }
        const known = createTemporaryObject(quoteStrip, testCase, { symbol: "NABIL", router: router })
        tryVerify(() => known.quote.found, 3000)
        compare(findChild(known, "quoteStripName").text, "NABIL Bank Limited")
        compare(findChild(known, "quoteStripLtp").text, "512.00")
        mouseClick(known)
        compare(opened, ["/stock-detail?symbol=NABIL"])

        const unknown = createTemporaryObject(quoteStrip, testCase, { symbol: "nope", router: router })
        wait(100)
        compare(findChild(unknown, "quoteStripSymbol").text, "nope", "the symbol as given")
        verify(!findChild(unknown, "quoteStripName").visible)
        verify(!findChild(unknown, "quoteStripLtp").parent.visible, "no quote without a live stock")
        mouseClick(unknown)
        compare(opened[1], "/stock-detail?symbol=nope", "and it still opens the page")

        const cell = createTemporaryObject(nameCell, testCase, { symbol: "NABIL" })
        tryVerify(() => findChild(cell, "nameCellName").visible, 3000)
        compare(findChild(cell, "nameCellName").text, "NABIL Bank Limited")
        const bare = createTemporaryObject(nameCell, testCase, { symbol: "NOPE" })
        compare(findChild(bare, "nameCellSymbol").text, "NOPE")
        verify(!findChild(bare, "nameCellName").visible)
    }

    function test_tabsRenderInBothThemes() {
        StockPageFixture.setMarketOpen(true)
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const suffix = mode === darkMode ? "dark" : "light"
            for (const [component, name, props] of [[depthTab, "depth", {}], [historyTab, "history", { symbol: "NABIL" }],
                                                    [fundamentalsTab, "fundamentals", { symbol: "NABIL" }],
                                                    [dividendsTab, "dividends", { symbol: "NABIL" }],
                                                    [newsTab, "news", { symbol: "NABIL" }]]) {
                const tab = createTemporaryObject(component, testCase, props)
                wait(300)
                waitForRendering(tab)
                verify(kitRenders.save(tab, "DeskStockTab-" + name + "-" + suffix))
            }
        }
    }
}
