/*
 * Checks plain layout arithmetic by value, with no window or QML engine: tables of inputs run
 * through the pane layout and the freshness text, and a split config is built once and then
 * dragged. The limits 220, 420, 720 and 1180 appear both in the layout cases and in the config
 * checks, so changing one means updating both tests.
 */
#include "kits/desk/desktoollayout.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(DeskToolLayout, PanesAtTheWidthUnderTheHeader)
{
    // Expected values read: side shown, side width, main width, inspector shown. A shown side
    // costs its width plus 5, an inspector 361: 1180 - 264 - 5 - 361 = 550.
    const struct {
        const char *name;
        bool showSide;
        int sideChildren;
        bool inspector;
        // Clamped to 220..420 before use; at 719 the side is hidden yet its 264 is still reported,
        // while an empty or unasked side gives 0.
        double kept;
        double width;
        DeskSplitLayout expected;
    } cases[] = {
        {"side from exactly 720", true, 2, false, 264, 720, {true, 264, 451, false}},
        {"no side at 719", true, 2, false, 264, 719, {false, 264, 719, false}},
        {"side kept within 220", true, 1, false, 150, 1000, {true, 220, 775, false}},
        {"side kept within 420", true, 1, false, 500, 1000, {true, 420, 575, false}},
        {"inspector from exactly 1180", true, 1, true, 264, 1180, {true, 264, 550, true}},
        {"no inspector at 1179", true, 1, true, 264, 1179, {true, 264, 910, false}},
        {"no inspector given", true, 1, false, 264, 1600, {true, 264, 1331, false}},
        // No side pane and no handle, at any width.
        {"side asked but empty", true, 0, false, 264, 1600, {false, 0, 1600, false}},
        {"side asked but empty, inspector", true, 0, true, 264, 1180, {false, 0, 819, true}},
        {"side not asked", false, 3, true, 264, 1179, {false, 0, 1179, false}},
        {"side not asked, inspector", false, 3, true, 264, 1400, {false, 0, 1039, true}},
        {"narrower than the inspector", false, 0, true, 264, 300, {false, 0, 300, false}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(deskToolLayout(c.showSide, c.sideChildren, c.inspector, 264, c.kept, c.width), c.expected) << c.name;
}

TEST(DeskToolLayout, SplitConfigCarriesThePageSideWidthAndTheToolLimits)
{
    const DeskSplitConfig config = deskToolSplitConfig(236, true);
    EXPECT_EQ(config.initialSideWidth, 236);
    EXPECT_EQ(config.minSideWidth, 220);
    EXPECT_EQ(config.maxSideWidth, 420);
    EXPECT_EQ(config.sideMinTotalWidth, 720);
    EXPECT_TRUE(config.hasInspector);
    EXPECT_EQ(config.inspectorMinTotalWidth, 1180);
    // A drag stops at the limits, from the width shown.
    EXPECT_EQ(draggedSideWidth(config, 400, 60), 420);
    // 236 - 40 = 196, raised to the minimum 220.
    EXPECT_EQ(draggedSideWidth(config, 236, -40), 220);
}

TEST(DeskFreshness, TextByLiveFlagAndAsOf)
{
    const struct {
        bool live;
        const char *asOf;
        const char *text;
    } cases[] = {
        {true, "2:45 PM", "Live · 2:45 PM"},
        {true, "", "Live"},
        {false, "2:45 PM", "2:45 PM"},
        {false, "", ""},
    };
    // fromUtf8 on both sides keeps the non-ASCII middle dot intact; the separator appears only
    // when live and a time are both present.
    for (const auto &c : cases)
        EXPECT_EQ(deskFreshnessText(c.live, QString::fromUtf8(c.asOf)), QString::fromUtf8(c.text)) << c.asOf;
}
