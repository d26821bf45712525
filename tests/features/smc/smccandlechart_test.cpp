/*
 * Checks the chart from its arithmetic up to its pixels: the layout places days and prices,
 * smcChartBars cleans a series, smcBarReveal times each bar's growth, and the last test hands the
 * item its data in QVariants. The paint tests draw with paintSmcChart and then ask an
 * SmcChartLayout of the same bars, overlay and size where to look. A change in geometry therefore
 * moves the sampled points along with the drawing, and it is the layout tests that pin the
 * numbers. Their plot is the given size less 46 across and 24 down.
 */
#include "features/smc/smccandlechart.h"
#include "features/smc/smcchartlayout.h"
#include "features/smc/smcchartpainter.h"

#include "smctesting.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

QDate dayOf(int bar)
{
    return QDate(2026, 1, 1).addDays(bar);
}

// Twenty rising bars: bar i opens at 100 + i, closes a rupee higher, with a
// rupee of wick either side.
QList<OhlcPoint> risingBars(int count = 20)
{
    QList<OhlcPoint> bars;
    for (int i = 0; i < count; ++i)
        bars.append({dayOf(i), 100.0 + i, 102.0 + i, 99.0 + i, 101.0 + i, 1000, false});
    return bars;
}

TEST(SmcChartLayout, EqualBars_SpanOneRupee_PlusTheMargins)
{
    // With every price equal the range would be zero and a price could not be scaled to a height.
    // The layout takes 250 to 251 instead and adds 8% at each end, so the span is 1.16.
    QList<OhlcPoint> flat;
    for (int i = 0; i < 5; ++i)
        flat.append({dayOf(i), 250.0, 250.0, 250.0, 250.0, 1, false});
    const SmcChartLayout layout(flat, {}, QSizeF(346, 224));
    EXPECT_DOUBLE_EQ(layout.plotWidth(), 300);
    EXPECT_DOUBLE_EQ(layout.plotHeight(), 200);
    EXPECT_NEAR(layout.minPrice(), 250 - 0.08, 1e-9);
    EXPECT_NEAR(layout.maxPrice(), 251 + 0.08, 1e-9);
    EXPECT_NEAR(layout.yOf(250), 10 + 200 * (1 - 0.08 / 1.16), 1e-9) << "the flat candles sit just above the bottom";
    EXPECT_NE(smcLevelText(layout.minPrice()), smcLevelText(layout.minPrice() + layout.span() / 3))
        << "the grid's labels still differ";
}

TEST(SmcChartLayout, OverlayValuesWiden_AtMostAPadBeyondTheCandles_MarkersNever)
{
    // The pad is 35% of the candles' own range: 13 * 0.35 = 4.55. A line at 400 thus lifts the top
    // from 112 to 116.55 and no further, while a band edge at 95 is above the limit of 94.45 and
    // is taken as it is.
    const QList<OhlcPoint> bars = risingBars(11); // lows from 99, highs to 112: a range of 13
    struct Case {
        const char *name;
        SmcChartOverlay overlay;
        double low;
        double high;
    };
    SmcChartOverlay farLine;
    farLine.lines.append({400, SmcTone::gain, {}, false, false});
    SmcChartOverlay nearZone;
    nearZone.zones.append({95, 97, SmcTone::loss, {}, false});
    SmcChartOverlay zigzag;
    zigzag.zigzag = SmcChartZigZag {{{dayOf(0), 10}, {dayOf(3), 105}}, SmcTone::brand};
    SmcChartOverlay marker;
    marker.markers.append({dayOf(2), 1000, SmcTone::gain, true});
    const Case cases[] = {
        {"a far line stretches by the pad", farLine, 99, 112 + 13 * 0.35},
        {"a near band widens to its edge", nearZone, 95, 112},
        {"a far swing point stretches by the pad", zigzag, 99 - 13 * 0.35, 112},
        {"markers do not widen", marker, 99, 112},
    };
    for (const Case &c : cases) {
        const SmcChartLayout layout(bars, c.overlay, QSizeF(446, 224));
        // The 8% margin comes after the widening, so it is a share of the widened range. For the
        // near band that is (112 - 95) * 0.08 = 1.36.
        const double margin = (c.high - c.low) * 0.08;
        EXPECT_NEAR(layout.minPrice(), c.low - margin, 1e-9) << c.name;
        EXPECT_NEAR(layout.maxPrice(), c.high + margin, 1e-9) << c.name;
    }
}

TEST(SmcChartLayout, ABandAboveTheRange_CollapsesOntoTheTopEdge_AndDaysPlaceBars)
{
    SmcChartOverlay high;
    high.zones.append({300, 310, SmcTone::loss, {}, false});
    // Twenty bars run from 99 to 121, so the pad lets the top rise by 22 * 0.35 = 7.7 to 128.7
    // before the margin. Both edges of the band lie far above that.
    const SmcChartLayout layout(risingBars(), high, QSizeF(446, 224));
    EXPECT_DOUBLE_EQ(layout.yClamped(300), SmcChartLayout::top);
    EXPECT_DOUBLE_EQ(layout.yClamped(310), SmcChartLayout::top);
    EXPECT_DOUBLE_EQ(layout.slot(), 20);
    // Bars are centred in their slots: 400 / 20 gives a slot of 20, and bar 3 stands at 3.5 * 20.
    EXPECT_DOUBLE_EQ(layout.xOf(3), 70);
    EXPECT_DOUBLE_EQ(layout.bodyWidth(), 0.62 * 20);
    EXPECT_EQ(layout.indexOfDate(dayOf(4)), 4);
    EXPECT_EQ(layout.indexOfDate(dayOf(40)), std::nullopt);
    EXPECT_TRUE(SmcChartLayout(risingBars(), {}, QSizeF(46, 224)).isEmpty()) << "no room beside the axis";
    EXPECT_TRUE(SmcChartLayout({}, {}, QSizeF(446, 224)).isEmpty());
}

TEST(SmcChartBars, DropIncompleteBars_AndReadDaysFromTheLeft)
{
    OhlcSeries series;
    series.points = risingBars(4);
    // Reversed, the list starts with dayOf(3). Losing its close removes that bar, and the other
    // three must come back oldest first.
    std::reverse(series.points.begin(), series.points.end());
    series.points.first().close.reset(); // the newest, listed first
    const QList<OhlcPoint> bars = smcChartBars(series);
    ASSERT_EQ(bars.size(), 3);
    EXPECT_EQ(bars.first().date, dayOf(0));
    EXPECT_EQ(bars.last().date, dayOf(2));
}

TEST(SmcBarReveal, GrowsLeftToRight_AndEveryBarIsWholeAtTheEnd)
{
    // Ninety is the number of bars the candle provider asks for.
    const int count = 90;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(smcBarReveal(i, count, 0), 0) << i;
        EXPECT_EQ(smcBarReveal(i, count, 1), 1) << i;
    }
    EXPECT_GT(smcBarReveal(0, count, 0.01), 0) << "the first bar starts at once";
    EXPECT_EQ(smcBarReveal(count - 1, count, 0.6), 0) << "the last one starts late";
    for (double p = 0; p <= 1; p += 0.05) {
        for (int i = 1; i < count; ++i)
            EXPECT_LE(smcBarReveal(i, count, p), smcBarReveal(i - 1, count, p)) << "bar " << i << " at " << p;
        // Growth may not step back as progress rises. The min keeps the later sample at 1 when the
        // loop nears its end.
        for (int i = 0; i < count; ++i)
            EXPECT_LE(smcBarReveal(i, count, p), smcBarReveal(i, count, std::min(1.0, p + 0.05)));
    }
    EXPECT_GT(smcBarReveal(0, 1, 0.2), 0) << "a lone bar grows from the start";
    EXPECT_EQ(smcBarReveal(0, 1, 1), 1);
}

// A painted chart, to read its pixels.
class SmcChartPaint : public ::testing::Test {
protected:
    static constexpr QSizeF size {446, 224};
    QList<OhlcPoint> bars = risingBars();
    SmcChartOverlay overlay;
    // Candles that rise are green here and the gain tone of a marker is blue, so a pixel's colour
    // tells which of the two was drawn.
    SmcChartStyle style {QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 0, 255),
        QColor(0, 158, 114), Qt::transparent, Qt::transparent, Qt::transparent, QFont()};

    void SetUp() override
    {
        // The band lies below the lowest low, 99, so no candle covers it and its alpha can be read
        // alone. It is within the pad, so it also widens the range down to 95.
        overlay.zones.append({95, 96, SmcTone::loss, {}, false});
        overlay.markers.append({dayOf(10), 109, SmcTone::gain, false}); // under bar 10's low
        // This day is before the first bar, so the marker has no slot. No pixel is read for it;
        // painting only has to get past it.
        overlay.markers.append({QDate(2025, 6, 1), 109, SmcTone::gain, false}); // no bar on that day
    }
    QImage paintedAt(double progress) const
    {
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels. Clearing it makes an alpha of 0 mean that
        // nothing was painted there.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintSmcChart(painter, size, bars, overlay, progress, style);
        return image;
    }
    SmcChartLayout layout() const { return SmcChartLayout(bars, overlay, size); }
    // Bar i has its body from 100 + i to 101 + i, so 100.5 + i is its middle.
    QPoint bodyOf(int bar) const { return QPointF(layout().xOf(bar), layout().yOf(100.5 + bar)).toPoint(); }
    // Twelve pixels below the marker's level. The price scale is about 6.6 pixels a rupee, so this
    // is near 107.2 and clear of bar 10, whose low is 109.
    QPoint arrowUnder(int bar) const { return QPointF(layout().xOf(bar), layout().yOf(109) + 12).toPoint(); }
    QPoint inBand() const { return QPointF(150, layout().yOf(95.5)).toPoint(); }
};

TEST_F(SmcChartPaint, AtZero_NothingButTheGridShows)
{
    const QImage image = paintedAt(0);
    EXPECT_EQ(image.pixelColor(bodyOf(0)).alpha(), 0);
    EXPECT_EQ(image.pixelColor(inBand()).alpha(), 0);
    EXPECT_EQ(image.pixelColor(arrowUnder(10)).alpha(), 0);
}

TEST_F(SmcChartPaint, Markers_StayHiddenUntilPastTheMiddle_ThenStandAtTheirBar)
{
    // Slightly past half, the run shows three states at once: early candles grown, the last one
    // not begun, and markers still waiting.
    const QImage middle = paintedAt(0.55);
    EXPECT_GT(middle.pixelColor(bodyOf(0)).green(), 200) << "the first candles have grown";
    EXPECT_EQ(middle.pixelColor(arrowUnder(10)).alpha(), 0) << "no marker yet";
    EXPECT_EQ(middle.pixelColor(bodyOf(19)).alpha(), 0) << "the last candle has not started";

    const QImage done = paintedAt(1);
    const QColor arrow = done.pixelColor(arrowUnder(10));
    EXPECT_GT(arrow.blue(), 200) << "the marker points up at its level in its tone";
    EXPECT_LT(arrow.green(), 60);
    EXPECT_GT(done.pixelColor(bodyOf(19)).green(), 200);
    const QColor band = done.pixelColor(inBand());
    EXPECT_GT(band.red(), 0) << "the band is shaded in its tone";
    // Alpha is stored in 8 bits, in steps of about 0.004, so the opacity needs a tolerance.
    EXPECT_NEAR(band.alphaF(), 0.13, 0.01);
}

TEST_F(SmcChartPaint, AFadedBand_IsLighter)
{
    overlay.zones[0].faded = true;
    EXPECT_NEAR(paintedAt(1).pixelColor(inBand()).alphaF(), 0.06, 0.01);
    EXPECT_NEAR(paintedAt(0.5).pixelColor(inBand()).alphaF(), 0.03, 0.01) << "bands fade in with the run";
}

TEST(SmcCandleChartItem, TakesTheSeriesAndOverlayAsQmlHandsThem)
{
    SmcCandleChart chart;
    OhlcSeries series;
    series.points = risingBars(7);
    // A missing low makes a bar incomplete just as a missing close does, so six of seven count.
    series.points[3].low.reset();
    chart.setSeries(QVariant::fromValue(series));
    EXPECT_EQ(chart.candleCount(), 6);
    SmcChartOverlay overlay;
    overlay.lines.append({101, SmcTone::gain, "101.0", true, true});
    chart.setOverlay(QVariant::fromValue(overlay));
    EXPECT_EQ(chart.overlay().value<SmcChartOverlay>(), overlay);
    chart.setProgress(1.7);
    EXPECT_EQ(chart.progress(), 1) << "progress stays within 0 to 1";
    chart.setProgress(-1);
    EXPECT_EQ(chart.progress(), 0);
}

} // namespace
