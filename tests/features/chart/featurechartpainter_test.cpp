/*
 * Checks the feature chart's geometry as plain numbers and its painter by reading single pixels
 * from an offscreen image. Four fixed candles give a layout that can be worked out by hand: y = 12
 * + (116.6 - price) / 23.2 * 100 and x = 25 + 50 * index. The painter tests ask
 * FeatureChartGeometry where a price or day lies and then look there in the picture, so geometry
 * and painter must agree on the layout. The last test paints through FeatureCandleChart instead,
 * to cover the order of the incoming bars.
 */
#include "core/theme/apptextstyle.h"
#include "core/ui/appfonts.h"
#include "features/chart/featurecandlechart.h"
#include "features/chart/featurechartgeometry.h"
#include "features/chart/featurechartpainter.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace tessaron;

namespace {

// Volume and the closing flag are constants, as the tests here vary only the day and the prices.
OhlcPoint candle(QDate day, double open, double high, double low, double close)
{
    return {day, open, high, low, close, 1000, false};
}

// Four daily candles between 95 and 115 (a weekend between the second and
// third), in a 248 x 128 chart: a 200 x 100 plot, slots of 50 pixels.
QList<OhlcPoint> fixedCandles()
{
    return {candle(QDate(2024, 3, 7), 100, 110, 95, 108), candle(QDate(2024, 3, 8), 108, 112, 100, 102),
        candle(QDate(2024, 3, 11), 102, 106, 98, 104), candle(QDate(2024, 3, 12), 104, 115, 103, 114)};
}

// Of these pixels, 48 at the right are kept for price labels and 28 lie above and below the plot:
// 12 on top and 16 at the bottom, so the plot runs from y = 12 to y = 112.
const QSizeF ChartSize(248, 128);

FeatureChartPaintStyle style(bool dark)
{
    // The card's label face, bundled: the tag's width must not hang on the
    // machine's fonts.
    const QFont font = AppTextStyle::text10Medium().font();
    // The two themes differ in colours only, so the pixel positions the tests probe hold for both.
    return dark ? FeatureChartPaintStyle {QColor(0x22c55e), QColor(0xef4444), QColor(0x334155), QColor(0x94a3b8),
               QColor(0x111827), font}
                : FeatureChartPaintStyle {
                    QColor(0x16a34a), QColor(0xdc2626), QColor(0xcbd5e1), QColor(0x64748b), QColor(0xffffff), font};
}

const QColor ZoneColor(0x009e72);
const QColor LineColor(0x2563eb);

// The zone and the line stay between the candles' low of 95 and high of 115, so adding them leaves
// the price range, and with it the pixel positions, as they are without an overlay.
FeatureChartOverlay zoneAndLine()
{
    FeatureChartOverlay overlay;
    overlay.zones.append({100, 104, ZoneColor, "Range 4.0%"});
    overlay.lines.append({112, LineColor, {}, false, true});
    return overlay;
}

// Draws one chart offscreen. The transparent default background matters to the checks: whatever
// alpha a pixel has afterwards came from the painter, so opacity can be measured and an alpha of 0
// means nothing was drawn there.
QImage render(const QList<OhlcPoint> &candles, const FeatureChartOverlay &overlay, double progress, bool dark,
    const QColor &background = Qt::transparent)
{
    QImage image(ChartSize.toSize(), QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    paintFeatureChart(painter, ChartSize, candles, overlay, progress, style(dark));
    // Ended explicitly, so that the painter has let go of the image before it is returned.
    painter.end();
    return image;
}

// The pictures are written where TESSARON_RENDERS_DIR says, to look at.
void keep(const QImage &image, const QString &name)
{
    // Without the variable this returns before touching the disk, so an ordinary run leaves no
    // pictures. With it, a 248 x 128 chart is saved at 744 x 384, and a failed save fails the
    // test.
    const QString dir = qEnvironmentVariable("TESSARON_RENDERS_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    EXPECT_TRUE(image.scaled(image.size() * 3).save(QDir(dir).filePath(name + QStringLiteral(".png"))));
}

// Compares the three colour channels and ignores alpha, which the tests check separately. The
// margin of 12 leaves room for faint ink: QPainter blends premultiplied channels, and at an alpha
// of 33 one step of such a channel is 255 / 33, about 8 levels.
bool sameHue(const QColor &seen, const QColor &wanted)
{
    return std::abs(seen.red() - wanted.red()) <= 12 && std::abs(seen.green() - wanted.green()) <= 12
        && std::abs(seen.blue() - wanted.blue()) <= 12;
}

class FeatureChartPainter : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, so no pixels are judged when the fonts did not
    // load.
    void SetUp() override { ASSERT_TRUE(loadAppFonts()); }
};

} // namespace

TEST(FeatureChartGeometry, PriceRange_CandlesThenOverlayWithinReach)
{
    const FeatureChartGeometry plain(fixedCandles(), {}, ChartSize);
    EXPECT_DOUBLE_EQ(plain.plotWidth(), 200);
    EXPECT_DOUBLE_EQ(plain.plotHeight(), 100);
    // The padding is 8 % of the span on each side: 0.08 * (115 - 95) = 1.6. The range becomes 93.4
    // to 116.6, which is 23.2 rupees over 100 pixels.
    EXPECT_DOUBLE_EQ(plain.minPrice(), 95 - 1.6);
    EXPECT_DOUBLE_EQ(plain.maxPrice(), 115 + 1.6);
    EXPECT_DOUBLE_EQ(plain.yOf(plain.maxPrice()), 12);
    EXPECT_DOUBLE_EQ(plain.yOf(plain.minPrice()), 112);
    // A candle sits at the centre of its slot. Slots are 200 / 4 = 50 wide, so the first centre is
    // at 25 and its 31-pixel body runs from 9.5 to 40.5.
    EXPECT_DOUBLE_EQ(plain.xOf(0), 25);
    EXPECT_DOUBLE_EQ(plain.bodyWidth(), 31);
    // Four grid lines a third of the span apart, not round steps.
    const QList<double> grid = plain.gridPrices();
    const QList<double> thirds {93.4, 93.4 + 23.2 / 3, 93.4 + 2 * 23.2 / 3, 116.6};
    ASSERT_EQ(grid.size(), thirds.size());
    for (qsizetype k = 0; k < grid.size(); ++k)
        EXPECT_NEAR(grid[k], thirds[k], 1e-9) << k;

    FeatureChartOverlay far;
    far.lines.append({230, LineColor, {}, false, false}); // twice the highest high
    far.markers.append({QDate(2024, 3, 7), 10, LineColor, false}); // markers never stretch the axis
    const FeatureChartGeometry stretched(fixedCandles(), far, ChartSize);
    // The line at 230 can raise the top by no more than 0.4 * 20 = 8, to 123. The padding is then
    // taken from the wider span, 0.08 * 28 = 2.24, so the lower bound moves down too, although no
    // line lies below the candles.
    EXPECT_DOUBLE_EQ(stretched.minPrice(), 95 - 0.08 * 28);
    EXPECT_DOUBLE_EQ(stretched.maxPrice(), 123 + 0.08 * 28) << "at most 0.4 x the range above";
    EXPECT_DOUBLE_EQ(stretched.yClamp(230), 12) << "drawn at the plot's top edge";
    EXPECT_DOUBLE_EQ(stretched.yClamp(-50), 112);

    // High and low are equal here, and a span of 0 would leave nothing to divide by when prices
    // are mapped to pixels. The range is taken as 1 wide, 50 to 51, before the 8 % padding.
    const QList<OhlcPoint> flat {candle(QDate(2024, 3, 7), 50, 50, 50, 50)};
    const FeatureChartGeometry one(flat, {}, ChartSize);
    EXPECT_DOUBLE_EQ(one.minPrice(), 50 - 0.08);
    EXPECT_DOUBLE_EQ(one.maxPrice(), 51 + 0.08);

    // A geometry is empty without candles or without a plot. The margins use up a width of 48 or a
    // height of 28 completely, and one pixel more each way is enough for a plot of 1 x 1.
    EXPECT_TRUE(FeatureChartGeometry({}, {}, ChartSize).isEmpty());
    EXPECT_TRUE(FeatureChartGeometry(fixedCandles(), {}, QSizeF(48, 128)).isEmpty());
    EXPECT_TRUE(FeatureChartGeometry(fixedCandles(), {}, QSizeF(248, 28)).isEmpty());
    EXPECT_FALSE(FeatureChartGeometry(fixedCandles(), {}, QSizeF(49, 29)).isEmpty());
}

// The pivot chart of a debenture that did not move: whole rupees would label
// two of the four lines "1,008".
TEST(FeatureChartGeometry, GridLabelsReadApartOnANarrowRangeAboveAThousand)
{
    // The padded range is 1007.42 to 1008.58, so the lines are about 0.387 apart and one decimal
    // is enough to tell the middle two from each other.
    const QList<OhlcPoint> flat {candle(QDate(2024, 3, 7), 1007.5, 1007.5, 1007.5, 1007.5)};
    EXPECT_EQ(FeatureChartGeometry(flat, {}, ChartSize).gridLabels(),
        QStringList({"1,007.4", "1,007.8", "1,008.2", "1,008.6"}));
    EXPECT_EQ(FeatureChartGeometry(fixedCandles(), {}, ChartSize).gridLabels(),
        QStringList({"93.4", "101.1", "108.9", "116.6"}));
}

// The two lookups differ in what they accept: indexOfDate matches a candle's own day or gives
// nothing, while fractionalIndexOfDate also places days without a candle, before, between or after
// the bars. An invalid date gives nothing in both.
TEST(FeatureChartGeometry, DayIndexes_ExactInterpolatedAndExtrapolated)
{
    const FeatureChartGeometry g(fixedCandles(), {}, ChartSize);
    EXPECT_EQ(g.indexOfDate(QDate(2024, 3, 11)), 2);
    EXPECT_EQ(g.indexOfDate(QDate(2024, 3, 9)), std::nullopt) << "a Saturday has no candle";
    EXPECT_EQ(g.indexOfDate(QDate()), std::nullopt);

    // The candles span 5 days in 3 steps, so a step averages 5/3 days. 2 March is 5 days before
    // the first candle, giving -3; 17 March is 10 days after it, giving 6, which is 3 past the
    // last index. Between candles the two neighbours count instead: 9 March is one of the three
    // days from the 8th to the 11th, hence 1 + 1/3.
    const QList<std::pair<QDate, double>> cases {
        {QDate(2024, 3, 7), 0.0},
        {QDate(2024, 3, 12), 3.0},
        {QDate(2024, 3, 9), 1.0 + 1.0 / 3.0}, // a weekend day between Friday and Monday
        {QDate(2024, 3, 2), -5.0 / (5.0 / 3.0)}, // before the series: the mean spacing of 5/3 days
        {QDate(2024, 3, 17), 10.0 / (5.0 / 3.0)},
    };
    for (const auto &[day, index] : cases) {
        const std::optional<double> found = g.fractionalIndexOfDate(day);
        ASSERT_TRUE(found) << day.toString(Qt::ISODate).toStdString();
        EXPECT_NEAR(*found, index, 1e-9) << day.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(g.fractionalIndexOfDate(QDate()), std::nullopt);

    // Two candles on one day make the mean spacing 0, which extrapolation would divide by. The
    // answer is index 0 even for a day weeks later.
    const QList<OhlcPoint> sameDay {candle(QDate(2024, 3, 7), 1, 2, 1, 2), candle(QDate(2024, 3, 7), 1, 2, 1, 2)};
    EXPECT_EQ(FeatureChartGeometry(sameDay, {}, ChartSize).fractionalIndexOfDate(QDate(2024, 5, 1)), 0.0);
}

TEST(FeatureChartGeometry, CompleteCandlesAndRevealEasing)
{
    OhlcSeries series;
    for (int i = 0; i < 60; ++i) {
        OhlcPoint point = candle(QDate(2024, 1, 1).addDays(i), 10, 12, 9, 11);
        // Bars 5, 25 and 45 lose their open, so 60 - 3 = 57 remain: one missing price is enough to
        // drop a bar.
        if (i % 20 == 5)
            point.open.reset();
        series.points.append(point);
    }
    EXPECT_EQ(completeCandles(series).size(), 57);

    EXPECT_EQ(featureRevealProgress(0), 0);
    EXPECT_EQ(featureRevealProgress(1), 1);
    EXPECT_GT(featureRevealProgress(0.3), 0.5) << "the ease-out runs ahead of the controller";
    EXPECT_LT(featureRevealProgress(0.3), 1);
    EXPECT_LT(featureRevealProgress(0.3), featureRevealProgress(0.6));
}

TEST_F(FeatureChartPainter, ZoneLineAndCandles_AtKnownPixels)
{
    // Built from the same candles, overlay and size as the picture, because an overlay can widen
    // the price range and so move the y of every price.
    const FeatureChartGeometry g(fixedCandles(), zoneAndLine(), ChartSize);
    for (const bool dark : {false, true}) {
        const QImage chart = render(fixedCandles(), zoneAndLine(), 1.0, dark);
        // This second render, on an opaque background, is for the saved picture alone; the checks
        // below read the transparent one.
        keep(render(fixedCandles(), zoneAndLine(), 1.0, dark, dark ? QColor(0x111827) : Qt::white),
            dark ? QStringLiteral("FeatureChartPainter-dark") : QStringLiteral("FeatureChartPainter-light"));
        const FeatureChartPaintStyle look = style(dark);

        // The zone, between two candles and clear of its tag, filled at 13 %.
        const QColor zone = chart.pixelColor(100, int(g.yOf(102)));
        EXPECT_NEAR(zone.alpha(), 0.13 * 255, 4);
        EXPECT_TRUE(sameHue(zone, ZoneColor));

        // The strong line across the plot at 112.
        int strongest = 0;
        // yOf(112) is about 31.8 and the line's ink may be spread over neighbouring rows, so the
        // strongest of rows 30 to 32 counts. No candle interferes at column 140: the third reaches
        // only 106, and the last one's body starts at 159.5.
        for (int y = int(g.yOf(112)) - 1; y <= int(g.yOf(112)) + 1; ++y)
            strongest = std::max(strongest, chart.pixelColor(140, y).alpha());
        EXPECT_GE(strongest, 200);
        EXPECT_TRUE(sameHue(chart.pixelColor(140, int(std::round(g.yOf(112) - 0.5))), LineColor));

        // Candle bodies: the last one rising, the second falling.
        const QColor rising = chart.pixelColor(int(g.xOf(3)) + 8, int(g.yOf(111)));
        // Eight pixels right of the centre is past the wick but inside the body, which extends
        // 15.5 pixels to each side. The price 111 lies above the zone's top at 104 and below the
        // line at 112, so the body's own 85 % opacity is what gets measured.
        EXPECT_TRUE(sameHue(rising, look.bullish));
        EXPECT_NEAR(rising.alpha(), 0.85 * 255, 3);
        const QColor falling = chart.pixelColor(int(g.xOf(1)) + 8, int(g.yOf(105)));
        EXPECT_TRUE(sameHue(falling, look.bearish));

        // Price labels stay in the right-hand 48 pixels.
        bool labelInk = false;
        // The label column begins at x = 200; starting 5 pixels further in keeps ink at the plot's
        // edge from counting as a label.
        for (int x = 205; x < 248 && !labelInk; ++x) {
            for (int y = 0; y < 128 && !labelInk; ++y)
                labelInk = chart.pixelColor(x, y).alpha() > 100;
        }
        EXPECT_TRUE(labelInk);
        EXPECT_EQ(chart.pixelColor(50, 125).alpha(), 0) << "nothing below the plot's margin";
    }
}

TEST_F(FeatureChartPainter, RevealStart_GridOnly_AndNothingWithoutRoom)
{
    const FeatureChartGeometry g(fixedCandles(), zoneAndLine(), ChartSize);
    const QImage start = render(fixedCandles(), zoneAndLine(), 0.0, false);
    EXPECT_EQ(start.pixelColor(int(g.xOf(3)) + 8, int(g.yOf(111))).alpha(), 0) << "no candles yet";
    EXPECT_EQ(start.pixelColor(100, int(g.yOf(102))).alpha(), 0) << "the zone is transparent";
    bool gridInk = false;
    // Column 50 is the border between the first two slots, outside both candle bodies, so the scan
    // looks for grid lines there.
    for (int y = 0; y < 125 && !gridInk; ++y)
        gridInk = start.pixelColor(50, y).alpha() > 0;
    EXPECT_TRUE(gridInk) << "the grid is complete from the start";

    // Halfway the first candles have grown in and the last have not.
    const QImage half = render(fixedCandles(), zoneAndLine(), 0.5, false);
    EXPECT_GT(half.pixelColor(int(g.xOf(0)) + 8, int(g.yOf(104))).alpha(), 0);
    EXPECT_EQ(half.pixelColor(int(g.xOf(3)) + 8, int(g.yOf(111))).alpha(), 0);

    // Whole images are compared: a zone and a line at full progress must leave no trace when there
    // is no candle to set the scale.
    EXPECT_TRUE(render({}, zoneAndLine(), 1.0, false) == render({}, {}, 0.0, false)) << "no candles: not even a grid";
    // The label column takes all 48 pixels, so the plot has no width although there are candles to
    // draw.
    QImage narrow(48, 128, QImage::Format_ARGB32);
    narrow.fill(Qt::transparent);
    QPainter painter(&narrow);
    paintFeatureChart(painter, QSizeF(48, 128), fixedCandles(), zoneAndLine(), 1.0, style(false));
    painter.end();
    for (int y = 0; y < 128; ++y)
        ASSERT_EQ(narrow.pixelColor(10, y).alpha(), 0);
}

TEST_F(FeatureChartPainter, SegmentsMarkersAndZigZag_OnTheirDays)
{
    FeatureChartOverlay overlay;
    overlay.segments.append(
        {{QDate(2024, 3, 7), 96}, {QDate(2024, 3, 11), 100}, LineColor, "Trendline", false, true, true});
    overlay.markers.append({QDate(2024, 3, 12), 103, QColor(0xdc2626), false});
    // This day has no candle, but a fractional position would put it at index 1.33, and the last
    // check of this test looks for stray ink there.
    overlay.markers.append({QDate(2024, 3, 9), 103, QColor(0x7c3aed), false}); // a Saturday: not drawn
    overlay.zigZag = FeatureChartZigZag {
        {{QDate(2024, 3, 7), 110}, {QDate(2024, 3, 8), 100}, {QDate(2024, 3, 12), 115}}, QColor(0x009e72)};
    const FeatureChartGeometry g(fixedCandles(), overlay, ChartSize);
    const QImage chart = render(fixedCandles(), overlay, 1.0, false);
    keep(render(fixedCandles(), overlay, 1.0, false, Qt::white), QStringLiteral("FeatureChartPainter-paths-light"));

    // The marker's arrow under the last candle's low, pointing up.
    EXPECT_TRUE(sameHue(chart.pixelColor(int(g.xOf(3)), int(g.yOf(103) + 12)), QColor(0xdc2626)));
    // The segment's extension runs on to the plot's right edge, dashed: some ink beyond the last candle.
    const double slope = (g.yOf(100) - g.yOf(96)) / (g.xOf(2) - g.xOf(0));
    // Past its second point the line keeps its pixel slope. It climbs 4 / 23.2 * 100 = 17.2 pixels
    // per 100 across, so from y = 83.6 at x = 125 it gets to about 72 at x = 190. A dash gap can
    // fall on any single column, so one hit among columns 180 to 197 is enough.
    bool extension = false;
    for (int x = 180; x < 198 && !extension; ++x)
        extension = chart.pixelColor(x, int(std::round(g.yOf(100) + slope * (x - g.xOf(2))))).alpha() > 60;
    EXPECT_TRUE(extension);
    // No marker on the Saturday between the second and third candles.
    EXPECT_EQ(chart.pixelColor(int(g.xOfFractional(1 + 1.0 / 3)), int(g.yOf(103) + 12)).alpha(), 0);
}

// Feeds the same bars to the chart item in both orders and expects identical pictures. Candles are
// placed by list index but overlay items by date, so bars left newest first would put 12 March in
// the leftmost slot.
TEST_F(FeatureChartPainter, NewestFirstSeries_DrawsTheChartOfAscendingDays)
{
    FeatureChartOverlay overlay;
    overlay.segments.append(
        {{QDate(2024, 3, 7), 96}, {QDate(2024, 3, 11), 100}, LineColor, "Trendline", false, true, true});
    overlay.markers.append({QDate(2024, 3, 12), 103, QColor(0xdc2626), false});
    overlay.zigZag = FeatureChartZigZag {
        {{QDate(2024, 3, 7), 110}, {QDate(2024, 3, 8), 100}, {QDate(2024, 3, 12), 115}}, QColor(0x009e72)};

    // Calls paint() directly on an image, so no window or scene is needed. No reveal progress is
    // set: the item's initial one must already show the candles, or the closing check on the last
    // rising body would fail.
    const auto draw = [&](const QList<OhlcPoint> &points) {
        FeatureCandleChart chart;
        chart.setSize(ChartSize);
        const FeatureChartPaintStyle look = style(false);
        chart.setBullishColor(look.bullish);
        chart.setBearishColor(look.bearish);
        chart.setGridColor(look.grid);
        chart.setAxisTextColor(look.axisText);
        chart.setTagColor(look.tagBackground);
        chart.setFont(look.font);
        chart.setSeries(QVariant::fromValue(OhlcSeries {QStringLiteral("NABIL"), points}));
        chart.setOverlay(QVariant::fromValue(overlay));
        QImage image(ChartSize.toSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        chart.paint(&painter);
        painter.end();
        return image;
    };

    QList<OhlcPoint> newestFirst = fixedCandles();
    std::reverse(newestFirst.begin(), newestFirst.end());
    EXPECT_EQ(completeCandles(OhlcSeries {{}, newestFirst}), fixedCandles()) << "the earliest day first";

    const QImage ascending = draw(fixedCandles());
    const QImage reversed = draw(newestFirst);
    keep(reversed, QStringLiteral("FeatureChartPainter-newest-first"));
    EXPECT_TRUE(reversed == ascending) << "the newest candle on the right, the overlay on its days";
    const FeatureChartGeometry g(fixedCandles(), overlay, ChartSize);
    EXPECT_TRUE(sameHue(reversed.pixelColor(int(g.xOf(3)) + 8, int(g.yOf(111))), style(false).bullish))
        << "the last day's rising candle at the right";
}
