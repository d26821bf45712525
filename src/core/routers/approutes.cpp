#include "core/routers/approutes.h"

namespace tessaron {

namespace {

using Kind = RouteParamSpec::Kind;

RouteParamSpec text(const char *name, const char *argument)
{
    return {QString::fromLatin1(name), Kind::RequiredText, {}, QString::fromLatin1(argument)};
}
RouteParamSpec optionalText(const char *name, const char *argument)
{
    return {QString::fromLatin1(name), Kind::OptionalText, {}, QString::fromLatin1(argument)};
}
RouteParamSpec intWithDefault(const char *name, const char *argument)
{
    return {QString::fromLatin1(name), Kind::IntWithDefault, 0, QString::fromLatin1(argument)};
}
RouteParamSpec requiredInt(const char *name, const char *argument)
{
    return {QString::fromLatin1(name), Kind::RequiredInt, {}, QString::fromLatin1(argument)};
}
RouteParamSpec boolWithDefault(const char *name, const char *argument)
{
    return {QString::fromLatin1(name), Kind::BoolWithDefault, false, QString::fromLatin1(argument)};
}
RouteParamSpec pathText(const char *name, const char *argument)
{
    return {QString::fromLatin1(name), Kind::PathText, {}, QString::fromLatin1(argument)};
}

RouteDescriptor plain(const char *path, const char *name, const char *page, QList<RouteParamSpec> params = {})
{
    RouteDescriptor route;
    route.path = QString::fromLatin1(path);
    route.name = QString::fromLatin1(name);
    route.page = QString::fromLatin1(page);
    route.params = std::move(params);
    return route;
}

RouteDescriptor withArgs(RouteDescriptor route, std::initializer_list<std::pair<const char *, const char *>> args)
{
    for (const auto &[key, value] : args)
        route.fixedArguments.insert(QString::fromLatin1(key), QString::fromLatin1(value));
    return route;
}

RouteDescriptor withExtra(RouteDescriptor route, RouteExtraSpec extra)
{
    route.extra = std::move(extra);
    return route;
}

RouteDescriptor withRule(RouteDescriptor route, RoutePageRule rule)
{
    route.pageRule = rule;
    return route;
}

RouteDescriptor ownPage(RouteDescriptor route)
{
    route.ownPage = true;
    return route;
}

QList<RouteDescriptor> buildAppRoutes()
{
    return {
        plain("/splash", "SplashRoute", "SplashPage"),
        withArgs(plain("/login", "LoginRoute", "AuthPage"), {{"mode", "login"}}),
        withArgs(plain("/signup", "SignupRoute", "AuthPage"), {{"mode", "signup"}}),
        plain("/auth/action", "AuthActionRoute", "AuthActionPage",
            {text("mode", "mode"), text("oob-code", "actionCode")}),
        withArgs(plain("/home", "HomePageRoute", "DeviceSessionGate"), {{"screen", "DashboardScreen"}}),
        plain("/portfolio", "PortfolioRoute", "PortfolioPage"),
        plain("/portfolio-v2", "PortfolioV2Route", "PortfolioV2Page"),
        plain("/portfolio-v3", "PortfolioV3Route", "PortfolioV3Page"),
        plain("/watchlist", "WatchlistRoute", "WatchlistPage"),
        plain("/services", "ServicesRoute", "ServicesScreen"),
        plain("/profile", "ProfileRoute", "ProfileScreen"),
        plain("/feedback", "FeedbackRoute", "FeedbackPage"),
        plain("/stock-detail", "StockDetailRoute", "StockDetailPage", {text("symbol", "symbol")}),
        plain("/advance-chart", "AdvanceChartRoute", "AdvanceChartScreen", {text("symbol", "symbol")}),
        plain("/accumulation-distribution", "AccumulationDistributionRoute", "AccumulationDistributionScreen"),
        plain("/slow-accumulation", "SlowAccumulationRoute", "SlowAccumulationPage"),
        plain("/top-brokers", "TopBrokersRoute", "TopBrokersPage"),
        plain("/broker-heatmap", "BrokerHeatmapRoute", "BrokerHeatmapPage"),
        plain("/broker-dominance", "BrokerDominanceRoute", "BrokerDominancePage"),
        plain("/sectorwise-broker-data", "SectorwiseBrokerDataRoute", "SectorwiseBrokerDataPage"),
        plain("/aggressive-accumulators", "AggressiveAccumulatorsRoute", "AggressiveAccumulatorsPage"),
        plain("/distribution-leaders", "DistributionLeadersRoute", "DistributionLeadersPage"),
        plain("/aggressive-holding", "AggressiveHoldingRoute", "AggressiveHoldingPage"),
        plain("/matching-buy-sell", "MatchingBuySellRoute", "MatchingBuySellPage"),
        plain("/rsi-filter", "RsiFilterRoute", "RsiFilterPage"),
        plain("/macd-signal", "MacdSignalRoute", "MacdSignalPage"),
        plain("/fundamental-scanner", "FundamentalScannerRoute", "FundamentalScannerPage"),
        plain("/ema-sma-scanner", "EmaSmaScannerRoute", "EmaSmaScannerPage"),
        plain("/ema-scanner", "EmaScannerRoute", "EmaScannerPage"),
        plain("/bollinger-scanner", "BollingerScannerRoute", "BollingerScannerPage"),
        plain("/volume-scanner", "VolumeScannerRoute", "VolumeScannerPage"),
        plain("/swing-trades", "SwingTradesRoute", "SwingTradesPage"),
        plain("/swing-trades/detail", "SwingDetailRoute", "SwingDetailPage",
            {text("symbol", "symbol"), optionalText("company-name", "companyName"), optionalText("from", "listName")}),
        plain("/smart-money-concepts", "SmcHubRoute", "SmcHubPage"),
        plain("/strategies", "StrategiesRoute", "StrategiesPage"),
        plain("/strategies/detail", "StrategyDetailRoute", "StrategyDetailPage", {text("kind-key", "kindKey")}),
        plain("/strategy-lab", "StrategyLabRoute", "StrategyLabHubPage"),
        plain("/ai-watchlist", "AiWatchlistRoute", "AiWatchlistPage"),
        withArgs(plain("/pivot-points", "PivotPointsRoute", "MarketScannerPage"), {{"kind", "pivot"}}),
        withArgs(plain("/stock-capitalization", "StockCapitalizationRoute", "MarketScannerPage"),
            {{"kind", "capitalization"}}),
        withArgs(plain("/fibonacci-levels", "FibonacciLevelsRoute", "MarketScannerPage"), {{"kind", "fibonacci"}}),
        withArgs(plain("/support-resistance-levels", "SupportResistanceLevelsRoute", "MarketScannerPage"),
            {{"kind", "supportResistance"}}),
        plain("/dow-signals", "DowSignalsRoute", "DowTheoryPage"),
        plain("/trendline-breakout", "TrendlineBreakoutRoute", "TrendlineBreakoutPage"),
        plain("/price-volume", "PriceVolumeRoute", "PriceVolumePage"),
        plain("/parallel-channel", "ParallelChannelRoute", "ParallelChannelPage"),
        plain("/trend-continuation", "TrendContinuationRoute", "TrendContinuationPage"),
        plain("/strong-trend", "StrongTrendRoute", "StrongTrendPage"),
        plain("/consolidation", "ConsolidationRoute", "ConsolidationPage"),
        withExtra(plain("/indicator-chart", "IndicatorChartRoute", "IndicatorChartPage", {text("symbol", "symbol")}),
            {RouteExtraSpec::Kind::Required, "IndicatorChartConfig", "config"}),
        plain("/52w-high-low", "WHighLowRoute", "WHighLowPage"),
        plain("/settings", "SettingsRoute", "SettingsScreen"),
        plain("/notification-settings", "NotificationSettingsRoute", "NotificationSettingsScreen"),
        plain("/select-stock", "SelectStockRoute", "SelectStockPage"),
        plain("/market-indices", "MarketIndicesRoute", "MarketIndicesPage"),
        plain("/sector-stocks", "SectorStocksRoute", "SectorStocksPage",
            {text("index-name", "indexName"), requiredInt("sub-index-id", "subIndexId")}),
        plain("/sector-heatmap", "SectorHeatmapRoute", "SectorHeatmapPage"),
        plain("/strategy-watchlist", "StrategyListRoute", "StrategyListPage"),
        plain("/strategy-build", "StrategyBuilderRoute", "StrategyBuilderPage",
            {optionalText("strategy-id", "strategyId")}),
        plain("/strategy-detail", "StrategyWatchlistDetailRoute", "StrategyWatchlistDetailPage",
            {text("strategy-id", "strategyId")}),
        plain("/live-nepse", "LiveNepseRoute", "LiveNepsePage"),
        plain("/market-heatmap", "MarketHeatmapRoute", "MarketHeatmapPage"),
        plain("/live-nepse-sector", "LiveNepseSectorRoute", "LiveNepseSectorPage"),
        withRule(plain("/change-summary", "ChangeSummaryRoute", "ChangeSummaryScreen",
                     {intWithDefault("initial-index", "initialIndex")}),
            RoutePageRule::TabRule),
        plain("/news", "NewsRoute", "NewsListPage"),
        plain("/calculator", "CalculatorRoute", "CalculatorPage"),
        plain("/compare-stocks", "CompareStocksRoute", "CompareStocksPage"),
        plain("/bulk-transactions", "BulkTransactionsRoute", "BulkTransactionsPage"),
        plain("/top-gainers", "TopGainersRoute", "TopGainersPage"),
        plain("/highest-dividend", "HighestDividendRoute", "HighestDividendPage"),
        plain("/dividend-leaderboard", "DividendLeaderboardRoute", "DividendLeaderboardPage"),
        plain("/top-losers", "TopLosersRoute", "TopLosersPage"),
        plain("/top-transactions", "TopTransactionsRoute", "TopTransactionsPage"),
        plain("/top-turnover", "TopTurnoverRoute", "TopTurnoverPage"),
        plain("/my-brokers", "MyBrokersRoute", "MyBrokersPage"),
        plain("/stock-alerts", "StockAlertsRoute", "StockAlertsPage"),
        plain("/target-alerts", "TargetAlertsRoute", "TargetAlertPage"),
        plain("/notes", "NotesRoute", "NotesPage"),
        plain("/hot-trending-stocks", "HotTrendingStocksRoute", "HotTrendingStocksPage"),
        plain("/ipo-result", "IpoResultRoute", "IpoResultPage"),
        plain("/mero-share", "MeroShareRoute", "MeroSharePage"),
        plain("/floor-sheet", "FloorSheetRoute", "FloorSheetPage"),
        plain("/price-history", "PriceHistoryRoute", "PriceHistoryPage"),
        ownPage(plain("/search", "SearchRoute", "SearchScreen", {boolWithDefault("from-home", "fromHome")})),
        withRule(plain("/top-traders", "TopTradersRoute", "TopTradersScreen",
                     {intWithDefault("initial-index", "initialIndex")}),
            RoutePageRule::TabRule),
        plain("/transactions/:symbol", "TransactionHistoryRoute", "TransactionHistoryPage",
            {pathText("symbol", "symbol")}),
        withExtra(plain("/notes/edit", "CreateEditNoteRoute", "CreateEditNotePage"),
            {RouteExtraSpec::Kind::Optional, "NoteModel", "note"}),
        plain("/alerts", "AlertRoute", "AlertPage"),
        plain("/education", "EducationRoute", "EducationPage"),
        plain("/tradeable-stocks", "TradeableStocksRoute", "TradeableStocksPage"),
        plain("/broker-holdings", "BrokerHoldingsRoute", "BrokerHoldingsPage"),
        plain("/trending-stocks", "TrendingStocksRoute", "TrendingStocksPage"),
        plain("/trading-journal", "TradingJournalRoute", "TradingJournalPage"),
        withExtra(plain("/trading-journal/edit", "CreateEditTradingJournalRoute", "CreateEditJournalPage"),
            {RouteExtraSpec::Kind::Optional, "TradingJournalModel", "entry"}),
        plain("/admin", "AdminDashboardRoute", "AdminDashboardPage"),
        plain("/admin/weekly-summary", "AdminWeeklySummaryRoute", "AdminWeeklySummaryPage"),
        plain("/admin/nepse-news", "AdminNepseNewsRoute", "AdminNepseNewsPage"),
        plain("/admin/weekly-watchlist", "AdminWeeklyWatchlistRoute", "AdminWeeklyWatchlistPage"),
        plain("/admin/breakout-alerts", "AdminBreakoutAlertsRoute", "AdminBreakoutAlertsPage"),
        plain("/admin/education", "AdminEducationRoute", "AdminEducationPage"),
        plain("/admin/users", "AdminUsersRoute", "AdminUsersPage"),
        plain("/admin/brokers", "AdminBrokersRoute", "AdminBrokersPage"),
        plain("/admin/stocks-near-support", "AdminStocksNearSupportRoute", "AdminStocksNearSupportPage"),
        plain("/admin/breakable-resistance", "AdminBreakableResistanceRoute", "AdminBreakableResistancePage"),
        plain("/admin/strong-consolidation", "AdminStrongConsolidationRoute", "AdminStrongConsolidationPage"),
        plain("/admin/breakout-stock", "AdminBreakoutStockRoute", "AdminBreakoutStockPage"),
        plain("/admin/weekly-trade-setup", "AdminWeeklyTradeSetupRoute", "AdminWeeklyTradeSetupPage"),
        plain("/admin/sip-stocks", "AdminSipStocksRoute", "AdminSipStocksPage"),
        plain("/admin/investment-stocks", "AdminInvestmentStocksRoute", "AdminInvestmentStocksPage"),
        plain("/admin/accumulation-distribution", "AdminAccumulationDistributionRoute",
            "AdminAccumulationDistributionPage"),
        plain("/premium-insights", "PremiumInsightsRoute", "PremiumInsightsPage"),
        plain("/weekly-summary/:id", "WeeklySummaryDetailRoute", "WeeklySummaryDetailPage", {pathText("id", "id")}),
        plain("/nepse-news/:id", "NepseNewsDetailRoute", "NepseNewsDetailPage", {pathText("id", "id")}),
        plain("/breakout-alert/:id", "BreakoutAlertDetailRoute", "BreakoutAlertDetailPage", {pathText("id", "id")}),
        plain("/stocks-near-support", "StocksNearSupportRoute", "StocksNearSupportPage"),
        plain("/breakable-resistance", "BreakableResistanceRoute", "BreakableResistancePage"),
        plain("/strong-consolidation", "StrongConsolidationRoute", "StrongConsolidationPage"),
        plain("/breakout-stock", "BreakoutStockRoute", "BreakoutStockPage"),
        plain("/weekly-trade-setup", "WeeklyTradeSetupRoute", "WeeklyTradeSetupPage"),
        plain("/sip-stocks", "SipStocksRoute", "SipStocksPage"),
        plain("/investment-stocks", "InvestmentStocksRoute", "InvestmentStocksPage"),
        plain("/admin/app-settings", "AdminAppSettingsRoute", "AdminAppSettingsPage"),
        plain("/admin/promo-banners", "AdminPromoBannersRoute", "AdminPromoBannersPage"),
        plain("/about-us", "AboutUsRoute", "AboutUsScreen"),
        plain("/broker-analysis", "BrokerAnalysisRoute", "BrokerAnalysisPage"),
        withRule(plain("/broker-favourite-stocks", "BrokerFavouriteStocksRoute", "BrokerFavouriteStocksPage"),
            RoutePageRule::BrokerCodeExtra),
        plain("/paper-trading", "PaperTradingRoute", "PaperTradingPage"),
        plain("/paper-leaderboard", "PaperLeaderboardRoute", "PaperLeaderboardPage"),
        plain("/paper-holdings", "PaperHoldingsRoute", "PaperHoldingsPage"),
        plain("/paper-portfolio", "PaperPortfolioRoute", "PaperPortfolioPage"),
        plain("/paper-history", "PaperHistoryRoute", "PaperHistoryPage"),
        plain("/pending-settlements", "PendingSettlementsRoute", "PendingSettlementsPage"),
        plain("/torva-paper-trading", "TorvaPaperTradingRoute", "TorvaPaperTradingPage"),
        plain("/risk-reward", "RiskRewardRoute", "RiskRewardPage"),
        plain("/promoter-unlock", "PromoterUnlockRoute", "PromoterUnlockPage"),
        plain("/admin/promoter-unlock", "AdminPromoterUnlockRoute", "AdminPromoterUnlockPage"),
        plain("/ipo-pipeline", "IpoPipelineRoute", "IpoPipelinePage"),
        plain("/ipo-alerts", "IpoAlertRoute", "IpoAlertPage"),
        plain("/credentials", "CredentialsRoute", "CredentialsPage"),
        plain("/apply-history", "ApplyHistoryRoute", "ApplyHistoryPage"),
        plain("/share-market-journey", "JourneyRoute", "JourneyPage"),
        plain("/admin/ipo-pipeline", "AdminIpoPipelineRoute", "AdminIpoPipelinePage"),
        plain("/admin/holding-info", "AdminHoldingInfoRoute", "AdminHoldingInfoPage"),
        plain("/admin/broadcast-notification", "AdminBroadcastNotificationRoute", "AdminBroadcastNotificationPage"),
        plain("/admin/reviews", "AdminReviewsRoute", "AdminReviewsPage"),
        plain("/admin/feedback", "AdminFeedbackRoute", "AdminFeedbackPage"),
        plain("/smart-portfolio", "SmartPortfolioRoute", "SmartPortfolioPage"),
        plain("/notifications", "NotificationRoute", "NotificationPage"),
        withRule(plain("/seasonality", "SeasonalityRoute", "SeasonalityPage"), RoutePageRule::SeasonalitySymbol),
    };
}

} // namespace

const QList<RouteDescriptor> &appRoutes()
{
    static const QList<RouteDescriptor> routes = buildAppRoutes();
    return routes;
}

QList<RouteDescriptor> deskWrapRoutes(QList<RouteDescriptor> routes)
{
    for (RouteDescriptor &route : routes)
        route.framed = !route.ownPage;
    return routes;
}

QList<RouteDescriptor> deskExtraRoutes()
{
    return {plain("/workspace", "DeskWorkspaceRoute", "DeskWorkspacePage")};
}

} // namespace tessaron
