/*
 * Drives the pull-to-refresh state through whole gestures, then checks the pure functions that
 * place the stars and kites in its sky. A gesture is a run of scrolled() calls carrying the pull
 * distance and whether a finger is down; the call that lifts the finger from an armed pull returns
 * true. The caller then runs the reload in a fixed order: beginRefresh(), holdFromPull(),
 * setHold() up to 1, closeBand(), setHold() down to 0, endRefresh(). The visible gap is the held
 * band plus the current pull.
 */
#include "kits/interface/festiverefresh.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using Phase = FestiveRefreshState::Phase;

// A finger pulls the content through these distances.
void drag(FestiveRefreshState &state, std::initializer_list<double> pulls)
{
    // The flag true means the finger is still down, and a reload must not start in that state
    // however far the pull goes.
    for (double pull : pulls)
        EXPECT_FALSE(state.scrolled(pull, true)) << pull;
}

// Let go at the last pull: true when that starts a reload.
bool release(FestiveRefreshState &state)
{
    // The distance is repeated unchanged, so the lifted finger is the only thing that differs from
    // the last drag step.
    return state.scrolled(state.pull(), false);
}

} // namespace

TEST(FestiveRefresh, PullingShortOfTheTriggerBouncesBackWithoutAReload)
{
    FestiveRefreshState state;
    EXPECT_EQ(state.phase(), Phase::Idle);
    // The trigger is at 84 px, so 83 is the longest whole-pixel pull that must not arm.
    drag(state, {0, 20, 50, 83});
    EXPECT_EQ(state.phase(), Phase::Pulling);
    EXPECT_EQ(state.label(), "Pull to refresh");
    EXPECT_FALSE(release(state));
    // The bounce back: still pulling until the top is reached.
    EXPECT_FALSE(state.scrolled(30, false));
    EXPECT_EQ(state.phase(), Phase::Pulling);
    EXPECT_FALSE(state.scrolled(0, false));
    EXPECT_EQ(state.phase(), Phase::Idle);
    EXPECT_EQ(state.gap(), 0);
}

TEST(FestiveRefresh, TheTriggerArmsOncePerCrossing)
{
    FestiveRefreshState state;
    QSignalSpy armed(&state, &FestiveRefreshState::armed);
    drag(state, {40, 83});
    EXPECT_EQ(armed.count(), 0);
    drag(state, {84});
    EXPECT_EQ(state.phase(), Phase::Armed);
    EXPECT_EQ(state.label(), "Release to refresh");
    EXPECT_EQ(armed.count(), 1);
    // All three pulls stay at or above 84, so the state remains armed and the signal is not
    // repeated.
    drag(state, {100, 140, 85});
    EXPECT_EQ(armed.count(), 1);
    drag(state, {60});
    EXPECT_EQ(state.phase(), Phase::Pulling);
    EXPECT_EQ(state.label(), "Pull to refresh");
    // The drop to 60 disarmed the pull, which makes 90 a second crossing and brings the count to
    // 2.
    drag(state, {90});
    EXPECT_EQ(armed.count(), 2);
    // A scroll below the top, not pulled at all, is no pull.
    drag(state, {-30});
    EXPECT_EQ(state.pull(), 0);
    // A pull of 0 does not end the gesture while the finger is down; the state becomes idle at 0
    // once it has been lifted.
    EXPECT_EQ(state.phase(), Phase::Pulling);
}

TEST(FestiveRefresh, ReleasingArmedHoldsTheContentOnTheBand)
{
    FestiveRefreshState state;
    drag(state, {60, 120});
    // The return value only tells the caller to start a reload. The phase changes in
    // beginRefresh(), which the caller must call itself.
    ASSERT_TRUE(release(state));
    state.beginRefresh();
    EXPECT_EQ(state.phase(), Phase::Refreshing);
    EXPECT_EQ(state.label(), "Updating prices");
    EXPECT_TRUE(state.isSkyMoving());

    // The band starts where the content was pulled to and takes over from
    // the overscroll, which is dropped.
    state.holdFromPull();
    EXPECT_NEAR(state.held(), 120, 0.01);
    EXPECT_FALSE(state.scrolled(0, false));
    // With the overscroll back at 0 the gap is the held 120 alone, so the content does not jump
    // when the band takes over.
    EXPECT_NEAR(state.gap(), 120, 0.01);

    // It eases out to 76 px: past half the way at half the time.
    double before = state.held();
    for (double h : {0.1, 0.25, 0.5, 0.75, 0.9}) {
        state.setHold(h);
        EXPECT_LT(state.held(), before) << h;
        before = state.held();
    }
    state.setHold(0.5);
    // Halfway between 120 and 76 is 98, so a value below it at half time shows that the movement
    // is fast first and slow at the end.
    EXPECT_LT(state.held(), 98);
    EXPECT_GT(state.held(), 76);
    state.setHold(1);
    EXPECT_DOUBLE_EQ(state.held(), 76);
    EXPECT_DOUBLE_EQ(state.gap(), 76);

    // While it runs a drag only shows more sky, and no second reload starts.
    drag(state, {30});
    // The pull is added to the resting band: 76 + 30 = 106.
    EXPECT_DOUBLE_EQ(state.gap(), 106);
    drag(state, {120});
    // A pull of 120 is well past the trigger, but a release reports no reload while one is already
    // running.
    EXPECT_FALSE(release(state));
    EXPECT_FALSE(state.scrolled(0, false));
    EXPECT_EQ(state.phase(), Phase::Refreshing);

    // The band closes from 76 to 0; the label stays until it has.
    state.closeBand();
    EXPECT_DOUBLE_EQ(state.held(), 76);
    state.setHold(0.5);
    EXPECT_LT(state.held(), 76);
    // Closing runs the hold from 1 back to 0 along the same kind of curve, so at 0.5 more than
    // half of the 76 px, which is 38, is still open.
    EXPECT_GT(state.held(), 38);
    EXPECT_EQ(state.label(), "Updating prices");
    state.setHold(0);
    EXPECT_EQ(state.held(), 0);
    // Called once the band has reached 0, because the label and the refreshing phase last until
    // this call.
    state.endRefresh();
    EXPECT_EQ(state.phase(), Phase::Idle);
    EXPECT_FALSE(state.isSkyMoving());

    // Ready for the next pull.
    drag(state, {90});
    EXPECT_EQ(state.phase(), Phase::Armed);
}

TEST(FestiveRefresh, AReloadStartedWithoutAPullGrowsTheBandFromZero)
{
    FestiveRefreshState state;
    state.beginRefresh();
    state.holdFromPull();
    // Without a pull there is no height to take over, so the hold starts at 0 and the band opens
    // from nothing to its 76 px.
    EXPECT_EQ(state.hold(), 0);
    EXPECT_EQ(state.held(), 0);
    state.setHold(1);
    EXPECT_DOUBLE_EQ(state.held(), 76);
}

TEST(FestiveRefresh, LabelFadesInBetween40And64Pixels)
{
    // The opacity is linear between the two limits and clamped outside them: a gap of 52 gives (52
    // - 40) / (64 - 40) = 0.5. At exactly 40 the label is already shown, though still fully
    // transparent.
    const struct {
        double gap;
        bool shown;
        double opacity;
    } cases[] = {{0, false, 0}, {39.9, false, 0}, {40, true, 0}, {52, true, 0.5}, {64, true, 1}, {200, true, 1}};
    for (const auto &c : cases) {
        FestiveRefreshState state;
        state.scrolled(c.gap, true);
        EXPECT_EQ(state.isLabelShown(), c.shown) << c.gap;
        EXPECT_DOUBLE_EQ(state.labelOpacity(), c.opacity) << c.gap;
    }
}

TEST(FestiveRefresh, KitesMoveWhileSkyShowsOrAReloadRuns)
{
    FestiveRefreshState state;
    QSignalSpy moving(&state, &FestiveRefreshState::skyMovingChanged);
    state.scrolled(0.5, true);
    EXPECT_FALSE(state.isSkyMoving());
    state.scrolled(0.6, true);
    EXPECT_TRUE(state.isSkyMoving());
    state.scrolled(0, false);
    EXPECT_FALSE(state.isSkyMoving());
    state.beginRefresh();
    EXPECT_TRUE(state.isSkyMoving());
    // The changes are on at 0.6, off at 0 and on again with the reload. The pull of 0.5 is not
    // above the threshold and signals nothing.
    EXPECT_EQ(moving.count(), 3);
}

TEST(FestiveRefresh, StarsShowInTheDarkSkyWellAboveItsBottom)
{
    const auto ys = [](const QList<QPointF> &stars) {
        QList<double> values;
        for (const QPointF &star : stars)
            values.append(star.y());
        return values;
    };
    // A star shows only if its y is less than the sky's height minus 8. Here the limit is 32, and
    // the three stars come in their fixed order, not sorted by height.
    EXPECT_EQ(ys(festiveSkyStars(300, 40, true)), (QList<double> {18, 10, 22}));
    EXPECT_EQ(festiveSkyStars(300, 40, true).first().x(), 30);
    EXPECT_TRUE(festiveSkyStars(300, 40, false).isEmpty());
    EXPECT_TRUE(festiveSkyStars(300, 18, true).isEmpty());
    // The limit moves from 10 to 10.1, just enough for the star at y 10; at a height of 18 it was
    // not yet below the limit.
    EXPECT_EQ(ys(festiveSkyStars(300, 18.1, true)), QList<double> {10});
    EXPECT_EQ(festiveSkyStars(300, 80, true).size(), 6);
    EXPECT_EQ(festiveSkyStars(300, 78, true).size(), 5); // 70 is not below 78 - 8
}

TEST(FestiveRefresh, MainKiteRisesWithThePull)
{
    const double w = 300;
    // Barely pulled: small, tilted left, its nose 6 px under the sky's top.
    const FestiveSkyPose low = festiveSkyPose(w, 20, 20, false, 0, 0);
    const double lowScale = 0.3 + 0.28 * 20 / 84;
    EXPECT_DOUBLE_EQ(low.main.scale, lowScale);
    EXPECT_DOUBLE_EQ(low.main.position.x(), 150);
    // With a scale of about 0.367 this is about 30.2, lower than the 20 px sky itself, so only the
    // upper part of the kite is in view.
    EXPECT_DOUBLE_EQ(low.main.position.y(), 66 * lowScale + 6);
    EXPECT_DOUBLE_EQ(low.main.rotation, -0.25 * (1 - 20.0 / 84));
    EXPECT_EQ(low.stringEnd, QPointF(150, 20));
    EXPECT_TRUE(low.companions.isEmpty());

    // At the trigger and beyond: full size, upright, at mid-height of a tall sky.
    const FestiveSkyPose high = festiveSkyPose(w, 200, 200, false, 0.25, 0);
    EXPECT_DOUBLE_EQ(high.main.scale, 0.58);
    // Half of the 200 px sky is 100, lower than the 66 * 0.58 + 6 = 44.28 that the nose margin
    // asks for, so mid-height applies. In the low sky the margin was the larger of the two.
    EXPECT_EQ(high.main.position, QPointF(154, 100));
    EXPECT_DOUBLE_EQ(high.main.rotation, 0.06);
    EXPECT_DOUBLE_EQ(high.main.tailPhase, 0.5);
    // The control point lies 55 % of the way from the kite down to the bottom of the sky.
    EXPECT_EQ(high.stringControl, QPointF(126, 100 + 100 * 0.55));
}

TEST(FestiveRefresh, TwoMoreKitesFadeInWithTheBand)
{
    // The pull is 0, yet the main kite has its full size because a reload is running. The last
    // argument, 0.5, is how far the companions have faded in.
    const FestiveSkyPose pose = festiveSkyPose(300, 76, 0, true, 0.25, 0.5);
    EXPECT_DOUBLE_EQ(pose.main.scale, 0.58);
    EXPECT_DOUBLE_EQ(pose.main.position.x(), 150 + 4 + 18);
    EXPECT_DOUBLE_EQ(pose.main.rotation, 0.16);
    ASSERT_EQ(pose.companions.size(), 2);
    const FestiveSkyKite &blue = pose.companions[0];
    EXPECT_EQ(blue.position, QPointF(54, 0.55 * 76));
    // Both companions carry 0.112, which is 0.7 of the main kite's 0.16, but with opposite signs,
    // so they lean against each other as it sways.
    EXPECT_DOUBLE_EQ(blue.rotation, 0.112 - 0.2);
    EXPECT_DOUBLE_EQ(blue.scale, 0.17);
    EXPECT_DOUBLE_EQ(blue.tailPhase, 0.8);
    EXPECT_DOUBLE_EQ(blue.opacity, 0.45);
    const FestiveSkyKite &yellow = pose.companions[1];
    EXPECT_EQ(yellow.position, QPointF(252, 0.45 * 76));
    EXPECT_DOUBLE_EQ(yellow.rotation, 0.24 - 0.112);
    EXPECT_DOUBLE_EQ(yellow.scale, 0.14);
    EXPECT_NEAR(yellow.tailPhase, 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(yellow.opacity, 0.45);

    EXPECT_TRUE(festiveSkyPose(300, 76, 0, true, 0.25, 0).companions.isEmpty());
    // A full fade value alone is not enough: without a running reload there are no companions.
    EXPECT_TRUE(festiveSkyPose(300, 76, 0, false, 0.25, 1).companions.isEmpty());
}
