/*
 * Checks which points of a series are drawn as a band chart, and the coordinates worked out from
 * them.
 */
#include "features/bollinger_scanner/bollingerbandpath.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

BollingerSeriesPoint pathPoint(int day, std::optional<double> close, std::optional<double> basis,
    std::optional<double> upper, std::optional<double> lower)
{
    return {QDate(2025, 1, 1).addDays(day), close, basis, upper, lower};
}

TEST(BollingerBandPath, Points_AreTheLast90WithBandsAndClose)
{
    QList<BollingerSeriesPoint> series;
    for (int i = 0; i < 120; ++i)
        series.append(pathPoint(i, 10 + i, 10, 12, 8));
    // Two incomplete points join the 120 good ones, whose closes run from 10 to 129. They must go
    // before the cut to 90: the last 90 good points then start at close 40, whereas cutting first
    // would leave 89.
    series.insert(5, pathPoint(200, std::nullopt, 10, 12, 8));
    series.append(pathPoint(201, 11, std::nullopt, std::nullopt, 8));
    const QList<BollingerSeriesPoint> points = bollingerBandPoints(series);
    ASSERT_EQ(points.size(), 90);
    EXPECT_EQ(points.first().close, 40.0);
    EXPECT_EQ(points.last().close, 129.0) << "a point without a band is left out";
    EXPECT_TRUE(
        bollingerBandPoints({pathPoint(0, 1, 1, 2, 0), pathPoint(1, 1, std::nullopt, 2, std::nullopt)}).size() == 1);
}

TEST(BollingerBandPath, Geometry_WidensTheRange_AndDashesEveryOtherMiddleSegment)
{
    const QList<BollingerSeriesPoint> points {pathPoint(0, 10, 10, 12, 8), pathPoint(1, 11, 10, 12, 8),
        pathPoint(2, 9, std::nullopt, 12, 8), pathPoint(3, 12, 11, 12, 8), pathPoint(4, 10, 11, 12, 8)};
    // The values span 8 to 12, and 6% of that, 0.24, is added at each end. The five points share a
    // width of 108 less 4 on either side, so they stand 25 apart from x = 4 to 104.
    const BollingerBandGeometry geometry = BollingerBandGeometry::of(points, {108, 110});
    EXPECT_DOUBLE_EQ(geometry.lo, 8 - 0.24);
    EXPECT_DOUBLE_EQ(geometry.hi, 12 + 0.24);
    EXPECT_DOUBLE_EQ(geometry.price.first().x(), 4);
    EXPECT_DOUBLE_EQ(geometry.price.last().x(), 104);
    EXPECT_EQ(geometry.band.size(), 10) << "upper forward, lower back";
    EXPECT_EQ(geometry.middle.size(), 1) << "segment 0-1 drawn, 2-3 lacks a basis, 4 has no pair";
    EXPECT_EQ(geometry.marker, geometry.price.last());

    // With every value at 5 the range would be zero, so the top becomes 6 before the 6% margin is
    // added.
    const BollingerBandGeometry flat
        = BollingerBandGeometry::of({pathPoint(0, 5, 5, 5, 5), pathPoint(1, 5, 5, 5, 5)}, {100, 100});
    EXPECT_DOUBLE_EQ(flat.lo, 5 - 0.06);
    EXPECT_DOUBLE_EQ(flat.hi, 6 + 0.06);
    EXPECT_TRUE(BollingerBandGeometry::of({pathPoint(0, 5, 5, 6, 4)}, {100, 100}).price.isEmpty());
}

} // namespace
