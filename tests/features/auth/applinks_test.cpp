/*
 * Tests how an incoming link is held and later opened on the application's router. A link is
 * handed to hold(), and processPending() opens it if somebody is signed in or else keeps it for a
 * later call. The navigator and router come from one provider container, so the tests watch the
 * same router the navigator drives. The stored portfolio style decides which portfolio page a link
 * leads to.
 */
#include "asynctesting.h"
#include "core/routers/router.h"
#include "core/routers/routerproviders.h"
#include "core/storage/sqliteboxstore.h"
#include "core/storage/storageproviders.h"
#include "fakeclock.h"
#include "features/auth/applinkproviders.h"
#include "features/portfolio_switch/portfoliostylestore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

// The application's navigator over the application's router, its signed-in
// check and the stored portfolio style.
class AppLinkNavigatorProviderTest : public ::testing::Test {
protected:
    // The overrides are set before a test reads the router or the navigator, so both are built on
    // the fake clock, the temporary store and the test's signed-in check.
    AppLinkNavigatorProviderTest()
    {
        container.overrideWithValue<Clock>(clockProvider, clock);
        container.overrideWithValue<BoxStore>(boxStoreProvider, store);
        // The check captures the fixture and reads signedIn at each call, so a test can change the
        // answer after the navigator has been built.
        container.overrideWithValue(
            signedInCheckProvider, std::make_shared<SignedInCheck>([this] { return signedIn; }));
        test::waitFor(store->open({QStringLiteral("cache_metadata")}));
    }

    // Declared first and so destroyed last: the directory has to outlast the store that keeps its
    // file there. The container, declared last, lets go of its objects first.
    QTemporaryDir boxes;
    std::shared_ptr<SqliteBoxStore> store = std::make_shared<SqliteBoxStore>(boxes.path());
    std::shared_ptr<test::FakeClock> clock = std::make_shared<test::FakeClock>();
    bool signedIn = true;
    ProviderContainer container;
};

TEST_F(AppLinkNavigatorProviderTest, HeldLinksOpenOnTheApplicationsRouter_ByTheStoredPortfolioStyle)
{
    struct Case {
        AppDeepLink link;
        QString style;
        QString location;
        QString page;
    };
    // The two portfolio cases differ in the stored style alone: classic leads to /portfolio and
    // fresh to /portfolio-v3. An empty page name means the page is not checked.
    const Case cases[] = {
        {{AppLinkTarget::stockDetail, QStringLiteral("NABIL")}, QStringLiteral("fresh"),
            QStringLiteral("/stock-detail?symbol=NABIL"), QStringLiteral("StockDetailPage")},
        {{AppLinkTarget::portfolio, {}}, QStringLiteral("classic"), QStringLiteral("/portfolio"), {}},
        {{AppLinkTarget::portfolio, {}}, QStringLiteral("fresh"), QStringLiteral("/portfolio-v3"), {}},
        // Outside the route table: under the location of the page below.
        {{AppLinkTarget::scannerCandlestick, {}}, QStringLiteral("fresh"), QStringLiteral("/home"),
            QStringLiteral("CandlestickPatternPage")},
    };
    std::shared_ptr<Router> router = container.read(appRouterProvider);
    std::shared_ptr<AppLinkNavigator> links = container.read(appLinkNavigatorProvider);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.link.toString().toStdString() + " " + c.style.toStdString());
        ASSERT_TRUE(test::waitFor(setPortfolioStyle(*store, c.style)));
        // Going home resets the stack to one page before each case, so a depth of 2 below means
        // the link's page was put on top of home.
        router->go(QStringLiteral("/home"));
        links->hold(c.link);
        links->processPending();
        EXPECT_EQ(router->depth(), 2);
        EXPECT_EQ(router->currentLocation(), c.location);
        // For the candlestick link the location stays /home, so the page name is what shows that
        // the right page was opened.
        if (!c.page.isEmpty()) {
            EXPECT_EQ(router->top().pageName, c.page);
        }
        EXPECT_FALSE(links->pendingLink());
    }
}

TEST_F(AppLinkNavigatorProviderTest, NobodySignedIn_TheLinkStaysHeld)
{
    std::shared_ptr<Router> router = container.read(appRouterProvider);
    std::shared_ptr<AppLinkNavigator> links = container.read(appLinkNavigatorProvider);
    // Changed after the navigator was built, which works because the check is asked again when the
    // link is processed.
    signedIn = false;
    router->go(QStringLiteral("/login"));
    links->hold({AppLinkTarget::news, {}});
    links->processPending();
    EXPECT_EQ(router->currentLocation(), QStringLiteral("/login"));
    ASSERT_TRUE(links->pendingLink());

    signedIn = true;
    router->go(QStringLiteral("/home"));
    // The link is not handed over a second time; the one held since before the sign-in is opened
    // by this call.
    links->processPending();
    EXPECT_EQ(router->currentLocation(), QStringLiteral("/news"));
}

} // namespace
} // namespace tessaron
