/*
 * Builds the list of route descriptors that the desktop router's table is made from. Control runs
 * from desktopRouteTable(), which takes the routes of appRoutes(), sets their framing in
 * deskWrapRoutes() and appends the desktop-only ones. The route classes come from the plain and
 * typed route headers, and describeRoutes turns a list of classes into descriptors. No state is
 * kept here, so a further call builds the lists anew.
 */
#include "core/routers/approutes.h"

#include "core/routers/plainroutes.h"
#include "core/routers/typedroutes.h"

namespace tessaron {

// A route class named neither here nor in deskExtraRoutes() gets no entry in the table, and
// nothing fails to compile. The order of the template arguments is the table order, whatever the
// order of declaration in the route headers: StockDetailRoute follows FeedbackRoute here, though
// plainroutes.h goes straight from FeedbackRoute to AccumulationDistributionRoute.
QList<RouteDescriptor> appRoutes()
{
    // Each route class declares its own path, page and parameters; this list
    // only puts them in table order.
    return describeRoutes<SplashRoute, LoginRoute, SignupRoute, AuthActionRoute, HomePageRoute, PortfolioRoute,
        PortfolioV2Route, PortfolioV3Route, WatchlistRoute, ServicesRoute, ProfileRoute, FeedbackRoute,
        StockDetailRoute, AdvanceChartRoute, AccumulationDistributionRoute, SlowAccumulationRoute, TopBrokersRoute,
        BrokerHeatmapRoute, BrokerDominanceRoute, SectorwiseBrokerDataRoute, AggressiveAccumulatorsRoute,
        DistributionLeadersRoute, AggressiveHoldingRoute, MatchingBuySellRoute, RsiFilterRoute, MacdSignalRoute,
        FundamentalScannerRoute, EmaSmaScannerRoute, EmaScannerRoute, BollingerScannerRoute, VolumeScannerRoute,
        SwingTradesRoute, SwingDetailRoute, SmcHubRoute, StrategiesRoute, StrategyDetailRoute, StrategyLabRoute,
        AiWatchlistRoute, PivotPointsRoute, StockCapitalizationRoute, FibonacciLevelsRoute,
        SupportResistanceLevelsRoute, DowSignalsRoute, TrendlineBreakoutRoute, PriceVolumeRoute, ParallelChannelRoute,
        TrendContinuationRoute, StrongTrendRoute, ConsolidationRoute, IndicatorChartRoute, WHighLowRoute, SettingsRoute,
        NotificationSettingsRoute, SelectStockRoute, MarketIndicesRoute, SectorStocksRoute, SectorHeatmapRoute,
        StrategyListRoute, StrategyBuilderRoute, StrategyWatchlistDetailRoute, LiveNepseRoute, MarketHeatmapRoute,
        LiveNepseSectorRoute, ChangeSummaryRoute, NewsRoute, CalculatorRoute, CompareStocksRoute, BulkTransactionsRoute,
        TopGainersRoute, HighestDividendRoute, DividendLeaderboardRoute, TopLosersRoute, TopTransactionsRoute,
        TopTurnoverRoute, MyBrokersRoute, StockAlertsRoute, TargetAlertsRoute, NotesRoute, HotTrendingStocksRoute,
        IpoResultRoute, MeroShareRoute, FloorSheetRoute, PriceHistoryRoute, SearchRoute, TopTradersRoute,
        TransactionHistoryRoute, ImportStocksRoute, CreateEditNoteRoute, AlertRoute, EducationRoute,
        TradeableStocksRoute, BrokerHoldingsRoute, TrendingStocksRoute, TradingJournalRoute,
        CreateEditTradingJournalRoute, AdminDashboardRoute, AdminWeeklySummaryRoute, AdminNepseNewsRoute,
        AdminWeeklyWatchlistRoute, AdminBreakoutAlertsRoute, AdminEducationRoute, AdminUsersRoute, AdminBrokersRoute,
        AdminStocksNearSupportRoute, AdminBreakableResistanceRoute, AdminStrongConsolidationRoute,
        AdminBreakoutStockRoute, AdminWeeklyTradeSetupRoute, AdminSipStocksRoute, AdminInvestmentStocksRoute,
        AdminAccumulationDistributionRoute, PremiumInsightsRoute, WeeklySummaryDetailRoute, NepseNewsDetailRoute,
        BreakoutAlertDetailRoute, StocksNearSupportRoute, BreakableResistanceRoute, StrongConsolidationRoute,
        BreakoutStockRoute, WeeklyTradeSetupRoute, SipStocksRoute, InvestmentStocksRoute, AdminAppSettingsRoute,
        AdminPromoBannersRoute, AboutUsRoute, BrokerAnalysisRoute, BrokerFavouriteStocksRoute, PaperTradingRoute,
        PaperLeaderboardRoute, PaperHoldingsRoute, PaperPortfolioRoute, PaperHistoryRoute, PendingSettlementsRoute,
        TorvaPaperTradingRoute, RiskRewardRoute, PromoterUnlockRoute, AdminPromoterUnlockRoute, IpoPipelineRoute,
        IpoAlertRoute, CredentialsRoute, ApplyHistoryRoute, JourneyRoute, AdminIpoPipelineRoute, AdminHoldingInfoRoute,
        AdminBroadcastNotificationRoute, AdminReviewsRoute, AdminFeedbackRoute, SmartPortfolioRoute, NotificationRoute,
        SeasonalityRoute>();
}

// Works on its own copy of the list, so the caller's descriptors keep their values. Order and
// length stay the same.
QList<RouteDescriptor> deskWrapRoutes(QList<RouteDescriptor> routes)
{
    // Overwrites whatever framed held before: ownPage true gives false, ownPage false gives true.
    for (RouteDescriptor &route : routes)
        route.framed = !route.ownPage;
    return routes;
}

// Returns a list even for one route, so that it can be joined to the wrapped routes with
// operator+.
QList<RouteDescriptor> deskExtraRoutes()
{
    return describeRoutes<DeskWorkspaceRoute>();
}

RouteTable desktopRouteTable()
{
    // Wrapping comes before the append; wrapping the joined list would overwrite framed on the
    // workspace route too.
    return RouteTable(deskWrapRoutes(appRoutes()) + deskExtraRoutes());
}

} // namespace tessaron
