/*
 * Runs the dashboard controller with the application's router, a real box store on disk and the
 * page registry, replacing only the store's location and the sign-in check. Navigation is judged
 * by the router's location and depth after a call, and the home page state by the change signal.
 * The fixture builds everything anew for each test, but the cases looped inside one test share
 * store and router, so their order can matter.
 */
#include "core/storage/sqliteboxstore.h"
#include "features/dashboard/dashboardproviders.h"

#include "asynctesting.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The controller over the application's router, a box store in a temporary
// folder and the page registry, as its provider builds it.
class DashboardControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The overrides must be in place before the subscription below, since that is what builds
        // the controller from the container. Only the box that holds the portfolio style is
        // opened. The sign-in check is fixed to true, so no session is needed.
        ASSERT_TRUE(folder.isValid());
        auto store = std::make_shared<SqliteBoxStore>(folder.path());
        ASSERT_TRUE(test::waitFor(store->open({QStringLiteral("cache_metadata")})));
        boxes = store;
        container.overrideWithValue<BoxStore>(boxStoreProvider, store);
        container.overrideProvider(
            signedInCheckProvider, [](Ref &) { return std::make_shared<SignedInCheck>([] { return true; }); });
        controller = container.subscribe(dashboardControllerProvider);
        router = container.read(appRouterProvider);
        router->go(QStringLiteral("/home"));
    }

    // Waits until the style is written, so that a tap straight afterwards finds it. A failed
    // assertion leaves only this helper, not the calling test.
    void choosePortfolioStyle(const QString &style)
    {
        ASSERT_TRUE(
            test::waitFor(boxes->put(QStringLiteral("cache_metadata"), QStringLiteral("portfolio_style"), style)));
    }

    // Declared first and therefore destroyed last: the store, container and controller are
    // released before the folder is deleted from under them.
    QTemporaryDir folder;
    std::shared_ptr<BoxStore> boxes;
    ProviderContainer container;
    ProviderSubscription<DashboardController> controller;
    std::shared_ptr<Router> router;
};

} // namespace

TEST_F(DashboardControllerTest, Portfolio_OpensThePageOfTheStyleInForceAtTheTap)
{
    // The case without a style has to come first, because a stored style stays for the cases after
    // it. With nothing stored, the page is the same as for "new". The controller is not rebuilt
    // between cases, so the style must be read at each call.
    const struct {
        const char *style;
        const char *location;
    } cases[] = {{nullptr, "/portfolio-v3"}, {"classic", "/portfolio"}, {"new", "/portfolio-v3"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.location);
        if (c.style)
            choosePortfolioStyle(QString::fromLatin1(c.style));
        router->go(QStringLiteral("/home"));
        controller->openPortfolio();
        EXPECT_EQ(router->currentLocation(), QString::fromLatin1(c.location));
    }
}

TEST_F(DashboardControllerTest, Entries_PushTheirPagesOnTheHomeFrame)
{
    const struct {
        void (DashboardController::*open)();
        const char *location;
    } cases[] = {
        {&DashboardController::openWatchlist, "/watchlist"},
        {&DashboardController::openServices, "/services"},
        {&DashboardController::openProfile, "/profile"},
        {&DashboardController::openLiveSector, "/live-nepse-sector"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.location);
        // Going home brings the stack back to one frame. Without it the pages of earlier cases
        // would pile up and the depth of 2 would not hold.
        router->go(QStringLiteral("/home"));
        (controller.get()->*c.open)();
        EXPECT_EQ(router->currentLocation(), QString::fromLatin1(c.location));
        EXPECT_EQ(router->depth(), 2) << "pushed over the home frame";
    }
}

TEST_F(DashboardControllerTest, HomeMounted_FollowsTheFrame_AndNotifiesOnlyOnChange)
{
    // Mounted acts like a count of frames: two shows, then one hide, leave one frame up and the
    // value true; the second hide makes it false. The signal fires only when that value flips, so
    // twice in all.
    QSignalSpy changes(controller.get(), &DashboardController::homeMountedChanged);
    controller->frameShown();
    controller->frameShown(); // going home from home: the new frame comes before the old one goes
    EXPECT_TRUE(controller->homeMounted());
    EXPECT_EQ(changes.count(), 1);
    controller->frameHidden();
    EXPECT_TRUE(controller->homeMounted()) << "the new frame is still up";
    controller->frameHidden();
    EXPECT_FALSE(controller->homeMounted());
    EXPECT_EQ(changes.count(), 2);
    controller->frameHidden();
    EXPECT_EQ(changes.count(), 2) << "an extra hide changes nothing";
}

TEST_F(DashboardControllerTest, HomePage_IsWhatThePageRegistryHoldsWhenAsked)
{
    // The address is looked up on each call and not kept from construction, so a page registered
    // later is found by the same controller.
    EXPECT_EQ(controller->homePageUrl(), PageRegistry::placeholderUrl()) << "no home page added yet";
    const QUrl home(QStringLiteral("qrc:/qt/qml/Tessaron/Home/qml/HomePage.qml"));
    container.read(pageRegistryProvider)->add(QStringLiteral("HomePage"), home);
    EXPECT_EQ(controller->homePageUrl(), home);
}
