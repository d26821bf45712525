/*
 * Checks the numbers behind the mover price chart without drawing anything: which prices are taken
 * from a series, how labels are shortened, and where points, grid lines and dates fall for a given
 * size and animation progress. The sizes are chosen so that the plot area comes out in round
 * figures.
 */
#include "features/comparable_stock/moverchart.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Gives the prices successive days from 1 March 2025, so the i-th price has a known date.
QList<MoverChartPoint> pricesOf(const QList<double> &prices)
{
    QList<MoverChartPoint> points;
    for (qsizetype i = 0; i < prices.size(); ++i)
        points.append({prices[i], QDate(2025, 3, 1).addDays(i)});
    return points;
}

TEST(MoverChart, Points_AreTheCloseElseTheHigh_AndPointsWithNeitherAreLeftOut)
{
    // The three rows have a close, a high without a close, and neither. The third is skipped
    // although it has an open and a low.
    OhlcSeries series;
    series.points.append({QDate(2025, 3, 3), 10, 12, 9, 11, 100});
    series.points.append({QDate(2025, 3, 4), 10, 13, 9, std::nullopt, 100});
    series.points.append({QDate(2025, 3, 5), 10, std::nullopt, 9, std::nullopt, 100});
    const QList<MoverChartPoint> points = moverChartPoints(series);
    ASSERT_EQ(points.size(), 2);
    EXPECT_DOUBLE_EQ(points[0].price, 11);
    EXPECT_DOUBLE_EQ(points[1].price, 13);
    EXPECT_EQ(points[1].date, QDate(2025, 3, 4));
}

TEST(MoverChart, ShortLabels)
{
    // Thousands are shortened from 100,000 on, so 99,999 is still written out in full.
    const std::pair<double, const char *> cases[]
        = {{125400, "125k"}, {100000, "100k"}, {99999, "99,999"}, {1060, "1,060"}, {940, "940"}, {12.34, "12.3"}};
    for (const auto &[value, label] : cases)
        EXPECT_EQ(moverChartShortLabel(value), QLatin1String(label)) << value;
}

TEST(MoverChart, Scale_PadsTheRangeByATenth_AndFlatPricesByOne)
{
    // The prices span 950 to 1050, and a tenth of that range, 10, is added at both ends: 940 to
    // 1060. The 42 wide gutter leaves 342 - 42 = 300 for the plot. Its height runs from 10 to 162,
    // which leaves 18 below the baseline.
    const MoverChartGeometry wide = moverChartGeometry(pricesOf({950, 1000, 1050, 1000}), 342, 180, 42, 1);
    EXPECT_EQ(wide.topLabel, u"1,060");
    EXPECT_EQ(wide.bottomLabel, u"940");
    EXPECT_DOUBLE_EQ(wide.plotWidth, 300);
    EXPECT_DOUBLE_EQ(wide.plotHeight, 152);
    EXPECT_DOUBLE_EQ(wide.baseline, 162);
    ASSERT_EQ(wide.gridYs.size(), 4);
    EXPECT_DOUBLE_EQ(wide.gridYs[0], 10);
    EXPECT_DOUBLE_EQ(wide.gridYs[3], 162);

    // Equal prices have no range to divide by, so they are first widened by one to 49 and 51; a
    // tenth of that range of 2 then gives 48.8 and 51.2.
    const MoverChartGeometry flat = moverChartGeometry(pricesOf({50, 50, 50, 50}), 342, 180, 42, 1);
    EXPECT_EQ(flat.topLabel, u"51.2");
    EXPECT_EQ(flat.bottomLabel, u"48.8");
    for (const QPointF &point : flat.visible)
        EXPECT_DOUBLE_EQ(point.y(), 10 + 152 / 2.0) << "across the middle";
}

TEST(MoverChart, TheLineGrowsFromTwoPointsToAll_PlacedByPosition)
{
    const QList<MoverChartPoint> points = pricesOf({1, 2, 3, 4, 5});
    // Two points is the minimum a line needs, so progress 0 already shows two.
    const std::pair<double, qsizetype> cases[] = {{0, 2}, {0.2, 2}, {0.41, 3}, {0.8, 4}, {1, 5}};
    for (const auto &[progress, shown] : cases)
        EXPECT_EQ(moverChartGeometry(points, 142, 100, 42, progress).visible.size(), shown) << progress;
    const MoverChartGeometry all = moverChartGeometry(points, 142, 100, 42, 1);
    // Five points over a width of 142 - 42 = 100 stand 25 apart, which puts the third at 50.
    EXPECT_DOUBLE_EQ(all.visible[0].x(), 0);
    EXPECT_DOUBLE_EQ(all.visible[2].x(), 50);
    EXPECT_DOUBLE_EQ(all.visible[4].x(), 100);
    EXPECT_EQ(all.firstDate, u"Mar 1");
    EXPECT_EQ(all.lastDate, u"Mar 5") << "the dates of the first and last points";
    EXPECT_EQ(moverChartGeometry(points, 142, 100, 42, 0).lastDate, u"Mar 5") << "whatever the progress";
    // The chart is exactly as wide as the gutter, so the plot width is zero and the geometry
    // reports itself as not drawable.
    EXPECT_FALSE(moverChartGeometry(points, 42, 100, 42, 1).drawable) << "no room beside the gutter";
}

} // namespace
