/*
 * Checks the chart's layout arithmetic on plain numbers, with no window or painting. A layout is
 * made from a size, a bar count and a volume flag, or comes back empty when nothing fits; the
 * tests then read panes, slots and overlay geometry from it, and place time labels and the readout
 * box.
 */
#include "features/chart/candlechartlayout.h"
#include "features/chart/candleviewport.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(CandleChartLayout, NothingIsDrawnWithoutRoom)
{
    struct Case {
        double width, height;
        int visible;
        bool hasVolume;
        bool drawn;
    };
    // The price labels take 52 of the width and 28 of the height, so 52 and 28 leave nothing while
    // 53 and 29 just fit. With volume, a height of 40 leaves 12: 3.12 of volume, a 6 gap and 2.88
    // of prices.
    for (const Case &c :
        {Case {52, 300, 10, true, false}, Case {40, 300, 10, false, false}, Case {53, 300, 10, true, true},
            Case {400, 28, 10, false, false}, Case {400, 29, 10, false, true}, Case {400, 300, 0, false, false},
            // 2 of drawing height leave no price pane once volume and its gap are taken.
            Case {400, 30, 10, true, false}, Case {400, 40, 10, true, true}})
        EXPECT_EQ(CandleChartLayout::make(c.width, c.height, c.visible, c.hasVolume).has_value(), c.drawn)
            << c.width << "x" << c.height << " " << c.visible << " " << c.hasVolume;
}

TEST(CandleChartLayout, PanesAndSlots)
{
    // 128 of drawing height: 33.28 of volume, a 6 gap, 88.72 of prices.
    const auto layout = CandleChartLayout::make(452, 156, 40, true);
    ASSERT_TRUE(layout);
    EXPECT_DOUBLE_EQ(layout->plotWidth, 400);
    EXPECT_DOUBLE_EQ(layout->priceTop, 10);
    EXPECT_DOUBLE_EQ(layout->priceBottom, 98.72);
    EXPECT_DOUBLE_EQ(layout->volumeTop, 104.72);
    EXPECT_DOUBLE_EQ(layout->volumeBaseline(), 138);
    EXPECT_NEAR(layout->volumeHeight(), 33.28, 1e-9);
    EXPECT_DOUBLE_EQ(layout->slotWidth(), 10);
    EXPECT_DOUBLE_EQ(layout->centreX(0), 5);
    EXPECT_DOUBLE_EQ(layout->centreX(3), 35);
    EXPECT_DOUBLE_EQ(layout->bodyWidth(), 6.2);
    EXPECT_FALSE(layout->thinSlots());
    // Bars scale with the largest volume, here half of 33.28. A tiny non-zero volume is raised to
    // 1.5 so it stays visible, and a largest volume of 0 gives no bar.
    EXPECT_NEAR(layout->volumeBarHeight(500, 1000), 16.64, 1e-9);
    EXPECT_DOUBLE_EQ(layout->volumeBarHeight(1, 1'000'000), 1.5);
    EXPECT_DOUBLE_EQ(layout->volumeBarHeight(1, 0), 0);

    const auto priceOnly = CandleChartLayout::make(452, 156, 1, false);
    ASSERT_TRUE(priceOnly);
    EXPECT_DOUBLE_EQ(priceOnly->priceBottom, 138);
    EXPECT_DOUBLE_EQ(priceOnly->volumeHeight(), 0);
    EXPECT_DOUBLE_EQ(priceOnly->slotWidth(), 400); // one bar fills the plot
    EXPECT_DOUBLE_EQ(priceOnly->centreX(0), 200);

    // Slots are 1.33 wide here, so 0.62 of one would be 0.83 and the body is held at its minimum
    // of 1. The thin line is 0.93; with 1000 bars it would be 0.28 and is held at 0.8.
    const auto dense = CandleChartLayout::make(452, 156, 300, false);
    ASSERT_TRUE(dense);
    EXPECT_TRUE(dense->thinSlots());
    EXPECT_DOUBLE_EQ(dense->bodyWidth(), 1);
    EXPECT_DOUBLE_EQ(dense->thinLineWidth(), 0.7 * 400 / 300);
    EXPECT_DOUBLE_EQ(CandleChartLayout::make(452, 156, 1000, false)->thinLineWidth(), 0.8);
}

TEST(CandleChartLayout, GeometryForOverlays)
{
    const auto layout = CandleChartLayout::make(452, 156, 40, false);
    ASSERT_TRUE(layout);
    const CandleChartGeometry geometry = layout->geometry(110, CandlePriceScale {88.8, 111.2});
    EXPECT_EQ(geometry.firstIndex, 110);
    EXPECT_DOUBLE_EQ(geometry.slotWidth, 10);
    EXPECT_DOUBLE_EQ(geometry.minPrice, 88.8);
    EXPECT_DOUBLE_EQ(geometry.maxPrice, 111.2);
    EXPECT_EQ(geometry.priceRect(), QRectF(0, 10, 400, 128));
}

TEST(CandleChartLayout, LabelsStayInsideThePlot)
{
    struct Case {
        double centre, width, plot, left;
    };
    // A label is centred, then pushed inside: 5 - 20 gives -15, which becomes 0, and 395 + 20
    // passes 400, so it starts at 360. When the label is wider than the plot, the left edge wins.
    for (const Case &c :
        {Case {200, 40, 400, 180}, Case {5, 40, 400, 0}, Case {395, 40, 400, 360}, Case {10, 60, 30, 0}})
        EXPECT_DOUBLE_EQ(candleTimeLabelLeft(c.centre, c.width, c.plot), c.left) << c.centre;
    // The readout goes to the side away from the candle, 4 from the edge; the exact middle counts
    // as right, so the box goes left. At 390 wide, 400 - 390 - 4 gives 6; at 500 that would be
    // negative, so it stops at 4.
    for (const Case &c : {Case {300, 120, 400, 4}, Case {200, 120, 400, 4}, Case {100, 120, 400, 276},
             Case {10, 390, 400, 6}, Case {10, 500, 400, 4}})
        EXPECT_DOUBLE_EQ(candleReadoutLeft(c.centre, c.width, c.plot), c.left) << c.centre;
}
