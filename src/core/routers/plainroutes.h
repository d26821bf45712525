/*
 * Declares the parameterless routes as types whose static spec ties a path to a route name and a
 * page name. Most come from TESSARON_PLAIN_ROUTE, which takes the class, path and page; a route
 * that also needs fixed arguments or a page rule is written out as a class over PlainRoute.
 * Nothing here puts a route in the table: appRoutes() and deskExtraRoutes() name these classes and
 * thereby set the order. The page name is text that PageRegistry resolves at run time, so a
 * misspelled one compiles and shows the placeholder.
 */
#pragma once

#include "core/routers/typedroute.h"

namespace tessaron {

// The routes without parameters, one class per path. A few pass fixed
// arguments to their page; "/broker-favourite-stocks" and "/seasonality" hold
// nothing either, as their pages read the navigation itself (the extra, the
// "symbol" query).
TESSARON_PLAIN_ROUTE(SplashRoute, "/splash", "SplashPage");

// Both sign-in routes build the one auth page, in their mode.
class LoginRoute : public PlainRoute<LoginRoute> {
public:
    // Must stand above spec, whose initializer names it: inside a class, a static member's
    // initializer sees only members declared before it.
    static constexpr RouteArgument arguments[] {{"mode", "login"}};
    // C++20 requires designated initializers in the order of RouteSpec's members, so .page cannot
    // be moved ahead of .path. The name is spelled out as text and has to be changed together with
    // the class name.
    static constexpr RouteSpec spec {
        .path = "/login", .name = "LoginRoute", .page = "AuthPage", .fixedArguments = arguments};
};

// PlainRoute takes the class itself as its template argument. A copied route must change the name
// in both places, or it would derive from the base made for another route.
class SignupRoute : public PlainRoute<SignupRoute> {
public:
    // Sign-up and login name the same page, so the page can tell them apart by this value.
    static constexpr RouteArgument arguments[] {{"mode", "signup"}};
    static constexpr RouteSpec spec {
        .path = "/signup", .name = "SignupRoute", .page = "AuthPage", .fixedArguments = arguments};
};

// The gate admits the signed-in device, then shows the home screen.
class HomePageRoute : public PlainRoute<HomePageRoute> {
public:
    // The gate page gets the real screen by name, under the same "screen" key that guardedPage()
    // uses for AdminGate.
    static constexpr RouteArgument arguments[] {{"screen", "DashboardScreen"}};
    // "/home" is not one of the open paths of globalRedirect(), so a signed-out user is sent to
    // "/splash" before this gate is reached.
    static constexpr RouteSpec spec {
        .path = "/home", .name = "HomePageRoute", .page = "DeviceSessionGate", .fixedArguments = arguments};
};

TESSARON_PLAIN_ROUTE(PortfolioRoute, "/portfolio", "PortfolioPage");
TESSARON_PLAIN_ROUTE(PortfolioV2Route, "/portfolio-v2", "PortfolioV2Page");
TESSARON_PLAIN_ROUTE(PortfolioV3Route, "/portfolio-v3", "PortfolioV3Page");
TESSARON_PLAIN_ROUTE(WatchlistRoute, "/watchlist", "WatchlistPage");
// This page name ends in "Screen", while most others end in "Page"; the text must match the
// registered name exactly, suffix included.
TESSARON_PLAIN_ROUTE(ServicesRoute, "/services", "ServicesScreen");
TESSARON_PLAIN_ROUTE(ProfileRoute, "/profile", "ProfileScreen");
TESSARON_PLAIN_ROUTE(FeedbackRoute, "/feedback", "FeedbackPage");
// The admin route on the same subject names a page ending in "Page", while this one ends in
// "Screen", so neither name can be derived from the other by the prefix alone.
TESSARON_PLAIN_ROUTE(AccumulationDistributionRoute, "/accumulation-distribution", "AccumulationDistributionScreen");
TESSARON_PLAIN_ROUTE(SlowAccumulationRoute, "/slow-accumulation", "SlowAccumulationPage");
TESSARON_PLAIN_ROUTE(TopBrokersRoute, "/top-brokers", "TopBrokersPage");
TESSARON_PLAIN_ROUTE(BrokerHeatmapRoute, "/broker-heatmap", "BrokerHeatmapPage");
TESSARON_PLAIN_ROUTE(BrokerDominanceRoute, "/broker-dominance", "BrokerDominancePage");
TESSARON_PLAIN_ROUTE(SectorwiseBrokerDataRoute, "/sectorwise-broker-data", "SectorwiseBrokerDataPage");
TESSARON_PLAIN_ROUTE(AggressiveAccumulatorsRoute, "/aggressive-accumulators", "AggressiveAccumulatorsPage");
TESSARON_PLAIN_ROUTE(DistributionLeadersRoute, "/distribution-leaders", "DistributionLeadersPage");
TESSARON_PLAIN_ROUTE(AggressiveHoldingRoute, "/aggressive-holding", "AggressiveHoldingPage");
TESSARON_PLAIN_ROUTE(MatchingBuySellRoute, "/matching-buy-sell", "MatchingBuySellPage");
TESSARON_PLAIN_ROUTE(RsiFilterRoute, "/rsi-filter", "RsiFilterPage");
TESSARON_PLAIN_ROUTE(MacdSignalRoute, "/macd-signal", "MacdSignalPage");
TESSARON_PLAIN_ROUTE(FundamentalScannerRoute, "/fundamental-scanner", "FundamentalScannerPage");
TESSARON_PLAIN_ROUTE(EmaSmaScannerRoute, "/ema-sma-scanner", "EmaSmaScannerPage");
TESSARON_PLAIN_ROUTE(EmaScannerRoute, "/ema-scanner", "EmaScannerPage");
TESSARON_PLAIN_ROUTE(BollingerScannerRoute, "/bollinger-scanner", "BollingerScannerPage");
TESSARON_PLAIN_ROUTE(VolumeScannerRoute, "/volume-scanner", "VolumeScannerPage");
TESSARON_PLAIN_ROUTE(SwingTradesRoute, "/swing-trades", "SwingTradesPage");
// The path does not follow from the class name, so search for the path text when looking for the
// class behind a location.
TESSARON_PLAIN_ROUTE(SmcHubRoute, "/smart-money-concepts", "SmcHubPage");
TESSARON_PLAIN_ROUTE(StrategiesRoute, "/strategies", "StrategiesPage");
// The page name has an extra "Hub" that neither the class name nor the path has.
TESSARON_PLAIN_ROUTE(StrategyLabRoute, "/strategy-lab", "StrategyLabHubPage");
TESSARON_PLAIN_ROUTE(AiWatchlistRoute, "/ai-watchlist", "AiWatchlistPage");

// The market level scanner, one route per kind.
class PivotPointsRoute : public PlainRoute<PivotPointsRoute> {
public:
    // The kind is the only argument, and it differs among the four routes to MarketScannerPage; it
    // is plain text, so a misspelled value still compiles.
    static constexpr RouteArgument arguments[] {{"kind", "pivot"}};
    static constexpr RouteSpec spec {
        .path = "/pivot-points", .name = "PivotPointsRoute", .page = "MarketScannerPage", .fixedArguments = arguments};
};

class StockCapitalizationRoute : public PlainRoute<StockCapitalizationRoute> {
public:
    static constexpr RouteArgument arguments[] {{"kind", "capitalization"}};
    static constexpr RouteSpec spec {.path = "/stock-capitalization",
        .name = "StockCapitalizationRoute",
        .page = "MarketScannerPage",
        .fixedArguments = arguments};
};

class FibonacciLevelsRoute : public PlainRoute<FibonacciLevelsRoute> {
public:
    static constexpr RouteArgument arguments[] {{"kind", "fibonacci"}};
    static constexpr RouteSpec spec {.path = "/fibonacci-levels",
        .name = "FibonacciLevelsRoute",
        .page = "MarketScannerPage",
        .fixedArguments = arguments};
};

class SupportResistanceLevelsRoute : public PlainRoute<SupportResistanceLevelsRoute> {
public:
    // Kinds are not path text: this one is written in camel case, while the path uses hyphens.
    static constexpr RouteArgument arguments[] {{"kind", "supportResistance"}};
    static constexpr RouteSpec spec {.path = "/support-resistance-levels",
        .name = "SupportResistanceLevelsRoute",
        .page = "MarketScannerPage",
        .fixedArguments = arguments};
};

// Class and path speak of signals, but the component has to be registered under the theory name.
TESSARON_PLAIN_ROUTE(DowSignalsRoute, "/dow-signals", "DowTheoryPage");
TESSARON_PLAIN_ROUTE(TrendlineBreakoutRoute, "/trendline-breakout", "TrendlineBreakoutPage");
TESSARON_PLAIN_ROUTE(PriceVolumeRoute, "/price-volume", "PriceVolumePage");
TESSARON_PLAIN_ROUTE(ParallelChannelRoute, "/parallel-channel", "ParallelChannelPage");
TESSARON_PLAIN_ROUTE(TrendContinuationRoute, "/trend-continuation", "TrendContinuationPage");
TESSARON_PLAIN_ROUTE(StrongTrendRoute, "/strong-trend", "StrongTrendPage");
TESSARON_PLAIN_ROUTE(ConsolidationRoute, "/consolidation", "ConsolidationPage");
// A C++ name cannot begin with a digit, so the class lacks the "52" that the path carries.
TESSARON_PLAIN_ROUTE(WHighLowRoute, "/52w-high-low", "WHighLowPage");
TESSARON_PLAIN_ROUTE(SettingsRoute, "/settings", "SettingsScreen");
TESSARON_PLAIN_ROUTE(NotificationSettingsRoute, "/notification-settings", "NotificationSettingsScreen");
TESSARON_PLAIN_ROUTE(SelectStockRoute, "/select-stock", "SelectStockPage");
TESSARON_PLAIN_ROUTE(MarketIndicesRoute, "/market-indices", "MarketIndicesPage");
TESSARON_PLAIN_ROUTE(SectorHeatmapRoute, "/sector-heatmap", "SectorHeatmapPage");
// The path says watchlist where the class and page say list; a location has to use the path's
// wording.
TESSARON_PLAIN_ROUTE(StrategyListRoute, "/strategy-watchlist", "StrategyListPage");
TESSARON_PLAIN_ROUTE(LiveNepseRoute, "/live-nepse", "LiveNepsePage");
TESSARON_PLAIN_ROUTE(MarketHeatmapRoute, "/market-heatmap", "MarketHeatmapPage");
// This path begins with the whole text of "/live-nepse", yet it is a route of its own with a page
// of its own.
TESSARON_PLAIN_ROUTE(LiveNepseSectorRoute, "/live-nepse-sector", "LiveNepseSectorPage");
TESSARON_PLAIN_ROUTE(NewsRoute, "/news", "NewsListPage");
TESSARON_PLAIN_ROUTE(CalculatorRoute, "/calculator", "CalculatorPage");
TESSARON_PLAIN_ROUTE(CompareStocksRoute, "/compare-stocks", "CompareStocksPage");
TESSARON_PLAIN_ROUTE(BulkTransactionsRoute, "/bulk-transactions", "BulkTransactionsPage");
TESSARON_PLAIN_ROUTE(TopGainersRoute, "/top-gainers", "TopGainersPage");
TESSARON_PLAIN_ROUTE(HighestDividendRoute, "/highest-dividend", "HighestDividendPage");
TESSARON_PLAIN_ROUTE(DividendLeaderboardRoute, "/dividend-leaderboard", "DividendLeaderboardPage");
TESSARON_PLAIN_ROUTE(TopLosersRoute, "/top-losers", "TopLosersPage");
TESSARON_PLAIN_ROUTE(TopTransactionsRoute, "/top-transactions", "TopTransactionsPage");
TESSARON_PLAIN_ROUTE(TopTurnoverRoute, "/top-turnover", "TopTurnoverPage");
TESSARON_PLAIN_ROUTE(MyBrokersRoute, "/my-brokers", "MyBrokersPage");
TESSARON_PLAIN_ROUTE(StockAlertsRoute, "/stock-alerts", "StockAlertsPage");
// The path is plural and the page name singular, unlike "/stock-alerts", whose page is
// "StockAlertsPage".
TESSARON_PLAIN_ROUTE(TargetAlertsRoute, "/target-alerts", "TargetAlertPage");
TESSARON_PLAIN_ROUTE(NotesRoute, "/notes", "NotesPage");
TESSARON_PLAIN_ROUTE(HotTrendingStocksRoute, "/hot-trending-stocks", "HotTrendingStocksPage");
TESSARON_PLAIN_ROUTE(IpoResultRoute, "/ipo-result", "IpoResultPage");
TESSARON_PLAIN_ROUTE(MeroShareRoute, "/mero-share", "MeroSharePage");
TESSARON_PLAIN_ROUTE(FloorSheetRoute, "/floor-sheet", "FloorSheetPage");
TESSARON_PLAIN_ROUTE(PriceHistoryRoute, "/price-history", "PriceHistoryPage");
// Singular class and page, plural path; the stock and target alert routes above are separate
// entries.
TESSARON_PLAIN_ROUTE(AlertRoute, "/alerts", "AlertPage");
TESSARON_PLAIN_ROUTE(EducationRoute, "/education", "EducationPage");
TESSARON_PLAIN_ROUTE(TradeableStocksRoute, "/tradeable-stocks", "TradeableStocksPage");
TESSARON_PLAIN_ROUTE(BrokerHoldingsRoute, "/broker-holdings", "BrokerHoldingsPage");
TESSARON_PLAIN_ROUTE(TrendingStocksRoute, "/trending-stocks", "TrendingStocksPage");
TESSARON_PLAIN_ROUTE(TradingJournalRoute, "/trading-journal", "TradingJournalPage");
// The "/admin" paths match isAdminPath(), so guardedPage() replaces their page with AdminGate and
// passes the name given here as "screen". The root "/admin" itself matches as well as the paths
// under it.
TESSARON_PLAIN_ROUTE(AdminDashboardRoute, "/admin", "AdminDashboardPage");
TESSARON_PLAIN_ROUTE(AdminWeeklySummaryRoute, "/admin/weekly-summary", "AdminWeeklySummaryPage");
TESSARON_PLAIN_ROUTE(AdminNepseNewsRoute, "/admin/nepse-news", "AdminNepseNewsPage");
TESSARON_PLAIN_ROUTE(AdminWeeklyWatchlistRoute, "/admin/weekly-watchlist", "AdminWeeklyWatchlistPage");
TESSARON_PLAIN_ROUTE(AdminBreakoutAlertsRoute, "/admin/breakout-alerts", "AdminBreakoutAlertsPage");
TESSARON_PLAIN_ROUTE(AdminEducationRoute, "/admin/education", "AdminEducationPage");
// For this route the gate receives "AdminUsersPage" as its "screen" and no "screenArguments",
// since there are no fixed arguments to pass on.
TESSARON_PLAIN_ROUTE(AdminUsersRoute, "/admin/users", "AdminUsersPage");
TESSARON_PLAIN_ROUTE(AdminBrokersRoute, "/admin/brokers", "AdminBrokersPage");
TESSARON_PLAIN_ROUTE(AdminStocksNearSupportRoute, "/admin/stocks-near-support", "AdminStocksNearSupportPage");
TESSARON_PLAIN_ROUTE(AdminBreakableResistanceRoute, "/admin/breakable-resistance", "AdminBreakableResistancePage");
TESSARON_PLAIN_ROUTE(AdminStrongConsolidationRoute, "/admin/strong-consolidation", "AdminStrongConsolidationPage");
TESSARON_PLAIN_ROUTE(AdminBreakoutStockRoute, "/admin/breakout-stock", "AdminBreakoutStockPage");
TESSARON_PLAIN_ROUTE(AdminWeeklyTradeSetupRoute, "/admin/weekly-trade-setup", "AdminWeeklyTradeSetupPage");
TESSARON_PLAIN_ROUTE(AdminSipStocksRoute, "/admin/sip-stocks", "AdminSipStocksPage");
TESSARON_PLAIN_ROUTE(AdminInvestmentStocksRoute, "/admin/investment-stocks", "AdminInvestmentStocksPage");
TESSARON_PLAIN_ROUTE(
    AdminAccumulationDistributionRoute, "/admin/accumulation-distribution", "AdminAccumulationDistributionPage");
TESSARON_PLAIN_ROUTE(PremiumInsightsRoute, "/premium-insights", "PremiumInsightsPage");
// The paths from here to "/investment-stocks" repeat admin paths without the "/admin" prefix. That
// prefix decides whether the gate applies, and adding it here would give two routes the same path.
TESSARON_PLAIN_ROUTE(StocksNearSupportRoute, "/stocks-near-support", "StocksNearSupportPage");
TESSARON_PLAIN_ROUTE(BreakableResistanceRoute, "/breakable-resistance", "BreakableResistancePage");
TESSARON_PLAIN_ROUTE(StrongConsolidationRoute, "/strong-consolidation", "StrongConsolidationPage");
TESSARON_PLAIN_ROUTE(BreakoutStockRoute, "/breakout-stock", "BreakoutStockPage");
TESSARON_PLAIN_ROUTE(WeeklyTradeSetupRoute, "/weekly-trade-setup", "WeeklyTradeSetupPage");
TESSARON_PLAIN_ROUTE(SipStocksRoute, "/sip-stocks", "SipStocksPage");
TESSARON_PLAIN_ROUTE(InvestmentStocksRoute, "/investment-stocks", "InvestmentStocksPage");
// Standing among public routes makes no difference: the gate depends on the path text, not on the
// class name or position.
TESSARON_PLAIN_ROUTE(AdminAppSettingsRoute, "/admin/app-settings", "AdminAppSettingsPage");
TESSARON_PLAIN_ROUTE(AdminPromoBannersRoute, "/admin/promo-banners", "AdminPromoBannersPage");
TESSARON_PLAIN_ROUTE(AboutUsRoute, "/about-us", "AboutUsScreen");
TESSARON_PLAIN_ROUTE(BrokerAnalysisRoute, "/broker-analysis", "BrokerAnalysisPage");

// Pushed with a broker's member code (text) as the extra, which the page preselects.
class BrokerFavouriteStocksRoute : public PlainRoute<BrokerFavouriteStocksRoute> {
public:
    // The code travels in the navigation's extra and is not part of the location text, so opening
    // the bare path carries none. A page rule takes the place of fixed arguments here.
    static constexpr RouteSpec spec {.path = "/broker-favourite-stocks",
        .name = "BrokerFavouriteStocksRoute",
        .page = "BrokerFavouriteStocksPage",
        .pageRule = RoutePageRule::BrokerCodeExtra};
};

TESSARON_PLAIN_ROUTE(PaperTradingRoute, "/paper-trading", "PaperTradingPage");
TESSARON_PLAIN_ROUTE(PaperLeaderboardRoute, "/paper-leaderboard", "PaperLeaderboardPage");
TESSARON_PLAIN_ROUTE(PaperHoldingsRoute, "/paper-holdings", "PaperHoldingsPage");
TESSARON_PLAIN_ROUTE(PaperPortfolioRoute, "/paper-portfolio", "PaperPortfolioPage");
TESSARON_PLAIN_ROUTE(PaperHistoryRoute, "/paper-history", "PaperHistoryPage");
TESSARON_PLAIN_ROUTE(PendingSettlementsRoute, "/pending-settlements", "PendingSettlementsPage");
TESSARON_PLAIN_ROUTE(TorvaPaperTradingRoute, "/torva-paper-trading", "TorvaPaperTradingPage");
TESSARON_PLAIN_ROUTE(RiskRewardRoute, "/risk-reward", "RiskRewardPage");
TESSARON_PLAIN_ROUTE(PromoterUnlockRoute, "/promoter-unlock", "PromoterUnlockPage");
TESSARON_PLAIN_ROUTE(AdminPromoterUnlockRoute, "/admin/promoter-unlock", "AdminPromoterUnlockPage");
TESSARON_PLAIN_ROUTE(IpoPipelineRoute, "/ipo-pipeline", "IpoPipelinePage");
TESSARON_PLAIN_ROUTE(IpoAlertRoute, "/ipo-alerts", "IpoAlertPage");
TESSARON_PLAIN_ROUTE(CredentialsRoute, "/credentials", "CredentialsPage");
TESSARON_PLAIN_ROUTE(ApplyHistoryRoute, "/apply-history", "ApplyHistoryPage");
TESSARON_PLAIN_ROUTE(JourneyRoute, "/share-market-journey", "JourneyPage");
TESSARON_PLAIN_ROUTE(AdminIpoPipelineRoute, "/admin/ipo-pipeline", "AdminIpoPipelinePage");
TESSARON_PLAIN_ROUTE(AdminHoldingInfoRoute, "/admin/holding-info", "AdminHoldingInfoPage");
TESSARON_PLAIN_ROUTE(
    AdminBroadcastNotificationRoute, "/admin/broadcast-notification", "AdminBroadcastNotificationPage");
TESSARON_PLAIN_ROUTE(AdminReviewsRoute, "/admin/reviews", "AdminReviewsPage");
TESSARON_PLAIN_ROUTE(AdminFeedbackRoute, "/admin/feedback", "AdminFeedbackPage");
TESSARON_PLAIN_ROUTE(SmartPortfolioRoute, "/smart-portfolio", "SmartPortfolioPage");
TESSARON_PLAIN_ROUTE(NotificationRoute, "/notifications", "NotificationPage");

// The page reads the "symbol" query of the navigation itself; a blank one gives no symbol.
class SeasonalityRoute : public PlainRoute<SeasonalityRoute> {
public:
    // A location such as "/seasonality?symbol=X" is split by NavigationState::fromLocation() into
    // the path "/seasonality", which equals the path of this spec, and the query pair of symbol
    // and X. If a symbol is given twice, queryValue() returns the first.
    static constexpr RouteSpec spec {.path = "/seasonality",
        .name = "SeasonalityRoute",
        .page = "SeasonalityPage",
        .pageRule = RoutePageRule::SeasonalitySymbol};
};

// Desktop only.
TESSARON_PLAIN_ROUTE(DeskWorkspaceRoute, "/workspace", "DeskWorkspacePage");

} // namespace tessaron
