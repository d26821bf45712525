/*
 * Checks the chart's geometry as plain numbers, without painting anything. Candles go into
 * emaChartPlan with a cross day, a size and a drawing progress from 0 to 1, and the returned plan
 * is compared with values worked out by hand. The EMA calculation, the grid label format and the
 * filter that turns price bars into candles are tested on their own. The expected positions rest
 * on fixed margins: 44 of the width, and 12 above and 16 below the plot.
 */
#include "features/ema_board/emaboardchart.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;
using namespace tessaron::emaboard;

namespace {

// `count` daily candles from 2025-01-01 whose closes climb by one, each a
// little above its open, with a high and low one either side.
QList<EmaChartCandle> climbing(int count, double start = 100)
{
    QList<EmaChartCandle> candles;
    for (int i = 0; i < count; ++i) {
        const double close = start + i;
        // The high is one above the close and the low one below the open, so the candle at 100
        // runs from 98.5 to 101.
        candles.append({QDate(2025, 1, 1).addDays(i), close - 0.5, close + 1, close - 1.5, close});
    }
    return candles;
}

TEST(EmaBoardChart, EmaLine_SeedsWithTheMeanThenWeightsTwoOverPeriodPlusOne)
{
    const QList<double> closes {2, 4, 6, 8, 10, 12};
    // Period 3 gives a weight of 2 / (3 + 1) = 0.5, so the values from the third on are 4, 6, 8
    // and 10. Entries are optionals: the checks on the first two test presence, not a value of
    // zero.
    const auto line = emaLine(closes, 3);
    ASSERT_EQ(line.size(), 6);
    EXPECT_FALSE(line[0] || line[1]) << "nothing before the period fills";
    EXPECT_DOUBLE_EQ(*line[2], 4) << "the plain mean of the first three";
    EXPECT_DOUBLE_EQ(*line[3], 8 * 0.5 + 4 * 0.5);
    EXPECT_DOUBLE_EQ(*line[5], 12 * 0.5 + (10 * 0.5 + 6 * 0.5) * 0.5);
    for (const auto &value : emaLine(QList<double>(25, 1.0), 30))
        EXPECT_FALSE(value) << "25 closes give no EMA 30";
}

TEST(EmaBoardChart, TwentyFiveCandles_DrawOnlyTheFastLineAndItsLabel_AndNoMarker)
{
    const auto candles = climbing(25);
    // 25 candles fill the 9 period line but not the 30 period one. The cross day has a candle, so
    // only the absent slow line can keep the marker away.
    const EmaChartPlan plan = emaChartPlan(candles, candles[20].date, QSizeF(344, 220), 1.0);
    EXPECT_TRUE(plan.slowLine.isEmpty());
    ASSERT_EQ(plan.labels.size(), 1);
    EXPECT_EQ(plan.labels[0].text, u"EMA 9");
    EXPECT_FALSE(plan.marker) << "the slow line is absent at every candle";
    ASSERT_EQ(plan.firstFastIndex, 8) << "the first EMA 9 point is at the ninth candle";
    // The plot is 344 - 44 = 300 wide, which gives each candle a slot of 12. Points sit mid-slot,
    // so the ninth is at 96 + 6 = 102.
    const double step = 300.0 / 25;
    EXPECT_DOUBLE_EQ(plan.fastLine.first().x(), 8 * step + step / 2);
    const double mean = 104; // closes 100..108
    // Prices map upside down onto a plot 192 high that starts at 12: plan.bottom lands at 204 and
    // the top of the span at 12.
    const double y = (220 - 28) * (1 - (mean - plan.bottom) / plan.span) + 12;
    EXPECT_NEAR(plan.fastLine.first().y(), y, 1e-9);
}

TEST(EmaBoardChart, Marker_OnlyOnACandleOfTheCrossDayWithBothLines)
{
    // The slow line starts at index 29, so index 40 has both lines and index 20 only the fast one.
    // The last candle is 1 March 2025.
    const auto candles = climbing(60);
    struct Case {
        const char *what;
        std::optional<QDate> day;
        double progress;
        bool marker;
    } const cases[] = {
        {"a day with both lines", candles[40].date, 1.0, true},
        {"older than the first candle", QDate(2024, 6, 1), 1.0, false},
        {"a day without a candle", QDate(2025, 12, 31), 1.0, false},
        {"a day before the slow line fills", candles[20].date, 1.0, false},
        {"no day", std::nullopt, 1.0, false},
        {"too early in the drawing", candles[40].date, 0.55, false},
    };
    for (const Case &c : cases) {
        const EmaChartPlan plan = emaChartPlan(candles, c.day, QSizeF(344, 220), c.progress);
        EXPECT_EQ(plan.marker.has_value(), c.marker) << c.what;
    }
    // The expected half fits a marker growing evenly from 0.55 to 1: (0.775 - 0.55) / 0.45 = 0.5.
    const EmaChartPlan half = emaChartPlan(candles, candles[40].date, QSizeF(344, 220), 0.775);
    EXPECT_DOUBLE_EQ(half.markerScale, 0.5);
}

TEST(EmaBoardChart, Range_FlatSeriesStillDraws_AndGridLabelsTakeOneDecimalBelowAThousand)
{
    QList<EmaChartCandle> flat;
    for (int i = 0; i < 5; ++i)
        flat.append({QDate(2025, 1, 1).addDays(i), 50, 50, 50, 50});
    // With high and low equal the range is taken as 1, which keeps the price mapping from dividing
    // by zero. Padding of 0.08 on both sides gives 49.92 to 51.08.
    const EmaChartPlan plan = emaChartPlan(flat, std::nullopt, QSizeF(200, 100), 1.0);
    EXPECT_DOUBLE_EQ(plan.bottom, 50 - 0.08);
    EXPECT_NEAR(plan.span, 1 + 2 * 0.08, 1e-9) << "one unit above the low, padded";
    ASSERT_EQ(plan.grid.size(), 4);
    EXPECT_EQ(plan.grid[0].label, u"49.9");
    EXPECT_DOUBLE_EQ(plan.grid[0].y, 100 - 16) << "the lowest line at the plot's bottom";

    // The unrounded value picks the format: 999.96 is below a thousand, so it keeps its decimal
    // even though it rounds up to 1,000.0. Larger values are grouped the Indian way, as in
    // 1,23,456.
    struct Label {
        double value;
        const char *text;
    } const labels[] = {{999.96, "1,000.0"}, {1204.4, "1,204"}, {1000, "1,000"}, {12.34, "12.3"}, {123456, "1,23,456"}};
    for (const Label &l : labels)
        EXPECT_EQ(emaGridLabel(l.value), QString::fromLatin1(l.text)) << l.value;
    EXPECT_TRUE(emaChartPlan(climbing(1), std::nullopt, QSizeF(200, 100), 1).isEmpty()) << "one candle";
    // A width of 44 is used up by the margin.
    EXPECT_TRUE(emaChartPlan(climbing(9), std::nullopt, QSizeF(44, 100), 1).isEmpty()) << "no plot width";
}

TEST(EmaBoardChart, Drawing_GrowsCandlesLeftFirst_AndCutsTheLines)
{
    const auto candles = climbing(90);
    const auto shown
        = [&](double p) { return emaChartPlan(candles, std::nullopt, QSizeF(344, 220), p).candles.size(); };
    EXPECT_EQ(shown(0), 0);
    // 1.3 * 0.76 = 0.988 is past 88/90 but short of 89/90, about 0.9889. At 0.77 the product is
    // 1.001.
    EXPECT_EQ(shown(0.76), 89) << "the rightmost candle waits until 1.3 P passes 89/90";
    EXPECT_EQ(shown(0.77), 90);
    const EmaChartPlan half = emaChartPlan(candles, std::nullopt, QSizeF(344, 220), 0.5);
    const EmaChartPlan full = emaChartPlan(candles, std::nullopt, QSizeF(344, 220), 1);
    EXPECT_LT(half.fastLine.last().x(), full.fastLine.last().x());
    EXPECT_TRUE(half.labels.isEmpty()) << "labels wait for 0.9";
    EXPECT_EQ(full.labels.size(), 2);
    const EmaChartPlan::Candle &first = half.candles.first();
    EXPECT_GE(first.body.width(), 1.4);
    EXPECT_TRUE(first.rising);
}

TEST(EmaBoardChart, CompleteCandles_KeepOnlyBarsWithAllFourPrices)
{
    QList<OhlcPoint> points(3);
    points[0] = {QDate(2025, 1, 1), 1.0, 2.0, 0.5, 1.5, std::nullopt, false};
    // This bar lacks only its high. The missing volume on the other two does not rule them out.
    points[1] = {QDate(2025, 1, 2), 1.0, std::nullopt, 0.5, 1.5, std::nullopt, false};
    points[2] = {QDate(2025, 1, 3), 1.5, 2.5, 1.0, 2.0, std::nullopt, false};
    const auto candles = emaCompleteCandles(points);
    ASSERT_EQ(candles.size(), 2);
    EXPECT_EQ(candles[1].date, QDate(2025, 1, 3));
}

} // namespace
