#include "market/repositories/heldwrite.h"

#include "fakeclock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;

namespace tessaron {
namespace {

struct Writes {
    test::FakeClock clock;
    std::vector<int> written;
    HeldWrite<int> held {clock, [this](int value) { written.push_back(value); }};
};

TEST(HeldWriteTest, WithoutAnIntervalEveryValueIsWrittenAtOnce)
{
    Writes w;
    w.held.offer(1);
    w.held.offer(2);
    EXPECT_EQ(w.written, (std::vector<int> {1, 2}));
    EXPECT_EQ(w.clock.pendingTimers(), 0);
}

// The first value goes at once; those offered during the interval are held
// and only the newest is written when it ends. An interval that ends with
// nothing held lets the next value go at once again.
TEST(HeldWriteTest, AnIntervalHoldsValuesAndWritesOnlyTheNewestWhenItEnds)
{
    Writes w;
    w.held.setInterval(30s);
    w.held.offer(1);
    w.held.offer(2);
    w.held.offer(3);
    EXPECT_EQ(w.written, (std::vector<int> {1}));
    EXPECT_TRUE(w.held.isHolding());

    w.clock.advance(29s);
    EXPECT_EQ(w.written, (std::vector<int> {1}));
    w.clock.advance(1s);
    EXPECT_EQ(w.written, (std::vector<int> {1, 3}));
    EXPECT_FALSE(w.held.isHolding());

    w.clock.advance(30s); // ends with nothing held
    w.held.offer(4);
    EXPECT_EQ(w.written, (std::vector<int> {1, 3, 4}));
}

TEST(HeldWriteTest, AValueOfferedNowIsWrittenAtOnceAndStartsANewInterval)
{
    Writes w;
    w.held.setInterval(30s);
    w.held.offer(1);
    w.clock.advance(20s);
    w.held.offer(2, true);
    w.held.offer(3);
    w.clock.advance(10s); // the first interval's end has passed
    EXPECT_EQ(w.written, (std::vector<int> {1, 2}));
    w.clock.advance(20s);
    EXPECT_EQ(w.written, (std::vector<int> {1, 2, 3}));
}

TEST(HeldWriteTest, FlushWritesTheHeldValueAndDropForgetsIt_ThenNothingMoreIsWritten)
{
    Writes flushed;
    flushed.held.setInterval(30s);
    flushed.held.offer(1);
    flushed.held.offer(2);
    flushed.held.flush();
    flushed.held.offer(3);
    flushed.clock.advance(60s);
    EXPECT_EQ(flushed.written, (std::vector<int> {1, 2}));
    EXPECT_EQ(flushed.clock.pendingTimers(), 0);

    Writes dropped;
    dropped.held.setInterval(30s);
    dropped.held.offer(1);
    dropped.held.offer(2);
    dropped.held.drop();
    dropped.held.offer(3);
    dropped.clock.advance(60s);
    EXPECT_EQ(dropped.written, (std::vector<int> {1}));
    EXPECT_EQ(dropped.clock.pendingTimers(), 0);
}

} // namespace
} // namespace tessaron
