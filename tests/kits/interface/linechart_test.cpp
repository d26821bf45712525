/*
 * Checks the line chart's calculations without drawing anything. lineChartRange() turns points and
 * optional bounds into a y range, which feeds the grid, the kite placement and the geometry that
 * maps points to pixels and touches back to points. LineChartConfig keeps the range and labels
 * until points or colours change. NaN as a y value marks a gap throughout, and empty ranges must
 * give usable results without dividing by zero.
 */
#include "kits/interface/linechartmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

using namespace tessaron;

namespace {

QList<QPointF> series(std::initializer_list<double> ys)
{
    QList<QPointF> spots;
    // The size before the append serves as x, so the points sit at 0, 1, 2 and so on.
    for (double y : ys)
        spots.append(QPointF(double(spots.size()), y));
    return spots;
}

} // namespace

TEST(LineChart, RangeLeavesHeadroomAroundThePoints)
{
    const double none = qQNaN();
    const struct {
        const char *name;
        QList<QPointF> spots;
        // NaN is used here because the table holds plain doubles; the loop turns it into an empty
        // optional for the call.
        double minY, maxY; // NaN: not given
        LineChartRange range;
    } cases[] = {
        {"no points", {}, none, none, {0, 100, 25}},
        {"no points, bounds given", {}, 10, 50, {10, 50, 10}},
        {"flat series gets 1 % on top", series({50, 50, 50}), none, none, {50, 50.5, 0.125}},
        {"5 % of the spread each side", series({120, 180, 220}), none, none, {115, 225, 27.5}},
        {"never below 0", series({0, 40, 100}), none, none, {0, 105, 26.25}},
        {"given lower bound", series({120, 220}), 100, none, {100, 225, 31.25}},
        {"given upper bound", series({120, 220}), none, 300, {115, 300, 46.25}},
        {"gaps are not values", series({120, none, 220}), none, none, {115, 225, 27.5}},
        {"flat at zero falls back", series({0, 0}), none, none, {0, 0, 5}},
        {"inverted bounds fall back", series({1, 2}), 10, 5, {10, 5, 5}},
    };
    for (const auto &c : cases) {
        const auto given = [](double v) { return std::isnan(v) ? std::nullopt : std::optional(v); };
        // For 120, 180 and 220 the spread is 100, so 5 goes on each side: 115 to 225, with a
        // quarter of that, 27.5, as interval. A given bound replaces its side without headroom.
        // The last argument, 5, is the interval used when the range turns out empty or inverted.
        const LineChartRange range = lineChartRange(c.spots, given(c.minY), given(c.maxY), 5);
        EXPECT_DOUBLE_EQ(range.lo, c.range.lo) << c.name;
        EXPECT_DOUBLE_EQ(range.hi, c.range.hi) << c.name;
        EXPECT_DOUBLE_EQ(range.interval, c.range.interval) << c.name;
    }
}

TEST(LineChart, GridCutsTheRangeInQuartersWithWholeNumberLabels)
{
    const struct {
        const char *name;
        QList<QPointF> spots;
        QList<double> values;
        QStringList labels;
    } cases[] = {
        {"120 to 220", series({120, 170, 220}), {115, 142.5, 170, 197.5, 225}, {"115", "142", "170", "197", "225"}},
        {"from zero", series({0, 100}), {0, 26.25, 52.5, 78.75, 105}, {"0", "26", "52", "78", "105"}},
        // The fraction is dropped, not rounded, so close lines may read alike.
        {"flat", series({50, 50, 50}), {50, 50.125, 50.25, 50.375, 50.5}, {"50", "50", "50", "50", "50"}},
        // Lakh scales in the Indian grouping.
        {"lakhs", series({250000, 420000}), {241500, 288250, 335000, 381750, 428500},
            {"2,41,500", "2,88,250", "3,35,000", "3,81,750", "4,28,500"}},
    };
    for (const auto &c : cases) {
        const LineChartRange range = lineChartRange(c.spots, std::nullopt, std::nullopt, 5);
        EXPECT_EQ(lineChartGridValues(range), c.values) << c.name;
        EXPECT_EQ(lineChartGridLabels(range), c.labels) << c.name;
    }
    // The phone home chart's index day: every quarter of the range, cut.
    const LineChartRange day = lineChartRange(series({1442.3, 1446.1, 1441.9, 1448.6}), std::nullopt, std::nullopt, 5);
    // The spread of 6.7 gives a range of 1441.565 to 1448.935 in steps of 1.8425. The top line
    // reads 1,448 because its fraction is cut; rounding would give 1,449.
    EXPECT_EQ(lineChartGridLabels(day), (QStringList {"1,441", "1,443", "1,445", "1,447", "1,448"}));
    // An empty range draws its one line.
    EXPECT_EQ(lineChartGridValues({0, 0, 5}), QList<double> {0});
    EXPECT_EQ(lineChartGridLabels({0, 0, 5}), QStringList {"0"});
    // An inverted range is treated like an empty one: a single line at its lower end.
    EXPECT_EQ(lineChartGridValues({10, 5, 5}), QList<double> {10});
}

TEST(LineChart, BottomLabelsSitOnMultiplesOfTheInterval)
{
    EXPECT_EQ(lineChartBottomValues(0, 10, 4), (QList<double> {0, 4, 8}));
    EXPECT_EQ(lineChartBottomValues(0, 8, 4), (QList<double> {0, 4, 8}));
    // The labels start at the first multiple not below the minimum, here 4, and not at 1.5 itself.
    // A multiple exactly on the maximum is included.
    EXPECT_EQ(lineChartBottomValues(1.5, 9, 4), (QList<double> {4, 8}));
    EXPECT_EQ(lineChartBottomValues(-5, 5, 5), (QList<double> {-5, 0, 5}));
    // Stepping by zero or backwards would never reach the maximum, so such an interval gives no
    // labels.
    EXPECT_TRUE(lineChartBottomValues(0, 10, 0).isEmpty());
    EXPECT_TRUE(lineChartBottomValues(0, 10, -1).isEmpty());
    EXPECT_EQ(lineChartBottomValues(0, 1e9, 1).size(), 500); // bounded
}

TEST(LineChart, PointListsCompareByValue)
{
    const QList<QPointF> spots = series({1, 2, 3});
    EXPECT_FALSE(lineChartSpotsChanged(spots, series({1, 2, 3})));
    EXPECT_FALSE(lineChartSpotsChanged({}, {}));
    EXPECT_TRUE(lineChartSpotsChanged(spots, series({1, 2})));
    EXPECT_TRUE(lineChartSpotsChanged(spots, series({1, 2, 3.5})));
    // Only the x of the last point differs, and that counts as a change too.
    EXPECT_TRUE(lineChartSpotsChanged(spots, {{0, 1}, {1, 2}, {2.5, 3}}));
    // A gap equals nothing, not even a gap.
    const QList<QPointF> gapped = series({1, qQNaN(), 3});
    EXPECT_TRUE(lineChartSpotsChanged(gapped, gapped));
}

TEST(LineChart, ConfigurationIsRebuiltOnlyForNewPointsOrColours)
{
    LineChartConfig config;
    LineChartConfig::Inputs inputs {series({120, 220}), std::nullopt, std::nullopt, 5, Qt::green, Qt::green};
    ASSERT_TRUE(config.update(inputs));
    EXPECT_EQ(config.range(), (LineChartRange {115, 225, 27.5}));
    EXPECT_EQ(config.gridLabels(), (QStringList {"115", "142", "170", "197", "225"}));

    // A new list with the same values, and bounds changed alone, keep it.
    inputs.spots = series({120, 220});
    inputs.minY = 0;
    // A changed bound alone does not trigger a rebuild, so the old range stays until something
    // else does.
    EXPECT_FALSE(config.update(inputs));
    EXPECT_EQ(config.range(), (LineChartRange {115, 225, 27.5}));

    // Bounds changed together with the points count.
    inputs.spots = series({120, 200, 220});
    EXPECT_TRUE(config.update(inputs));
    // The lower bound of 0 set earlier takes effect only now: 0 to 225, in quarters of 56.25.
    EXPECT_EQ(config.range(), (LineChartRange {0, 225, 56.25}));

    inputs.areaColor = Qt::red;
    EXPECT_TRUE(config.update(inputs));
    inputs.lineColor = Qt::red;
    EXPECT_TRUE(config.update(inputs));
    EXPECT_FALSE(config.update(inputs));

    inputs.spots = series({120, qQNaN(), 220});
    EXPECT_TRUE(config.update(inputs));
    // The inputs are the same as in the call before, but a list with a gap never equals itself, so
    // each update rebuilds.
    EXPECT_TRUE(config.update(inputs));
}

TEST(LineChart, KiteTiesToTheLastPointInPlotFractions)
{
    const LineChartRange range {100, 200, 25};
    const auto placed = lineChartKitePlacement({{0, 150}, {5, qQNaN()}, {10, 200}}, range);
    ASSERT_TRUE(placed);
    // Fractions run from left to right and from the top down, so the largest x at the top of the
    // range is (1, 0).
    EXPECT_EQ(placed->tip, QPointF(1, 0));
    EXPECT_EQ(placed->points, (QList<QPointF> {{0, 0.5}, {1, 0}})); // the gap is left out

    // Of several points at the largest x, the last in the list.
    const auto last = lineChartKitePlacement({{0, 100}, {4, 175}, {4, 125}, {2, 150}}, range);
    ASSERT_TRUE(last);
    // The tip is (4, 125), giving 1 - 25 / 100 = 0.75. The point (4, 175) comes earlier in the
    // list, and (2, 150) is last but has a smaller x.
    EXPECT_EQ(last->tip, QPointF(1, 0.75));
    EXPECT_EQ(last->points.size(), 4);

    // Points outside the range give fractions outside [0, 1]; the overlay clamps.
    EXPECT_EQ(lineChartKitePlacement({{0, 150}, {1, 250}}, range)->tip, QPointF(1, -0.5));

    // No kite is placed when the x or y span is zero, as there is nothing to divide by, or when
    // the rightmost point has no finite value. It does not fall back to an earlier point.
    const struct {
        const char *name;
        QList<QPointF> spots;
        LineChartRange range;
    } none[] = {
        {"no points", {}, range},
        {"one point", {{0, 150}}, range},
        {"equal x", {{3, 150}, {3, 160}}, range},
        {"empty y range", {{0, 150}, {1, 160}}, {0, 0, 5}},
        {"gap at the tip", {{0, 150}, {1, qQNaN()}}, range},
        {"infinite tip", {{0, 150}, {1, qInf()}}, range},
    };
    for (const auto &c : none)
        EXPECT_FALSE(lineChartKitePlacement(c.spots, c.range)) << c.name;
}

TEST(LineChart, PointsMapIntoThePlot)
{
    const QList<QPointF> spots {{10, 115}, {20, 225}, {30, 170}};
    const LineChartGeometry geo(spots, {115, 225, 27.5}, QRectF(40, 0, 200, 110));
    EXPECT_EQ(geo.map(spots[0]), QPointF(40, 110));
    // x 20 is halfway from 10 to 30, so 40 + 200 / 2 = 140; y 225 is the top of the range, and
    // pixel y grows downwards.
    EXPECT_EQ(geo.map(spots[1]), QPointF(140, 0));
    EXPECT_EQ(geo.map(spots[2]), QPointF(240, 55));

    // An empty range draws on the base line; a single x at the left.
    const LineChartGeometry flat({{7, 0}}, {0, 0, 5}, QRectF(40, 0, 200, 110));
    EXPECT_EQ(flat.map({7, 0}), QPointF(40, 110));
}

TEST(LineChart, TouchFindsTheNearestPointByXWithin10Pixels)
{
    // Plot x of the points: 40, 90, 140, 190, 240.
    const QList<QPointF> spots {{0, 1}, {1, 2}, {2, qQNaN()}, {3, 4}, {4, 5}};
    // Five points over 200 px are 50 px apart, so no x is within reach of two of them.
    const LineChartGeometry geo(spots, {0, 10, 2.5}, QRectF(40, 0, 200, 100));
    const struct {
        double x;
        int index;
    } cases[] = {
        {40, 0},
        {50, 0}, // 10 px away still touches
        {50.5, -1},
        {84, 1},
        {140, -1}, // a gap cannot be touched
        {246, 4},
        {300, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(geo.nearestSpot(spots, c.x), c.index) << c.x;

    // Equally near: the first.
    const QList<QPointF> pair {{0, 1}, {2, 1}};
    // The points map to x 0 and 10, both 5 px from the touch.
    EXPECT_EQ(LineChartGeometry(pair, {0, 10, 2.5}, QRectF(0, 0, 10, 10)).nearestSpot(pair, 5), 0);
}
