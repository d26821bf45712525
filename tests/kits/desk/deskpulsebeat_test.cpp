#include "kits/desk/deskpulsebeat.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

namespace {

constexpr int StepBound = 2000; // ms, ten steps

} // namespace

// Beats active together step on one clock: each sees every step once, at the
// same phase, and the phases run through the cycle from its first step.
TEST(DeskPulseBeat, ActiveBeatsStepTogether)
{
    DeskPulseBeat first;
    DeskPulseBeat second;
    first.setActive(true);
    second.setActive(true);
    EXPECT_EQ(DeskPulseBeat::activeBeats(), 2);
    EXPECT_EQ(first.phase(), 0);

    QSignalSpy firstSteps(&first, &DeskPulseBeat::stepped);
    QSignalSpy secondSteps(&second, &DeskPulseBeat::stepped);
    for (int step = 1; step <= DeskPulseBeat::Steps; ++step) {
        ASSERT_TRUE(firstSteps.wait(StepBound)) << "step " << step;
        EXPECT_EQ(firstSteps.count(), step);
        EXPECT_EQ(secondSteps.count(), step);
        EXPECT_DOUBLE_EQ(first.phase(), qreal(step % DeskPulseBeat::Steps) / DeskPulseBeat::Steps);
        EXPECT_EQ(second.phase(), first.phase());
        EXPECT_EQ(first.count(), step) << "steps counted on past a cycle, for longer marks";
        EXPECT_EQ(second.count(), step);
    }
}

// The clock runs only while a beat is active; a beat stopped or destroyed
// lets it go, and an idle beat neither steps nor holds a phase.
TEST(DeskPulseBeat, ClockRunsOnlyWhileABeatIsActive)
{
    ASSERT_EQ(DeskPulseBeat::activeBeats(), 0);
    DeskPulseBeat idle;
    QSignalSpy idleSteps(&idle, &DeskPulseBeat::stepped);
    QSignalSpy activeChanges(&idle, &DeskPulseBeat::activeChanged);
    {
        auto live = std::make_unique<DeskPulseBeat>();
        live->setActive(true);
        QSignalSpy liveSteps(live.get(), &DeskPulseBeat::stepped);
        ASSERT_TRUE(liveSteps.wait(StepBound));
        EXPECT_GT(live->phase(), 0);
        EXPECT_EQ(DeskPulseBeat::activeBeats(), 1);
        EXPECT_EQ(idleSteps.count(), 0);
        EXPECT_EQ(idle.phase(), 0);
        EXPECT_EQ(idle.count(), 0);
    }
    EXPECT_EQ(DeskPulseBeat::activeBeats(), 0) << "a destroyed beat lets the clock go";

    idle.setActive(true);
    idle.setActive(true);
    EXPECT_EQ(activeChanges.count(), 1);
    EXPECT_EQ(idle.phase(), 0) << "a clock started again begins at the first step";
    idle.setActive(false);
    EXPECT_EQ(activeChanges.count(), 2);
    EXPECT_EQ(DeskPulseBeat::activeBeats(), 0);
    idleSteps.clear();
    QSignalSpy stillSteps(&idle, &DeskPulseBeat::stepped);
    EXPECT_FALSE(stillSteps.wait(3 * int(DeskPulseBeat::StepInterval.count())));
    EXPECT_EQ(idle.phase(), 0);
}
