/*
 * Checks the painted chart and the helpers that decide what is painted: bands, scales, ticks,
 * labels and readout lines. The helpers are called directly with small lists. The render tests
 * take a fixed set of candles, with or without one indicator, paint the chart into an image in
 * light and dark colours and compare single pixels. The sample positions come from the same layout
 * the painter used, and tinted areas are expected as a theme colour blended over the card colour,
 * so no pixel colours are written down.
 */
#include "features/chart/emaoverlay.h"
#include "features/chart/indicatorchartpainter.h"
#include "features/chart/macdpanel.h"
#include "features/chart/rsipanel.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;

namespace {

// Six candles from 96 to 118; the last one is the live session.
IndicatorChartInputs fixedIndicatorInputs()
{
    // Each row is open, high, low, close. Bars 1 and 4 fall and the others rise, so both candle
    // colours are there to be sampled.
    const double bars[6][4] = {{100, 112, 98, 110}, {110, 114, 100, 102}, {102, 108, 96, 106}, {106, 116, 104, 114},
        {114, 118, 104, 106}, {106, 112, 100, 110}};
    IndicatorChartInputs inputs;
    for (int i = 0; i < 6; ++i) {
        // Starting on 29 December puts the new year at bar 3, which the date label test relies on.
        inputs.points.append(
            OhlcPoint {QDate(2025, 12, 29).addDays(i), bars[i][0], bars[i][1], bars[i][2], bars[i][3], 1000, i == 5});
    }
    return inputs;
}

// Gives the colour that appears when over is painted at this opacity on an opaque under. Each
// channel is mixed on its own: at 0.18 the result keeps 82 % of the card and takes 18 % of the
// candle colour.
QColor blend(const QColor &under, const QColor &over, double opacity)
{
    return QColor::fromRgbF(float(under.redF() * (1 - opacity) + over.redF() * opacity),
        float(under.greenF() * (1 - opacity) + over.greenF() * opacity),
        float(under.blueF() * (1 - opacity) + over.blueF() * opacity));
}

::testing::AssertionResult near(const QImage &image, QPointF at, const QColor &expected, int tolerance = 4)
{
    // The pixel that holds the point.
    const QColor actual = image.pixelColor(int(std::floor(at.x())), int(std::floor(at.y())));
    // The tolerance holds for each channel separately. The default of 4 absorbs rounding in the
    // blend; samples on thin lines or small shapes pass a larger one. Returning an AssertionResult
    // lets a failure print the position and both colours.
    if (std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at (" << at.x() << ", " << at.y() << ") " << actual.name().toStdString()
                                         << " is not " << expected.name().toStdString();
}

struct Render {
    QImage image;
    ChartLayout layout;
};

// The viewport keeps its opening zoom, so six bars share the 500 px plot at about 83 px each. The
// layout is returned with the image so that callers can ask it where a bar or price was painted.
Render render(const IndicatorChartInputs &inputs, const IndicatorChartColors &colors, const QString &name,
    int crosshair = -1, double price = 0)
{
    ChartViewportController viewport(int(inputs.points.size()));
    Render result {
        QImage(552, 400, QImage::Format_ARGB32_Premultiplied), computeChartLayout(QSizeF(552, 400), inputs, viewport)};
    // A new QImage has undefined pixels, so it is filled first. The fill is the card colour
    // because the expected blends are computed over it.
    result.image.fill(colors.card);
    QPainter painter(&result.image);
    paintIndicatorChart(painter, result.layout, inputs, crosshair, price, colors);
    // Painting is ended here so that the image is finished before it is saved or returned.
    painter.end();
    // When the variable is set, each render is also written as a PNG under its name, for looking
    // at by eye. The comparisons do not depend on it.
    if (const QString dir = qEnvironmentVariable("TESSARON_RENDERS_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        result.image.save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }
    return result;
}

struct Theme {
    const char *name;
    IndicatorChartColors colors;
};
// The render tests loop over both entries; the name goes into the failure trace and the file name
// of the render.
const Theme themes[] = {{"light", IndicatorChartColors::light()}, {"dark", IndicatorChartColors::dark()}};

} // namespace

// A run is {first, last, bullish}. In the long case 0 to 1 is bullish and 2 to 3 bearish, the gap
// at 4 belongs to no run, and 5 becomes a bearish run of one entry before 6 turns bullish.
TEST(EmaOverlay, BandRunsSplitOnDirectionAndOnMissingValues)
{
    EXPECT_TRUE(emaBandRuns({{2, 1}}).isEmpty()) << "one entry draws no band";
    EXPECT_EQ(emaBandRuns({{2, 1}, {2, 2}, {1, 2}, {1, 3}, {std::nullopt, 3}, {1, 3}, {3, 1}}),
        (QList<EmaBandRun> {{0, 1, true}, {2, 3, false}, {5, 5, false}, {6, 6, true}}))
        << "equal is bullish; a gap closes the run and the next one reopens even in the same direction";
    EXPECT_EQ(emaBandRuns({{std::nullopt, 1}, {2, 1}, {3, 1}}), (QList<EmaBandRun> {{1, 2, true}}));

    EXPECT_TRUE(isEmaCrossActive({3, true}, QStringLiteral("bullish")));
    EXPECT_FALSE(isEmaCrossActive({3, true}, QStringLiteral("bearish")));
    EXPECT_TRUE(isEmaCrossActive({3, false}, QStringLiteral("sideways"))) << "any other signal favours bearish crosses";
}

// The scale is 1.12 times M, the largest magnitude of MACD, signal and histogram in the window.
// For entries 1 to 3 that is the signal of -2, which gives 2.24, while the 9 at entry 0 stays out.
// Falling back to 1 keeps the scale from becoming zero.
TEST(MacdPanel, ScaleFromTheVisibleEntries_AndTheExpandingRule)
{
    const QList<MacdSeriesPoint> points {{9, std::nullopt, std::nullopt, std::nullopt}, {0.5, -2, 1, std::nullopt},
        {std::nullopt, std::nullopt, 0.5, std::nullopt}, {std::nullopt, std::nullopt, -0.7, std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt}, {std::nullopt, std::nullopt, 0, std::nullopt}};
    EXPECT_DOUBLE_EQ(macdScale(points, 1, 3), 1.12 * 2) << "values outside the window do not count";
    EXPECT_DOUBLE_EQ(macdScale(points, 4, 4), 1.12) << "nothing present: M is 1";
    EXPECT_DOUBLE_EQ(macdScale(points, 5, 5), 1.12) << "all zero: M is 1";

    // Expansion compares magnitudes with the entry just before: -0.7 after 0.5 expands although
    // the value went down.
    EXPECT_TRUE(isMacdBarExpanding(points, 1)) << "no histogram before it";
    EXPECT_FALSE(isMacdBarExpanding(points, 2)) << "shrinking while positive";
    EXPECT_TRUE(isMacdBarExpanding(points, 3)) << "the magnitude grew across zero";
    EXPECT_TRUE(isMacdBarExpanding(points, 5)) << "the entry before has none";

    // The result is an optional bool, so it is compared by value. In a plain truth test an
    // optional that holds false would count as true.
    EXPECT_EQ(macdSignalDirection(QStringLiteral("histogram_expanding")), true);
    EXPECT_EQ(macdSignalDirection(QStringLiteral("below_zero")), false);
    EXPECT_EQ(macdSignalDirection(QStringLiteral("sideways")), std::nullopt);
}

// The dot belongs to the last value of the whole list, here entry 1. A window that starts at 2
// therefore shows no dot instead of moving it to another entry.
TEST(RsiPanel, LatestDotOnTheLastValue_OnlyWhenVisible)
{
    const QList<RsiSeriesPoint> points {{40, {}}, {55, {}}, {std::nullopt, {}}};
    EXPECT_EQ(rsiLatestDotIndex(points, 0, 2), 1) << "later entries without a value are passed over";
    EXPECT_EQ(rsiLatestDotIndex(points, 2, 2), std::nullopt) << "panned out of the window";
    EXPECT_EQ(rsiLatestDotIndex(QList<RsiSeriesPoint>(3), 0, 2), std::nullopt);
}

TEST(IndicatorChartLabels, PriceTicksAndDateLabels)
{
    IndicatorChartInputs inputs = fixedIndicatorInputs();
    ChartViewportController viewport(6);
    const ChartLayout layout = computeChartLayout(QSizeF(552, 400), inputs, viewport);
    // 96 to 118 padded by 4 %: five ticks a quarter of the padded range apart.
    const QList<DeskAxisTick> ticks = chartPriceTicks(layout);
    // 4 % of the span of 22 is 0.88, so the range is 95.12 to 118.88 and the step is 23.76 / 4 =
    // 5.94.
    const QList<double> values {95.12, 101.06, 107, 112.94, 118.88};
    ASSERT_EQ(ticks.size(), values.size());
    for (qsizetype k = 0; k < ticks.size(); ++k)
        EXPECT_NEAR(ticks[k].value, values[k], 1e-9) << k;
    QStringList labels;
    for (const DeskAxisTick &tick : ticks)
        labels.append(tick.label);
    EXPECT_EQ(labels, (QStringList {"95.12", "101.06", "107.00", "112.94", "118.88"}));
    // From 1,000 in magnitude this function drops the decimals and groups the digits, so 12345.6
    // rounds to 12,346. The last pair shows Indian grouping: after the final three digits, groups
    // of two.
    for (const auto &[value, text] : QList<std::pair<double, QString>> {
             {999.994, "999.99"}, {1000, "1,000"}, {12345.6, "12,346"}, {-1500, "-1,500"}, {123456, "1,23,456"}})
        EXPECT_EQ(formatChartAxisPrice(value), text) << value;
    // Bar 3 falls on 1 January 2026 and shows the year in place of the day.
    EXPECT_EQ(chartDateLabels(layout, inputs.points),
        (QList<std::pair<int, QString>> {{0, QStringLiteral("Dec 29")}, {1, QStringLiteral("Dec 30")},
            {2, QStringLiteral("Dec 31")}, {3, QStringLiteral("Jan '26")}, {4, QStringLiteral("Jan 2")},
            {5, QStringLiteral("Jan 3")}}));
}

// The ticks are 0.3 apart, so in whole numbers the five labels would repeat 1,007 and 1,008; one
// decimal keeps them distinct. Setting the two prices is enough, as the ticks are spread between
// them.
TEST(IndicatorChartLabels, PriceTicksOfANarrowRangeAboveAThousandReadApart)
{
    ChartLayout layout;
    layout.minPrice = 1007.2;
    layout.maxPrice = 1008.4;
    QStringList labels;
    for (const DeskAxisTick &tick : chartPriceTicks(layout))
        labels.append(tick.label);
    EXPECT_EQ(labels, (QStringList {"1,007.2", "1,007.5", "1,007.8", "1,008.1", "1,008.4"}));
}

TEST(IndicatorChartReadout, LinesAndZoneColours)
{
    const IndicatorChartColors colors = IndicatorChartColors::light();
    IndicatorChartInputs inputs = fixedIndicatorInputs();
    // Bar 1 opens at 110 and used to close at 102, a fall. Without the close its high of 114
    // stands in, which turns the bar into a rise.
    inputs.points[1].close.reset();
    // Four RSI records for six bars. Entry 3 exists without a value and shows a dash; entry 4 does
    // not exist, so the divider and the RSI line drop out and five of the seven lines remain.
    // Index 6 is past the last bar and gives no lines.
    inputs.rsiPoints = QList<RsiSeriesPoint> {{70, {}}, {30, {}}, {50, {}}, {std::nullopt, {}}};
    const QList<ReadoutLine> lines = crosshairReadoutLines(inputs, 1, colors);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.at(0).value, QStringLiteral("2025-12-30"));
    EXPECT_EQ(lines.at(4).value, QStringLiteral("114.00")) << "no close: the high";
    EXPECT_EQ(lines.at(2).color, colors.gain) << "the high close counts as a rise";
    EXPECT_TRUE(lines.at(5).divider);
    // Both thresholds are inclusive, and the colours run against the size of the value: a low RSI
    // takes the gain colour, a high one the loss colour.
    EXPECT_EQ(lines.at(6).color, colors.gain) << "RSI 30";
    EXPECT_EQ(crosshairReadoutLines(inputs, 0, colors).at(6).color, colors.loss) << "RSI 70";
    EXPECT_EQ(crosshairReadoutLines(inputs, 2, colors).at(6).color, colors.textPrimary) << "RSI 50";
    EXPECT_EQ(crosshairReadoutLines(inputs, 3, colors).at(6).value, QStringLiteral("—"));
    EXPECT_EQ(crosshairReadoutLines(inputs, 4, colors).size(), 5) << "no RSI record at this index";
    EXPECT_TRUE(crosshairReadoutLines(inputs, 6, colors).isEmpty());
    // Prices read in the one number style, grouped the Indian way.
    IndicatorChartInputs dear = inputs;
    dear.points[0].open = 123456.75;
    EXPECT_EQ(crosshairReadoutLines(dear, 0, colors).at(1).value, QStringLiteral("1,23,456.75"));
}

// A sample 8 px right of a bar's centre lies in the body but off the wick; 30 px is still in the
// bar's slot but beside the body. The crosshair is at bar 2 and price 105, so the samples at 104,
// 106 and 108 stay clear of its horizontal line.
TEST(IndicatorChartRender, CandlesAndCrosshairAtKnownPixels)
{
    for (const Theme &theme : themes) {
        SCOPED_TRACE(theme.name);
        const IndicatorChartColors &c = theme.colors;
        const Render r
            = render(fixedIndicatorInputs(), c, QStringLiteral("IndicatorChart-candles-%1").arg(theme.name), 2, 105);
        const ChartLayout &l = r.layout;
        EXPECT_TRUE(near(r.image, {l.xCenterForIndex(0) + 8, l.yForPrice(104)}, c.gain));
        EXPECT_TRUE(near(r.image, {l.xCenterForIndex(1) + 8, l.yForPrice(106)}, c.loss));
        EXPECT_TRUE(near(r.image, {l.xCenterForIndex(5) + 8, l.yForPrice(108)}, blend(c.card, c.gain, 0.18)))
            << "the live bar is a faint body";
        EXPECT_TRUE(near(r.image, {l.xCenterForIndex(0) + 30, l.yForPrice(104)}, c.card)) << "beside the body";
        const double chipY = l.yForPrice(105);
        EXPECT_TRUE(near(r.image, {l.priceAxisRect().left() + 6, chipY + 5}, c.textPrimary, 30)) << "the price chip";
    }
}

TEST(IndicatorChartRender, EmaBandsLinesAndCrosses)
{
    IndicatorChartInputs inputs = fixedIndicatorInputs();
    // Fast is above slow at 0 and 1, below at 2 and 3 and above again at 4 and 5, so the detector
    // finds a cross down at 2 and up at 4. The bullish signal makes the one at 4 active. The
    // averages lie within the candles' prices and leave the price range as it was.
    inputs.emaPoints = QList<EmaSeriesPoint> {{104, 103}, {105, 104}, {105, 106}, {104, 106}, {107, 106}, {108, 106}};
    inputs.emaCrosses = detectEmaCrosses(*inputs.emaPoints);
    inputs.emaSignal = QStringLiteral("bullish");
    for (const Theme &theme : themes) {
        SCOPED_TRACE(theme.name);
        const IndicatorChartColors &c = theme.colors;
        const Render r = render(inputs, c, QStringLiteral("IndicatorChart-ema-%1").arg(theme.name));
        const ChartLayout &l = r.layout;
        // At y 5 the price is about 118.6, above the highest candle, so the band tint can be read
        // there without a candle over it.
        const double top = 5;
        EXPECT_TRUE(near(r.image, {l.xCenterForIndex(0) + 30, top}, blend(c.card, c.gain, 0.06), 2));
        EXPECT_TRUE(near(r.image, {l.xCenterForIndex(2) + 30, top}, blend(c.card, c.loss, 0.06), 2));
        // The falling body of bar 1, from 110 to 102, also covers 105, so this fails if candles
        // are painted after the lines.
        EXPECT_TRUE(near(r.image, {l.xCenterForIndex(1), l.yForPrice(105)}, c.info, 40))
            << "the fast line over the candle";
        // The active bullish cross at 4: a triangle below the upper line.
        EXPECT_TRUE(near(r.image, {l.xCenterForIndex(4), l.yForPrice(107) + 8}, c.gain, 10));
    }
}

TEST(IndicatorChartRender, MacdPanelHistogramAndCrossDots)
{
    IndicatorChartInputs inputs = fixedIndicatorInputs();
    // MACD and signal stay empty, so no line runs over the sampled histogram bars.
    inputs.macdPoints
        = QList<MacdSeriesPoint> {{std::nullopt, std::nullopt, 1, {}}, {std::nullopt, std::nullopt, 2, {}},
            {std::nullopt, std::nullopt, 1.5, {}}, {std::nullopt, std::nullopt, -1, {}},
            {std::nullopt, std::nullopt, -2, {}}, {std::nullopt, std::nullopt, -0.5, {}}};
    for (const Theme &theme : themes) {
        SCOPED_TRACE(theme.name);
        const IndicatorChartColors &c = theme.colors;
        const Render r = render(inputs, c, QStringLiteral("IndicatorChart-macd-%1").arg(theme.name));
        const ChartLayout &l = r.layout;
        const QRectF panel = l.subPanelRect();
        // 2.24 is the panel's scale, 1.12 times the largest histogram magnitude of 2. Zero lies on
        // the panel's centre line, and a value of 2.24 would reach the top edge.
        const auto yFor = [&](double v) { return panel.center().y() - v / 2.24 * panel.height() / 2; };
        // Growth decides the opacity: 2 after 1 is painted at 0.85, 1.5 after 2 at 0.32. The
        // sample at value 1 lies inside both bars, so the difference comes from the tint alone.
        EXPECT_TRUE(near(r.image, {l.xCenterForIndex(1), yFor(1)}, blend(c.card, c.gain, 0.85), 3)) << "growing";
        EXPECT_TRUE(near(r.image, {l.xCenterForIndex(2), yFor(1)}, blend(c.card, c.gain, 0.32), 3)) << "shrinking";
        EXPECT_TRUE(near(r.image, {l.xCenterForIndex(4), yFor(-1)}, blend(c.card, c.loss, 0.85), 3));
        EXPECT_TRUE(near(r.image, {l.xCenterForIndex(1), yFor(-1)}, c.card, 3)) << "nothing below a positive bar";
    }
}

TEST(IndicatorChartRender, RsiZonesLineAndDivergenceTriangle)
{
    IndicatorChartInputs inputs = fixedIndicatorInputs();
    inputs.rsiPoints = QList<RsiSeriesPoint> {{45, {}}, {48, {}}, {50, QStringLiteral("bullish_divergence")},
        {52, QStringLiteral("bullish_divergence")}, {55, {}}, {58, {}}};
    // Bars 2 and 3 form one run, so there is a single marker at 2 and the spot under bar 3 must
    // show the plain card.
    inputs.rsiDivergences = detectRsiDivergences(*inputs.rsiPoints);
    for (const Theme &theme : themes) {
        SCOPED_TRACE(theme.name);
        const IndicatorChartColors &c = theme.colors;
        const Render r = render(inputs, c, QStringLiteral("IndicatorChart-rsi-%1").arg(theme.name), 3, 110);
        const ChartLayout &l = r.layout;
        const QRectF panel = l.subPanelRect();
        // RSI is drawn on a fixed scale, 0 at the panel's bottom and 100 at its top, so unlike the
        // MACD panel it does not depend on the visible values.
        const auto yFor = [&](double v) { return panel.bottom() - v / 100 * panel.height(); };
        // x 300 lies between the centres of bars 3 and 4, near 292 and 375, where the line runs
        // from 52 to 55. The samples at 85, 60 and 15 are far enough from it to show the
        // background.
        EXPECT_TRUE(near(r.image, {300, yFor(85)}, blend(c.card, c.loss, 0.08), 2)) << "overbought zone";
        EXPECT_TRUE(near(r.image, {300, yFor(15)}, blend(c.card, c.gain, 0.08), 2)) << "oversold zone";
        EXPECT_TRUE(near(r.image, {300, yFor(60)}, c.card, 2)) << "between the zones";
        EXPECT_TRUE(near(r.image, {l.xCenterForIndex(2), yFor(50) + 8}, c.gain, 10)) << "the triangle under the line";
        EXPECT_TRUE(near(r.image, {l.xCenterForIndex(3), yFor(52) + 8}, c.card, 10)) << "one triangle per run";
        EXPECT_TRUE(near(r.image, {l.xCenterForIndex(5), yFor(58)}, c.info, 10)) << "the latest-value dot";
    }
}
