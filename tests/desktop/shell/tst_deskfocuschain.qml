import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.Shell

// The desktop window from the keyboard: Tab and Shift+Tab from the header's
// search through the sidebar, then each sidebar destination's page in reading
// order, and back; the live market's rows by arrow keys and Enter; Escape
// handing the focus back to what opened a menu or a dialog.
DeskShellCase {
    id: testCase
    name: "DeskFocusChain"

    AppRouterWatch { id: router }

    function test_tabGoesFromTheHeaderThroughTheSidebarToThePage_data() {
        // A few of each page's primary controls, in reading order; pages show
        // the test setup's market, empty lists or their error states.
        return [
            {tag: "home", route: "/home",
             controls: ["desktopHomeRefresh", "homeIndexRange", "homeIndexStyle"]},
            {tag: "workspace", route: "/workspace", controls: ["tab_Market", "newWorkspace", "deskLiveRefresh"],
             hidden: "tile_Chart"},
            {tag: "live market", route: "/live-nepse",
             controls: ["deskBySector", "deskLiveRefresh", "deskLiveSearch", "deskLiveTable"]},
            {tag: "heatmap", route: "/market-heatmap", controls: ["deskHeatmapScope"]},
            {tag: "news", route: "/news", controls: ["deskNewsRefresh"]},
            {tag: "watchlist", route: "/watchlist", controls: ["deskWatchlistRefresh", "deskNewWatchlist"]},
            {tag: "stock alerts", route: "/stock-alerts", controls: ["deskBody"]},
            {tag: "journal", route: "/trading-journal",
             controls: ["deskJournalRefresh", "deskJournalNew", "deskJournalTable"]},
            {tag: "notes", route: "/notes", controls: ["deskNotesNew", "deskNoteRow_n1", "deskNoteRow_n2"]},
            {tag: "services", route: "/services",
             controls: ["deskServicesCategories", "deskServiceTile_Portfolio"]},
            {tag: "scanner", route: "/pivot-points", controls: ["scanRefresh"]},
            // The scanners, tools, discovery and research pages, calculators,
            // settings and the rest the shell opens from "All Tools", the
            // palette or a link.
            {tag: "broker-favourite-stocks", route: "/broker-favourite-stocks", controls: ["flowToolRefresh", "deskBrokerSearch", "deskBrokerList"]},
            {tag: "seasonality", route: "/seasonality", controls: ["seasonRefresh", "seasonViews", "seasonHistory"]},
            {tag: "portfolio-v3", route: "/portfolio-v3", controls: ["deskPv3NoPortfolios"]},
            {tag: "profile", route: "/profile", controls: ["refreshProfile", "editProfile", "checkVerified"]},
            {tag: "feedback", route: "/feedback", controls: ["feedbackStars"]},
            {tag: "accumulation-distribution", route: "/accumulation-distribution", controls: ["accDistRefresh", "deskTimeframeList", "deskDate"]},
            {tag: "slow-accumulation", route: "/slow-accumulation", controls: ["smSlowRefresh", "smSlowPeriods", "smSlowBands"]},
            {tag: "top-brokers", route: "/top-brokers", controls: ["topBrokersRefresh", "topBrokersTimeframes", "topBrokersTable-buy"]},
            {tag: "broker-dominance", route: "/broker-dominance", controls: ["smDominanceRefresh", "smDominancePeriods", "smDominanceGroups"]},
            {tag: "sectorwise-broker-data", route: "/sectorwise-broker-data", controls: ["sectorwiseRefresh", "sectorwiseSides", "sectorwisePeriods"]},
            {tag: "aggressive-accumulators", route: "/aggressive-accumulators", controls: ["smShareRefresh", "smSharePeriods", "smShareTiers"]},
            {tag: "distribution-leaders", route: "/distribution-leaders", controls: ["smShareRefresh", "smSharePeriods", "smShareTiers"]},
            {tag: "aggressive-holding", route: "/aggressive-holding", controls: ["smHoldingsRefresh", "smHoldingsThresholds", "smHoldingsSorts"]},
            {tag: "matching-buy-sell", route: "/matching-buy-sell", controls: ["smMatchingRefresh", "smMatchingBands", "smSectorError"]},
            {tag: "macd-signal", route: "/macd-signal", controls: ["scanRefresh", "deskTimeframe", "deskSignals"]},
            {tag: "fundamental-scanner", route: "/fundamental-scanner", controls: ["scanRefresh", "deskDirection", "deskPresets"]},
            {tag: "ema-sma-scanner", route: "/ema-sma-scanner", controls: ["scanRefresh", "deskTimeframe", "deskPresets"]},
            {tag: "ema-scanner", route: "/ema-scanner", controls: ["scanRefresh", "emaDeskSignals", "emaDeskSearch"]},
            {tag: "bollinger-scanner", route: "/bollinger-scanner", controls: ["scanRefresh", "timeframeSection", "signalSection"]},
            {tag: "volume-scanner", route: "/volume-scanner", controls: ["deskAlerts", "scanRefresh", "deskView"]},
            {tag: "swing-trades", route: "/swing-trades", controls: ["checkStock", "scanRefresh", "lookFor"]},
            {tag: "smart-money-concepts", route: "/smart-money-concepts", controls: ["scanRefresh", "conceptList", "scanError"]},
            {tag: "strategies", route: "/strategies", controls: ["helpButton", "retryButton"]},
            {tag: "ai-watchlist", route: "/ai-watchlist", controls: ["discoRefresh", "wlStrategy", "wlGuard"]},
            {tag: "stock-capitalization", route: "/stock-capitalization", controls: ["scanRefresh", "scanError"]},
            {tag: "fibonacci-levels", route: "/fibonacci-levels", controls: ["scanRefresh", "scanError"]},
            {tag: "support-resistance-levels", route: "/support-resistance-levels", controls: ["scanRefresh", "scanError"]},
            {tag: "dow-signals", route: "/dow-signals", controls: ["scanRefresh", "dowDeskKinds", "dowDeskSignals"]},
            {tag: "trendline-breakout", route: "/trendline-breakout", controls: ["scanRefresh", "trendlineDeskSignals", "trendlineDeskDirection"]},
            {tag: "price-volume", route: "/price-volume", controls: ["scanRefresh", "pvaDeskMode", "pvaDeskBucketList"]},
            {tag: "trend-continuation", route: "/trend-continuation", controls: ["scanRefresh", "trendDeskClasses", "trendDeskSwingSize"]},
            {tag: "strong-trend", route: "/strong-trend", controls: ["scanRefresh", "scanError"]},
            {tag: "consolidation", route: "/consolidation", controls: ["scanRefresh", "scanError"]},
            {tag: "52w-high-low", route: "/52w-high-low", controls: ["desk52WeekRefresh", "desk52WeekViews", "desk52WeekSectors"]},
            {tag: "settings", route: "/settings", controls: ["themeTile0", "themeTile1", "themeTile2"]},
            {tag: "notification-settings", route: "/notification-settings", controls: ["bannersSwitch", "systemSwitch"]},
            {tag: "market-indices", route: "/market-indices", controls: ["deskIndicesHeatmap", "deskIndicesRefresh"]},
            {tag: "sector-heatmap", route: "/sector-heatmap", controls: ["deskHeatmapMarket", "deskHeatmapRefresh", "deskHeatmapSort"]},
            {tag: "live-nepse-sector", route: "/live-nepse-sector", controls: ["deskSectorAllStocks", "deskSectorRefresh"]},
            {tag: "calculator", route: "/calculator", controls: ["deskCalcList"]},
            {tag: "compare-stocks", route: "/compare-stocks", controls: ["compareChip_NABIL", "compareChip_NICA"]},
            {tag: "bulk-transactions", route: "/bulk-transactions", controls: ["discoRefresh", "bulkError"]},
            {tag: "top-gainers", route: "/top-gainers", controls: ["deskTopListRefresh", "deskTopListSectors"]},
            {tag: "dividend-leaderboard", route: "/dividend-leaderboard", controls: ["discoRefresh", "dividendRanking", "dividendError"]},
            {tag: "top-losers", route: "/top-losers", controls: ["deskTopListRefresh", "deskTopListSectors"]},
            {tag: "top-transactions", route: "/top-transactions", controls: ["deskTopListRefresh", "deskTopListSectors", "deskStockListTable"]},
            {tag: "top-turnover", route: "/top-turnover", controls: ["deskTopListRefresh", "deskTopListSectors", "deskStockListTable"]},
            {tag: "target-alerts", route: "/target-alerts", controls: ["deskToolbarSearchField", "deskAlertsRefresh", "deskAddAlert"]},
            {tag: "hot-trending-stocks", route: "/hot-trending-stocks", controls: ["discoRefresh"]},
            {tag: "floor-sheet", route: "/floor-sheet", controls: ["deskFloorRefresh", "deskFloorDate", "filterReset"]},
            {tag: "alerts", route: "/alerts", controls: ["addAlert"]},
            {tag: "trending-stocks", route: "/trending-stocks", controls: ["discoRefresh", "trendingPeriod", "trendingQuickScans"]},
            {tag: "premium-insights", route: "/premium-insights", controls: ["summariesRetry"]},
            {tag: "stocks-near-support", route: "/stocks-near-support", controls: ["scanRefresh", "tradeLabFilter0", "tradeLabFilter1"]},
            {tag: "breakable-resistance", route: "/breakable-resistance", controls: ["scanRefresh", "scanError"]},
            {tag: "strong-consolidation", route: "/strong-consolidation", controls: ["scanRefresh", "scanError"]},
            {tag: "breakout-stock", route: "/breakout-stock", controls: ["scanRefresh", "tradeLabFilter0", "scanError"]},
            {tag: "sip-stocks", route: "/sip-stocks", controls: ["scanRefresh", "scanError"]},
            {tag: "investment-stocks", route: "/investment-stocks", controls: ["scanRefresh", "scanError"]},
            {tag: "broker-analysis", route: "/broker-analysis", controls: ["deskBrokerShare", "flowToolRefresh", "brokerAnalysisShow"]},
            {tag: "share-market-journey", route: "/share-market-journey", controls: ["stepHeader", "stepCheck", "taskCheck"]},
            {tag: "notifications", route: "/notifications", controls: ["deskNotificationsRefresh", "deskNotificationFilters", "deskNotificationsPage"]},
            {tag: "change-summary", route: "/change-summary", controls: ["deskChangeRefresh", "deskChangeGroups"]},
            {tag: "top-traders", route: "/top-traders", controls: ["deskTopTradersRange", "deskTopTradersRefresh", "deskTopTradersLists"]},
            {tag: "parallel-channel", route: "/parallel-channel", controls: ["aboutChannel", "retryCardButton"]},
            {tag: "strategy-lab", route: "/strategy-lab", controls: ["helpButton", "strategyTabs", "alphaList"]},
            // Pages over the fakes the shell's tests share with their features.
            {tag: "broker-heatmap", route: "/broker-heatmap", controls: ["heatmapDeskRefresh", "heatmapDeskPeriods"]},
            {tag: "rsi-filter", route: "/rsi-filter", controls: ["scanRefresh", "rsiDeskSort", "scanError"]},
            {tag: "paper-trading", route: "/paper-trading",
             controls: ["historyAction", "settingsAction", "setCapitalChip", "liveMarketCard", "tradeButton"]},
            {tag: "torva-paper-trading", route: "/torva-paper-trading",
             controls: ["historyAction", "settingsAction", "torvaTabs", "searchBar", "side_Sell"]},
            {tag: "paper-holdings", route: "/paper-holdings", controls: ["holdingCard_NABIL"]},
            {tag: "paper-portfolio", route: "/paper-portfolio", controls: ["portfolioCard_NABIL"]},
            {tag: "portfolio", route: "/portfolio", controls: ["addStockAction", "menuAction", "holding_main_NABIL"]},
            {tag: "portfolio-v2", route: "/portfolio-v2",
             controls: ["pv2SwitcherChip", "pv2More", "pv2Filter_All", "pv2Holding_NABIL"]},
            {tag: "smart-portfolio", route: "/smart-portfolio",
             controls: ["smartRefresh", "holdingsFilter_All", "sortHeader_Qty", "holdingRowKeys"]},
            {tag: "promoter-unlock", route: "/promoter-unlock",
             controls: ["deskLockInRefresh", "deskLockInHolder", "deskLockInStatus", "deskLockInTable"]},
            {tag: "education", route: "/education", controls: ["articleRows"]},
            {tag: "credentials", route: "/credentials", controls: ["login_a1", "login_a2", "addLogin"]},
            {tag: "ipo-result", route: "/ipo-result", controls: ["companyButton", "tile_a1", "tile_a2"]},
            {tag: "my-brokers", route: "/my-brokers", controls: ["brokersList"]},
            {tag: "strategy-watchlist", route: "/strategy-watchlist", controls: ["newStrategy", "scanRefresh", "noStrategies"]},
            {tag: "ipo-pipeline", route: "/ipo-pipeline", controls: ["typeTabs"]},
            {tag: "ipo-alerts", route: "/ipo-alerts", controls: ["typeTabs", "statusTabs"]},
            {tag: "broker-holdings", route: "/broker-holdings", controls: ["holdingSector", "holdingPeriods"]},
            {tag: "stock-detail", route: "/stock-detail?symbol=NABIL",
             controls: ["deskHeaderWatchlist", "deskHeaderAlert", "deskHeaderPortfolio"],
             warning: "CompanyNewsWatch: the watched value could not be made"}
        ]
    }

    function test_tabGoesFromTheHeaderThroughTheSidebarToThePage(data) {
        // What a page reads from a backend these tests do not have.
        if (data.warning)
            ignoreWarning(new RegExp(data.warning))
        checkChain(data.route, data.controls, data.hidden)
    }

    function test_theLiveMarketsRowsFollowTheArrowKeysAndEnterOpensTheStock() {
        const root = openShell()
        DeskNav.openSection("/live-nepse")
        settle(root, "/live-nepse")
        const desk = findChild(root, "deskLiveNepsePage")
        tryVerify(() => findChild(desk, "deskLiveTable") !== null, 3000)
        const market = findChild(desk, "deskLiveTable")
        const rows = market.table.rows
        tryVerify(() => rows.count >= 2, 3000, "the market's rows")
        tryCompare(market, "selected", rows.rowAt(0).symbol, 3000, "the quick view shows the first row")

        tabInto(root, findChild(market, "tableRowKeys"))
        verify(market.table.rowsFocused, "the rows' stop, after the header's sort buttons")
        compare(market.table.ringedRow, 0, "the ring is on the selected row")
        keyClick(Qt.Key_Down)
        compare(market.selected, rows.rowAt(1).symbol, "Down selects the next row")
        compare(market.table.ringedRow, 1)
        tryCompare(desk, "shownSymbol", rows.rowAt(1).symbol, 3000, "the quick view follows")
        keyClick(Qt.Key_Up)
        compare(market.selected, rows.rowAt(0).symbol, "Up goes back")

        const symbol = rows.rowAt(0).symbol
        // The stock page's news has no backend in these tests.
        ignoreWarning(new RegExp("CompanyNewsWatch: the watched value could not be made"))
        keyClick(Qt.Key_Return)
        tryCompare(DeskNav, "topPath", "/stock-detail", 3000, "Enter opens the stock, as a double click does")
        compare(router.value.currentLocation, "/stock-detail?symbol=" + symbol)
    }

    // A side list is one stop: the arrows move the ring, Enter chooses, one
    // Tab leaves it.
    function test_aSideListByKeys_data() {
        return [
            {tag: "all tools' categories", route: "/services", list: "deskServicesCategories",
             second: list => "servicesCategory_" + list.page.categories[0].title,
             chosen: list => list.page.section === list.page.categories[0].section,
             reset: list => list.page.select(-1)},
            {tag: "calculators", route: "/calculator", list: "deskCalcList", second: list => "option1",
             chosen: list => list.selected === "sell"}
        ]
    }

    function test_aSideListByKeys(data) {
        const root = openShell()
        DeskNav.openSection(data.route)
        settle(root, data.route)
        tryVerify(() => findChild(root, data.list) !== null && findChild(root, data.list).visible, 3000)
        const list = findChild(root, data.list)
        tabInto(root, list)
        compare(focused(), list, "the list itself is the stop")
        compare(list.Accessible.role, Accessible.List)
        keyClick(Qt.Key_Down)
        const second = findChild(list, data.second(list))
        tryVerify(() => second.focusShown, 1000, "Down rings the second entry")
        verify(!data.chosen(list), "moving chooses nothing")
        keyClick(Qt.Key_Return)
        tryVerify(() => data.chosen(list), 1000, "Enter chooses it")
        keyClick(Qt.Key_Tab)
        verify(!within(focused(), list), "one Tab leaves the list")
        if (data.reset)
            data.reset(list)
    }

    Component {
        id: dialogBody
        Item { implicitWidth: 200; implicitHeight: 40 }
    }

    function test_escapeClosesAndGivesTheFocusBack_data() {
        return [
            {tag: "menu", open: opener => DeskDialogs.showDeskContextMenu(opener, [{ label: "Rename", icon: "pencil" }],
                                                                         opener.mapToGlobal(0, opener.height))},
            {tag: "dialog", open: opener => DeskDialogs.showDeskDialog(opener, dialogBody, "Rename watchlist")},
            {tag: "confirm", open: opener => DeskDialogs.showDeskConfirm(opener, "Delete", "Delete this alert?", "Delete alert")}
        ]
    }

    function test_escapeClosesAndGivesTheFocusBack(data) {
        const root = openShell()
        tryVerify(() => findChild(root, "desktopHomeRefresh") !== null && findChild(root, "desktopHomeRefresh").visible,
                  3000, "the home page is up")
        const refresh = findChild(root, "desktopHomeRefresh")
        tabInto(root, refresh)
        const opener = focused()
        const shell = findChild(root, "appView").item
        let closed = false
        data.open(opener).then(() => closed = true)
        tryVerify(() => shell.popupOpen, 3000, "the pop-up opens")
        verify(!within(focused(), refresh), "the pop-up takes the focus")
        keyClick(Qt.Key_Escape)
        tryVerify(() => closed && !shell.popupOpen, 3000, "Escape closes it")
        tryVerify(() => focused() === opener, 3000, "the focus is back on what opened it")
        verify(opener.visualFocus, "with its ring")
    }
}
