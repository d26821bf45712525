/*
 * Builds candle chart frames from small hand-made series and compares the resulting shapes,
 * labels, scale and selection with numbers worked out by hand. Nothing is painted:
 * buildCandleChartFrame turns candles, a window of bars and a size into lists of coloured
 * rectangles and texts, and the tests read those lists. Many checks address shapes by index, so
 * they depend on the drawing order of grid lines, volume baseline, volume bars and then candles.
 * With the usual size of 452 by 156, the plot is 400 wide and its drawing area ends at 138.
 */
#include "features/chart/candlechartpainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The seven colours all differ, so a shape painted with the wrong one fails its comparison.
const CandleChartColors colours {QColor(0, 200, 0), QColor(200, 0, 0), QColor(0, 0, 200), QColor(90, 90, 90),
    QColor(60, 60, 60), QColor(255, 255, 255), QColor(10, 10, 10)};

// Midnight is taken in Nepal, so the date labels expected below are plain Nepal calendar days,
// starting at January 1.
QDateTime frameDay(int n)
{
    return QDateTime(QDate(2025, 1, 1).addDays(n), QTime(0, 0), QTimeZone("Asia/Kathmandu"));
}

// The wicks reach exactly one beyond the body on both sides, so a test can work out the price
// range from opens and closes: 100 to 110 gives a low of 99 and a high of 111.
Candle candle(int n, double open, double close, double volume = 0, bool live = false)
{
    return Candle {frameDay(n), open, std::max(open, close) + 1, std::min(open, close) - 1, close, volume, live};
}

struct Fixture {
    QList<Candle> candles;
    QFont font;

    Fixture() { font.setPixelSize(10); }

    // The frame input points at the fixture's own list instead of taking a copy, so candles must
    // be filled before this call. The defaults give a plot of 400 by 138, because 52 of the width
    // goes to the price labels and 18 of the height to the time labels.
    CandleChartFrame build(CandleViewport window, bool hasVolume, std::optional<int> selected = {}, double width = 452,
        double height = 156, const CandleChartExtras &extras = {}) const
    {
        CandleChartFrameInput input {&candles, window, hasVolume, false, selected, width, height};
        return buildCandleChartFrame(input, colours, QFontMetricsF(font), QFontMetricsF(font), extras);
    }
};

// Expected colours go through the same alpha conversion as a real QColor, whose stored alpha is
// rounded, so they can be compared for equality without a tolerance.
QColor faded(QColor colour, double opacity)
{
    colour.setAlphaF(float(opacity));
    return colour;
}

} // namespace

TEST(CandleChartFrame, CandlesVolumeAndGridInTheirColours)
{
    Fixture f;
    f.candles
        = {candle(0, 100, 110, 500), candle(1, 110, 104, 1000), candle(2, 104, 108, 0, true), candle(3, 108, 109, 250)};
    // Lows and highs run from 99 to 111. Six percent of that span, 0.72, is added at both ends,
    // and the four slots are each 100 wide.
    const CandleChartFrame frame = f.build({0, 4}, true);
    ASSERT_FALSE(frame.isEmpty());
    // 98.28 to 111.72: five grid lines a quarter of the span apart.
    const int g = 5;
    ASSERT_EQ(frame.scale.gridTicks().size(), g);
    // The grid lines, the baseline, 3 volume bars (none for no volume), then
    // wick + body, wick + body, wick + 4 outline edges, wick + body.
    ASSERT_EQ(frame.shapes.size(), g + 1 + 3 + 2 + 2 + 5 + 2);
    for (int i = 0; i < g; ++i)
        EXPECT_EQ(frame.shapes[i].colour, faded(colours.grid, 0.4));
    EXPECT_EQ(frame.shapes[g].colour, faded(colours.grid, 0.5));
    EXPECT_DOUBLE_EQ(frame.shapes[g].rect.center().y(), 138.5); // on the pixel under the bars

    // Volume bars stand on the baseline, the largest one the pane's height.
    const QRectF tallest = frame.shapes[g + 2].rect;
    EXPECT_DOUBLE_EQ(tallest.bottom(), 138);
    // The price area and the volume pane share the 128 between 10 and 138, and 33.28 is 26 percent
    // of it. The volume of 1000 fills the pane, so 500 gets half.
    EXPECT_NEAR(tallest.height(), 33.28, 1e-9);
    EXPECT_EQ(frame.shapes[g + 2].colour, faded(colours.loss, 0.7));
    EXPECT_NEAR(frame.shapes[g + 1].rect.height(), 33.28 / 2, 1e-9);
    EXPECT_EQ(frame.shapes[g + 1].colour, faded(colours.gain, 0.7));
    // Candle 2 has no volume and adds no bar, so the third bar belongs to candle 3, whose slot is
    // centred at 350.
    EXPECT_DOUBLE_EQ(frame.shapes[g + 3].rect.center().x(), 350);

    const CandleChartShape &bullWick = frame.shapes[g + 4];
    const CandleChartShape &bullBody = frame.shapes[g + 5];
    EXPECT_EQ(bullWick.colour, faded(colours.gain, 0.9));
    EXPECT_DOUBLE_EQ(bullWick.rect.width(), 1);
    EXPECT_DOUBLE_EQ(bullBody.rect.center().x(), 50);
    EXPECT_DOUBLE_EQ(bullBody.rect.width(), 62);
    EXPECT_EQ(bullBody.colour, faded(colours.gain, 0.85));
    EXPECT_EQ(frame.shapes[g + 7].colour, faded(colours.loss, 0.92));
    // The body spans open to close on the scale.
    const double top = frame.scale.yOf(110, frame.layout->priceTop, frame.layout->priceHeight());
    const double bottom = frame.scale.yOf(100, frame.layout->priceTop, frame.layout->priceHeight());
    EXPECT_DOUBLE_EQ(bullBody.rect.top(), top);
    EXPECT_DOUBLE_EQ(bullBody.rect.bottom(), bottom);

    // The live candle is an outline 1.2 wide in the full colour.
    for (int i = g + 9; i < g + 13; ++i)
        EXPECT_EQ(frame.shapes[i].colour, colours.gain) << i;
    EXPECT_DOUBLE_EQ(frame.shapes[g + 9].rect.height(), 1.2);

    // Price labels right of the plot, "Vol" over its pane, four time labels.
    QStringList texts;
    for (const CandleChartLabel &label : frame.labels)
        texts.append(label.text);
    EXPECT_EQ(texts.mid(0, 6), (QStringList {"98.28", "101.6", "105.0", "108.4", "111.7", "Vol"}));
    EXPECT_EQ(texts.mid(6), (QStringList {"Jan 1", "Jan 2", "Jan 3", "Jan 4"}));
    EXPECT_EQ(frame.labels[0].topLeft, QPointF(406, frame.shapes[0].rect.center().y() - 6));
    EXPECT_DOUBLE_EQ(frame.labels[6].topLeft.y(), 156 - 15);
    EXPECT_FALSE(frame.selection);
}

TEST(CandleChartFrame, WithoutVolumeOrRoomNothingOfThemIsDrawn)
{
    Fixture f;
    f.candles = {candle(0, 100, 110), candle(1, 110, 104)};
    // No volume pane: the price pane takes the whole drawing height.
    const CandleChartFrame frame = f.build({0, 2}, false);
    ASSERT_FALSE(frame.isEmpty());
    EXPECT_DOUBLE_EQ(frame.layout->priceBottom, 156 - 18);
    const qsizetype grid = frame.scale.gridTicks().size();
    EXPECT_EQ(frame.shapes.size(), grid + 4);
    for (const CandleChartLabel &label : frame.labels)
        EXPECT_NE(label.text, "Vol");
    // A series with volume but none in the window: no baseline, no label.
    const CandleChartFrame quiet = f.build({0, 2}, true);
    EXPECT_EQ(quiet.shapes.size(), grid + 4);
    // A width of 52 leaves nothing beside the price labels, and a height of 28 nothing between the
    // top 10 and the bottom 18. Both give an empty frame, as does a window without bars.
    EXPECT_TRUE(f.build({0, 2}, true, {}, 52, 156).isEmpty());
    EXPECT_TRUE(f.build({0, 2}, true, {}, 452, 28).isEmpty());
    EXPECT_TRUE(f.build({0, 0}, true).isEmpty());
}

TEST(CandleChartFrame, NarrowSlotsDrawEachBarAsOneLine)
{
    Fixture f;
    for (int i = 0; i < 300; ++i)
        f.candles.append(candle(i, 100 + i % 7, 101 + i % 5));
    const CandleChartFrame frame = f.build({0, 300}, false);
    const qsizetype grid = frame.scale.gridTicks().size();
    ASSERT_EQ(frame.shapes.size(), grid + 300);
    const CandleChartShape &line = frame.shapes[grid];
    // A slot is 400 / 300 = 1.33 wide and the line takes 0.7 of it, about 0.93, which is still
    // above the minimum of 0.8.
    EXPECT_NEAR(line.rect.width(), std::max(0.7 * 400 / 300, 0.8), 1e-9);
    EXPECT_EQ(line.colour.alphaF(), faded(colours.gain, 0.85).alphaF());
}

TEST(CandleChartFrame, SelectionShowsCrosshairAndReadoutAwayFromIt)
{
    Fixture f;
    f.candles = {candle(0, 100, 110, 1500), candle(1, 110, 104, 250000), candle(2, 104, 108, 0),
        candle(3, 108, 109, 12'345'678)};
    CandleChartExtras extras;
    extras.notesAt = [](int index) { return index == 3 ? QStringList {"Swing high"} : QStringList {}; };
    const CandleChartFrame left = f.build({0, 4}, true, 0, 452, 156, extras);
    ASSERT_TRUE(left.selection);
    const CandleChartSelection &selection = *left.selection;
    EXPECT_DOUBLE_EQ(selection.x, 50);
    // The horizontal line of the crosshair goes through the close, 110, not through the high of
    // 111.
    EXPECT_DOUBLE_EQ(selection.y, left.scale.yOf(110, 10, left.layout->priceHeight()));
    EXPECT_EQ(selection.lineColour, faded(colours.crosshair, 0.6));
    QStringList lines;
    for (const CandleChartLabel &line : selection.lines)
        lines.append(line.text);
    EXPECT_EQ(lines, (QStringList {"Wed, Jan 1, 2025", "O 100.0   H 111.0", "L 99.00   C 110.0", "Vol 1.5 K"}));
    // The crosshair is in the left half: the box sits at the right.
    EXPECT_DOUBLE_EQ(selection.box.right(), 400 - 4);
    EXPECT_DOUBLE_EQ(selection.box.top(), 2);
    EXPECT_DOUBLE_EQ(selection.lines[0].topLeft.y(), 7);
    EXPECT_DOUBLE_EQ(selection.lines[0].topLeft.x(), selection.box.left() + 8);

    // Bar 3 is centred at 350, in the right half, so the box moves to the left edge. Its note
    // follows the four standard readout lines.
    const CandleChartFrame right = f.build({0, 4}, true, 3, 452, 156, extras);
    ASSERT_TRUE(right.selection);
    EXPECT_DOUBLE_EQ(right.selection->box.left(), 4);
    EXPECT_EQ(right.selection->lines.last().text, "Swing high");
    EXPECT_EQ(right.selection->lines[3].text, "Vol 1.23 Cr");

    // A selection outside the window shows nothing.
    EXPECT_FALSE(f.build({1, 3}, true, 0).selection);
}

TEST(CandleChartFrame, PinnedPricesWidenTheScale)
{
    Fixture f;
    f.candles = {candle(0, 100, 110), candle(1, 110, 104)};
    CandleChartExtras extras;
    extras.pinnedPrices = {150, -3, std::nan("")};
    const CandleChartFrame frame = f.build({0, 2}, false, {}, 452, 156, extras);
    // Only 150 counts among the pinned prices; the negative one and the NaN are dropped. The range
    // becomes 99 to 150, and the padding is six percent of that span of 51.
    EXPECT_DOUBLE_EQ(frame.scale.low, 99 - 0.06 * 51);
    EXPECT_DOUBLE_EQ(frame.scale.high, 150 + 0.06 * 51);
    EXPECT_EQ(frame.geometry().priceRect(), QRectF(0, 10, 400, 128));
}

TEST(CandleChartFrame, AFlatPricedSeriesIsLiftedByOneBeforePadding)
{
    Fixture f;
    for (int i = 0; i < 4; ++i)
        f.candles.append(Candle {frameDay(i), 250, 250, 250, 250, 1000.0 * (i + 1), false});
    const CandleChartFrame frame = f.build({0, 4}, true);
    ASSERT_FALSE(frame.isEmpty());
    // The high is raised from 250 to 251 so that the span is not zero, then 0.06 is added at both
    // ends.
    EXPECT_NEAR(frame.scale.low, 249.94, 1e-9);
    EXPECT_NEAR(frame.scale.high, 251.06, 1e-9);
    // The candles sit low in the price pane, still above the volume.
    const CandleChartLayout &layout = *frame.layout;
    // Candles are drawn last with a wick and a body each, so the final eight shapes are the four
    // candles. Since y grows downwards, a larger y means lower in the pane.
    for (qsizetype i = frame.shapes.size() - 8; i < frame.shapes.size(); ++i) {
        const QRectF rect = frame.shapes[i].rect;
        EXPECT_GT(rect.center().y(), (layout.priceTop + layout.priceBottom) / 2) << i;
        EXPECT_LT(rect.bottom(), layout.volumeTop) << i;
    }
    QStringList prices;
    for (const DeskAxisTick &tick : frame.scale.gridTicks())
        prices.append(tick.label);
    EXPECT_EQ(prices, (QStringList {"249.9", "250.2", "250.5", "250.8", "251.1"}));
}

TEST(CandleChartFrame, DashesAreFourLongThreeApartAndCutAtTheEnd)
{
    // The third dash would run from 24 to 28 and is cut at 25.
    EXPECT_EQ(candleChartDashes(10, 25), (QList<std::pair<double, double>> {{10, 14}, {17, 21}, {24, 25}}));
    EXPECT_TRUE(candleChartDashes(5, 5).isEmpty());
}
