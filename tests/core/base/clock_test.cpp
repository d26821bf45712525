#include "fakeclock.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using tessaron::test::FakeClock;

TEST(FakeClockTest, Advance_FiresDueTimersInOrderWithTheirOwnTime)
{
    FakeClock clock;
    const QDateTime start = clock.now();
    QList<qint64> fired;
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
    auto task = [&]() -> QCoro::Task<> {
        co_await clock.sleep(2s);
        done = true;
    }();
    clock.advance(1s);
    EXPECT_FALSE(done);
    clock.advance(1s);
    EXPECT_TRUE(done);
}
