import QtQuick
import QtQuick.Controls as T
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.BrokerFlow
import Tessaron.StockDetail

// The desktop stock page's trade tabs over the folder's canned floor sheet
// (three pages of 100, the server filtering by broker), bulk deals and
// broker analysis, in both themes.
TestCase {
    id: testCase
    name: "DeskStockTrades"
    when: windowShown
    visible: true
    width: 1700
    height: 1400

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    Component {
        id: floorTab
        DeskStockFloorSheetTab { width: testCase.width; height: testCase.height; stock: ({ symbol: "NABIL", ltp: 600 }) }
    }
    Component { id: brokersTab; DeskStockBrokersTab { height: testCase.height } }
    Component { id: tagComponent; DeskBrokerTag { } }
    Component { id: pagerComponent; DeskPager { } }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }
    function loaded(tab) {
        const view = tab.children.length > 0 ? findChild(tab, "deskTradesView").item : null
        return view
    }
    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_floorSheetInBothThemes_data() {
        return [{tag: "light", mode: lightMode}, {tag: "dark", mode: darkMode}]
    }
    function test_floorSheetInBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        const tab = createTemporaryObject(floorTab, testCase)
        const view = loaded(tab)
        tryVerify(() => !view.model.loading && view.model.rows.count === 3, 3000)
        compare(child(view, "deskFloorResults").title, "300 trades")
        compare(child(view, "deskPagerText").text, "1 of 3")
        compare(view.model.timeShown, false, "no trade of the page has a time")
        compare(view.model.stats[0].value, "321")
        compare(view.model.stats[2].value, "Rs 50.00 L")
        compare(view.model.stats.length, 4, "a day of several pages without a broker analysis of it: no leaders")
        compare(child(view, "deskFloorDayLabel").text, "Latest")
        waitForRendering(view)
        verify(kitRenders.save(tab, "DeskStockFloorSheet-" + data.tag))
    }

    function test_brokerFieldsPagingAndReset() {
        const tab = createTemporaryObject(floorTab, testCase)
        const view = loaded(tab)
        tryVerify(() => !view.model.loading && view.model.rows.count === 3, 3000)
        const reset = child(view, "deskFloorReset")
        verify(!reset.pressAction, "nothing to reset on a fresh view")
        mouseClick(child(view, "deskPagerNext"))
        tryVerify(() => !view.model.loading && view.model.currentPage === 2, 3000)
        const input = child(view, "deskFloorFieldBuyer")
        input.forceActiveFocus()
        keyClick(Qt.Key_2)
        keyClick(Qt.Key_A) // refused
        keyClick(Qt.Key_1)
        compare(view.model.buyerText, "21")
        verify(reset.pressAction)
        keyClick(Qt.Key_Return)
        tryVerify(() => !view.model.loading && view.model.buyerFilter === "21", 3000)
        compare(view.model.rows.count, 1, "the server's filter")
        compare(view.model.currentPage, 1)
        mouseClick(reset)
        tryVerify(() => !view.model.loading && view.model.buyerFilter === "" && view.model.rows.count === 3, 3000)
        compare(input.text, "")
    }

    function test_aHandedDownSellerFiltersOnceLoaded() {
        const tab = createTemporaryObject(floorTab, testCase, { sellerId: "58" })
        const view = loaded(tab)
        compare(child(view, "deskFloorFieldSeller").text, "58")
        tryVerify(() => !view.model.loading && view.model.sellerFilter === "58", 3000)
        compare(view.model.rows.count, 2)
    }

    function test_bulkDealsOfTheStock() {
        const tab = createTemporaryObject(floorTab, testCase)
        mouseClick(findChild(child(loaded(tab), "deskTradesViewSwitch"), "deskSegment-1"))
        const view = loaded(tab)
        compare(view.objectName, "deskStockBulkDeals")
        tryVerify(() => !view.model.firstLoad && view.model.rows.count === 3, 3000)
        compare(child(view, "deskBulkResults").title, "57 bulk deals")
        const vs = findChild(view, "deskBulkVsLtp")
        verify(vs !== null)
        compare(vs.text, "+2.00%", "612 against 600")
        waitForRendering(view)
        verify(kitRenders.save(tab, "DeskStockBulkDeals"))
    }

    function test_aShortTableFillsThenScrollingLoadsTheRest() {
        const tab = createTemporaryObject(floorTab, testCase, { stock: { symbol: "MANY", ltp: 100 }, tradesView: "bulk" })
        const view = loaded(tab)
        // 20 rows of 40 px leave a tall table unscrollable: the next page comes unasked.
        tryVerify(() => view.model.rows.count === 40 && !view.model.loadingMore, 3000)
        compare(child(view, "deskBulkResults").title, "45 bulk deals")
        compare(view.model.stats[1].tooltip, "First 40 of 45 deals")
        const table = child(view, "deskBulkTable")
        table.list.positionViewAtEnd()
        tryVerify(() => view.model.rows.count === 45, 3000)
        compare(view.model.stats[1].tooltip, "")
    }

    function test_brokersByWidth_data() {
        return [{tag: "one list", width: 1279, lists: 1, inspector: false},
                {tag: "side by side", width: 1400, lists: 2, inspector: false},
                {tag: "with the inspector", width: 1700, lists: 2, inspector: true}]
    }
    function test_brokersByWidth(data) {
        const tab = createTemporaryObject(brokersTab, testCase, { symbol: "NABIL", width: data.width })
        tryVerify(() => findChild(tab, "deskBrokerTable") !== null && !tab.loading, 3000)
        compare(findChild(tab, "deskBrokerList0") !== null, true)
        compare(findChild(tab, "deskBrokerList2") !== null, data.lists === 2)
        compare(findChild(tab, "deskBrokerInspector") !== null, data.inspector)
        if (data.inspector) {
            tryCompare(child(tab, "deskBrokerInspectorHeading"), "title", "<b>Bold</b> Securities")
            compare(child(tab, "deskBrokerInspectorHeading").subtitle, "No. 58  \u00B7  Top buyer #1  \u00B7  1 day")
            waitForRendering(tab)
            verify(kitRenders.save(tab, "DeskStockBrokersTab"))
        }
    }

    SignalSpy { id: columnsSpy; signalName: "columnsChanged" }

    // Every new column list re-lays the header and each row's cells: a width
    // that keeps the same columns gives none.
    function test_aBrokerListKeepsItsColumnsWhileItsWidthMoves() {
        const tab = createTemporaryObject(brokersTab, testCase, { symbol: "NABIL", width: 1279 })
        tryVerify(() => findChild(tab, "deskBrokerTable") !== null && !tab.loading, 3000)
        const table = findChild(tab, "deskBrokerTable")
        compare(table.columns.length, 6, "the average rate shows on one wide list")
        columnsSpy.target = table
        columnsSpy.clear()
        tab.width = 1260
        tab.width = 1275
        compare(columnsSpy.count, 0)
        compare(table.columns.length, 6)
        tab.width = 760
        tryVerify(() => table.columns.length === 5, 2000)
        verify(columnsSpy.count > 0, "a new list as the rate column goes")
    }

    function test_aSellersFloorSheetFromTheDialog() {
        let asked = null
        const tab = createTemporaryObject(brokersTab, testCase,
            { symbol: "NABIL", width: 1400, showTrades: (buyer, seller) => asked = [buyer, seller] })
        tryVerify(() => findChild(tab, "deskBrokerList2") !== null && !tab.loading, 3000)
        tab.selectRow(BrokerFlows.Sell, 1, findChild(tab, "deskBrokerList2").list.entryAt(1))
        tryVerify(() => findChild(T.Overlay.overlay, "deskBrokerFloorSheet") !== null, 2000)
        mouseClick(findChild(T.Overlay.overlay, "deskBrokerFloorSheet"))
        compare(asked, ["", "34"])
        tryVerify(() => findChild(T.Overlay.overlay, "deskBrokerDialogBody") === null, 2000)
    }

    function test_tagsAndPager() {
        const empty = createTemporaryObject(tagComponent, testCase, { brokerId: "", name: "Someone", clickAction: () => fail("clicked") })
        verify(!findChild(empty, "deskBrokerTagPill").visible)
        const tag = createTemporaryObject(tagComponent, testCase, { brokerId: "58", name: "  " })
        compare(findChild(tag, "deskBrokerTagPill").tooltip, "", "a blank name has no tooltip")
        const pager = createTemporaryObject(pagerComponent, testCase,
            { currentPage: 1234, totalPages: 2000, nextAction: () => {} })
        compare(child(pager, "deskPagerText").text, "1,234 of 2,000")
        verify(!child(pager, "deskPagerPrevious").pressAction, "no previous action: greyed out")
        verify(child(pager, "deskPagerNext").pressAction)
    }

    function test_emptyAndFailedLoads_data() {
        return [{tag: "no trades", symbol: "EMPTY", view: "floorSheet"},
                {tag: "failed trades", symbol: "FAIL", view: "floorSheet"},
                {tag: "no deals", symbol: "EMPTY", view: "bulk"},
                {tag: "failed deals", symbol: "FAIL", view: "bulk"}]
    }
    function test_emptyAndFailedLoads(data) {
        const tab = createTemporaryObject(floorTab, testCase, { stock: { symbol: data.symbol, ltp: 0 }, tradesView: data.view })
        const view = loaded(tab)
        const floor = data.view === "floorSheet"
        tryVerify(() => floor ? !view.model.loading : !view.model.firstLoad, 3000)
        const failed = data.symbol === "FAIL"
        compare(view.model.failed, failed)
        compare(findChild(view, floor ? "deskFloorTable" : "deskBulkTable") === null, failed,
                "a failed first load shows the error view instead of the table")
        if (floor) {
            compare(view.model.timeShown, true, "an empty page keeps its Time column")
            if (!failed) {
                compare(child(view, "deskFloorResults").title, "0 trades")
                tryVerify(() => findChild(view, "emptyTitle") !== null, 2000)
                compare(findChild(view, "emptyTitle").text, "0 trades")
            }
        } else {
            compare(view.model.stats[0].value, "0")
            for (let i = 1; i < 5; ++i)
                compare(view.model.stats[i].value, "-", view.model.stats[i].label)
            if (!failed) {
                compare(child(view, "deskBulkResults").title, "0 bulk deals")
                tryVerify(() => findChild(view, "emptyTitle") !== null, 2000)
                compare(findChild(view, "emptyTitle").text, "0 bulk deals")
            }
        }
    }

    function test_aFailedAnalysisShowsRetryInEachList() {
        const tab = createTemporaryObject(brokersTab, testCase, { symbol: "FAIL", width: 1400 })
        tryVerify(() => tab.analysis && !tab.analysis.loading && tab.analysis.error !== "", 3000)
        tryVerify(() => findChild(tab, "deskBrokerTable") === null, 2000, "no list, only the error views")
        verify(!child(tab, "deskBrokersBalance").visible, "no balance without data")
    }

    // Tab goes from the tab's controls into the trades' rows; the arrow keys
    // select trade after trade with the ring.
    function test_theFloorSheetsRowsFromTheKeyboard() {
        const tab = createTemporaryObject(floorTab, testCase)
        const view = loaded(tab)
        tryVerify(() => !view.model.loading && view.model.rows.count === 3, 3000)
        const market = child(view, "deskFloorTable")
        const stop = child(market, "tableRowKeys")
        tab.forceActiveFocus()
        for (let i = 0; i < 60 && !stop.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(stop.activeFocus, "Tab reaches the rows")
        const rows = market.table.rows
        keyClick(Qt.Key_Down)
        compare(view.selectedKey, rows.rowAt(0).key, "Down selects the first trade")
        keyClick(Qt.Key_Down)
        compare(view.selectedKey, rows.rowAt(1).key)
        compare(market.table.ringedRow, 1, "the ring follows")
        keyClick(Qt.Key_End)
        compare(view.selectedKey, rows.rowAt(2).key)
        keyClick(Qt.Key_Up)
        compare(view.selectedKey, rows.rowAt(1).key)
    }

    function test_anotherPeriodForgetsTheSelection() {
        const tab = createTemporaryObject(brokersTab, testCase, { symbol: "NABIL", width: 1700 })
        tryVerify(() => findChild(tab, "deskBrokerList2") !== null && !tab.loading, 3000)
        tab.selectRow(BrokerFlows.Sell, 1, findChild(tab, "deskBrokerList2").list.entryAt(1))
        compare(tab.resolved.flow, BrokerFlows.Sell)
        tab.pickPeriod(2)
        compare(tab.selectedFlow, -1)
        tryVerify(() => !tab.loading && tab.analysis.timeframe === 2, 3000)
        compare(tab.resolved.flow, BrokerFlows.Buy, "the inspector falls back to the first buyer")
        tab.pickPeriod(0) // the stock's notifier outlives the tab
        tryVerify(() => !tab.loading && tab.analysis.timeframe === 0, 3000)
    }
}
