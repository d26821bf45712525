/*
 * Checks how a held app link becomes a navigation, with the surrounding app replaced by callbacks
 * that read and write fields of the fixture. A test sets location, sign-in and navigator state,
 * holds a link, lets the navigator process it, then compares the recorded actions and the slot for
 * the pending link. Time moves by hand on a fake clock, so a link's age is exact to the
 * millisecond. The table test at the top needs no navigator: it compares names and locations
 * directly.
 */
#include "core/services/applinknavigator.h"

#include "fakeclock.h"
#include "logcapture.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// The fields stand for the app's state, and a test may change them between two calls. With the
// starting values, nothing blocks a link that leads somewhere other than /home.
class AppLinkNavigatorTest : public ::testing::Test {
protected:
    AppLinkNavigatorTest() : m_navigator(m_clock, host()) { }

    // The lambdas capture the fixture, not copies of its fields, so each call sees the current
    // values. push and go just record: they leave m_location alone, and after a recorded push to
    // /news the showing location is still the one the test set.
    AppLinkNavigatorHost host()
    {
        AppLinkNavigatorHost h;
        h.currentLocation = [this] { return m_location; };
        h.hasNavigator = [this] { return m_hasNavigator; };
        h.isSignedIn = [this] { return m_signedIn; };
        // The leading verb keeps push and go apart in one list, so a single comparison covers the
        // kind of navigation, the location and the order.
        h.push = [this](const QString &location) { m_actions << QStringLiteral("push ") + location; };
        h.go = [this](const QString &location) { m_actions << QStringLiteral("go ") + location; };
        h.currentPortfolioPath = [this] { return m_portfolioPath; };
        h.pushCandlestickPage = [this] { m_actions << QStringLiteral("candlestick page"); };
        return h;
    }

    // Both steps happen at the same clock reading, so the link's age is zero and expiry plays no
    // part.
    void holdAndProcess(const AppDeepLink &link)
    {
        m_navigator.hold(link);
        m_navigator.processPending();
    }

    test::FakeClock m_clock;
    test::LogCapture m_log;
    // std::nullopt stands for a location that is not known, which is a different case from any
    // path.
    std::optional<QString> m_location = QStringLiteral("/home");
    bool m_hasNavigator = true;
    bool m_signedIn = true;
    // Differs from the plain /portfolio on purpose, so a test can tell that the path came from the
    // callback.
    QString m_portfolioPath = QStringLiteral("/portfolio-v3");
    QStringList m_actions;
    // Declared last so that it is built after the fields its callbacks read and destroyed before
    // them. Higher up, it could outlive state that the callbacks still point to.
    AppLinkNavigator m_navigator;
};

} // namespace

// A row without a location means that no path can be pushed: stockDetail lacks its symbol, and the
// candlestick scanner is opened through a callback instead. A missing symbol is no obstacle for
// advanceChart, which falls back to NEPSE. Locations are not unique, since services and tools both
// lead to /services.
TEST(AppDeepLinkTest, Location_FollowsTheTargetTable)
{
    const std::optional<QString> none;
    const QList<std::tuple<AppDeepLink, QString, std::optional<QString>>> cases {
        {{AppLinkTarget::home, {}}, QStringLiteral("AppLinkTarget.home"), QStringLiteral("/home")},
        {{AppLinkTarget::liveMarket, {}}, QStringLiteral("AppLinkTarget.liveMarket"), QStringLiteral("/live-nepse")},
        {{AppLinkTarget::stockDetail, QStringLiteral("NABIL")}, QStringLiteral("AppLinkTarget.stockDetail"),
            QStringLiteral("/stock-detail?symbol=NABIL")},
        {{AppLinkTarget::stockDetail, {}}, QStringLiteral("AppLinkTarget.stockDetail"), none},
        {{AppLinkTarget::advanceChart, {}}, QStringLiteral("AppLinkTarget.advanceChart"),
            QStringLiteral("/advance-chart?symbol=NEPSE")},
        {{AppLinkTarget::advanceChart, QStringLiteral("NICA")}, QStringLiteral("AppLinkTarget.advanceChart"),
            QStringLiteral("/advance-chart?symbol=NICA")},
        {{AppLinkTarget::portfolio, {}}, QStringLiteral("AppLinkTarget.portfolio"), QStringLiteral("/portfolio")},
        {{AppLinkTarget::watchlist, {}}, QStringLiteral("AppLinkTarget.watchlist"), QStringLiteral("/watchlist")},
        {{AppLinkTarget::stockAlerts, {}}, QStringLiteral("AppLinkTarget.stockAlerts"),
            QStringLiteral("/stock-alerts")},
        {{AppLinkTarget::ipoResult, {}}, QStringLiteral("AppLinkTarget.ipoResult"), QStringLiteral("/ipo-result")},
        {{AppLinkTarget::services, {}}, QStringLiteral("AppLinkTarget.services"), QStringLiteral("/services")},
        {{AppLinkTarget::scannerRsi, {}}, QStringLiteral("AppLinkTarget.scannerRsi"), QStringLiteral("/rsi-filter")},
        {{AppLinkTarget::scannerMacd, {}}, QStringLiteral("AppLinkTarget.scannerMacd"), QStringLiteral("/macd-signal")},
        {{AppLinkTarget::scannerBollinger, {}}, QStringLiteral("AppLinkTarget.scannerBollinger"),
            QStringLiteral("/bollinger-scanner")},
        {{AppLinkTarget::scannerVolume, {}}, QStringLiteral("AppLinkTarget.scannerVolume"),
            QStringLiteral("/volume-scanner")},
        {{AppLinkTarget::scannerCandlestick, {}}, QStringLiteral("AppLinkTarget.scannerCandlestick"), none},
        {{AppLinkTarget::scannerSupportResistance, {}}, QStringLiteral("AppLinkTarget.scannerSupportResistance"),
            QStringLiteral("/support-resistance-levels")},
        {{AppLinkTarget::scannerFibonacci, {}}, QStringLiteral("AppLinkTarget.scannerFibonacci"),
            QStringLiteral("/fibonacci-levels")},
        {{AppLinkTarget::smartMoney, {}}, QStringLiteral("AppLinkTarget.smartMoney"),
            QStringLiteral("/smart-money-concepts")},
        {{AppLinkTarget::accumulationDistribution, {}}, QStringLiteral("AppLinkTarget.accumulationDistribution"),
            QStringLiteral("/accumulation-distribution")},
        {{AppLinkTarget::bulkTransactions, {}}, QStringLiteral("AppLinkTarget.bulkTransactions"),
            QStringLiteral("/bulk-transactions")},
        {{AppLinkTarget::floorSheet, {}}, QStringLiteral("AppLinkTarget.floorSheet"), QStringLiteral("/floor-sheet")},
        {{AppLinkTarget::brokerAnalysis, {}}, QStringLiteral("AppLinkTarget.brokerAnalysis"),
            QStringLiteral("/broker-analysis")},
        {{AppLinkTarget::marketHeatmap, {}}, QStringLiteral("AppLinkTarget.marketHeatmap"),
            QStringLiteral("/market-heatmap")},
        {{AppLinkTarget::paperTrading, {}}, QStringLiteral("AppLinkTarget.paperTrading"),
            QStringLiteral("/torva-paper-trading")},
        {{AppLinkTarget::news, {}}, QStringLiteral("AppLinkTarget.news"), QStringLiteral("/news")},
        {{AppLinkTarget::tools, {}}, QStringLiteral("AppLinkTarget.tools"), QStringLiteral("/services")},
    };
    for (const auto &[link, name, location] : cases) {
        EXPECT_EQ(toString(link.target), name);
        // The second argument is the portfolio path to use, which is what the portfolio row
        // expects back.
        EXPECT_EQ(appLinkLocation(link, QStringLiteral("/portfolio")), location) << qPrintable(name);
    }
    EXPECT_EQ(AppDeepLink({AppLinkTarget::stockDetail, QStringLiteral("NABIL")}).toString(),
        QStringLiteral("AppDeepLink(AppLinkTarget.stockDetail, symbol: NABIL)"));
}

// The limit is inclusive: at exactly 30 minutes the link still opens, one millisecond later it is
// dropped.
TEST_F(AppLinkNavigatorTest, HeldLink_OpensWhileThirtyMinutesOldAndIsDroppedAfter)
{
    const QList<std::pair<std::chrono::milliseconds, bool>> cases {
        {29min, true},
        {30min, true},
        {30min + 1ms, false},
        {31min, false},
    };
    // Clock and navigator carry over from case to case, so the age has to count from the latest
    // hold. The second case, for example, ends 59 minutes after the start of the test but with a
    // link 30 minutes old.
    for (const auto &[age, opens] : cases) {
        m_actions.clear();
        m_navigator.hold({AppLinkTarget::watchlist, {}});
        m_clock.advance(age);
        m_navigator.processPending();
        EXPECT_EQ(m_actions, opens ? QStringList {QStringLiteral("push /watchlist")} : QStringList {}) << age.count();
        // The slot ends up empty whether the link was opened or dropped, so an expired link cannot
        // come back later.
        EXPECT_FALSE(m_navigator.pendingLink().has_value());
    }
}

TEST_F(AppLinkNavigatorTest, BlockedOrUnknownLocation_OrNoUser_KeepsTheLinkHeld)
{
    // The first five rows are signed in and fail on the location alone; the last has a good
    // location and fails on the missing user. Two of the paths carry a query, which must not stop
    // them from being recognised as blocked.
    const QList<std::pair<std::optional<QString>, bool>> cases {
        {QStringLiteral("/login?x=1"), true},
        {QStringLiteral("/splash"), true},
        {QStringLiteral("/signup"), true},
        {QStringLiteral("/auth/action?mode=verifyEmail"), true},
        {std::nullopt, true},
        {QStringLiteral("/home"), false},
    };
    for (const auto &[location, signedIn] : cases) {
        m_location = location;
        m_signedIn = signedIn;
        holdAndProcess({AppLinkTarget::news, {}});
        EXPECT_TRUE(m_actions.isEmpty());
        EXPECT_EQ(m_navigator.pendingLink(), (AppDeepLink {AppLinkTarget::news, {}}));
    }

    // No new hold here: the link left over from the last row is what opens. A single push and a
    // single log line show that the repeated holds did not queue up and that blocked attempts
    // logged no opening.
    m_location = QStringLiteral("/home");
    m_signedIn = true;
    m_navigator.processPending();
    EXPECT_EQ(m_actions, QStringList {QStringLiteral("push /news")});
    EXPECT_EQ(m_log.infos, QStringList {QStringLiteral("AppLinkNavigator: opening AppDeepLink(AppLinkTarget.news)")});
}

TEST_F(AppLinkNavigatorTest, LinkToTheShowingLocation_ClearsTheSlotWithoutNavigating)
{
    m_location = QStringLiteral("/watchlist");
    holdAndProcess({AppLinkTarget::watchlist, {}});
    m_location = QStringLiteral("/stock-detail?symbol=NABIL");
    holdAndProcess({AppLinkTarget::stockDetail, QStringLiteral("NABIL")});
    EXPECT_TRUE(m_actions.isEmpty());
    EXPECT_FALSE(m_navigator.pendingLink().has_value());

    // Same path but another symbol, while NABIL is still showing. The link is pushed, so the
    // comparison has to include the query.
    holdAndProcess({AppLinkTarget::stockDetail, QStringLiteral("NICA")});
    EXPECT_EQ(m_actions, QStringList {QStringLiteral("push /stock-detail?symbol=NICA")});
}

TEST_F(AppLinkNavigatorTest, SpecialTargets_UseTheirOwnWayOfOpening)
{
    holdAndProcess({AppLinkTarget::home, {}});
    holdAndProcess({AppLinkTarget::portfolio, {}});
    // Changed after the navigator was built: the second portfolio link must follow the new path,
    // so the callback has to be asked again for each opening.
    m_portfolioPath = QStringLiteral("/portfolio");
    holdAndProcess({AppLinkTarget::portfolio, {}});
    holdAndProcess({AppLinkTarget::scannerCandlestick, {}});
    holdAndProcess({AppLinkTarget::advanceChart, {}});
    // Without a symbol there is no location, so this link adds nothing to the list below.
    holdAndProcess({AppLinkTarget::stockDetail, {}});

    // "/home" is showing, so the home link does nothing.
    EXPECT_EQ(m_actions,
        (QStringList {QStringLiteral("push /portfolio-v3"), QStringLiteral("push /portfolio"),
            QStringLiteral("candlestick page"), QStringLiteral("push /advance-chart?symbol=NEPSE")}));

    m_actions.clear();
    // Away from /home the home link does act, and it uses go where the other locations use push.
    m_location = QStringLiteral("/news");
    holdAndProcess({AppLinkTarget::home, {}});
    EXPECT_EQ(m_actions, QStringList {QStringLiteral("go /home")});
}

TEST_F(AppLinkNavigatorTest, NoNavigatorYet_HoldsTheLinkAgain)
{
    m_navigator.hold({AppLinkTarget::floorSheet, {}});
    m_clock.advance(20min);
    m_hasNavigator = false;
    m_navigator.processPending();
    EXPECT_TRUE(m_actions.isEmpty());
    EXPECT_EQ(m_navigator.pendingLink(), (AppDeepLink {AppLinkTarget::floorSheet, {}}));
    // The opening line belongs to a real opening; an attempt without a navigator must not log it.
    EXPECT_TRUE(m_log.infos.isEmpty());

    // Held anew: its age starts again.
    m_hasNavigator = true;
    // Now 40 minutes after the first hold but 20 after the second. Had the first time been kept,
    // the link would be past the 30-minute limit and dropped.
    m_clock.advance(20min);
    m_navigator.processPending();
    EXPECT_EQ(m_actions, QStringList {QStringLiteral("push /floor-sheet")});
}
