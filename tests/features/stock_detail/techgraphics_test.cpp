#include "features/chart/ohlcseries.h"
#include "features/stock_detail/techchart.h"
#include "features/stock_detail/techgraphics.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::technicals;

namespace {

TEST(TechGraphics, BarsStripAndLine)
{
    EXPECT_FALSE(techBalanceSplit(0, 0, 200).has_value());
    EXPECT_EQ(techBalanceSplit(3, 0, 200), 200);
    EXPECT_EQ(techBalanceSplit(1, 3, 200), 50);

    const std::pair<double, double> fills[] = {{0, 0.02}, {-1, 0.02}, {1, 1.0 / 3}, {1.5, 0.5}, {3, 1}, {6, 1}};
    for (const auto &[ratio, fill] : fills)
        EXPECT_DOUBLE_EQ(techRatioFill(ratio), fill) << ratio;

    EXPECT_EQ(techRangeKnob(0, 200), 6);
    EXPECT_EQ(techRangeKnob(1, 200), 194);
    EXPECT_EQ(techRangeKnob(0.5, 200), 100);
    EXPECT_EQ(techRangeKnob(2, 8), 6);

    // 10 and 95 clamp to the scale's ends: 4 pixels inside the bottom and the top.
    const QSizeF size(104, 52);
    EXPECT_EQ(techMiniLinePoint(10, 0, 2, size), QPointF(0, 48));
    EXPECT_EQ(techMiniLinePoint(95, 1, 2, size), QPointF(100, 4));
    EXPECT_EQ(techMiniLinePoint(50, 1, 3, size), QPointF(50, 26));
}

TEST(TechGraphics, GaugeAndCandle)
{
    EXPECT_EQ(techGaugeAngle(0), 150);
    EXPECT_EQ(techGaugeAngle(0.5), 270);
    EXPECT_EQ(techGaugeAngle(1), 390);
    EXPECT_EQ(techGaugeAngle(1.7), 390);
    EXPECT_EQ(techGaugeAngle(-0.2), 150);

    // High 4 pixels under the top, low 4 above the bottom of 112.
    const auto [top, bottom] = techCandleBody(10, 12, 8, 11, 112);
    EXPECT_DOUBLE_EQ(top, 4 + 104 * 0.25);
    EXPECT_DOUBLE_EQ(bottom, 4 + 104 * 0.5);
    // Open equal to close: a 2-pixel body.
    const auto [flatTop, flatBottom] = techCandleBody(10, 12, 8, 10, 112);
    EXPECT_DOUBLE_EQ(flatBottom - flatTop, 2);
}

TEST(TechChart, LabelCentresStackAndClamp)
{
    // Two levels at one price: 18 pixels apart, the second lower.
    EXPECT_EQ(techLabelCentres({100, 100}, 10, 300), (QList<double> {100, 118}));
    // Near the top the first label keeps clear of the edge.
    EXPECT_EQ(techLabelCentres({10, 12}, 10, 300), (QList<double> {18.5, 36.5}));
    // The bottom clamp may push labels together.
    EXPECT_EQ(techLabelCentres({295, 296}, 10, 300), (QList<double> {291.5, 291.5}));
}

TEST(TechChart, CandlesOfCompletePointsOnly)
{
    OhlcSeries series {QStringLiteral("NABIL"), {}};
    series.points.append({QDate(2024, 3, 5), 10, 12, 9, 11, 500, false});
    series.points.append({QDate(2024, 3, 6), 11, 13, 10, std::nullopt, 400, false});
    series.points.append({QDate(2024, 3, 7), 11, 13, 10, 12, std::nullopt, true});
    series.points.append({QDate(), 11, 13, 10, 12, 1, false});
    const QList<Candle> candles = techCandles(series);
    ASSERT_EQ(candles.size(), 2);
    EXPECT_EQ(candles.at(0).volume, 500);
    EXPECT_EQ(candles.at(1).volume, 0);
    EXPECT_TRUE(candles.at(1).isLive);
    // The day's candle starts at midnight in Nepal, 18:15 UTC the day before.
    EXPECT_EQ(candles.at(0).time, QDateTime(QDate(2024, 3, 4), QTime(18, 15), Qt::UTC));
}

} // namespace
