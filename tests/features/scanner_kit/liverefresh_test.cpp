/*
 * Drives a LiveRefresh with a fake clock, a market summary stream and refreshes that stay open
 * until the test answers or fails them, so the expectations can pin exact counts. A typical test
 * delivers a status, opens the page, then moves the clock or changes one condition: the live flag,
 * the route's visibility or the app's activity. Where another refresh is expected, the one in
 * flight has to end first, because a tick that finds a refresh running is skipped. The last test
 * changes visibility through the route observer instead of calling the page directly.
 */
#include "features/scanner_kit/liverefresh.h"

#include "fakeclock.h"
#include "features/scanner_kit/liverefreshroutes.h"
#include "heldcalls.h"
#include "logcapture.h"
#include "market/repositories/marketsummarystream.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

MarketSummary summary(const QString &status)
{
    MarketSummary s;
    s.marketStatus = status;
    return s;
}

// A live page: its live flag and its refreshes, answered when the test says.
struct Page {
    test::FakeClock clock;
    MarketSummaryStream market;
    // Read through the hook, so a test changes it and then calls sync() to have the new value
    // acted on.
    bool live = true;
    int enabledReads = 0;
    test::HeldCalls<void> refreshes;
    // Declared last and so destroyed first, while the clock, the stream and the held calls it
    // refers to still exist.
    std::unique_ptr<LiveRefresh> refresh;

    // A status delivered before this call is already in the stream when the LiveRefresh is built.
    // The hooks capture this, so the Page must not move while they can still be called.
    void open()
    {
        refresh = std::make_unique<LiveRefresh>(clock, &market,
            LiveRefreshHooks {[this] {
                                  ++enabledReads;
                                  return live;
                              },
                [this] { return refreshes.call(); }});
    }
    void finishLast() { refreshes.answer(refreshes.last()); }
};

RouterEntry entry(int id)
{
    RouterEntry e;
    e.id = id;
    return e;
}

} // namespace

TEST(LiveRefresh, OpenMarket_RefreshesAtOnceThenEverySixtySeconds)
{
    Page page;
    page.market.deliver(summary(QStringLiteral("open")));
    page.open();
    EXPECT_EQ(page.refreshes.count(), 1) << "one refresh at set-up";
    // This second look finds the timer running and must not start it again, since a start brings
    // its own refresh.
    page.refresh->sync(); // the look after the first frame
    EXPECT_EQ(page.refreshes.count(), 1);
    // Left unanswered, this refresh would make the tick at 60 s skip and the count stay at 1.
    page.finishLast();
    page.clock.advance(59s);
    EXPECT_EQ(page.refreshes.count(), 1);
    page.clock.advance(1s);
    EXPECT_EQ(page.refreshes.count(), 2);
    page.finishLast();
    page.market.deliver(summary(QStringLiteral("open"))); // stream updates never restart the period
    page.clock.advance(60s);
    EXPECT_EQ(page.refreshes.count(), 3);
}

TEST(LiveRefresh, StatusWrittenWithSpacesOrCapitalsCountsAsOpen)
{
    for (const char *status : {" OPEN ", "Open", "open"}) {
        Page page;
        page.market.deliver(summary(QString::fromLatin1(status)));
        page.open();
        EXPECT_TRUE(page.refresh->isTimerRunning()) << status;
    }
    // The whole word has to match: "pre-open" contains "open" but does not count.
    EXPECT_FALSE(LiveRefresh::isOpenStatus(QStringLiteral("pre-open")));
    EXPECT_FALSE(LiveRefresh::isOpenStatus(QStringLiteral("closed")));
}

TEST(LiveRefresh, UnknownStatus_RechecksEveryTwoSecondsAtMostFifteenTimes_UntilASummaryCounts)
{
    Page page;
    page.open();
    EXPECT_EQ(page.refresh->statusRetries(), 1);
    // Fifteen re-checks two seconds apart take about 30 s, so 100 s is well past the last one.
    page.clock.advance(100s);
    EXPECT_EQ(page.refresh->statusRetries(), 15);
    EXPECT_EQ(page.clock.pendingTimers(), 0) << "no more re-checks after fifteen";
    EXPECT_EQ(page.refreshes.count(), 0);

    page.market.deliver(summary(QStringLiteral("open")));
    EXPECT_EQ(page.refresh->statusRetries(), 0);
    EXPECT_EQ(page.refreshes.count(), 1) << "the summary's arrival starts the timer with a refresh";
    EXPECT_TRUE(page.refresh->isTimerRunning());
}

TEST(LiveRefresh, LiveModeOff_NoTimerNoRechecksNoRefreshOnUncover)
{
    Page page;
    page.live = false;
    page.open();
    // The status is still unknown here, so zero timers shows that the two-second re-checks are off
    // too, not just the refresh period.
    EXPECT_EQ(page.clock.pendingTimers(), 0);
    page.market.deliver(summary(QStringLiteral("open")));
    page.refresh->routeCovered();
    page.refresh->routeUncovered();
    EXPECT_EQ(page.refreshes.count(), 0);
    EXPECT_FALSE(page.refresh->isTimerRunning());

    page.live = true; // the page switches to live and says so
    // sync() reads the flag again; with the market already open it starts the timer, and the start
    // refreshes at once.
    page.refresh->sync();
    EXPECT_EQ(page.refreshes.count(), 1);
    page.live = false;
    page.refresh->sync();
    EXPECT_FALSE(page.refresh->isTimerRunning());
}

TEST(LiveRefresh, SlowRefresh_ExpiriesWhileRunningAreSkippedNotQueued)
{
    Page page;
    page.market.deliver(summary(QStringLiteral("open")));
    page.open();
    page.clock.advance(120s);
    EXPECT_EQ(page.refreshes.count(), 1) << "60 s and 120 s find the first still running";
    page.clock.advance(30s);
    // The answer comes between the ticks at 120 s and 180 s. The skipped ticks are not made up
    // for, and the period has kept running, so the second refresh comes 30 s later at 180 s, not
    // 60 s after the answer.
    page.finishLast(); // took 150 s
    EXPECT_FALSE(page.refresh->isTicking());
    EXPECT_EQ(page.refreshes.count(), 1);
    page.clock.advance(30s);
    EXPECT_EQ(page.refreshes.count(), 2);
}

TEST(LiveRefresh, FailedRefresh_IsDroppedUnloggedAndTheNextTickTriesAgain)
{
    test::LogCapture log;
    Page page;
    page.market.deliver(summary(QStringLiteral("open")));
    page.open();
    // Call 0 is the refresh from set-up. Its failure has to end the ticking state, or the tick at
    // 60 s would be skipped as if it were still running.
    page.refreshes.fail(0, std::runtime_error("timed out"));
    EXPECT_FALSE(page.refresh->isTicking());
    // The text after << is evaluated only when the expectation fails, so first() is not called on
    // an empty list.
    EXPECT_TRUE(log.warnings.isEmpty()) << log.warnings.first().toStdString();
    page.clock.advance(60s);
    EXPECT_EQ(page.refreshes.count(), 2);
}

TEST(LiveRefresh, HookThrowingAtOnce_NothingEscapes)
{
    test::LogCapture log;
    test::FakeClock clock;
    MarketSummaryStream market;
    market.deliver(summary(QStringLiteral("open")));
    int calls = 0;
    LiveRefresh refresh(clock, &market,
        {[] { return true; },
            [&]() -> QCoro::Task<> {
                // Without co_await or co_return the lambda is an ordinary function: it throws
                // during the call itself, before a task exists, unlike a refresh that fails
                // through its task.
                ++calls;
                throw std::runtime_error("no page");
            }});
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(refresh.isTicking());
    EXPECT_TRUE(log.warnings.isEmpty());
    // A second call shows that the throw neither stopped the timer nor left a refresh marked as
    // running.
    clock.advance(60s);
    EXPECT_EQ(calls, 2);
}

TEST(LiveRefresh, CoveredWhileOpen_UncoveredAfterTheClose_OneRefreshNoTimer)
{
    Page page;
    page.market.deliver(summary(QStringLiteral("open")));
    page.open();
    page.finishLast();
    page.refresh->routeCovered();
    EXPECT_FALSE(page.refresh->isTimerRunning());
    // The close arrives while the page is covered, so the return has to go by the new status and
    // not by the one it was covered with.
    page.market.deliver(summary(QStringLiteral("closed")));
    page.clock.advance(120s);
    EXPECT_EQ(page.refreshes.count(), 1);
    page.refresh->routeUncovered();
    EXPECT_EQ(page.refreshes.count(), 2) << "one refresh on return";
    EXPECT_FALSE(page.refresh->isTimerRunning());
}

TEST(LiveRefresh, CoveredAndUncoveredWhileOpen_OneRefreshOnReturn)
{
    Page page;
    page.market.deliver(summary(QStringLiteral("open")));
    page.open();
    page.finishLast();
    page.refresh->routeCovered();
    page.refresh->routeUncovered();
    EXPECT_EQ(page.refreshes.count(), 2) << "the restart's refresh and the return's tick collapse into one";
    EXPECT_TRUE(page.refresh->isTimerRunning());
}

TEST(LiveRefresh, AppInactive_StopsTheTimer_ResumeRefreshesAtOnce)
{
    Page page;
    page.market.deliver(summary(QStringLiteral("open")));
    page.open();
    page.finishLast();
    page.refresh->setAppActive(false);
    EXPECT_FALSE(page.refresh->isTimerRunning());
    EXPECT_EQ(page.clock.pendingTimers(), 0);
    // Cleared after the deactivation, so that only reads made by the following sync() are counted.
    page.enabledReads = 0;
    page.refresh->sync();
    EXPECT_EQ(page.enabledReads, 0) << "the live flag is not read for an inactive page";
    page.refresh->setAppActive(true);
    EXPECT_EQ(page.refreshes.count(), 2);
}

TEST(LiveRefresh, DisposedWhileRefreshing_TheLateCompletionTouchesNothing)
{
    Page page;
    page.market.deliver(summary(QStringLiteral("open")));
    page.open();
    // The set-up refresh is still held at this point, and the Page keeps the call alive so that it
    // can be answered after the LiveRefresh is gone.
    page.refresh.reset();
    EXPECT_EQ(page.clock.pendingTimers(), 0);
    page.finishLast();
}

TEST(LiveRefreshRouteObserver, PushCoversThePageBelow_PopUncoversIt)
{
    Page page;
    page.market.deliver(summary(QStringLiteral("open")));
    page.open();
    page.finishLast();
    auto routes = std::make_shared<LiveRefreshRouteObserver>();
    page.refresh->watchRoute(routes, 7);
    // Watching the same route again must leave a single subscription.
    page.refresh->watchRoute(routes, 7);
    EXPECT_EQ(routes->subscriberCount(), 1);

    const RouterEntry scanner = entry(7), other = entry(8), top = entry(9);
    // The second argument is the route below the pushed one. Here that is 8, while the page
    // watches 7, so it stays visible.
    routes->didPush(top, &other); // not this page's route
    EXPECT_TRUE(page.refresh->isRouteVisible());
    routes->didPush(other, &scanner);
    EXPECT_FALSE(page.refresh->isRouteVisible());
    EXPECT_FALSE(page.refresh->isTimerRunning());
    routes->didPop(other, &scanner);
    EXPECT_TRUE(page.refresh->isRouteVisible());
    EXPECT_EQ(page.refreshes.count(), 2);

    page.refresh.reset();
    EXPECT_EQ(routes->subscriberCount(), 0) << "disposal unsubscribes";
}
