/*
 * Checks how a view's width is shared between a side pane, a main pane and an optional inspector.
 * Tables of cases run through two free functions: layoutSplit for what is shown at a view width,
 * draggedSideWidth for the width a drag leaves. The state tests then drive DeskSplitState through
 * limits, completion, view widths and drags. The kept width is what the state remembers; the shown
 * width is that value held within the limits.
 */
#include "kits/desk/desksplitlayout.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The limits in use on the list pages: 236 within 210..320, side from 900.
DeskSplitConfig listPage()
{
    return {.initialSideWidth = 236, .minSideWidth = 210, .maxSideWidth = 320, .sideMinTotalWidth = 900};
}

DeskSplitConfig withInspector(DeskSplitConfig config)
{
    // Only the flag changes, so the inspector's threshold stays at its default; the cases at 1180
    // and 1179 pin it.
    config.hasInspector = true;
    return config;
}

DeskSplitConfig alwaysSide(DeskSplitConfig config)
{
    // A threshold of 0 is met by an empty view too, since reaching the threshold is enough.
    config.sideMinTotalWidth = 0;
    return config;
}

} // namespace

// With the side shown, main gets the view less the side and 5 more: 1000 - 236 - 5 = 759. The
// inspector takes another 361: 1180 - 241 - 361 = 578. For a hidden side nothing is deducted, yet
// its width is still reported.
TEST(DeskSplitLayout, PanesAtAViewWidth)
{
    const struct {
        const char *name;
        DeskSplitConfig config;
        double kept;
        double view;
        DeskSplitLayout expected;
    } cases[] = {
        {"side and main", listPage(), 236, 1000, {true, 236, 759, false}},
        {"exactly the side threshold shows the side", listPage(), 236, 900, {true, 236, 659, false}},
        {"below the side threshold only main", listPage(), 236, 899, {false, 236, 899, false}},
        {"kept width above the maximum is shown at the maximum", listPage(), 400, 1000, {true, 320, 675, false}},
        {"kept width below the minimum is shown at the minimum", listPage(), 100, 1000, {true, 210, 785, false}},
        {"inspector from its threshold", withInspector(listPage()), 236, 1180, {true, 236, 578, true}},
        {"inspector hidden just below", withInspector(listPage()), 236, 1179, {true, 236, 938, false}},
        {"no inspector given, however wide", listPage(), 236, 2000, {true, 236, 1759, false}},
        // Only reachable with thresholds below the panes' widths: the main pane gets nothing.
        {"inspector without side",
            [] {
                DeskSplitConfig c = withInspector(listPage());
                // Above the view's 400, so the side is hidden while the inspector's 300 is met:
                // main gets 400 - 361 = 39.
                c.sideMinTotalWidth = 1500;
                c.inspectorMinTotalWidth = 300;
                return c;
            }(),
            236, 400, {false, 236, 39, true}},
        {"window narrower than the side", alwaysSide(listPage()), 236, 200, {true, 236, 0, false}},
        {"window narrower than side and inspector",
            [] {
                // 500 - 305 - 361 is negative, so main is held at 0.
                DeskSplitConfig c = withInspector(alwaysSide(listPage()));
                c.inspectorMinTotalWidth = 0;
                return c;
            }(),
            300, 500, {true, 300, 0, true}},
        {"empty view", alwaysSide(listPage()), 236, 0, {true, 236, 0, false}},
        {"maximum below the minimum keeps the minimum",
            [] {
                // With the limits crossed, which std::clamp does not allow, the minimum wins: 300
                // becomes 210.
                DeskSplitConfig c = alwaysSide(listPage());
                c.maxSideWidth = 150;
                return c;
            }(),
            300, 1000, {true, 210, 785, false}},
    };
    for (const auto &c : cases) {
        const DeskSplitLayout got = layoutSplit(c.config, c.kept, c.view);
        EXPECT_EQ(got.sideShown, c.expected.sideShown) << c.name;
        EXPECT_DOUBLE_EQ(got.sideWidth, c.expected.sideWidth) << c.name;
        EXPECT_DOUBLE_EQ(got.mainWidth, c.expected.mainWidth) << c.name;
        EXPECT_EQ(got.inspectorShown, c.expected.inspectorShown) << c.name;
    }
}

TEST(DeskSplitLayout, DragMovesFromTheShownWidthWithinTheLimits)
{
    const struct {
        const char *name;
        double shown;
        double dx;
        double kept;
    } cases[] = {
        {"wider", 236, 30, 266},
        {"narrower", 236, -20, 216},
        {"past the maximum stops there", 300, 50, 320},
        {"past the minimum stops there", 220, -50, 210},
        {"no movement", 236, 0, 236},
    };
    // The sum is clamped: 300 + 50 = 350 is cut to 320, and 220 - 50 = 170 is raised to 210.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(draggedSideWidth(listPage(), c.shown, c.dx), c.kept) << c.name;
}

TEST(DeskSplitState, StartsFromTheInitialWidthAndKeepsItsOwn)
{
    DeskSplitState state;
    state.setInitialSideWidth(264);
    state.setMinSideWidth(220);
    state.setMaxSideWidth(320);
    state.setSideMinTotalWidth(640);
    state.componentComplete();
    state.setViewWidth(1000);
    EXPECT_TRUE(state.sideShown());
    EXPECT_DOUBLE_EQ(state.sideWidth(), 264);

    state.beginDrag();
    EXPECT_TRUE(state.dragging());
    state.dragBy(20);
    // Each value is a step from the last position, not from the drag's start: 264 + 20 - 5 = 279,
    // where an offset from the start would give 259.
    state.dragBy(-5);
    state.endDrag();
    EXPECT_FALSE(state.dragging());
    EXPECT_DOUBLE_EQ(state.sideWidth(), 279);

    // A rebuild with another initial width keeps the dragged width.
    state.setInitialSideWidth(230);
    EXPECT_DOUBLE_EQ(state.sideWidth(), 279);

    // Narrower than the threshold hides the side; widening again shows it as it was.
    state.setViewWidth(600);
    EXPECT_FALSE(state.sideShown());
    EXPECT_DOUBLE_EQ(state.mainWidth(), 600);
    state.setViewWidth(1000);
    EXPECT_TRUE(state.sideShown());
    EXPECT_DOUBLE_EQ(state.sideWidth(), 279);
}

TEST(DeskSplitState, ClampsOnlyTheDisplayUntilADrag)
{
    DeskSplitState state;
    state.setInitialSideWidth(500);
    state.setMinSideWidth(220);
    state.setMaxSideWidth(420);
    state.componentComplete();
    state.setViewWidth(1200);
    EXPECT_DOUBLE_EQ(state.keptSideWidth(), 500);
    EXPECT_DOUBLE_EQ(state.sideWidth(), 420);

    // The first drag starts from the clamped width, not the kept one.
    state.beginDrag();
    state.dragBy(-30);
    // 420 - 30 = 390. From the kept 500 it would be 470, cut to 420, so this value tells the two
    // starting points apart.
    EXPECT_DOUBLE_EQ(state.sideWidth(), 390);
    EXPECT_DOUBLE_EQ(state.keptSideWidth(), 390);

    // Wider limits later show the kept width, not the old initial one.
    state.setMaxSideWidth(600);
    // A kept width still at 500 would fit under the new maximum and show up here.
    EXPECT_DOUBLE_EQ(state.sideWidth(), 390);
}
