/*
 * Tests the real clock and the hand-driven fake one side by side, since code tested with the fake
 * relies on both treating delays alike. Timers are handles that must be kept: dropping one stops
 * it. The fake clock moves only through advance, which runs due callbacks on the way, while the
 * system clock tests wait in real time and also watch for Qt warnings.
 */
#include "asynctesting.h"
#include "fakeclock.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using tessaron::SystemClock;
using tessaron::test::FakeClock;

namespace {

// Qt's warnings while it lives.
class QtWarnings {
public:
    // Qt takes a plain function as its handler, so the state is static. Only one of these may live
    // at a time: a second would save handle itself as the previous handler, and the first message
    // would then recurse without end.
    QtWarnings() { s_previous = qInstallMessageHandler(&QtWarnings::handle); }
    ~QtWarnings()
    {
        qInstallMessageHandler(s_previous);
        // The list is static and would otherwise carry its warnings into the next test.
        s_seen.clear();
    }
    const QStringList &seen() const { return s_seen; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg)
            s_seen << message;
        s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_seen;
};

} // namespace

TEST(FakeClockTest, Advance_FiresDueTimersInOrderWithTheirOwnTime)
{
    FakeClock clock;
    const QDateTime start = clock.now();
    QList<qint64> fired;
    // The callbacks read the clock as they fire, so the result is 100 and 300 only if the fake
    // stops at each due time instead of jumping straight to 500.
    auto late = clock.singleShot(300ms, [&] { fired << start.msecsTo(clock.now()); });
    auto early = clock.singleShot(100ms, [&] { fired << start.msecsTo(clock.now()); });
    auto never = clock.singleShot(1000ms, [&] { fired << -1; });

    clock.advance(500ms);

    EXPECT_EQ(fired, (QList<qint64> {100, 300}));
    EXPECT_EQ(start.msecsTo(clock.now()), 500);
}

TEST(FakeClockTest, Repeating_FiresEachInterval_AndStopsWhenHandleDropped)
{
    FakeClock clock;
    int ticks = 0;
    auto timer = clock.repeating(30s, [&] { ++ticks; });
    // Ticks fall at 30, 60 and 90 seconds, which makes three within 95.
    clock.advance(95s);
    EXPECT_EQ(ticks, 3);
    timer.reset();
    clock.advance(60s);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST(FakeClockTest, Sleep_ResumesWhenTimeAdvances)
{
    FakeClock clock;
    bool done = false;
    // Named: the coroutine reads its captures from the lambda, which must
    // outlive it.
    const auto sleeper = [&]() -> QCoro::Task<> {
        co_await clock.sleep(2s);
        done = true;
    };
    auto task = sleeper();
    clock.advance(1s);
    EXPECT_FALSE(done);
    clock.advance(1s);
    EXPECT_TRUE(done);
}

TEST(SystemClockTest, DelaysBeyondTheTimersRange_WaitTheLongestInsteadOfFailingOrFiringEarly)
{
    // 2^31 ms became a negative interval, which Qt refuses (the timer never
    // fires); 2^32 + 5 ms wrapped to 5 ms.
    const std::chrono::milliseconds delays[] = {2'147'483'648ms, 4'294'967'301ms, 9'000'000'000'000ms};
    QtWarnings warnings;
    SystemClock clock;
    int fired = 0;
    // Keeps the handles alive; if they were dropped, no timer could fire and the count of zero
    // would prove nothing.
    std::vector<std::unique_ptr<tessaron::ClockTimer>> timers;
    for (const auto delay : delays) {
        timers.push_back(clock.singleShot(delay, [&] { ++fired; }));
        timers.push_back(clock.repeating(delay, [&] { ++fired; }));
    }
    // Long enough for a delay wrapped to 5 ms to show itself.
    tessaron::test::settle(100ms);

    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(warnings.seen().isEmpty()) << warnings.seen().join('\n').toStdString();
}

TEST(SystemClockTest, NegativeDelay_FiresAtOnce)
{
    QtWarnings warnings;
    SystemClock clock;
    bool fired = false;
    auto timer = clock.singleShot(-5ms, [&] { fired = true; });
    tessaron::test::waitOrFail([&] { return fired; }, 5s);
    EXPECT_TRUE(warnings.seen().isEmpty()) << warnings.seen().join('\n').toStdString();
}

TEST(FakeClockTest, DelaysBeyondTheTimersRange_AreClampedAsTheSystemClockDoes)
{
    FakeClock clock;
    const QDateTime start = clock.now();
    QList<qint64> fired;
    auto huge = clock.singleShot(9'000'000'000'000ms, [&] { fired << start.msecsTo(clock.now()); });
    auto negative = clock.singleShot(-5ms, [&] { fired << start.msecsTo(clock.now()); });

    // Advancing by nothing still runs what is due: the negative delay is treated as zero and fires
    // at the starting time.
    clock.advance(0ms);
    EXPECT_EQ(fired, QList<qint64> {0});
    // The huge delay was cut to longestDelay, so moving on by exactly that much must fire it.
    clock.advance(tessaron::Clock::longestDelay);
    EXPECT_EQ(fired, (QList<qint64> {0, tessaron::Clock::longestDelay.count()}));
}
