/*
 * Drives the desktop navigation against the real router and checks the page stack that results.
 * The fixture replaces the storage and sign-in providers, then subscribes to the navigation and
 * puts the router at "/home"; each test goes on from that stack. Navigation calls change the
 * router's stack, and the active id, the services section and the chrome flag are read back or
 * counted through their change signals.
 */
#include "desktop/shell/desknav.h"

#include "core/routers/router.h"
#include "core/routers/routerproviders.h"
#include "core/storage/sqliteboxstore.h"
#include "core/storage/storageproviders.h"
#include "features/dashboard/dashboardproviders.h"

#include "asynctesting.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The navigation as its provider builds it: over the application's router
// (at "/home"), a box store in a temporary folder and the home frame's flag.
class DeskNavTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The store is opened and both overrides are in place before anything is read from the
        // container, so the navigation is built over them. A failed assertion here keeps the test
        // body from running.
        auto store = std::make_shared<SqliteBoxStore>(folder.path());
        ASSERT_TRUE(test::waitFor(store->open({QStringLiteral("cache_metadata")})));
        container.overrideWithValue<BoxStore>(boxStoreProvider, store);
        container.overrideProvider(
            signedInCheckProvider, [](Ref &) { return std::make_shared<SignedInCheck>([] { return true; }); });
        nav = container.subscribe(deskNavProvider);
        router = container.read(appRouterProvider);
        router->go(QStringLiteral("/home"));
    }

    QStringList stack() const { return nav->stackPaths(); }

    // Members are destroyed in reverse order: the router and the subscription go before the
    // container, and the folder goes last, after the container that holds the store.
    QTemporaryDir folder;
    ProviderContainer container;
    ProviderSubscription<DeskNav> nav;
    std::shared_ptr<Router> router;
};

} // namespace

TEST_F(DeskNavTest, OpeningASectionKeepsOneAboveHome)
{
    nav->openSection(QStringLiteral("/live-nepse?sort=gainers"));
    // Opening the section that is already on top neither adds a second copy nor drops the query it
    // was opened with.
    nav->openSection(QStringLiteral("/live-nepse"));
    EXPECT_EQ(stack(), (QStringList {"/home", "/live-nepse"}));
    EXPECT_EQ(router->currentLocation(), QStringLiteral("/live-nepse?sort=gainers")) << "the open section is kept";

    nav->pushStock(QStringLiteral("NABIL"));
    EXPECT_EQ(stack(), (QStringList {"/home", "/live-nepse", "/stock-detail"}));
    EXPECT_EQ(nav->activeId(), QStringLiteral("live")) << "a detail page keeps its section active";

    // Takes down both the detail page and its section before the new one goes up.
    nav->open(QStringLiteral("news"));
    EXPECT_EQ(stack(), (QStringList {"/home", "/news"}));
    // The dashboard is the home page itself, so opening it only clears what lies above.
    nav->open(QStringLiteral("dashboard"));
    EXPECT_EQ(stack(), (QStringList {"/home"}));
    EXPECT_EQ(nav->activeId(), QStringLiteral("dashboard"));
}

TEST_F(DeskNavTest, BackPopsOnePageAndNothingAtHome)
{
    // At home there is nothing to pop; the call must leave the stack alone.
    nav->back();
    EXPECT_EQ(stack(), (QStringList {"/home"}));
    EXPECT_FALSE(nav->canGoBack());
    nav->openSection(QStringLiteral("/watchlist"));
    nav->push(QStringLiteral("/stock-detail?symbol=NICA"));
    EXPECT_TRUE(nav->canGoBack());
    nav->back();
    EXPECT_EQ(stack(), (QStringList {"/home", "/watchlist"}));
    nav->popToHome();
    EXPECT_EQ(stack(), (QStringList {"/home"}));
}

TEST_F(DeskNavTest, ServicesDestinationsSetTheSection)
{
    QSignalSpy active(nav.get(), &DeskNav::activeIdChanged);
    nav->open(QStringLiteral("trade_tools"));
    EXPECT_EQ(nav->servicesSection(), ServiceSection::tradeTools);
    EXPECT_EQ(stack(), (QStringList {"/home", "/services"}));
    EXPECT_EQ(nav->activeId(), QStringLiteral("trade_tools"));

    // The page stays the same and only the section changes, which still has to announce a new
    // active id.
    nav->open(QStringLiteral("services"));
    EXPECT_EQ(nav->servicesSection(), std::nullopt) << "All Tools clears the section";
    EXPECT_EQ(nav->activeId(), QStringLiteral("services"));
    EXPECT_EQ(stack(), (QStringList {"/home", "/services"}));

    nav->setServicesSectionNumber(int(ServiceSection::tradingDesk));
    EXPECT_EQ(nav->activeId(), QStringLiteral("services")) << "a section without a destination";
    // The changes are dashboard to trade_tools and trade_tools to services. Setting the trading
    // desk section leaves the id at services and sends no signal.
    EXPECT_EQ(active.count(), 2);

    nav->open(QStringLiteral("no-such-place"));
    EXPECT_EQ(stack(), (QStringList {"/home", "/services"}));
}

TEST_F(DeskNavTest, TheChromeWaitsForTheHomeScreen)
{
    QSignalSpy chrome(nav.get(), &DeskNav::showsChromeChanged);
    EXPECT_FALSE(nav->homeMounted());
    EXPECT_FALSE(nav->showsChrome());

    container.read(dashboardControllerProvider)->frameShown();
    EXPECT_TRUE(nav->homeMounted());
    EXPECT_TRUE(nav->showsChrome());

    // The home frame is still mounted here, so it is the login page that takes the chrome away.
    router->go(QStringLiteral("/login"));
    EXPECT_FALSE(nav->showsChrome());
    container.read(dashboardControllerProvider)->frameHidden();
    router->go(QStringLiteral("/home"));
    EXPECT_FALSE(nav->showsChrome());
    // One change on when the frame is shown and one off at login. The frame was hidden before the
    // return to "/home", so the chrome doesn't come back.
    EXPECT_EQ(chrome.count(), 2);
}
