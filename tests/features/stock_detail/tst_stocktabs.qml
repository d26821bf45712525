import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.StockDetail

// The stock page's depth, price history, dividends, floor sheet and news
// tabs over the canned services of stocktabs_qmltest.cpp.
TestCase {
    id: testCase
    name: "StockTabs"
    when: windowShown
    width: 412
    height: 800

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property var nabil: ({symbol: "NABIL", securityName: "", companyName: "Nabil Bank Limited", change: 0,
        changePercent: 0, ltp: 1234.5, previousClose: 1234.5, openPrice: 1200, highPrice: 1250.25, lowPrice: 1190})

    ThemeWatch { id: theme }

    Component { id: depthTab; MarketDepthTabView { width: 412; height: 800 } }
    Component { id: historyTab; PriceHistoryTabView { width: 412; height: 800 } }
    Component { id: dividendsTab; DividendsTabView { width: 412; height: 800 } }
    Component { id: floorTab; FloorSheetTabFrame { width: 412; height: 800 } }
    Component { id: floorView; FloorsheetTabView { width: 412; height: 800 } }
    Component { id: newsTab; CompanyNewsTabView { width: 412; height: 800 } }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
    }

    function texts(item) {
        const found = []
        const walk = node => {
            if (node.text !== undefined && typeof node.text === "string" && node.visible)
                found.push(node.text)
            for (let i = 0; i < node.children.length; ++i)
                walk(node.children[i])
        }
        walk(item)
        return found
    }

    function test_depthClosedOrBeforeASummary_showsTheQuoteAndAsksNothing() {
        const tab = createTemporaryObject(depthTab, testCase.parent, {stock: testCase.nabil})
        compare(tab.marketOpen, false, "no summary yet counts as closed")
        verify(findChild(tab, "marketClosed").visible)
        compare(tab.depth, null)
        verify(!findChild(tab, "depthBook").active)
        compare(findChild(tab, "depthTitle").text, "NABIL - Nabil Bank Limited", "an empty security name gives the company's")
        const change = findChild(tab, "changeFigure")
        compare(findChild(change, "label").text, "+0.00", "an unchanged quote reads as a gain")
        compare(findChild(change, "value").text, "+0.00%")
        compare(findChild(findChild(tab, "highFigure"), "value").text, "1,250.25")
        verify(!findChild(tab, "depthRefreshButton").parent.visible)
    }

    function test_depthPulledWhileClosed_loadsTheBookOnce() {
        const tab = createTemporaryObject(depthTab, testCase.parent, {stock: testCase.nabil})
        let settled = false
        tab.refresh().then(() => settled = true)
        tryVerify(() => settled)
        compare(tab.closedLoads, 1)
        verify(findChild(tab, "marketClosed").visible, "the book stays hidden while closed")
        compare(tab.depth, null)
    }

    function test_depthWhileOpen_fiveLevelsAndTheServersTotals() {
        const tab = createTemporaryObject(depthTab, testCase.parent, {stock: testCase.nabil, marketOpen: true})
        tryVerify(() => tab.depth !== null && !tab.depth.loading)
        const book = findChild(tab, "depthBook").item
        compare(findChild(book, "buyTotal").text, "3,000 Units (75.0%)")
        compare(findChild(book, "sellTotal").text, "1,000 Units (25.0%)")
        compare(findChild(book, "totalBuyQuantity").text, "Total Buy Quantity : 3,000")
        compare(findChild(book, "buyFill").width, findChild(book, "pressureBar").width * 0.75)
        compare(tab.depth.buyLevels.count, 5)
        verify(!findChild(tab, "marketClosed").visible)
    }

    // A failed load says so with Retry; only an answer without levels is the
    // empty book with its headers.
    function test_depthFailedOrEmpty_data() {
        return [
            {tag: "failed", symbol: "FAIL", failed: true},
            {tag: "empty book", symbol: "QUIET", failed: false},
        ]
    }
    function test_depthFailedOrEmpty(data) {
        const stock = Object.assign({}, testCase.nabil, {symbol: data.symbol})
        const tab = createTemporaryObject(depthTab, testCase.parent, {stock: stock, marketOpen: true})
        tryVerify(() => tab.depth !== null && !tab.depth.loading)
        const book = findChild(tab, "depthBook").item
        compare(findChild(book, "depthError").visible, data.failed)
        compare(findChild(book, "depthContent").visible, !data.failed)
        verify(!findChild(book, "depthLoading").visible)
        if (data.failed) {
            compare(tab.depth.error, "Symbol not traded")
        } else {
            compare(findChild(book, "buyTotal").text, "0 Units (0.0%)")
            compare(findChild(book, "sellTotal").text, "0 Units (100.0%)")
        }
    }

    function test_priceHistoryRowsAndPaging() {
        const tab = createTemporaryObject(historyTab, testCase.parent, {symbol: "NABIL"})
        tryVerify(() => !tab.firstLoading)
        const table = findChild(tab, "historyTable")
        compare(table.rowsModel.count, 30)
        // Each figure in its own unit; an unchanged day reads as a gain.
        compare(table.rowsModel.rowAt(0), ["2025-01-09", "99,999", "+0.00%", "1,000.00", "10.00 Cr"])
        compare(table.rowsModel.rowAt(1).slice(1, 3), ["1.00 L", "-0.50%"])
        compare(table.rowsModel.rowAt(2)[1], "1.00 Cr")
        // CH% is coloured by the day's own change: zero and up a gain, any fall a loss.
        const changeCell = position => findChild(findChild(table, "row" + position), "changeCell")
        compare(changeCell(0).color, AppColors.success)
        compare(changeCell(1).color, AppColors.loss)
        compare(changeCell(3).text, "0.00%")
        compare(changeCell(3).color, AppColors.loss)
        compare(table.sortableColumns.length, 0, "no sorting")

        const scroller = findChild(tab, "historyScroller")
        scroller.contentY = scroller.contentHeight - scroller.height - 250
        tab.scrollEnded()
        compare(tab.history.items.count, 30, "250 pixels above the end asks for nothing")
        scroller.contentY = scroller.contentHeight - scroller.height - 150
        tab.scrollEnded()
        tryCompare(tab.history.items, "count", 60)
        verify(!tab.history.hasMore)
    }

    function test_priceHistoryFailedPage_replacesTheRows_andRetryStartsOver() {
        const tab = createTemporaryObject(historyTab, testCase.parent, {symbol: "BROKEN"})
        tryVerify(() => !tab.firstLoading)
        tab.history.loadMore()
        tryVerify(() => tab.failed)
        verify(findChild(tab, "historyError").visible)
        verify(!findChild(tab, "historyScroller").visible)
        tab.history.refresh()
        tryVerify(() => !tab.failed && !tab.firstLoading)
        compare(tab.history.items.count, 30)
    }

    function test_priceHistoryEmpty() {
        const tab = createTemporaryObject(historyTab, testCase.parent, {symbol: "NICA"})
        tryVerify(() => !tab.firstLoading)
        verify(findChild(tab, "historyEmpty").visible)
    }

    function test_dividendsCardAndTableSortedByYear() {
        const tab = createTemporaryObject(dividendsTab, testCase.parent, {symbol: "NABIL"})
        tryVerify(() => tab.latest !== null)
        compare(findChild(tab, "latestTotal").text, "15.26%")
        compare(findChild(tab, "latestYear").text, "FY 2022/23  (2079/80 BS)")
        compare(findChild(findChild(tab, "bonusPill"), "pillValue").text, "10.00%")
        compare(findChild(findChild(tab, "cashPill"), "pillValue").text, "5.26%")
        verify(!findChild(tab, "bookClosureLine").visible, "no date, no line")
        const table = findChild(tab, "dividendTable")
        compare(table.rowsModel.rowAt(0)[0], "2023/24")
        compare(table.rowsModel.rowAt(1)[0], "2022/23")
        compare(table.rowsModel.rowAt(1)[4], "—", "an absent date")
        compare(table.rowsModel.rowAt(2)[4], "", "an empty date")
    }

    // A new read that revises the latest year's dividend (same year, same
    // book closure: the row changes in place) shows on the card.
    function test_dividendsCardFollowsANewRead() {
        const tab = createTemporaryObject(dividendsTab, testCase.parent, {symbol: "REVISED"})
        tryVerify(() => tab.latest !== null && !tab.dividends.loading, 3000)
        const total = () => findChild(tab, "latestTotal").text
        const next = (Number(total().replace("%", "")) + 1).toFixed(2) + "%"
        let read = false
        tab.dividends.refresh().then(() => read = true)
        tryVerify(() => read, 3000)
        compare(tab.dividends.dividends.count, 2)
        compare(total(), next)
    }

    function test_dividendsEmptyAndFailed() {
        const none = createTemporaryObject(dividendsTab, testCase.parent, {symbol: "NONE"})
        tryVerify(() => none.empty)
        verify(findChild(none, "dividendsEmpty").visible)
        const failed = createTemporaryObject(dividendsTab, testCase.parent, {symbol: "FAIL"})
        tryVerify(() => failed.failed)
        verify(findChild(failed, "dividendsErrorText").text.length > 0)
    }

    function test_floorSheetRowsSummaryAndPager() {
        const view = createTemporaryObject(floorView, testCase.parent, {symbol: "NABIL"})
        tryVerify(() => !view.loading)
        compare(findChild(findChild(view, "qtyFigure"), "figureValue").text, "1.23 Cr")
        compare(findChild(findChild(view, "amountFigure"), "figureValue").text, "Rs 50.00 L")
        compare(findChild(view, "pageText").text, "Page 1 of 3")
        compare(findChild(view, "itemsText").text, "300 items")
        verify(!findChild(view, "prevButton").active)
        verify(findChild(view, "nextButton").active)
        const table = findChild(view, "floorsheetTable")
        compare(table.rowsModel.rowAt(0), ["1", "NABIL", "-", "58", "150", "1,234.50", "1,85,175.00"])
        compare(table.rowsModel.rowAt(2)[1], "<b>X</b>", "a server text keeps its tags")

        view.sheet.nextPage()
        tryVerify(() => !view.loading && view.currentPage === 2)
        const second = findChild(view, "floorsheetTable")
        verify(second === table, "the table is kept across pages: made anew a page takes several frames")
        compare(second.rowsModel.rowAt(0)[0], "101", "numbering runs on across pages")
        verify(findChild(view, "prevButton").active)
    }

    function test_floorSheetFilterTrimsAndSendsTheGregorianDay() {
        const view = createTemporaryObject(floorView, testCase.parent, {symbol: "NABIL"})
        tryVerify(() => !view.loading)
        findChild(view, "buyerField").text = "  58 "
        view.nepaliDate = "2081-09-15"
        compare(findChild(view, "dateLabel").text, "2081-09-15")
        compare(view.sheet.dateFilter, "", "choosing a date alone changes nothing")
        view.applyFilters()
        tryVerify(() => !view.loading)
        compare(view.sheet.buyerFilter, "58")
        compare(view.sheet.dateFilter, "2024-12-30")
        compare(view.sheet.sellerFilter, "")

        view.onSortChanged(4, TableSortOrders.TableSortOrder.descending)
        tryVerify(() => !view.loading)
        const table = findChild(view, "floorsheetTable")
        compare(table.sortColumn, 4, "the table shows the notifier's sort")
        compare(table.sortOrder, TableSortOrders.TableSortOrder.descending)

        view.refresh()
        tryVerify(() => !view.loading)
        compare(findChild(view, "buyerField").text, "")
        compare(findChild(view, "dateLabel").text, "Date")
        compare(view.sheet.buyerFilter, "")
        compare(findChild(view, "floorsheetTable").sortColumn, -1)
    }

    function test_floorSheetWithoutASymbol_isTheWholeMarkets() {
        const view = createTemporaryObject(floorView, testCase.parent, {})
        tryVerify(() => !view.loading)
        verify(view.sheet !== null)
        compare(findChild(view, "floorsheetTable").rowsModel.count, 3)
        compare(findChild(findChild(view, "tradesFigure"), "figureValue").text, "321")
    }

    function test_floorSheetHeaderTaps_sortOnTheServer() {
        const view = createTemporaryObject(floorView, testCase.parent, {symbol: "NABIL"})
        tryVerify(() => !view.loading)
        const cases = [
            {column: 4, sorted: 4, descending: true, why: "a number column sorts descending first"},
            {column: 1, sorted: 1, descending: false, why: "a text column ascending"},
            {column: 1, sorted: 1, descending: true, why: "a second tap reverses"},
            {column: 0, sorted: 1, descending: true, why: "SN sorts nothing"},
        ]
        for (const c of cases) {
            findChild(view, "floorsheetTable").rowsModel.tapHeader(c.column)
            tryVerify(() => !view.loading)
            compare(StockTabRows.floorSheetSortColumn(view.sheet), c.sorted, c.why)
            compare(StockTabRows.floorSheetSortDescending(view.sheet), c.descending, c.why)
        }
        findChild(view, "floorsheetTable").rowsModel.clearSort()
        tryVerify(() => !view.loading)
        compare(StockTabRows.floorSheetSortColumn(view.sheet), -1, "Clear Sort returns to the server's order")
    }

    function test_floorSheetErrorAndEmpty() {
        const failed = createTemporaryObject(floorView, testCase.parent, {symbol: "FAIL"})
        tryVerify(() => !failed.loading)
        verify(findChild(failed, "floorsheetError").visible)
        compare(findChild(failed, "pageText").text, "Page 1 of 1")
        compare(findChild(failed, "itemsText").text, "0 items")
        verify(!findChild(failed, "nextButton").active)
        const empty = createTemporaryObject(floorView, testCase.parent, {symbol: "EMPTY"})
        tryVerify(() => !empty.loading)
        verify(findChild(empty, "floorsheetEmpty").visible)
    }

    function test_floorSheetFrameSwitchesByItsBarOnly() {
        const frame = createTemporaryObject(floorTab, testCase.parent, {symbol: "NABIL"})
        verify(findChild(frame, "floorsheetInner").visible)
        const tabs = findChild(frame, "innerTabs")
        verify(tabs !== null, "the kit's tab strip")
        mouseClick(findChild(tabs, "tab_1"))
        verify(!findChild(frame, "floorsheetInner").visible)
        verify(findChild(frame, "bulkInner").visible)
        // The strip is one keyboard stop, named for assistive technology.
        compare(tabs.Accessible.role, Accessible.PageTabList)
        tabs.forceActiveFocus()
        keyClick(Qt.Key_Left)
        verify(findChild(frame, "floorsheetInner").visible)
        compare(tabs.Accessible.name, "Floorsheet")
    }

    function test_newsCardsArePlainText() {
        const tab = createTemporaryObject(newsTab, testCase.parent, {symbol: "NABIL"})
        tryVerify(() => !tab.waiting)
        const list = findChild(tab, "newsList")
        tryVerify(() => list.count === 3)
        const first = list.itemAtIndex(0)
        compare(findChild(first, "newsHeadline").text, "Bonus shares proposed")
        compare(findChild(first, "newsHeadline").textFormat, Text.PlainText)
        verify(findChild(first, "newsHeadline").contentWidth > 0)
        compare(findChild(first, "newsBody").text, "First. Second & last.")
        compare(findChild(first, "newsBody").textFormat, Text.PlainText)
        compare(findChild(first, "newsDate").text, "2024-05-03")
        verify(findChild(first, "typeBadge").visible)
        const second = list.itemAtIndex(1)
        verify(!findChild(second, "typeBadge").visible, "OTHERS shows no badge")
        verify(!findChild(second, "newsBody").visible, "all markup, no body line")
        compare(findChild(second, "newsDate").text, "2024-05-01")
        const third = list.itemAtIndex(2)
        compare(findChild(third, "newsHeadline").text, "", "an item without a headline is kept")
        verify(!findChild(third, "newsTopRow").visible, "no source, date or type: no top row")
    }

    function test_newsEmptyAndFailed() {
        const empty = createTemporaryObject(newsTab, testCase.parent, {symbol: "EMPTY"})
        tryVerify(() => !empty.waiting)
        verify(findChild(empty, "newsEmpty").visible)
        const failed = createTemporaryObject(newsTab, testCase.parent, {symbol: "FAILS"})
        tryVerify(() => failed.failed)
        compare(findChild(failed, "newsErrorText").text, "Exception: Unknown symbol")
        const retry = findChild(failed, "newsRetry")
        compare(retry.type, ButtonType.Text, "the kit's text button")
        mouseClick(retry)
        tryVerify(() => !failed.retrying)
        verify(failed.failed, "a retry that fails again shows the error again")
    }

    function test_tabsRenderInBothThemes() {
        const tabs = [[depthTab, {stock: testCase.nabil, marketOpen: true}, "MarketDepthTab"],
            [dividendsTab, {symbol: "NABIL"}, "DividendsTab"], [floorTab, {symbol: "NABIL"}, "FloorSheetTab"],
            [newsTab, {symbol: "NABIL"}, "CompanyNewsTab"], [historyTab, {symbol: "NABIL"}, "PriceHistoryTab"]]
        for (const mode of [testCase.lightMode, testCase.darkMode]) {
            const dark = mode === testCase.darkMode
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", dark)
            const wide = createTemporaryObject(floorView, testCase.parent, {symbol: "NABIL", width: 1100, height: 700})
            tryVerify(() => !wide.loading)
            verify(kitRenders.save(wide, "FloorsheetView-desktop" + (dark ? "-dark" : "-light")))
            wide.destroy()
            for (const [component, properties, name] of tabs) {
                const tab = createTemporaryObject(component, testCase.parent, properties)
                wait(50)
                compare(tab.color, AppColors.background)
                verify(kitRenders.save(tab, name + (dark ? "-dark" : "-light")))
                tab.destroy()
            }
        }
    }
}
