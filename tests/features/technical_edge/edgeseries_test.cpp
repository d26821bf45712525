/*
 * Checks the geometry behind the small charts as plain numbers, without painting: the RSI height,
 * the MACD bars, the alignment of the band lists and the band's vertical scale. The y axis runs
 * downwards, so larger values get smaller y.
 */
#include "features/technical_edge/edgeseries.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

TEST(EdgeSeries, RsiScaleIsPinnedToTenAndNinety)
{
    // Between the pins y is (90 - value) / 80 of the height: 70 gives 20 / 80 * 92 = 23.
    const std::pair<double, double> cases[] = {{5, 92}, {10, 92}, {95, 0}, {90, 0}, {50, 46}, {70, 23}};
    for (const auto &[value, y] : cases)
        EXPECT_DOUBLE_EQ(edgeRsiY(value, 92), y) << value;
}

TEST(EdgeSeries, MacdBarsScaleToTheLargestAndFadeWithAge)
{
    // All zero: flat one-pixel gain bars on the zero line.
    const QList<EdgeMacdBar> flat = edgeMacdBars(QList<double>(10, 0.0), 100, 74);
    ASSERT_EQ(flat.size(), 10);
    for (const EdgeMacdBar &bar : flat) {
        EXPECT_TRUE(bar.gain);
        EXPECT_DOUBLE_EQ(bar.top, 37);
        EXPECT_DOUBLE_EQ(bar.height, 1);
    }
    EXPECT_DOUBLE_EQ(flat.first().opacity, 0.35);
    EXPECT_DOUBLE_EQ(flat.last().opacity, 1.0);

    const QList<EdgeMacdBar> bars = edgeMacdBars({-10, 1, 2.5, 0, 0, 0, 0, 0, 0, 0}, 100, 74);
    EXPECT_FALSE(bars[0].gain);
    EXPECT_DOUBLE_EQ(bars[0].top, 37);
    EXPECT_DOUBLE_EQ(bars[0].height, 33); // stops four pixels short of the edge
    // The largest size, 10, takes the full 33 pixels, so 2.5 takes a quarter of it and rises 8.25
    // above the zero line at 37.
    EXPECT_DOUBLE_EQ(bars[2].top, 37 - 33 * 0.25);
    // Ten bars in 100 pixels get slots of 10. The second slot's centre is 15, and half a bar of
    // 6.2 is 3.1.
    EXPECT_DOUBLE_EQ(bars[1].left, 10 + 5 - 3.1);

    // A narrow chart keeps bars 1.4 wide and lets neighbours overlap.
    const QList<EdgeMacdBar> narrow = edgeMacdBars(QList<double>(10, 1.0), 10, 74);
    EXPECT_DOUBLE_EQ(narrow[0].width, 1.4);
    EXPECT_GT(narrow[0].left + narrow[0].width, narrow[1].left);
}

TEST(EdgeSeries, BandListsAlignAtTheirNewestEnd)
{
    QList<double> full;
    for (int i = 0; i < 30; ++i)
        full << i;
    // The lower list has 28 values, so the others lose their two oldest and start at 2. Cutting
    // the newest end instead would pair values of different days.
    const auto cut = edgeBandSeries(full, full, full.mid(2), full);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->upper.size(), 28);
    EXPECT_EQ(cut->upper.first(), 2);
    EXPECT_EQ(cut->lower, full.mid(2));
    // Four common points are too few for a series.
    EXPECT_FALSE(edgeBandSeries(full, full, full, full.mid(26)));
}

TEST(EdgeSeries, BandScaleSpansBandsAndCloses)
{
    struct Case {
        EdgeBandSeries series;
        std::optional<EdgeBandScale> scale;
    };
    // The margin is 6% of the span on both sides: 110 - 90 = 20 gives 1.2, and a close of 130
    // makes it 40 and 2.4. A zero span or empty lists give no scale.
    const Case cases[] = {
        {{{110, 110}, {100, 100}, {90, 90}, {100, 100}}, EdgeBandScale {90 - 1.2, 110 + 1.2}},
        // A close above the upper band widens the scale.
        {{{110, 110}, {100, 100}, {90, 90}, {100, 130}}, EdgeBandScale {90 - 2.4, 130 + 2.4}},
        {{{100, 100}, {100, 100}, {100, 100}, {100, 100}}, std::nullopt},
        {{{}, {}, {}, {}}, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto scale = edgeBandScale(c.series);
        ASSERT_EQ(scale.has_value(), c.scale.has_value());
        if (scale) {
            EXPECT_NEAR(scale->bottom, c.scale->bottom, 1e-9);
            EXPECT_NEAR(scale->top, c.scale->top, 1e-9);
        }
    }
}

} // namespace
