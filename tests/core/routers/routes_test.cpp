/*
 * Checks the route table, the typed route classes and the location strings they write and read
 * against one another. A list of route classes is expanded at compile time and compared row by row
 * with the table, so adding, removing or moving a route needs the same edit in both. One test
 * sends every row through writing, matching and reading, with sample values full of characters
 * that need escaping. The others pin exact locations, the fixed arguments of some rows, and the
 * inputs that reading must turn down. Extras, the objects a route carries beside its location, are
 * picked by the type name its descriptor gives.
 */
#include "core/routers/approutes.h"
#include "core/routers/plainroutes.h"
#include "core/routers/typedroutes.h"

#include "fakeextras.h"

#include <QSet>

#include <cxxabi.h>
#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The class name the compiler knows, without namespaces.
template <typename Route> QString className()
{
    // With a null buffer the demangler allocates the result with malloc, so it has to be released
    // with free. On failure it returns null; the raw type name is used then, and freeing null does
    // nothing.
    int status = 0;
    char *name = abi::__cxa_demangle(typeid(Route).name(), nullptr, nullptr, &status);
    const QString full = QString::fromLatin1(name ? name : typeid(Route).name());
    std::free(name);
    // Takes the part after the last "::", so "tessaron::LoginRoute" gives "LoginRoute"; a name
    // without "::" comes back whole.
    return full.section(QStringLiteral("::"), -1);
}

// Expands a list of classes into run-time lists. The order of the template arguments is kept, so
// position i in a list belongs to the i-th class; the row-by-row comparison depends on that.
template <typename... Routes> struct RouteClasses {
    static QStringList paths() { return {Routes::path()...}; }
    // Each class's own name beside the name its spec declares.
    static QList<std::pair<QString, QString>> names()
    {
        return {{className<Routes>(), QString::fromLatin1(Routes::spec.name)}...};
    }
};

// Every route class, in table order.
using AppRouteClasses = RouteClasses<SplashRoute, LoginRoute, SignupRoute, AuthActionRoute, HomePageRoute,
    PortfolioRoute, PortfolioV2Route, PortfolioV3Route, WatchlistRoute, ServicesRoute, ProfileRoute, FeedbackRoute,
    StockDetailRoute, AdvanceChartRoute, AccumulationDistributionRoute, SlowAccumulationRoute, TopBrokersRoute,
    BrokerHeatmapRoute, BrokerDominanceRoute, SectorwiseBrokerDataRoute, AggressiveAccumulatorsRoute,
    DistributionLeadersRoute, AggressiveHoldingRoute, MatchingBuySellRoute, RsiFilterRoute, MacdSignalRoute,
    FundamentalScannerRoute, EmaSmaScannerRoute, EmaScannerRoute, BollingerScannerRoute, VolumeScannerRoute,
    SwingTradesRoute, SwingDetailRoute, SmcHubRoute, StrategiesRoute, StrategyDetailRoute, StrategyLabRoute,
    AiWatchlistRoute, PivotPointsRoute, StockCapitalizationRoute, FibonacciLevelsRoute, SupportResistanceLevelsRoute,
    DowSignalsRoute, TrendlineBreakoutRoute, PriceVolumeRoute, ParallelChannelRoute, TrendContinuationRoute,
    StrongTrendRoute, ConsolidationRoute, IndicatorChartRoute, WHighLowRoute, SettingsRoute, NotificationSettingsRoute,
    SelectStockRoute, MarketIndicesRoute, SectorStocksRoute, SectorHeatmapRoute, StrategyListRoute,
    StrategyBuilderRoute, StrategyWatchlistDetailRoute, LiveNepseRoute, MarketHeatmapRoute, LiveNepseSectorRoute,
    ChangeSummaryRoute, NewsRoute, CalculatorRoute, CompareStocksRoute, BulkTransactionsRoute, TopGainersRoute,
    HighestDividendRoute, DividendLeaderboardRoute, TopLosersRoute, TopTransactionsRoute, TopTurnoverRoute,
    MyBrokersRoute, StockAlertsRoute, TargetAlertsRoute, NotesRoute, HotTrendingStocksRoute, IpoResultRoute,
    MeroShareRoute, FloorSheetRoute, PriceHistoryRoute, SearchRoute, TopTradersRoute, TransactionHistoryRoute,
    ImportStocksRoute, CreateEditNoteRoute, AlertRoute, EducationRoute, TradeableStocksRoute, BrokerHoldingsRoute,
    TrendingStocksRoute, TradingJournalRoute, CreateEditTradingJournalRoute, AdminDashboardRoute,
    AdminWeeklySummaryRoute, AdminNepseNewsRoute, AdminWeeklyWatchlistRoute, AdminBreakoutAlertsRoute,
    AdminEducationRoute, AdminUsersRoute, AdminBrokersRoute, AdminStocksNearSupportRoute, AdminBreakableResistanceRoute,
    AdminStrongConsolidationRoute, AdminBreakoutStockRoute, AdminWeeklyTradeSetupRoute, AdminSipStocksRoute,
    AdminInvestmentStocksRoute, AdminAccumulationDistributionRoute, PremiumInsightsRoute, WeeklySummaryDetailRoute,
    NepseNewsDetailRoute, BreakoutAlertDetailRoute, StocksNearSupportRoute, BreakableResistanceRoute,
    StrongConsolidationRoute, BreakoutStockRoute, WeeklyTradeSetupRoute, SipStocksRoute, InvestmentStocksRoute,
    AdminAppSettingsRoute, AdminPromoBannersRoute, AboutUsRoute, BrokerAnalysisRoute, BrokerFavouriteStocksRoute,
    PaperTradingRoute, PaperLeaderboardRoute, PaperHoldingsRoute, PaperPortfolioRoute, PaperHistoryRoute,
    PendingSettlementsRoute, TorvaPaperTradingRoute, RiskRewardRoute, PromoterUnlockRoute, AdminPromoterUnlockRoute,
    IpoPipelineRoute, IpoAlertRoute, CredentialsRoute, ApplyHistoryRoute, JourneyRoute, AdminIpoPipelineRoute,
    AdminHoldingInfoRoute, AdminBroadcastNotificationRoute, AdminReviewsRoute, AdminFeedbackRoute, SmartPortfolioRoute,
    NotificationRoute, SeasonalityRoute>;
// Built once at static initialisation. It stays a list, duplicates included, so that its positions
// can be compared with the table's rows.
const QStringList classPaths = AppRouteClasses::paths();

// A value for every parameter that needs escaping in both query and path.
QVariantList sampleValues(const RouteDescriptor &route)
{
    // The values go in the order of the route's parameters, one for each. A kind without a case
    // below would add nothing and move the later values onto the wrong parameters.
    QVariantList values;
    for (const RouteParamSpec &param : route.params) {
        switch (param.kind) {
        case RouteParamSpec::Kind::RequiredText:
        // Unescaped, "&" would end the value in a query and "+" would be read as a space; "é"
        // takes more than one byte in UTF-8, so it needs several percent codes.
        case RouteParamSpec::Kind::OptionalText: values.append(QStringLiteral("A b&c=d+e/f?%é")); break;
        // A bare "/" would split the path segment in two, and a bare "?" or "#" would end the
        // path.
        case RouteParamSpec::Kind::PathText: values.append(QStringLiteral("X Y/Z%?#")); break;
        case RouteParamSpec::Kind::IntWithDefault:
        // A negative number also checks that the minus sign survives the trip.
        case RouteParamSpec::Kind::RequiredInt: values.append(-3); break;
        // A false "from-home" is left out of the location, so true is the value that really gets
        // written and read.
        case RouteParamSpec::Kind::BoolWithDefault: values.append(true); break;
        }
    }
    return values;
}

// The descriptor gives the type name without a namespace while the values are types from fake::,
// so matching has to accept them by the short name.
QVariant sampleExtra(const RouteDescriptor &route)
{
    if (route.extra.typeName == QLatin1String("IndicatorChartConfig"))
        return QVariant::fromValue(fake::IndicatorChartConfig {QStringLiteral("rsi")});
    if (route.extra.typeName == QLatin1String("NoteModel"))
        return QVariant::fromValue(fake::NoteModel {QStringLiteral("n1")});
    if (route.extra.typeName == QLatin1String("TradingJournalModel"))
        return QVariant::fromValue(fake::TradingJournalModel {QStringLiteral("j1")});
    // Routes without an extra get an empty variant. So would a route with a new extra type, and if
    // that extra were required the round trip would fail until a sample is added here.
    return {};
}

} // namespace

TEST(RouteTable, AppRoutes_ListEveryRouteClassInTableOrder)
{
    const QList<RouteDescriptor> &routes = appRoutes();
    // Both sizes are asserted before the loop because it indexes the two lists with the same i.
    ASSERT_EQ(routes.size(), 150);
    ASSERT_EQ(classPaths.size(), 150);
    // The sets drop duplicates, so two rows sharing a path would leave 149 entries instead of 150.
    QSet<QString> paths;
    QSet<QString> names;
    for (qsizetype i = 0; i < routes.size(); ++i) {
        EXPECT_EQ(routes[i].path, classPaths[i]) << "row " << i + 1;
        EXPECT_TRUE(routes[i].name.endsWith(QLatin1String("Route"))) << routes[i].name.toStdString();
        EXPECT_FALSE(routes[i].page.isEmpty());
        paths.insert(routes[i].path);
        names.insert(routes[i].name);
    }
    EXPECT_EQ(paths.size(), 150);
    EXPECT_EQ(names.size(), 150);
}

TEST(RouteTable, RouteClasses_AreNamedAsTheyDeclare)
{
    // The workspace route belongs to the desktop table alone, so it is joined on here: 150 and 1
    // make 151.
    const auto names = AppRouteClasses::names() + RouteClasses<DeskWorkspaceRoute>::names();
    ASSERT_EQ(names.size(), 151);
    for (const auto &[className, declared] : names)
        EXPECT_EQ(declared, className);
}

TEST(RouteTable, SpecialRows_BuildTheirOwnPages)
{
    // What a row must hold. The fixed arguments tell apart rows that share a page: "/login" and
    // "/signup" both build AuthPage and differ in "mode", and four scanner rows differ in "kind".
    struct Case {
        QString path;
        QString name;
        QString page;
        QVariantMap fixed;
    };
    const QList<Case> cases {
        {"/login", "LoginRoute", "AuthPage", {{"mode", "login"}}},
        {"/signup", "SignupRoute", "AuthPage", {{"mode", "signup"}}},
        {"/home", "HomePageRoute", "DeviceSessionGate", {{"screen", "DashboardScreen"}}},
        {"/pivot-points", "PivotPointsRoute", "MarketScannerPage", {{"kind", "pivot"}}},
        {"/stock-capitalization", "StockCapitalizationRoute", "MarketScannerPage", {{"kind", "capitalization"}}},
        {"/fibonacci-levels", "FibonacciLevelsRoute", "MarketScannerPage", {{"kind", "fibonacci"}}},
        {"/support-resistance-levels", "SupportResistanceLevelsRoute", "MarketScannerPage",
            {{"kind", "supportResistance"}}},
        {"/trading-journal/edit", "CreateEditTradingJournalRoute", "CreateEditJournalPage", {}},
        {"/52w-high-low", "WHighLowRoute", "WHighLowPage", {}},
        {"/target-alerts", "TargetAlertsRoute", "TargetAlertPage", {}},
    };
    // Kept in a local because find() returns a pointer, which is used after the call.
    const RouteTable table = desktopRouteTable();
    for (const Case &c : cases) {
        const RouteDescriptor *route = table.find(c.path);
        ASSERT_NE(route, nullptr) << c.path.toStdString();
        EXPECT_EQ(route->name, c.name);
        EXPECT_EQ(route->page, c.page);
        EXPECT_EQ(route->fixedArguments, c.fixed) << c.path.toStdString();
    }
}

TEST(RouteTable, DesktopTable_FramesEveryRouteButSearchAndWorkspace)
{
    // The list is taken by value because the temporary table is gone at the end of this statement.
    const QList<RouteDescriptor> routes = desktopRouteTable().routes();
    ASSERT_EQ(routes.size(), 151);
    // The workspace row comes after the app's own rows, so their positions are the same in both
    // tables.
    EXPECT_EQ(routes.last().path, QStringLiteral("/workspace"));
    EXPECT_EQ(routes.last().page, QStringLiteral("DeskWorkspacePage"));
    EXPECT_EQ(DeskWorkspaceRoute::path(), QStringLiteral("/workspace"));
    for (const RouteDescriptor &route : routes) {
        const bool unframed = route.path == QLatin1String("/search") || route.path == QLatin1String("/workspace");
        EXPECT_EQ(route.framed, !unframed) << route.path.toStdString();
    }
}

TEST(RouteTable, EveryRoute_RoundTripsThroughItsLocation)
{
    // The table must outlive the loop: the descriptors looked at here are compared with the match
    // by address.
    const RouteTable table = desktopRouteTable();
    for (const RouteDescriptor &descriptor : table.routes()) {
        const Route route = Route::make(descriptor, sampleValues(descriptor), sampleExtra(descriptor));
        const QString location = route.location();
        // The extra is not part of the location text, so it has to be handed to match()
        // separately.
        const std::optional<RouteMatch> match = table.match(location, route.extra());
        ASSERT_TRUE(match) << location.toStdString();
        // Comparing addresses shows that this very row was matched, and not another whose path
        // pattern also fits the location.
        EXPECT_EQ(match->descriptor, &descriptor) << location.toStdString();
        const std::optional<Route> read = Route::read(*match->descriptor, match->state);
        ASSERT_TRUE(read) << location.toStdString();
        EXPECT_EQ(*read, route) << location.toStdString();
        // Writing the route that was read must give the same text again, so writing and reading
        // settle on one form.
        EXPECT_EQ(read->location(), location);
    }
}

TEST(RouteWriting, Locations_FollowTheWritingRules)
{
    // A parameter equal to its default is left out, but a required one is written even when empty
    // or zero: "symbol=" stays, and so does "sub-index-id=0". An absent optional text is left out
    // while an empty one is kept, as the two StrategyBuilderRoute rows show. Spaces become "%20",
    // and extras leave no trace in the text.
    const QList<std::pair<QString, QString>> cases {
        {StockDetailRoute("NABIL").location(), "/stock-detail?symbol=NABIL"},
        {StockDetailRoute("").location(), "/stock-detail?symbol="},
        {TopTradersRoute().location(), "/top-traders"},
        {TopTradersRoute(2).location(), "/top-traders?initial-index=2"},
        {ChangeSummaryRoute(-1).location(), "/change-summary?initial-index=-1"},
        {SearchRoute(false).location(), "/search"},
        {SearchRoute(true).location(), "/search?from-home=true"},
        {SectorStocksRoute("Banking & Finance", 0).location(),
            "/sector-stocks?index-name=Banking%20%26%20Finance&sub-index-id=0"},
        {TransactionHistoryRoute("A B/C").location(), "/transactions/A%20B%2FC"},
        {SwingDetailRoute("X", std::nullopt, "Top list").location(), "/swing-trades/detail?symbol=X&from=Top%20list"},
        {SwingDetailRoute("X", "Y Co", "Z").location(), "/swing-trades/detail?symbol=X&company-name=Y%20Co&from=Z"},
        {StrategyBuilderRoute().location(), "/strategy-build"},
        {StrategyBuilderRoute("").location(), "/strategy-build?strategy-id="},
        {AuthActionRoute("resetPassword", "a+b=").location(), "/auth/action?mode=resetPassword&oob-code=a%2Bb%3D"},
        {NepseNewsDetailRoute("doc 1").location(), "/nepse-news/doc%201"},
        {IndicatorChartRoute("NABIL", QVariant::fromValue(fake::IndicatorChartConfig {"ema"})).location(),
            "/indicator-chart?symbol=NABIL"},
        {CreateEditNoteRoute(QVariant::fromValue(fake::NoteModel {"n"})).location(), "/notes/edit"},
        {SeasonalityRoute().location(), "/seasonality"},
        {HomePageRoute().location(), "/home"},
        {ImportStocksRoute("p1", "Main & Co").location(),
            "/portfolio/import?portfolio-id=p1&portfolio-name=Main%20%26%20Co"},
    };
    for (const auto &[actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(RouteReading, TypedRoutes_ReadTheirParametersBack)
{
    EXPECT_EQ(TransactionHistoryRoute::fromLocation("/transactions/A%20B%2FC")->symbol(), QStringLiteral("A B/C"));
    // A missing parameter with a default reads as that default, here 0.
    EXPECT_EQ(TopTradersRoute::fromLocation("/top-traders")->initialIndex(), 0);
    // The order in the query does not matter, and "%2B7" decodes to "+7", which reads as 7.
    EXPECT_EQ(SectorStocksRoute::fromLocation("/sector-stocks?sub-index-id=%2B7&index-name=Hydro%20Power"),
        SectorStocksRoute("Hydro Power", 7));
    // A plain "+" in a query reads as a space, although writing uses "%20".
    EXPECT_EQ(
        SwingDetailRoute::fromLocation("/swing-trades/detail?symbol=X&company-name=A+B"), SwingDetailRoute("X", "A B"));
    // The key is handed on as text; an unknown kind does not make the read fail.
    EXPECT_EQ(StrategyDetailRoute::fromLocation("/strategies/detail?kind-key=no-such-kind")->kindKey(),
        QStringLiteral("no-such-kind"));
    EXPECT_EQ(StrategyBuilderRoute::fromLocation("/strategy-build"), StrategyBuilderRoute());
    // Query parameters the route does not declare are ignored.
    EXPECT_EQ(SplashRoute::fromLocation("/splash?anything=1"), SplashRoute());

    const QVariant config = QVariant::fromValue(fake::IndicatorChartConfig {"macd"});
    EXPECT_EQ(IndicatorChartRoute::fromLocation("/indicator-chart?symbol=NABIL", config),
        IndicatorChartRoute("NABIL", config));
    // The note extra may be absent, but one of the wrong type is refused further down.
    EXPECT_EQ(CreateEditNoteRoute::fromLocation("/notes/edit"), CreateEditNoteRoute());

    // A location of another route, or one that cannot be read, gives none.
    EXPECT_FALSE(StockDetailRoute::fromLocation("/advance-chart?symbol=X"));
    // A required parameter that is missing altogether makes the read fail.
    EXPECT_FALSE(StockDetailRoute::fromLocation("/stock-detail"));
    // This route cannot be read without its extra, even when the location is complete.
    EXPECT_FALSE(IndicatorChartRoute::fromLocation("/indicator-chart?symbol=NABIL"));
    EXPECT_FALSE(
        IndicatorChartRoute::fromLocation("/indicator-chart?symbol=NABIL", QVariant::fromValue(fake::OtherModel {1})));
    EXPECT_FALSE(CreateEditNoteRoute::fromLocation("/notes/edit", QVariant::fromValue(fake::OtherModel {1})));
    EXPECT_FALSE(CreateEditTradingJournalRoute::fromLocation("/trading-journal/edit", QStringLiteral("j1")));
    // A value that cannot be read fails the whole route and does not fall back to the default;
    // "True" with a capital is such a value.
    EXPECT_FALSE(SearchRoute::fromLocation("/search?from-home=True"));
    EXPECT_FALSE(TopTradersRoute::fromLocation("/top-traders?initial-index=1.0"));
    // The number is above 2147483647, the largest 32-bit int, so it is refused and not wrapped or
    // clamped.
    EXPECT_FALSE(TopTradersRoute::fromLocation("/top-traders?initial-index=99999999999"));
    // A path parameter needs exactly one segment that is not empty. A slash inside the value has
    // to come as "%2F".
    EXPECT_FALSE(TransactionHistoryRoute::fromLocation("/transactions/"));
    EXPECT_FALSE(TransactionHistoryRoute::fromLocation("/transactions/A/B"));
}

TEST(RouteReading, QObjectExtras_MatchByClassOrBaseClass)
{
    // The variants below hold just a pointer to this object and do not own it.
    QObject plain;
    EXPECT_TRUE(Route::holdsType(QVariant::fromValue(&plain), QStringLiteral("QObject")));
    EXPECT_FALSE(Route::holdsType(QVariant::fromValue(&plain), QStringLiteral("NoteModel")));
    // The static type fits, but a null pointer counts as no object.
    EXPECT_FALSE(Route::holdsType(QVariant::fromValue(static_cast<QObject *>(nullptr)), QStringLiteral("QObject")));
    EXPECT_FALSE(Route::holdsType(QVariant::fromValue(nullptr), QStringLiteral("NoteModel")));
}
