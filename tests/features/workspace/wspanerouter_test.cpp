/*
 * Drives a pane and the router bound to it together, and reads the pane's location, Back and
 * Forward after each step. Some steps go through the pane and others straight to the router, so
 * the pane has to follow moves it did not start itself. An empty location stands for the start
 * page beneath the first opened page.
 */
#include "core/routers/approutes.h"
#include "core/routers/router.h"
#include "core/routers/routetable.h"
#include "features/workspace/wspanerouter.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

class PaneRouter : public ::testing::Test {
protected:
    void SetUp() override
    {
        router = WsPaneRouter::makeRouter();
        pane.setRouter(router);
    }

    std::shared_ptr<Router> router;
    WsPaneRouter pane;
};

TEST_F(PaneRouter, BackAndForwardKeepWhatLiesAheadAndANewPageClearsIt)
{
    EXPECT_EQ(pane.location(), QString());
    EXPECT_FALSE(pane.canBack());
    pane.open(QStringLiteral("/watchlist"));
    pane.open(QStringLiteral("/news"));
    pane.open(QStringLiteral("/live-nepse"));
    EXPECT_EQ(pane.location(), QLatin1String("/live-nepse"));
    // The stack's last entry is the next page forward: leaving "/live-nepse" and then "/news"
    // gives that order, and one forward() takes "/news" off the end.
    pane.back();
    pane.back();
    EXPECT_EQ(pane.location(), QLatin1String("/watchlist"));
    EXPECT_EQ(pane.forwardStack(), (QStringList {"/live-nepse", "/news"}));
    pane.forward();
    EXPECT_EQ(pane.location(), QLatin1String("/news"));
    EXPECT_TRUE(pane.canForward());
    pane.open(QStringLiteral("/floor-sheet"));
    EXPECT_FALSE(pane.canForward());

    // Back from the first page is the start page; Forward returns to it.
    pane.back();
    pane.back();
    pane.back();
    EXPECT_EQ(pane.location(), QString());
    EXPECT_FALSE(pane.canBack());
    pane.forward();
    EXPECT_EQ(pane.location(), QLatin1String("/watchlist"));
    EXPECT_TRUE(pane.canForward());
}

TEST_F(PaneRouter, APageReplacingItselfClearsWhatLiesAhead)
{
    pane.open(QStringLiteral("/watchlist"));
    pane.open(QStringLiteral("/news"));
    pane.back();
    ASSERT_TRUE(pane.canForward());
    // Goes round the pane on purpose: the replacement is a new location, so "/news" ahead is
    // dropped although pane.open() was not called.
    router->pushReplacement(QStringLiteral("/top-gainers"));
    EXPECT_EQ(pane.location(), QLatin1String("/top-gainers"));
    EXPECT_FALSE(pane.canForward());
}

TEST_F(PaneRouter, TheWorkspaceCannotNestInAPane)
{
    EXPECT_EQ(router->table().find(QStringLiteral("/workspace")), nullptr);
    pane.open(QStringLiteral("/workspace"));
    EXPECT_TRUE(router->top().isError()) << "the not-found page, inside the pane";
}

TEST_F(PaneRouter, APlainPageOpensInThePaneAndLeavesItsPlace)
{
    pane.open(QStringLiteral("/watchlist"));
    pane.open(QStringLiteral("/news"));
    pane.back();
    ASSERT_TRUE(pane.canForward());
    router->pushPage(QStringLiteral("CandlestickScannerPage"));
    // Start page, "/watchlist" and the plain page make three; back() had already taken "/news"
    // off.
    EXPECT_EQ(router->depth(), 3);
    EXPECT_EQ(pane.location(), QLatin1String("/watchlist"));
    EXPECT_TRUE(pane.canForward()) << "no new location: what lay ahead stays";
}

} // namespace
