/*
 * Checks the numbers behind the swing price drawings and the scan settings: how a price becomes a
 * y position, which levels and labels survive crowding, and how free values snap to a choice. The
 * scales come back as optionals, so a test asserts that one exists before reading it.
 */
#include "features/swing/swingpricemap.h"
#include "features/swing/swingscan.h"
#include "features/swing/swingsettings.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

TEST(SwingPriceScale, SpansThePriceAndEveryPositiveEdge)
{
    EXPECT_FALSE(swingPriceMapScale(0, {}, {}, {200, 92})) << "nothing positive: nothing to draw";

    const auto single = swingPriceMapScale(20, {}, {}, {200, 92});
    ASSERT_TRUE(single);
    EXPECT_DOUBLE_EQ(single->low, 19) << "2 % of 20 is below the 1 rupee floor";
    EXPECT_DOUBLE_EQ(single->high, 21);
    EXPECT_DOUBLE_EQ(single->y(20), 46) << "centred";

    SwingMapLevel zero;
    zero.price = 0;
    const auto pinned = swingPriceMapScale(100, {zero}, {}, {100, 92});
    ASSERT_TRUE(pinned);
    // The 92 px canvas ends 10 px below this y, so a price under the span still keeps clear of the
    // edge.
    EXPECT_DOUBLE_EQ(pinned->y(0), 82) << "a level at 0 is left out of the span and sticks to the bottom";
    EXPECT_DOUBLE_EQ(pinned->plotWidth, 40) << "a narrow canvas keeps a 40 px plot";

    const auto ladder = swingLadderScale(100, {}, {}, {100, 240});
    ASSERT_TRUE(ladder);
    EXPECT_DOUBLE_EQ(ladder->low, 97);
    EXPECT_DOUBLE_EQ(ladder->plotWidth, 60);
}

TEST(SwingPriceScale, LadderDropsLevelsOnTopOfEachOther_AndLabelsKeepApart)
{
    const auto scale = swingLadderScale(100, {}, {}, {300, 240});
    ASSERT_TRUE(scale);
    const QList<LadderLevel> levels {{100.0, QStringLiteral("Ceiling"), SwingTone::loss, false},
        {100.01, QStringLiteral("Range top"), SwingTone::loss, false},
        {102.0, QStringLiteral("Floor"), SwingTone::gain, false}};
    // The results are indexes into the given list: 100.00 and 100.01 share a spot, and the earlier
    // one stays.
    EXPECT_EQ(swingLadderKeptLevels(*scale, levels), (QList<int> {0, 2}));

    // Two 14 px labels 10 px apart are pushed to 17 px (7 + 3 + 7).
    const QList<SwingColumnLabel> placed = placeSwingColumnLabels({{50, 14, 0, 1}, {40, 14, 0, 0}}, 92);
    ASSERT_EQ(placed.size(), 2);
    EXPECT_EQ(placed[0].index, 0) << "sorted by where they want to sit";
    EXPECT_DOUBLE_EQ(placed[1].placedY - placed[0].placedY, 17);
    const QList<SwingColumnLabel> bottom = placeSwingColumnLabels({{91, 20, 0, -1}}, 92);
    // Half of the 20 px label is 10, so its centre stops at 92 - 10 = 82 although it asked for 91.
    EXPECT_DOUBLE_EQ(bottom[0].placedY, 82) << "kept inside the canvas";
}

TEST(SwingSettings, ChoicesSlidersAndWords)
{
    struct TurnCase {
        double value;
        double selected;
    };
    // 6.5 lies midway between 5 and 8, and 10 midway between 8 and 12: a tie goes to the lower
    // choice.
    for (const TurnCase &c : std::initializer_list<TurnCase> {{6.5, 5}, {10, 8}, {10.5, 12}, {3, 5}})
        EXPECT_EQ(swingNearestTurn(c.value), c.selected) << c.value;
    EXPECT_EQ(swingNearestRecency(15), 10);
    EXPECT_EQ(swingNearestRecency(16), 20);
    EXPECT_STREQ(swingRecencyLabel(19), "2 weeks");
    EXPECT_STREQ(swingCloseWord(3), "Close");

    const SwingSliderRange none = swingNearnessSlider(std::nullopt, true);
    EXPECT_EQ(none.steps, 99);
    const SwingSliderRange line = swingNearnessSlider(SwingBound {0.5, 25}, true);
    // Both bounds reach 25; the true flag caps a line's slider at 10, while a zone's runs to the
    // full 25.
    EXPECT_EQ(line.to, 10);
    const SwingSliderRange zone = swingNearnessSlider(SwingBound {0.5, 25}, false);
    EXPECT_EQ(zone.to, 25);
    EXPECT_EQ(zone.steps, 200);
    EXPECT_EQ(swingSliderValue(2.04999), 2.0);
}

} // namespace
