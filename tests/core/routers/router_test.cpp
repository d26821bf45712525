/*
 * Drives the router through its public calls and checks the stack of entries, the reported
 * location, the page arguments and the notices sent to observers. A location or typed route first
 * passes the sign-in redirect, then is matched against the route table, and ends as an entry for a
 * page or for the error page. Most tests share the desktop table and use a fresh router each,
 * while some build routers on their own table, check or page registry. The last tests cover the
 * provider that creates the application's router and the guard that wraps admin pages.
 */
#include "core/routers/router.h"

#include "core/routers/adminguard.h"
#include "core/routers/approutes.h"
#include "core/routers/pageregistry.h"
#include "core/routers/plainroutes.h"
#include "core/routers/routerproviders.h"
#include "core/routers/typedroutes.h"

#include "asynctesting.h"
#include "fakeextras.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The application's table, built once for all tests.
std::shared_ptr<const RouteTable> appTable()
{
    // The table is const and shared, so no test can change it for the next one, and the routes are
    // described a single time per process.
    static const auto table = std::make_shared<const RouteTable>(desktopRouteTable());
    return table;
}

class RouterTest : public ::testing::Test {
protected:
    // The router's check reads this member on each call, so a test can sign out halfway through by
    // setting it to false. It is declared before the router so that it has its value before the
    // router is constructed.
    bool signedIn = true;
    Router router {appTable(), [this] { return signedIn; }};

    const RouterEntry &top() const { return router.top(); }
};

// A route of a pane's own, in no application table.
class PaneRoute : public PlainRoute<PaneRoute> {
public:
    // The fixed argument is passed to the page although the location "/pane" does not carry it.
    static constexpr RouteArgument arguments[] {{"mode", "compact"}};
    static constexpr RouteSpec spec {
        .path = "/pane", .name = "PaneRoute", .page = "PanePage", .fixedArguments = arguments};
};

// Writes each notice as one line of text, so that a whole sequence can be compared at once. The
// list is borrowed, not owned: observers with different names write into the same list, and that
// is how the order between them becomes visible.
class RecordingObserver : public RouteObserver {
public:
    RecordingObserver(QString name, QStringList &log) : m_name(std::move(name)), m_log(log) { }

    void didPush(const RouterEntry &entry, const RouterEntry *previous) override
    {
        record(QStringLiteral("push"), entry, previous);
    }
    void didPop(const RouterEntry &entry, const RouterEntry *previous) override
    {
        record(QStringLiteral("pop"), entry, previous);
    }
    void didReplace(const RouterEntry &entry, const RouterEntry *replaced) override
    {
        record(QStringLiteral("replace"), entry, replaced);
    }
    void didRemove(const RouterEntry &entry, const RouterEntry *previous) override
    {
        record(QStringLiteral("remove"), entry, previous);
    }

private:
    void record(const QString &what, const RouterEntry &entry, const RouterEntry *other)
    {
        // A missing second entry is written as "-", while an entry without a route gives an empty
        // name and so two spaces in a row. Pushing news over home reads "A push NewsRoute
        // HomePageRoute"; pushing an error page over notifications reads "A push
        // NotificationRoute".
        m_log.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(m_name, what, entry.routeName(), other ? other->routeName() : QStringLiteral("-")));
    }

    QString m_name;
    QStringList &m_log;
};

} // namespace

TEST_F(RouterTest, NewRouter_StartsAtSplash)
{
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/splash"));
    EXPECT_EQ(router.depth(), 1);
    EXPECT_FALSE(router.canPop());
    EXPECT_EQ(top().pageName, QStringLiteral("SplashPage"));
    EXPECT_TRUE(top().framed);
}

TEST_F(RouterTest, Locations_OpenTheirPagesOrTheErrorPage)
{
    // The extra is the in-memory value handed over beside the location; an invalid QVariant means
    // none was given.
    struct Case {
        QString location;
        QVariant extra;
        QString page; // empty: the error page
        QVariantMap arguments;
    };
    // The note and the chart configuration are each the right type for one route, and the other
    // model is right for none. They show that a route checks the type of its extra and not just
    // its presence.
    const QVariant config = QVariant::fromValue(fake::IndicatorChartConfig {"rsi"});
    const QVariant note = QVariant::fromValue(fake::NoteModel {"n1"});
    const QVariant other = QVariant::fromValue(fake::OtherModel {1});
    // For the index of a tabbed page, "tab" beats "initial-index": 2 and 1 give 1. An unreadable
    // "tab" falls back to 2, but an unreadable "initial-index" is an error. On change-summary a
    // readable "tab" also beats the extra, and an empty one lets the extra 4 through. A missing
    // required parameter is an error, while an empty one is accepted as "". An extra of the wrong
    // type is an error for the chart and the note, but is ignored for the broker page. A blank
    // seasonality symbol is dropped, yet " NABIL" keeps its space.
    const QList<Case> cases {
        {"/top-traders", {}, "TopTradersScreen", {{"initialIndex", 0}}},
        {"/top-traders?initial-index=2&tab=1", {}, "TopTradersScreen", {{"initialIndex", 1}}},
        {"/top-traders?initial-index=2&tab=x", {}, "TopTradersScreen", {{"initialIndex", 2}}},
        {"/top-traders?initial-index=two", {}, {}, {}},
        {"/top-traders", 3, "TopTradersScreen", {{"initialIndex", 3}}},
        {"/change-summary?tab=3", {}, "ChangeSummaryScreen", {{"initialIndex", 3}}},
        {"/change-summary?tab=1", 4, "ChangeSummaryScreen", {{"initialIndex", 1}}},
        {"/change-summary?tab=", 4, "ChangeSummaryScreen", {{"initialIndex", 4}}},
        {"/change-summary?initial-index=2", QStringLiteral("4"), "ChangeSummaryScreen", {{"initialIndex", 2}}},
        {"/search?from-home=TRUE", {}, {}, {}},
        {"/search?from-home=true", {}, "SearchScreen", {{"fromHome", true}}},
        {"/search", {}, "SearchScreen", {{"fromHome", false}}},
        {"/stock-detail", {}, {}, {}},
        {"/stock-detail?symbol=", {}, "StockDetailPage", {{"symbol", ""}}},
        {"/Stock-Detail?symbol=NABIL", {}, {}, {}},
        {"/stock-detail/?symbol=NABIL", {}, {}, {}},
        {"/sector-stocks?index-name=Banking", {}, {}, {}},
        {"/sector-stocks?index-name=Banking&sub-index-id=5", {}, "SectorStocksPage",
            {{"indexName", "Banking"}, {"subIndexId", 5}}},
        {"/transactions/NIC%20ASIA%2FX", {}, "TransactionHistoryPage", {{"symbol", "NIC ASIA/X"}}},
        {"/indicator-chart?symbol=NABIL", {}, {}, {}},
        {"/indicator-chart?symbol=NABIL", other, {}, {}},
        {"/indicator-chart?symbol=NABIL", config, "IndicatorChartPage", {{"symbol", "NABIL"}, {"config", config}}},
        {"/seasonality?symbol=%20%20", {}, "SeasonalityPage", {}},
        {"/seasonality?symbol=", {}, "SeasonalityPage", {}},
        {"/seasonality?symbol=%20NABIL", {}, "SeasonalityPage", {{"symbol", " NABIL"}}},
        {"/strategies/detail?kind-key=nonsense", {}, "StrategyDetailPage", {{"kindKey", "nonsense"}}},
        {"/strategies/detail", {}, {}, {}},
        {"/notes/edit", {}, "CreateEditNotePage", {}},
        {"/notes/edit", note, "CreateEditNotePage", {{"note", note}}},
        {"/notes/edit", other, {}, {}},
        {"/broker-favourite-stocks", QStringLiteral("1234"), "BrokerFavouriteStocksPage", {{"brokerCode", "1234"}}},
        {"/broker-favourite-stocks", 1234, "BrokerFavouriteStocksPage", {}},
        {"/auth/action?mode=resetPassword", {}, {}, {}},
        {"/auth/action?mode=resetPassword&oob-code=c0de", {}, "AuthActionPage",
            {{"mode", "resetPassword"}, {"actionCode", "c0de"}}},
        {"/swing-trades/detail?symbol=X&from=Momentum", {}, "SwingDetailPage",
            {{"symbol", "X"}, {"listName", "Momentum"}}},
        {"/strategy-build", {}, "StrategyBuilderPage", {}},
        {"/login", {}, "AuthPage", {{"mode", "login"}}},
        {"/support-resistance-levels", {}, "MarketScannerPage", {{"kind", "supportResistance"}}},
        {"/home", {}, "DeviceSessionGate", {{"screen", "DashboardScreen"}}},
        {"/admin", {}, "AdminGate", {{"screen", "AdminDashboardPage"}}},
        {"/admin/users", {}, "AdminGate", {{"screen", "AdminUsersPage"}}},
        {"/admin/accumulation-distribution", {}, "AdminGate", {{"screen", "AdminAccumulationDistributionPage"}}},
        {"/admin/", {}, {}, {}},
        {"/Admin", {}, {}, {}},
        {"/workspace", {}, "DeskWorkspacePage", {}},
        {"stock-detail?symbol=NABIL", {}, {}, {}},
    };
    for (const Case &c : cases) {
        // go replaces the whole stack, so the cases need no reset between them and the depth stays
        // 1.
        router.go(c.location, c.extra);
        const std::string where = c.location.toStdString();
        EXPECT_EQ(router.depth(), 1) << where;
        // The location is kept as it was asked for even when nothing matches, so the error page
        // can still tell which address failed.
        EXPECT_EQ(router.currentLocation(), c.location) << where;
        if (c.page.isEmpty()) {
            EXPECT_TRUE(top().isError()) << where;
            EXPECT_EQ(top().pageName, QStringLiteral("NotFoundPage")) << where;
            EXPECT_TRUE(top().pageArguments.isEmpty()) << where;
            EXPECT_FALSE(top().framed) << where;
            // An error entry contributes no path, which leaves the list empty when it is the only
            // entry.
            EXPECT_TRUE(router.matchedPaths().isEmpty()) << where;
        } else {
            EXPECT_FALSE(top().isError()) << where;
            EXPECT_EQ(top().pageName, c.page) << where;
            EXPECT_EQ(top().pageArguments, c.arguments) << where;
        }
    }
}

TEST_F(RouterTest, DesktopFrame_WrapsEveryPageButSearchWorkspaceAndErrors)
{
    const QList<std::pair<QString, bool>> cases {
        {"/home", true}, {"/search", false}, {"/workspace", false}, {"/nowhere", false}, {"/transactions/X", true}};
    for (const auto &[location, framed] : cases) {
        router.go(location);
        EXPECT_EQ(top().framed, framed) << location.toStdString();
        // ownPage and framed are separate flags: the workspace is unframed too, but does not count
        // as its own page.
        EXPECT_EQ(top().ownPage, location == QLatin1String("/search")) << location.toStdString();
    }
}

TEST_F(RouterTest, SignedOut_EveryNavigationButPopIsRedirected)
{
    router.go(QStringLiteral("/home"));
    router.push(StockDetailRoute("NABIL"));
    // From here the same router sees a signed-out user; the two entries already open stay where
    // they are.
    signedIn = false;

    // The redirected push still adds an entry, now for "/splash", and the replacement below swaps
    // that one for another "/splash". The stack is then home, stock detail, splash.
    router.push(QStringLiteral("/advance-chart?symbol=NABIL"));
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/splash"));
    router.pushReplacement(QStringLiteral("/watchlist"));
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/splash"));

    // pop does not ask the sign-in check, so the page opened while signed in shows again.
    ASSERT_TRUE(router.pop());
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/stock-detail?symbol=NABIL"));

    router.go(QStringLiteral("/signup"));
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/signup"));
    // The link rule applies while signed out as well: "oobCode" comes out as "oob-code" in the
    // location and reaches the page as "actionCode".
    router.go(QStringLiteral("/portfolio?mode=resetPassword&oobCode=xyz"));
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/auth/action?mode=resetPassword&oob-code=xyz"));
    EXPECT_EQ(top().pageArguments, (QVariantMap {{"mode", "resetPassword"}, {"actionCode", "xyz"}}));
}

TEST_F(RouterTest, FailingSignInCheck_ShowsTheErrorPage)
{
    // An exception from the check must not escape go. It ends in an error entry that keeps the
    // requested location, so "/home" is neither opened nor turned into "/splash".
    Router failing(appTable(), []() -> bool { throw std::runtime_error("auth unavailable"); });
    EXPECT_EQ(failing.top().pageName, QStringLiteral("SplashPage")); // "/splash" needs no check
    failing.go(QStringLiteral("/home"));
    EXPECT_TRUE(failing.top().isError());
    EXPECT_EQ(failing.currentLocation(), QStringLiteral("/home"));
}

TEST_F(RouterTest, Push_CompletesWithThePoppedResult)
{
    router.go(HomePageRoute());
    // The push takes effect before the task is awaited, as the depth of 2 on the next line shows.
    // The task stands for the later result of the page.
    QCoro::Task<QVariant> picked = router.push(QStringLiteral("/select-stock"));
    EXPECT_EQ(router.depth(), 2);
    EXPECT_TRUE(router.pop(QStringLiteral("NABIL")));
    EXPECT_EQ(test::waitFor(std::move(picked)), QVariant(QStringLiteral("NABIL")));
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/home"));
    // The last page cannot be popped: the call returns false, the result goes nowhere and the
    // stack is unchanged.
    EXPECT_FALSE(router.pop(QStringLiteral("ignored")));
    EXPECT_EQ(router.depth(), 1);
}

TEST_F(RouterTest, Push_CompletesWithNullWhenThePageIsRemoved)
{
    router.go(HomePageRoute());
    // Each of the three tasks loses its page in a different way: by a replacement, by go clearing
    // the stack, and by the router being destroyed. All of them have to complete with an invalid
    // QVariant, since a caller that awaits one would otherwise hang.
    QCoro::Task<QVariant> replaced = router.push(StockAlertsRoute());
    router.pushReplacement(TargetAlertsRoute());
    QCoro::Task<QVariant> cleared = router.push(QStringLiteral("/notes"));
    router.go(QStringLiteral("/home"));

    EXPECT_FALSE(test::waitFor(std::move(replaced)).isValid());
    EXPECT_FALSE(test::waitFor(std::move(cleared)).isValid());

    auto owned = std::make_unique<Router>(appTable(), [] { return true; });
    owned->go(QStringLiteral("/home"));
    QCoro::Task<QVariant> orphaned = owned->push(QStringLiteral("/news"));
    // The task outlives its router here, so completing it must not depend on the router still
    // being there.
    owned.reset();
    EXPECT_FALSE(test::waitFor(std::move(orphaned)).isValid());
}

TEST_F(RouterTest, PlainPage_ShowsOverTheLocationBelow_AndCompletesWhenPopped)
{
    QStringList log;
    router.addObserver(std::make_shared<RecordingObserver>("A", log));
    router.go(QStringLiteral("/settings"));
    // A plain page is given by name and arguments, without a location or a route. It therefore
    // raises the depth to 2 but leaves the current location and the matched paths as they were.
    QCoro::Task<QVariant> shown = router.pushPage(QStringLiteral("AccountDevicesPage"), {{"tab", 2}});

    EXPECT_EQ(router.depth(), 2);
    EXPECT_FALSE(top().isError());
    EXPECT_EQ(top().pageName, QStringLiteral("AccountDevicesPage"));
    EXPECT_EQ(top().pageArguments.value("tab"), QVariant(2));
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/settings"));
    EXPECT_EQ(router.matchedPaths(), (QStringList {"/settings"}));
    EXPECT_EQ(router.stack()->get(1).value("isError"), QVariant(false));
    EXPECT_EQ(router.stack()->get(1).value("framed"), QVariant(true));

    // The page counts as one that back can close, because "/settings" below it is matched. Back
    // carries no result, so the task ends with an invalid value.
    EXPECT_TRUE(router.handleBack());
    EXPECT_FALSE(test::waitFor(std::move(shown)).isValid());
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/settings"));
    // The popped page has no route name, hence the two spaces.
    EXPECT_EQ(log.last(), QStringLiteral("A pop  SettingsRoute"));
}

TEST_F(RouterTest, PushedRoutes_CarryTheirExtras)
{
    router.go(HomePageRoute());
    const QVariant config = QVariant::fromValue(fake::IndicatorChartConfig {"ema"});
    // Here the extra is part of the typed route itself; the next push hands it over as a separate
    // argument.
    router.push(IndicatorChartRoute("NABIL", config));
    EXPECT_EQ(top().pageArguments.value("config"), config);
    router.push(BrokerFavouriteStocksRoute(), QStringLiteral("58"));
    EXPECT_EQ(top().pageArguments.value("brokerCode"), QVariant(QStringLiteral("58")));
    // The route carries index 1 and the extra says 4; for this page the extra wins.
    router.push(TopTradersRoute(1), 4);
    EXPECT_EQ(top().pageArguments.value("initialIndex"), QVariant(4));
    // The paths run from the bottom of the stack to the top and leave out the queries.
    EXPECT_EQ(
        router.matchedPaths(), (QStringList {"/home", "/indicator-chart", "/broker-favourite-stocks", "/top-traders"}));
}

TEST_F(RouterTest, Observers_HearEveryChangeInRegistrationOrder)
{
    QStringList log;
    router.addObserver(std::make_shared<RecordingObserver>("A", log));
    // Both observers write into one list, so each change has to show A directly before B.
    router.addObserver(std::make_shared<RecordingObserver>("B", log));

    router.go(QStringLiteral("/home"));
    router.push(QStringLiteral("/news"));
    router.pushReplacement(QStringLiteral("/notifications"));
    router.push(QStringLiteral("/missing"));
    router.pop();
    router.go(QStringLiteral("/login"));

    // go removes the old entries from the top down, naming the one beneath each, and pushes the
    // new entry afterwards with nothing below it. So the final go reports notifications over home,
    // then home over nothing, then login. A replacement is a single notice and not a remove
    // followed by a push.
    EXPECT_EQ(log,
        (QStringList {
            "A remove SplashRoute -",
            "B remove SplashRoute -",
            "A push HomePageRoute -",
            "B push HomePageRoute -",
            "A push NewsRoute HomePageRoute",
            "B push NewsRoute HomePageRoute",
            "A replace NotificationRoute NewsRoute",
            "B replace NotificationRoute NewsRoute",
            "A push  NotificationRoute",
            "B push  NotificationRoute", // the error page has no route
            "A pop  NotificationRoute",
            "B pop  NotificationRoute",
            "A remove NotificationRoute HomePageRoute",
            "B remove NotificationRoute HomePageRoute",
            "A remove HomePageRoute -",
            "B remove HomePageRoute -",
            "A push LoginRoute -",
            "B push LoginRoute -",
        }));
}

TEST_F(RouterTest, HandleBack_PopsOnlyWhenAMatchedPageIsBelow)
{
    router.go(QStringLiteral("/no-such-path"));
    EXPECT_FALSE(router.handleBack()); // nothing matched: the system decides

    router.go(QStringLiteral("/home"));
    EXPECT_FALSE(router.handleBack()); // the only page stays
    // An unmatched page on top does not stop back as long as a matched one lies below it. This
    // differs from the first case, where the error page was alone.
    router.push(QStringLiteral("/no-such-path"));
    EXPECT_TRUE(router.handleBack());
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/home"));
}

TEST_F(RouterTest, StackModel_FollowsTheRouter)
{
    // In fatal mode the tester aborts the process as soon as the model breaks the rules of Qt's
    // item models, for example with wrong row notices. It is created before the first navigation
    // so that it watches every change below.
    QAbstractItemModelTester tester(router.stack(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    RouterStackModel &model = *router.stack();
    router.go(QStringLiteral("/home"));
    router.push(QStringLiteral("/search?from-home=true"));
    router.push(QStringLiteral("/auth/action?mode=resetPassword&oob-code=SECRET1"));
    // This replaces the action page, not the search page, so the rows are home, search and error.
    router.pushReplacement(QStringLiteral("/nowhere"));

    ASSERT_EQ(model.count(), 3);
    const QVariantMap search = model.get(1);
    EXPECT_EQ(search.value("pageName"), QVariant(QStringLiteral("SearchScreen")));
    EXPECT_EQ(search.value("ownPage"), QVariant(true));
    EXPECT_EQ(search.value("framed"), QVariant(false));
    // No page registry was given, so even a known page resolves to the placeholder.
    EXPECT_EQ(search.value("pageUrl"), QVariant(PageRegistry::placeholderUrl()));
    const QVariantMap error = model.get(2);
    EXPECT_EQ(error.value("isError"), QVariant(true));
    // The error page is the application's to register (the kit's NotFoundPage).
    EXPECT_EQ(error.value("pageUrl"), QVariant(PageRegistry::placeholderUrl()));

    // The pop removes the error row and the replacement then swaps search for the action page,
    // which makes the action page row 1.
    router.pop();
    router.pushReplacement(QStringLiteral("/auth/action?mode=resetPassword&oob-code=SECRET1"));
    // The display location is meant to be seen, so the code from the link must not appear in it,
    // though the entry was opened with it.
    EXPECT_FALSE(model.get(1).value("displayLocation").toString().contains(QLatin1String("SECRET1")));
    // keptCount takes entry ids and tells how many of them the stack still holds: both present ids
    // give 2, while one present id beside -1 and -2 gives 1.
    EXPECT_EQ(model.keptCount({model.get(0).value("entryId"), model.get(1).value("entryId")}), 2);
    EXPECT_EQ(model.keptCount({model.get(0).value("entryId"), -1, -2}), 1);
}

TEST_F(RouterTest, PageRegistry_ServesRegisteredPagesAndPlaceholders)
{
    auto pages = std::make_shared<PageRegistry>();
    pages->add(QStringLiteral("NewsListPage"), QUrl(QStringLiteral("qrc:/news/NewsListPage.qml")));
    Router withPages(
        appTable(), [] { return true; }, pages);
    // The name in the route, not the location, is looked up in the registry. "/news" names the
    // page added above, and "/notes" names one that nobody added.
    withPages.go(QStringLiteral("/news"));
    EXPECT_EQ(withPages.stack()->get(0).value("pageUrl"), QVariant(QUrl(QStringLiteral("qrc:/news/NewsListPage.qml"))));
    withPages.go(QStringLiteral("/notes"));
    EXPECT_EQ(withPages.stack()->get(0).value("pageUrl"), QVariant(PageRegistry::placeholderUrl()));
}

TEST_F(RouterTest, OwnTable_OpensOnlyItsOwnRoutes)
{
    // The splash route is included because a new router starts at "/splash", whatever its table.
    const auto paneTable
        = std::make_shared<const RouteTable>(describeRoutes<SplashRoute, StockDetailRoute, PaneRoute>());
    Router pane(paneTable, [] { return true; });
    EXPECT_EQ(pane.top().pageName, QStringLiteral("SplashPage"));
    EXPECT_FALSE(pane.top().framed); // only the desktop table frames its pages

    pane.go(PaneRoute());
    EXPECT_EQ(pane.currentLocation(), QStringLiteral("/pane"));
    EXPECT_EQ(pane.top().pageName, QStringLiteral("PanePage"));
    // The fixed argument arrives although neither the location nor the route object holds it.
    EXPECT_EQ(pane.top().pageArguments, (QVariantMap {{"mode", "compact"}}));
    pane.push(StockDetailRoute("NABIL"));
    EXPECT_EQ(pane.top().pageArguments, (QVariantMap {{"symbol", "NABIL"}}));
    pane.push(WatchlistRoute()); // an application route, not in this table
    EXPECT_TRUE(pane.top().isError());
    // The failed push is the third entry on the stack but adds no path, so two paths remain.
    EXPECT_EQ(pane.matchedPaths(), (QStringList {"/pane", "/stock-detail"}));

    // Neither router knows the other's routes.
    router.go(PaneRoute());
    EXPECT_TRUE(top().isError());
    router.go(WatchlistRoute());
    EXPECT_EQ(top().pageName, QStringLiteral("WatchlistPage"));
}

TEST(AppRouterProvider, OneRouter_OnTheAppTable_WithTheSignInCheckItWasMadeWith)
{
    ProviderContainer container;
    const std::shared_ptr<Router> router = container.read(appRouterProvider);
    // Reading the provider again has to return the same object, since two routers would keep two
    // separate stacks.
    EXPECT_EQ(container.read(appRouterProvider), router);
    EXPECT_EQ(&router->table(), container.read(appRouteTableProvider).get());
    // The count is exact, so adding or removing a route in the application's table means changing
    // it here.
    EXPECT_EQ(router->table().routes().size(), 151);

    router->go(QStringLiteral("/home"));
    EXPECT_EQ(router->currentLocation(), QStringLiteral("/splash")); // nobody is signed in by default

    // A new check makes a new router on the same table.
    container.overrideWithValue(signedInCheckProvider, std::make_shared<SignedInCheck>([] { return true; }));
    container.invalidate(signedInCheckProvider);
    const std::shared_ptr<Router> signedIn = container.read(appRouterProvider);
    signedIn->go(QStringLiteral("/home"));
    EXPECT_EQ(signedIn->currentLocation(), QStringLiteral("/home"));
    // Only the check was invalidated, so the table is reused. The first router is still held by
    // the local pointer, which keeps its table valid for the comparison.
    EXPECT_EQ(&signedIn->table(), &router->table());
}

TEST(AdminGuard, EveryConsolePathAndNoOther_OpensInTheGate)
{
    // The prefix counts only as a whole path segment: "/admin" itself or anything below "/admin/".
    // "/administrator" merely begins with the same letters, and "admin/users" lacks the leading
    // slash.
    const QList<std::pair<QString, bool>> paths {{"/admin", true}, {"/admin/users", true},
        {"/admin/promo-banners", true}, {"/admin/a/b", true}, {"/administrator", false}, {"/admin-tools", false},
        {"/tradeable-stocks", false}, {"/", false}, {"", false}, {"admin/users", false}};
    for (const auto &[path, admin] : paths)
        EXPECT_EQ(isAdminPath(path), admin) << path.toStdString();

    // The guard swaps the page for the gate and passes the original along as data: its name under
    // "screen", and its arguments nested under "screenArguments" so that they cannot clash with
    // the gate's own.
    const PageBinding withArguments = guardedPage(u"/admin/x", {"XPage", {{"symbol", "NABIL"}}});
    EXPECT_EQ(withArguments.page, QStringLiteral("AdminGate"));
    EXPECT_EQ(withArguments.arguments,
        (QVariantMap {{"screen", "XPage"}, {"screenArguments", QVariantMap {{"symbol", "NABIL"}}}}));
    // Outside the admin paths the binding comes back unchanged.
    const PageBinding elsewhere = guardedPage(u"/stock-detail", {"StockDetailPage", {{"symbol", "NABIL"}}});
    EXPECT_EQ(elsewhere.page, QStringLiteral("StockDetailPage"));
    EXPECT_EQ(elsewhere.arguments, (QVariantMap {{"symbol", "NABIL"}}));
}
