import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.StockDetail
import Tessaron.StockDetailTesting
import Tessaron.KitTesting

// The stock page as its route opens it, over canned records and a canned
// live list (stockdetail_qmltest.cpp): the phone page with its information
// tab and the desktop page with its header, tabs and keys, in both themes.
TestCase {
    id: testCase
    name: "StockDetailPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }

    Component {
        id: scopeComponent
        DeskScope {
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function openPage(symbol, desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1440 : 412 })
        scope.loader.setSource(pages.url("StockDetailPage"), { router: routerWatch.value, symbol: symbol })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function visibleChild(root, name) {
        const found = []
        const walk = (item) => {
            if (item.objectName === name && item.visible)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(root)
        verify(found.length > 0, name)
        return found[0]
    }

    function tileValue(root, label) {
        const tile = tileOf(root, label)
        return tile ? tile.value : "<no tile " + label + ">"
    }

    function tileOf(root, label) {
        const found = []
        const walk = (item) => {
            if (item.label === label && item.value !== undefined && item.backgroundColor !== undefined)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(root)
        return found.length > 0 ? found[0] : null
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
        StockPageFixture.setMarketOpen(false)
    }

    function test_openMarket_bothLayoutsFollowTheStream_inBothThemes() {
        StockPageFixture.setMarketOpen(true)
        for (const desktop of [false, true]) {
            for (const mode of [darkMode, lightMode]) {
                theme.value.setThemeMode(mode)
                const page = openPage("NABIL", desktop)
                tryCompare(page.pageState, "view", "content", 3000)
                tryVerify(() => page.pageState.stock.ltp === 512, 3000)
                if (desktop)
                    tryCompare(child(page, "deskHeaderFreshness"), "live", true, 3000)
                waitForRendering(page)
                verify(kitRenders.save(page, "StockDetail-open-" + (desktop ? "desk-" : "phone-")
                                       + (mode === darkMode ? "dark" : "light")))
            }
        }
    }

    function test_phone_informationFollowsTheLiveQuote_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage("NABIL", false)
            tryCompare(page.pageState, "view", "content", 3000)
            const info = child(page, "stockInformationTab")
            tryCompare(child(info, "ownershipRows"), "visible", true, 3000)
            // The live list's price and change over the fetched record.
            tryVerify(() => tileValue(info, "LTP/Close Price") === "Rs 512.00", 3000)
            compare(tileValue(info, "Change"), "-Rs 3.00")
            compare(tileValue(info, "Total Trades"), "1,234")
            compare(tileValue(info, "Shares Outstanding"), "27.00 Cr")
            compare(tileValue(info, "Listed Shares"), "27.05 Cr units")
            compare(visibleChild(info, "ownershipLockedValue").text, "8.12 Cr units (30.00%)")
            compare(child(info, "ownershipPublicLegend").text, "Public 70.00%")
            compare(child(info, "infoTitle").text, "NABIL Bank Limited")
            verify(child(page, "stockTabStrip").visible)
            waitForRendering(page)
            verify(kitRenders.save(page, "StockDetail-phone-" + (mode === darkMode ? "dark" : "light")))
        }
    }

    function test_phone_aQuoteStandsInForAnEmptyFetch_andNeitherStillBuildsTheTabs() {
        const live = openPage("LIVEONLY", false)
        tryCompare(live.pageState, "view", "content", 3000)
        compare(live.pageState.stock.ltp, 210)
        verify(!child(live, "stockPageLoading").visible)

        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            // The server has no such stock: the pager is built, its tabs that
            // take the stock wait, and no "Retry" is offered.
            const page = openPage("NOPE", false)
            tryCompare(page.pageState, "recordView", "content", 3000)
            tryVerify(() => child(page, "stockPager").visible, 3000)
            verify(!child(page, "stockPageFailure").visible)
            verify(!child(page, "stockPageRetry").visible)
            verify(!child(page, "stockPageLoading").visible)
            verify(child(page, "stockTabStrip").visible, "the strip stays")
            tryVerify(() => findChild(page, "infoLoading") !== null && findChild(page, "infoLoading").visible, 3000)
            waitForRendering(page)
            verify(kitRenders.save(page, "StockDetail-phone-unknown-" + (mode === darkMode ? "dark" : "light")))
        }
    }

    function test_aFailedFetchWithoutAQuoteOffersRetry_inBothLayouts() {
        const phone = openPage("BROKEN", false)
        tryCompare(phone.pageState, "view", "error", 3000)
        compare(child(phone, "stockPageFailureText").text, "Error: " + phone.pageState.error)
        verify(phone.pageState.error.length > 0)
        verify(child(phone, "stockPageRetry").visible)
        verify(!child(phone, "stockPager").visible, "no tab spins under the failure")

        const desk = openPage("BROKEN", true)
        tryCompare(desk.pageState, "view", "error", 3000)
        const error = child(desk, "deskStockError")
        verify(error.visible)
        compare(error.title, "Couldn't load")
        compare(error.actionLabel, "Retry")
        verify(!child(desk, "deskStockLoaded").visible)
    }

    function test_phone_theTabStandsOnTheQuoteWhenTheDocumentFailsOrIsMissing_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const failed = openPage("BADDOC", false)
            tryCompare(failed.pageState, "view", "content", 3000)
            const info = child(failed, "stockInformationTab")
            tryCompare(child(info, "ownershipError"), "visible", true, 3000)
            compare(tileValue(info, "Total Trades"), "-")
            verify(!child(info, "infoCompany").visible)
            verify(child(info, "infoFinancial").visible, "the quote's own figures stay")
            waitForRendering(failed)
            verify(kitRenders.save(failed, "StockDetail-phone-nodocument-" + (mode === darkMode ? "dark" : "light")))

            const missing = openPage("LIVEONLY", false)
            tryCompare(missing.pageState, "view", "content", 3000)
            tryCompare(child(missing, "ownershipEmpty"), "visible", true, 3000)
            verify(!child(missing, "ownershipRows").visible)
        }
    }

    Component {
        id: deskLoadingComponent
        DeskStockLoading { width: 1440; height: 900 }
    }

    function test_desktop_loadingPage_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const loading = createTemporaryObject(deskLoadingComponent, testCase)
            const skeleton = child(loading, "deskPanelSkeleton")
            compare(skeleton.lines, 7)
            compare(skeleton.height, 7 * 28)
            compare(child(loading, "deskLoadingChart").height, 320)
            waitForRendering(loading)
            verify(kitRenders.save(loading, "StockDetail-desk-loading-" + (mode === darkMode ? "dark" : "light")))
        }
    }

    function test_phone_stripAndPagerMoveTogether() {
        const page = openPage("NABIL", false)
        tryCompare(page.pageState, "view", "content", 3000)
        const strip = child(page, "stockTabStrip")
        const pager = child(page, "stockPager")
        compare(pager.currentIndex, 0)
        strip.tabChanged(9)
        compare(pager.currentIndex, 9)
        tryCompare(strip, "currentIndex", 9)
        pager.setCurrentIndex(3)
        compare(strip.currentIndex, 3)
        tryVerify(() => findChild(page, "stockTab3") !== null, 2000)
    }

    function test_serverTextsArePlainText() {
        const page = openPage("TAGS", false)
        tryCompare(page.pageState, "view", "content", 3000)
        const info = child(page, "stockInformationTab")
        const title = child(info, "infoTitle")
        compare(title.text, "<b>Bold</b> Hydro")
        compare(title.textFormat, Text.PlainText)
        const chip = child(info, "infoChipLabel")
        compare(chip.text, "<i>Hydro</i>")
        compare(chip.textFormat, Text.PlainText)
        tryCompare(child(info, "infoCompany"), "visible", true, 3000)
        const listed = tileOf(info, "Listing Date")
        verify(listed !== null)
        compare(listed.value, "<b>2010</b>")
        compare(child(listed, "value").textFormat, Text.PlainText)

        const desk = openPage("TAGS", true)
        tryCompare(desk.pageState, "view", "content", 3000)
        const name = child(desk, "deskHeaderName")
        compare(name.text, "<b>Bold</b> Hydro")
        compare(name.textFormat, Text.PlainText)
    }

    function test_desktop_headerTabsAndKeys_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage("NABIL", true)
            tryCompare(page.pageState, "view", "content", 3000)
            const desk = child(page, "desktopStockPage")
            compare(child(desk, "deskHeaderSymbol").text, "NABIL")
            tryCompare(child(desk, "deskHeaderPrice"), "text", DeskFormat.price(512), 3000)
            verify(child(desk, "deskHeaderRange").visible)
            compare(desk.currentTab, 0)
            verify(findChild(desk, "deskStockOverview") !== null, "the overview is the first tab's desk body")
            waitForRendering(page)
            verify(kitRenders.save(page, "StockDetail-desk-" + (mode === darkMode ? "dark" : "light")))
        }
        const page = openPage("NABIL", true)
        tryCompare(page.pageState, "view", "content", 3000)
        const desk = child(page, "desktopStockPage")
        waitForRendering(page)
        mouseClick(child(desk, "deskStockTab7"))
        compare(desk.currentTab, 7)
        verify(child(desk, "compareStocksTabView"), "the compare tab shows its view")
        keyClick(Qt.Key_Right, Qt.ControlModifier)
        compare(desk.currentTab, 8)
        keyClick(Qt.Key_Right, Qt.ControlModifier)
        keyClick(Qt.Key_Right, Qt.ControlModifier)
        compare(desk.currentTab, 9, "the last tab does not wrap")
        keyClick(Qt.Key_Left, Qt.ControlModifier | Qt.ShiftModifier)
        compare(desk.currentTab, 9)
        keyClick(Qt.Key_Left)
        compare(desk.currentTab, 9)
    }

    // The header's freshness pill reads the market's label as the dashboard
    // does: the clock time while live, else the stock's own trading day.
    function test_desktop_headerFreshnessReadsTheMarketLabel_data() {
        return [
            { tag: "live with a time", open: true, asOf: "Dec 17, 2026, 3:00 PM", text: "3:00 PM" },
            { tag: "live without a time", open: true, asOf: "2026-12-17", text: "" },
            { tag: "closed", open: false, asOf: "Dec 17, 2026, 3:00 PM", text: DeskFormat.dataDate("2026-12-17") }
        ]
    }
    function test_desktop_headerFreshnessReadsTheMarketLabel(data) {
        const page = openPage("NABIL", true)
        tryCompare(page.pageState, "view", "content", 3000)
        StockPageFixture.setMarket(data.open, data.asOf)
        const desk = child(page, "desktopStockPage")
        tryVerify(() => findChild(desk, "deskHeaderFreshness") !== null, 3000)
        const pill = child(desk, "deskHeaderFreshness")
        tryCompare(pill, "live", data.open, 3000)
        tryCompare(pill, "asOf", data.text, 3000)
    }

    // The record says 500.00, the live list 512.00: the technicals tab
    // measures its levels from the header's price.
    function test_desktop_technicalsTakeTheHeadersPrice() {
        const page = openPage("NABIL", true)
        tryCompare(page.pageState, "view", "content", 3000)
        const desk = child(page, "desktopStockPage")
        tryCompare(child(desk, "deskHeaderPrice"), "text", DeskFormat.price(512), 3000)
        desk.select(1)
        tryVerify(() => findChild(desk, "deskTechnicalsTab") !== null, 3000)
        compare(child(desk, "deskTechnicalsTab").livePrice, 512)
    }

    // The phone's technicals tab measures from the same live quote as the
    // information tab (512.00, -0.58 %), not the record's 500.00.
    function test_phone_technicalsTakeTheLiveQuote() {
        const page = openPage("NABIL", false)
        tryCompare(page.pageState, "view", "content", 3000)
        child(page, "stockPager").setCurrentIndex(1)
        tryVerify(() => findChild(page, "technicalsTab") !== null, 3000)
        const tab = child(page, "technicalsTab")
        compare(tab.livePrice, 512)
        compare(tab.liveChangePct, -0.58)
        compare(tab.tabState.livePrice, 512)
    }

    function test_desktop_brokerTradesFilterTheFloorSheetUntilAnotherTab() {
        const page = openPage("NABIL", true)
        tryCompare(page.pageState, "view", "content", 3000)
        const desk = child(page, "desktopStockPage")
        desk.select(4)
        desk.showBrokerTrades("58", undefined)
        compare(desk.currentTab, 3)
        compare(desk.buyerFilter, "58")
        compare(desk.sellerFilter, "")
        compare(child(desk, "deskStockFloorSheetTab").buyerId, "58")
        desk.showBrokerTrades(undefined, "21")
        compare([desk.buyerFilter, desk.sellerFilter], ["", "21"])
        compare(child(desk, "deskStockFloorSheetTab").sellerId, "21")
        waitForRendering(page)
        mouseClick(child(desk, "deskStockTab3"))
        compare(desk.sellerFilter, "21", "the current tab keeps its filter")
        desk.select(5)
        desk.select(3)
        compare([desk.buyerFilter, desk.sellerFilter], ["", ""])
    }

    function test_desktop_aBrokersTradesNarrowTheFloorSheet_data() {
        return [
            { tag: "buyer", buyer: "21", seller: undefined, column: "buyerId", rows: 1 },
            { tag: "seller", buyer: undefined, seller: "58", column: "sellerId", rows: 2 },
        ]
    }

    function test_desktop_aBrokersTradesNarrowTheFloorSheet(data) {
        const page = openPage("NABIL", true)
        tryCompare(page.pageState, "view", "content", 3000)
        const desk = child(page, "desktopStockPage")
        desk.select(4)
        desk.showBrokerTrades(data.buyer, data.seller)
        const broker = data.buyer !== undefined ? data.buyer : data.seller
        const view = child(desk, "deskStockFloorSheet")
        tryVerify(() => !view.model.loading
                  && view.model[data.buyer !== undefined ? "buyerFilter" : "sellerFilter"] === broker, 3000)
        compare(view.model.buyerFilter, data.buyer !== undefined ? data.buyer : "")
        compare(view.model.sellerFilter, data.seller !== undefined ? data.seller : "")
        compare(child(view, data.buyer !== undefined ? "deskFloorFieldBuyer" : "deskFloorFieldSeller").text, broker,
                "the filter field shows the broker")
        const rows = view.model.rows
        compare(rows.count, data.rows)
        for (let i = 0; i < rows.count; ++i)
            compare(rows.get(i)[data.column], broker, "row " + i)

        desk.select(5)
        // The old view goes, then, a turn later, the sheet nobody watches.
        tryVerify(() => findChild(desk, "deskStockFloorSheet") === null, 2000)
        wait(0)
        desk.select(3)
        const whole = child(desk, "deskStockFloorSheet")
        tryVerify(() => !whole.model.loading && whole.model.rows.count === 3, 3000,
                  "another tab and back: the whole sheet")
        compare(whole.model.buyerFilter + whole.model.sellerFilter, "")
    }

    SignalSpy { id: mediumSpy; signalName: "mediumImpact" }
    SignalSpy { id: lightSpy; signalName: "lightImpact" }

    function test_phone_pullingTheInformationTabReloadsTheDocumentAndTheChart() {
        const page = openPage("NABIL", false)
        tryCompare(page.pageState, "view", "content", 3000)
        const info = child(page, "stockInformationTab")
        const chart = child(info, "infoChartSlot")
        tryVerify(() => chart.chart !== null && chart.chart.hasData && !chart.chart.loading, 3000)
        tryCompare(child(info, "infoCompany"), "visible", true, 3000)
        const documents = StockPageFixture.documentFetches("NABIL")
        const charts = StockPageFixture.chartFetches("NABIL")
        mediumSpy.clear(); mediumSpy.target = info
        lightSpy.clear(); lightSpy.target = info
        const refresh = child(info, "infoRefresh")
        refresh.show()
        compare(mediumSpy.count, 1, "a medium tick as the pull starts")
        tryVerify(() => !refresh.refreshing, 3000)
        compare(StockPageFixture.documentFetches("NABIL"), documents + 1)
        compare(StockPageFixture.chartFetches("NABIL"), charts + 1)
        compare(lightSpy.count, 1, "a light tick once the chart is in")
    }

    function test_phone_aPullsTicksReachThePage_data() {
        return [
            { tag: "information", tab: 0, refresh: "infoRefresh" },
            { tag: "market depth", tab: 2, refresh: "depthRefresh" },
            { tag: "dividends", tab: 8, refresh: "dividendsRefresh" },
        ]
    }

    function test_phone_aPullsTicksReachThePage(data) {
        const page = openPage("NABIL", false)
        tryCompare(page.pageState, "view", "content", 3000)
        child(page, "stockPager").setCurrentIndex(data.tab)
        tryVerify(() => findChild(page, "stockTab" + data.tab) !== null
                  && findChild(findChild(page, "stockTab" + data.tab), data.refresh) !== null, 3000)
        const refresh = child(child(page, "stockTab" + data.tab), data.refresh)
        mediumSpy.clear(); mediumSpy.target = page
        lightSpy.clear(); lightSpy.target = page
        refresh.show()
        compare(mediumSpy.count, 1, "medium as the pull starts")
        tryVerify(() => !refresh.refreshing, 3000)
        compare(lightSpy.count, 1, "light once it has ended")
    }

    function test_phone_theFestiveBandsRoomIsKeptByTheBottomBars_data() {
        return [
            { tag: "floor sheet", tab: 3, bar: "innerTabBar" },
            { tag: "broker activity", tab: 4, bar: "brokerBottomBar" },
        ]
    }

    function test_phone_theFestiveBandsRoomIsKeptByTheBottomBars(data) {
        const page = openPage("NABIL", false)
        tryCompare(page.pageState, "view", "content", 3000)
        child(page, "stockPager").setCurrentIndex(data.tab)
        tryVerify(() => findChild(page, "stockTab" + data.tab) !== null
                  && findChild(findChild(page, "stockTab" + data.tab), data.bar) !== null, 3000)
        const bar = child(child(page, "stockTab" + data.tab), data.bar)
        const plain = bar.height
        FestiveSeasonFixture.enabled = true
        tryCompare(bar, "height", plain + 100, 3000)
        FestiveSeasonFixture.enabled = false
        tryCompare(bar, "height", plain, 3000)
    }

    function test_desktop_theOverviewChartKeepsItsPeriodAcrossTabs() {
        const page = openPage("NABIL", true)
        tryCompare(page.pageState, "view", "content", 3000)
        const desk = child(page, "desktopStockPage")
        const periods = child(child(desk, "deskStockTabBody0"), "deskChartTimeframes")
        periods.changeAction("1M")
        compare(desk.chartTimeframe, "1M")
        desk.select(5)
        desk.select(0)
        const panel = child(child(desk, "deskStockTabBody0"), "overviewChart")
        compare(panel.timeframe, "1M", "the overview opens again at the period picked")
        tryVerify(() => panel.model.chart !== null && panel.model.chart.timeframe === "1M", 2000)

        const phone = openPage("NABIL", false)
        tryCompare(phone.pageState, "view", "content", 3000)
        compare(child(phone, "infoChartSlot").model.timeframe, "1D", "a phone page starts at 1D")
    }

    // Each tab's view and an item it shows only with the fakes' data; the
    // desktop's own bodies where a tab has one.
    readonly property var deskTabShows: [
        ["deskStockOverview", "overviewTodayGrid"], ["deskTechnicalsTab", "techDashboard"], ["deskStockDepthTab", "deskBookPanel"],
        ["deskStockFloorSheetTab", "deskFloorTable"], ["deskStockBrokersTab", "deskBrokerTable"],
        ["deskStockHistoryTab", "historyTable"], ["deskStockFundamentalsTab", "fundamentalsGrid"],
        ["compareStocksTabView", "compareScroll"], ["deskStockDividendsTab", "dividendHistoryTable"],
        ["deskStockNewsTab", "deskNewsList"],
    ]
    readonly property var tabShows: [
        ["stockInformationTab", "infoToday"], ["technicalsTab", "edgeBody"], ["marketDepthTab", "marketClosed"],
        ["floorSheetTab", "floorsheetTable"], ["brokerAnalysisTabView", "topBrokersLists"],
        ["priceHistoryTab", "historyTable"], ["fundamentalsTabView", "fundamentalsMetrics"],
        ["compareStocksTabView", "compareScroll"], ["dividendsTab", "pillValue"], ["companyNewsTab", "newsList"],
    ]

    function shownIn(root, name) {
        const walk = (item) => {
            if (item.objectName === name && item.visible && item.width > 0 && item.height > 0)
                return true
            for (let i = 0; i < item.children.length; ++i) {
                if (walk(item.children[i]))
                    return true
            }
            return false
        }
        return root !== null && walk(root)
    }

    function test_everyTabShowsItsView_inBothLayouts_data() {
        return [ { tag: "phone", desktop: false }, { tag: "desktop", desktop: true } ]
    }

    function test_everyTabShowsItsView_inBothLayouts(data) {
        const page = openPage("NABIL", data.desktop)
        tryCompare(page.pageState, "view", "content", 3000)
        const desk = data.desktop ? child(page, "desktopStockPage") : null
        waitForRendering(page)
        for (let index = 0; index < tabShows.length; ++index) {
            if (desk)
                mouseClick(child(desk, "deskStockTab" + index))
            else
                child(page, "stockPager").setCurrentIndex(index)
            const [view, shows] = (desk ? deskTabShows : tabShows)[index]
            const bodyName = desk ? "deskStockTabBody" + index : "stockTab" + index
            tryVerify(() => shownIn(findChild(page, bodyName), view), 3000, view)
            tryVerify(() => shownIn(findChild(findChild(page, bodyName), view), shows), 3000,
                      view + " shows " + shows)
            if (!desk) {
                const lane = child(page, "stockPager").contentItem
                tryVerify(() => Math.abs(lane.contentX - index * lane.width) < 1, 3000, "the pager has arrived")
            }
            waitForRendering(page)
            verify(kitRenders.save(page, "StockDetail-" + data.tag + "-tab" + index))
        }
    }


    // The header's alert action opens the alerts feature's sheet over the
    // page, on the stock, with a level 5 % above the live price.
    function test_desktop_priceAlertOpensTheTargetAlertSheetOnTheStock() {
        const page = openPage("NABIL", true)
        tryCompare(page.pageState, "view", "content", 3000)
        const desk = child(page, "desktopStockPage")
        const before = routerWatch.value.currentLocation
        tryCompare(child(desk, "deskHeaderPrice"), "text", DeskFormat.price(512), 3000)
        waitForRendering(page)
        mouseClick(child(desk, "deskHeaderAlert"))
        const windowContent = testCase.Window.window.contentItem
        tryVerify(() => findChild(windowContent, "addTargetAlertSheet") !== null, 3000, "the sheet opens")
        const sheet = findChild(windowContent, "addTargetAlertSheet")
        compare(routerWatch.value.currentLocation, before, "the sheet opens over the page")
        tryCompare(findChild(sheet, "stockSelectorText"), "text", "NABIL", 2000)
        const level = findChild(sheet, "levelField")
        verify(level !== null)
        compare(level.text, "537.60")
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(windowContent, "addTargetAlertSheet") === null, 3000, "the sheet closes")
    }

    function test_desktop_chartActionOpensTheAdvanceChart() {
        const page = openPage("NABIL", true)
        tryCompare(page.pageState, "view", "content", 3000)
        const desk = child(page, "desktopStockPage")
        const router = routerWatch.value
        waitForRendering(page)
        mouseClick(child(desk, "deskHeaderChart"))
        tryCompare(router, "currentLocation", "/advance-chart?symbol=NABIL", 2000)
        router.pop()
    }

    // The watchlist action is the watchlist feature's; add to portfolio is the
    // page's own (the portfolio style decides what it opens).
    function test_desktop_watchlistAndPortfolioActionsAreOwned() {
        const page = openPage("NABIL", true)
        tryCompare(page.pageState, "view", "content", 3000)
        const desk = child(page, "desktopStockPage")
        verify(child(desk, "deskHeaderWatchlist").visible, "the watchlist feature owns the action")
        compare(typeof desk.watchlistAction, "function")
        compare(typeof desk.portfolioAction, "function")
        verify(child(desk, "deskHeaderPortfolio").visible, "the wide header has the labelled button")
        compare(desk.portfolioAdder, null, "nothing watches the portfolios before the first press")

        const calls = []
        desk.watchlistAction = (name, symbol) => calls.push("watchlist " + name + " " + symbol)
        desk.portfolioAction = (symbol) => calls.push("portfolio " + symbol)
        const watchlist = child(desk, "deskHeaderWatchlist")
        const portfolio = child(desk, "deskHeaderPortfolio")
        verify(watchlist.visible)
        verify(portfolio.visible, "the wide header has the labelled button")
        compare(watchlist.label, "Watchlist")
        desk.watchlistSaved = true
        compare(watchlist.label, "In watchlist")
        waitForRendering(page)
        mouseClick(watchlist)
        mouseClick(portfolio)
        compare(calls, ["watchlist NABIL Bank Limited NABIL", "portfolio NABIL"])
    }

    Component {
        id: headerComponent
        DeskStockHeader { }
    }

    function test_desktop_headerLayoutFollowsItsWidth() {
        const page = openPage("NABIL", true)
        tryCompare(page.pageState, "view", "content", 3000)
        const cases = [
            { width: 1100, wide: true, chart: "Advanced chart" },
            { width: 1099, wide: false, chart: "Advanced chart" },
            { width: 900, wide: false, chart: "Advanced chart" },
            { width: 899, wide: false, chart: "Chart" }
        ]
        for (const c of cases) {
            const header = createTemporaryObject(headerComponent, testCase, { pageState: page.pageState, width: c.width })
            compare(header.wide, c.wide, c.width)
            compare(child(header, "deskHeaderChart").label, c.chart, c.width)
            compare(child(header, "deskHeaderAlert").visible, c.wide, c.width)
        }
    }

    Component {
        id: navigatorComponent
        DeskScope {
            property alias stack: stack
            width: 1440
            height: testCase.height
            availableWidth: width
            active: true
            StackView { id: stack; anchors.fill: parent }
        }
    }

    function test_desktop_onlyTheTopPageOfANavigatorTakesTheKeys() {
        const navigator = createTemporaryObject(navigatorComponent, testCase)
        const lower = navigator.stack.push(pages.url("StockDetailPage"), { symbol: "NABIL" }, StackView.Immediate)
        const upper = navigator.stack.push(pages.url("StockDetailPage"), { symbol: "LIVEONLY" }, StackView.Immediate)
        tryCompare(upper.pageState, "view", "content", 3000)
        tryCompare(lower.pageState, "view", "content", 3000)
        const lowerDesk = child(lower, "desktopStockPage")
        const upperDesk = child(upper, "desktopStockPage")
        verify(!lowerDesk.keys.enabled)
        verify(upperDesk.keys.enabled)
        keyClick(Qt.Key_Right, Qt.ControlModifier)
        compare(upperDesk.currentTab, 1)
        compare(lowerDesk.currentTab, 0)
        navigator.stack.pop(StackView.Immediate)
        tryVerify(() => lowerDesk.keys.enabled, 2000)
        keyClick(Qt.Key_Right, Qt.ControlModifier)
        compare(lowerDesk.currentTab, 1)
    }

    function test_desktop_unknownSymbolIsNotFound_andALowerCaseSymbolFindsItsQuote() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage("nope", true)
            tryCompare(page.pageState, "view", "notFound", 3000)
            const empty = child(page, "deskStockNotFound")
            verify(empty.visible)
            compare(empty.title, "NOPE not found")
            compare(empty.actionLabel, "Go back")
            verify(!child(page, "deskStockLoaded").visible)
            waitForRendering(page)
            verify(kitRenders.save(page, "StockDetail-desk-unknown-" + (mode === darkMode ? "dark" : "light")))
        }
        const lower = openPage("liveonly", true)
        tryCompare(lower.pageState, "view", "content", 3000)
        compare(child(lower, "deskHeaderSymbol").text, "LIVEONLY")
    }

    Component {
        id: skeletonComponent
        DeskPanelSkeleton { width: 300 }
    }

    function test_panelSkeletonWidthsFollowTheLine() {
        const skeleton = createTemporaryObject(skeletonComponent, testCase, { lines: 7 })
        const lefts = []
        const rights = []
        for (let i = 0; i < 7; ++i) {
            lefts.push(skeleton.leftWidth(i))
            rights.push(skeleton.rightWidth(i))
        }
        compare(lefts, [80, 103, 126, 99, 122, 95, 118])
        compare(rights, [50, 67, 54, 71, 58, 75, 62])
        compare(createTemporaryObject(skeletonComponent, testCase, { lines: 0 }).height, 0)
    }
}
