/*
 * Tests how CappedLoop turns display frames into updates: at full rate inside a window, then at
 * about thirty a second by resting the ticker on a clock timer. Most tests go through Rig, which
 * moves a fake clock, hands the loop a stamped frame and records the seconds and value of each
 * update. Readings count from the first tick, also across a stop. The last test leaves the fakes
 * and runs the real item ticker in a shown window.
 */
#include "kits/interface/cappedloop.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

using namespace tessaron;
using namespace std::chrono_literals;
using std::chrono::microseconds;

namespace {

// Frames on demand: the test produces each frame with its time stamp.
class FakeTicker final : public FrameTicker {
public:
    void setTick(Tick tick) override { m_tick = std::move(tick); }
    void start() override
    {
        m_active = true;
        ++starts;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    // One produced frame; a stopped ticker sees none.
    void frame(microseconds stamp)
    {
        // Dropping frames while stopped is what lets the tests see the loop rest: an unwanted
        // frame never reaches it.
        if (m_active && m_tick)
            m_tick(stamp);
    }

    int starts = 0;

private:
    Tick m_tick;
    bool m_active = false;
};

// A loop over a fake ticker and a fake clock, and what it published. The
// frame stamps start far from zero: readings count from the first tick.
struct Rig {
    explicit Rig(CappedLoopOptions options = {})
    {
        auto owned = std::make_unique<FakeTicker>();
        // The loop takes ownership below, so this plain pointer is good only as long as the loop
        // lives.
        ticker = owned.get();
        loop = std::make_unique<CappedLoop>(std::move(owned), clock, options);
        // The lambda holds this Rig's address, so a Rig must stay where it was built.
        QObject::connect(loop.get(), &CappedLoop::updated, [this] {
            published.push_back(loop->seconds());
            values.push_back(loop->value());
        });
    }

    // Moves time to the stamp (firing the pause timer on the way) and
    // produces a frame there.
    void frameAt(microseconds sinceFirst)
    {
        // The clock runs in whole milliseconds and the stamp in microseconds: 16'667 us moves the
        // clock to 16 ms, but the frame keeps its exact stamp. Stamps must not go backwards
        // between calls.
        const auto target = std::chrono::duration_cast<std::chrono::milliseconds>(sinceFirst);
        // The clock moves before the frame, so a pause ending by this stamp restarts the ticker in
        // time to receive it.
        clock.advance(target - clockMs);
        clockMs = target;
        ticker->frame(Origin + sinceFirst);
    }

    // A display producing a frame every interval up to the end: frames the
    // clock does not ask for are not delivered to it.
    void display(microseconds interval, microseconds until)
    {
        for (microseconds t = next; t <= until; t += interval)
            frameAt(t);
        next = until + interval;
    }

    int publishedBetween(double from, double to) const
    {
        // The range is half open, so an update on a full second counts once, in the second it
        // begins.
        int n = 0;
        for (double s : published)
            n += s >= from && s < to;
        return n;
    }

    static constexpr microseconds Origin {987'654'321};
    // Declared before the loop, which is given a reference to it, so that it is destroyed after
    // the loop.
    test::FakeClock clock;
    FakeTicker *ticker = nullptr;
    std::unique_ptr<CappedLoop> loop;
    std::vector<double> published;
    std::vector<double> values;
    std::chrono::milliseconds clockMs {0};
    microseconds next {0};
};

} // namespace

TEST(CappedLoop, PublishesEveryFrameInsideTheWindowThenAboutThirtyASecond)
{
    const struct {
        const char *display;
        microseconds frame;
        microseconds window;
        int insideWindow; // updates in the window's first 3 s
        int afterLow, afterHigh; // updates per second once capped
    } cases[] = {
        {"60 Hz, 3.2 s window", 16'667us, 3'200'000us, 180, 29, 30},
        {"60 Hz, no window", 16'667us, 0us, 90, 29, 30},
        {"120 Hz, 3.2 s window", 8'334us, 3'200'000us, 360, 29, 30},
        {"144 Hz, no window", 6'944us, 0us, 87, 27, 29},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.display);
        Rig rig({.fullRateFor = c.window});
        rig.loop->start();
        rig.display(c.frame, 10s);
        EXPECT_NEAR(rig.publishedBetween(0, 3), c.insideWindow, 1);
        // Second 3 is left out because the 3.2 s window ends inside it, mixing both rates.
        for (int second = 4; second < 10; ++second) {
            const int n = rig.publishedBetween(second, second + 1);
            EXPECT_GE(n, c.afterLow) << "second " << second;
            EXPECT_LE(n, c.afterHigh) << "second " << second;
        }
    }
}

TEST(CappedLoop, FirstTickPublishesZeroAndCapsAtOnceWithoutAWindow)
{
    Rig rig;
    rig.loop->start();
    rig.frameAt(0us);
    ASSERT_EQ(rig.published.size(), 1u);
    EXPECT_EQ(rig.values[0], 0.0);
    // Capped: the ticker rests and only the pause timer is pending.
    EXPECT_FALSE(rig.ticker->isActive());
    EXPECT_EQ(rig.clock.pendingTimers(), 1);
    rig.frameAt(16'667us); // a frame the clock did not ask for
    EXPECT_EQ(rig.published.size(), 1u);
}

TEST(CappedLoop, AFrameUnderTheBudgetIsSkippedAndTheNextOnePublishes)
{
    Rig rig;
    rig.loop->start();
    rig.frameAt(0us);
    // The pause is over by 21 ms, so this frame does reach the loop, which skips it as too early.
    rig.frameAt(21'000us); // the pause ends: frames are asked for again
    EXPECT_TRUE(rig.ticker->isActive());
    EXPECT_EQ(rig.published.size(), 1u);
    rig.frameAt(25'000us);
    EXPECT_EQ(rig.published.size(), 1u) << "25 ms after the last update is too early";
    EXPECT_TRUE(rig.ticker->isActive()) << "a skipped frame keeps the ticker going";
    rig.frameAt(30'000us);
    ASSERT_EQ(rig.published.size(), 2u);
    EXPECT_DOUBLE_EQ(rig.published[1], 0.03);
}

TEST(CappedLoop, ValueWrapsByThePeriodOfFrameTime)
{
    const struct {
        microseconds period;
        microseconds elapsed;
        double value;
    } cases[] = {
        {1s, 0us, 0.0},
        {1s, 250'000us, 0.25},
        {1s, 1'500'000us, 0.5},
        {1s, 1s, 0.0},
        {12s, 6s, 0.5},
        {12s, 12s, 0.0},
        {12s, 13'200'000us, 0.1},
        {1'400'000us, 2'100'000us, 0.5},
    };
    for (const auto &c : cases) {
        // The hour-long window outlasts every elapsed time here, so the cap plays no part. The
        // value is the remainder over the period: 13.2 s of 12 s leaves 1.2 s, which is 0.1, and a
        // full period reads 0, not 1.
        Rig rig({.fullRateFor = 1h, .period = c.period});
        rig.loop->start();
        rig.frameAt(0us);
        rig.frameAt(c.elapsed);
        EXPECT_NEAR(rig.loop->value(), c.value, 1e-12) << c.elapsed.count() << " us of " << c.period.count();
        EXPECT_DOUBLE_EQ(rig.loop->seconds(), double(c.elapsed.count()) / 1e6);
    }
}

TEST(CappedLoop, StopInThePauseLeavesNothingPendingAndStartJumpsToFrameTime)
{
    Rig rig;
    rig.loop->start();
    rig.frameAt(0us);
    rig.loop->stop();
    EXPECT_EQ(rig.clock.pendingTimers(), 0);
    EXPECT_FALSE(rig.ticker->isActive());
    rig.frameAt(500'000us);
    EXPECT_EQ(rig.published.size(), 1u);

    rig.loop->start();
    // Time ran on during the stop: the reading is 2.25 s since the first tick, and the default
    // period of 1 s leaves 0.25.
    rig.frameAt(2'250'000us);
    ASSERT_EQ(rig.published.size(), 2u);
    EXPECT_DOUBLE_EQ(rig.loop->seconds(), 2.25);
    EXPECT_DOUBLE_EQ(rig.loop->value(), 0.25);
}

TEST(CappedLoop, HoldAtShowsOneStillValueUntilStartedAgain)
{
    Rig rig;
    rig.loop->start();
    rig.frameAt(0us);
    rig.frameAt(40'000us);
    ASSERT_EQ(rig.published.size(), 2u);

    // Holding publishes once at once, without waiting for a frame, and stops the loop.
    rig.loop->holdAt(0.1);
    ASSERT_EQ(rig.published.size(), 3u);
    EXPECT_EQ(rig.values.back(), 0.1);
    EXPECT_DOUBLE_EQ(rig.loop->seconds(), 0.04) << "seconds keep their reading";
    EXPECT_FALSE(rig.loop->isRunning());
    EXPECT_EQ(rig.clock.pendingTimers(), 0);
    rig.frameAt(1'000'000us);
    EXPECT_EQ(rig.published.size(), 3u);

    rig.loop->start();
    // The value comes from frame time again, 1.3 s wrapped to 0.3, and does not go on from the
    // held 0.1.
    rig.frameAt(1'300'000us);
    EXPECT_NEAR(rig.loop->value(), 0.3, 1e-12);
}

TEST(CappedLoop, StartTwiceStartsTheTickerOnce)
{
    Rig rig;
    rig.loop->start();
    rig.loop->start();
    EXPECT_EQ(rig.ticker->starts, 1);
}

TEST(CappedLoop, RefusesAPeriodThatIsNotPositive)
{
    test::FakeClock clock;
    // Zero is the border case: the value is a fraction of the period, which zero cannot give.
    EXPECT_THROW(CappedLoop(std::make_unique<FakeTicker>(), clock, {.period = 0us}), std::invalid_argument);
}

TEST(CappedLoop, AnItemTicksWhileItsWindowShowsIt)
{
    QQuickWindow window;
    window.resize(40, 40);
    QQuickItem item(window.contentItem());
    auto ticker = itemFrameTicker(item);
    int ticks = 0;
    microseconds last {0};
    bool ascending = true;
    ticker->setTick([&](microseconds stamp) {
        // The first stamp is compared with zero, so it has to be positive too.
        ascending = ascending && stamp > last;
        last = stamp;
        ++ticks;
    });
    window.show();
    ticker->start();
    ASSERT_TRUE(test::waitUntil([&] { return ticks >= 3; }));
    EXPECT_TRUE(ascending);

    item.setVisible(false);
    const int hidden = ticks;
    test::settle();
    // One tick is allowed for a frame already under way when the item was hidden.
    EXPECT_LE(ticks, hidden + 1) << "a hidden item is not ticked";
    item.setVisible(true);
    // Showing the item is enough to bring the ticks back, without another start.
    ASSERT_TRUE(test::waitUntil([&] { return ticks >= hidden + 3; }));

    ticker->stop();
    const int stopped = ticks;
    test::settle();
    EXPECT_EQ(ticks, stopped);
}
