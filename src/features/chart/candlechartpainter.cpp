/*
 * Turns a window of candles into a list of coloured rectangles, placed texts and an optional
 * selection, without painting anything itself. The build cuts the visible bars out of the series,
 * fits a layout to their number, derives the price scale from them and then appends grid, volume,
 * candles and labels through that same layout and scale. The order of the appends is the drawing
 * order, so moving a block changes what covers what. Bars are counted from the window's start
 * while drawing, but selection and notes use indexes into the whole series.
 */
#include "features/chart/candlechartpainter.h"

#include "core/time/markettime.h"
#include "features/chart/chartcolour.h"

#include <QFontMetricsF>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

constexpr double LiveOutline = 1.2;
constexpr double DashLength = 4;
constexpr double DashPeriod = 7;

// One-pixel lines centred on a pixel so that they stay sharp.
double crisp(double position)
{
    return std::floor(position) + 0.5;
}

// A horizontal line of the given thickness centred on y.
QRectF horizontal(double left, double right, double y, double thickness)
{
    return QRectF(left, y - thickness / 2, right - left, thickness);
}

// A vertical line of the given thickness centred on x, from top down to bottom.
QRectF vertical(double x, double top, double bottom, double thickness)
{
    return QRectF(x - thickness / 2, top, thickness, bottom - top);
}

// Draws a live candle's hollow body as four edges centred on the body's border. A body 6 wide and
// 10 high gives an outer box of 7.2 by 11.2, with side edges 8.8 high between the top and bottom
// ones. A body 1 high leaves -0.2 for the sides, so they are left out.
void addOutline(QList<CandleChartShape> &shapes, const QRectF &body, const QColor &colour)
{
    const double half = LiveOutline / 2;
    const QRectF outer = body.adjusted(-half, -half, half, half);
    shapes.append({QRectF(outer.left(), outer.top(), outer.width(), LiveOutline), colour});
    shapes.append({QRectF(outer.left(), outer.bottom() - LiveOutline, outer.width(), LiveOutline), colour});
    const double inner = outer.height() - 2 * LiveOutline;
    if (inner > 0) {
        shapes.append({QRectF(outer.left(), outer.top() + LiveOutline, LiveOutline, inner), colour});
        shapes.append({QRectF(outer.right() - LiveOutline, outer.top() + LiveOutline, LiveOutline, inner), colour});
    }
}

void addCandle(QList<CandleChartShape> &shapes, const Candle &candle, double x, const CandleChartLayout &layout,
    const CandlePriceScale &scale, const CandleChartColors &colours)
{
    const auto yOf = [&](double price) { return scale.yOf(price, layout.priceTop, layout.priceHeight()); };
    const double yHigh = yOf(candle.high);
    const double yLow = yOf(candle.low);
    // A bar whose high or low has no finite position is skipped here, before its coordinates reach
    // a rectangle; the other bars still draw.
    if (!std::isfinite(yHigh) || !std::isfinite(yLow))
        return;
    // A close equal to the open counts as rising, the same rule the volume bars use for their
    // colour.
    const bool rising = candle.close >= candle.open;
    const QColor colour = rising ? colours.gain : colours.loss;
    // With thin slots there is no room for a body, so one line from high to low stands for the
    // whole bar, and a live bar gets no outline.
    if (layout.thinSlots()) {
        // A flat bar stays visible as a dot.
        const double bottom = std::max(yLow, yHigh + 1);
        shapes.append({vertical(x, yHigh, bottom, layout.thinLineWidth()), withOpacity(colour, 0.85)});
        return;
    }
    shapes.append({vertical(crisp(x), yHigh, yLow, 1), withOpacity(colour, 0.9)});
    const double yOpen = yOf(candle.open);
    const double yClose = yOf(candle.close);
    const double top = std::min(yOpen, yClose);
    // The body is at least one pixel high, so a bar that closes where it opened still shows a line
    // across its wick.
    const double height = std::max(std::abs(yOpen - yClose), 1.0);
    const double bodyWidth = layout.bodyWidth();
    const QRectF body(x - bodyWidth / 2, top, bodyWidth, height);
    if (candle.isLive)
        addOutline(shapes, body, colour);
    else
        shapes.append({body, withOpacity(colour, rising ? 0.85 : 0.92)});
}

} // namespace

CandleChartGeometry CandleChartFrame::geometry() const
{
    // Overlays place their drawing with the same first index and scale as the candles; an empty
    // frame gives a default geometry.
    return layout ? layout->geometry(firstIndex, scale) : CandleChartGeometry {};
}

QList<std::pair<double, double>> candleChartDashes(double from, double to)
{
    QList<std::pair<double, double>> dashes;
    // From 0 to 16 this gives 0-4, 7-11 and 14-16, the last dash cut from 18. When from is not
    // below to, the list is empty.
    for (double start = from; start < to; start += DashPeriod)
        dashes.append({start, std::min(start + DashLength, to)});
    return dashes;
}

CandleChartFrame buildCandleChartFrame(const CandleChartFrameInput &input, const CandleChartColors &colours,
    const QFontMetricsF &text, const QFontMetricsF &readoutText, const CandleChartExtras &extras)
{
    CandleChartFrame frame;
    if (!input.candles)
        return frame;
    // The window has to be clamped beforehand: the span is cut to the list's bounds, but
    // firstIndex and the selection test take window.first as it is, and the two must name the same
    // bar.
    const std::span<const Candle> visible = visibleCandles(*input.candles, input.window);
    const int count = int(visible.size());
    const auto layout = CandleChartLayout::make(input.width, input.height, count, input.hasVolume);
    if (!layout)
        return frame;
    frame.layout = layout;
    frame.firstIndex = input.window.first;
    const double plot = layout->plotWidth;
    const int first = input.window.first;

    // The scale covers the visible bars only, so it changes as the window moves; pinned prices can
    // only widen it.
    frame.scale = candlePriceScale(visible, extras.pinnedPrices);
    const CandlePriceScale &scale = frame.scale;
    const auto yOf = [&](double price) { return scale.yOf(price, layout->priceTop, layout->priceHeight()); };

    // Price grid and its labels.
    for (const DeskAxisTick &tick : scale.gridTicks()) {
        const double y = crisp(yOf(tick.value));
        frame.shapes.append({horizontal(0, plot, y, 1), withOpacity(colours.grid, 0.4)});
        frame.labels.append({tick.label, QPointF(plot + 6, y - 6), colours.axisText});
    }

    // Volume, standing on the baseline.
    double largestVolume = 0;
    if (input.hasVolume) {
        // Non-finite volumes count as 0 here, since an infinite one would become the largest that
        // the other bars are measured against.
        for (const Candle &candle : visible)
            largestVolume = std::max(largestVolume, std::isfinite(candle.volume) ? candle.volume : 0.0);
    }
    // When no visible bar traded, the baseline and its "Vol" label are left out too, even if the
    // layout has a volume pane.
    if (layout->hasVolumePane && largestVolume > 0) {
        const double base = layout->volumeBaseline();
        frame.shapes.append({horizontal(0, plot, crisp(base), 1), withOpacity(colours.grid, 0.5)});
        frame.labels.append(
            {QStringLiteral("Vol"), QPointF(2, layout->volumeTop - 1), withOpacity(colours.axisText, 0.8)});
        const double bodyWidth = layout->bodyWidth();
        for (int k = 0; k < count; ++k) {
            const Candle &candle = visible[k];
            // The negated comparison also catches NaN, for which volume > 0 is false; the second
            // test catches infinity.
            if (!(candle.volume > 0) || !std::isfinite(candle.volume))
                continue;
            const double h = layout->volumeBarHeight(candle.volume, largestVolume);
            const QColor colour = candle.close >= candle.open ? colours.gain : colours.loss;
            frame.shapes.append(
                {QRectF(layout->centreX(k) - bodyWidth / 2, base - h, bodyWidth, h), withOpacity(colour, 0.7)});
        }
    }

    // Candles come after grid and volume so that they cover them.
    for (int k = 0; k < count; ++k)
        addCandle(frame.shapes, visible[k], layout->centreX(k), *layout, scale, colours);

    // Time axis.
    const QString format = candleTimeLabelFormat(visible, input.intraday);
    const QLocale c = QLocale::c();
    // These indexes count from the window's start, as centreX expects, not from the start of the
    // series.
    for (const int k : candleTimeLabelBars(visible, input.intraday)) {
        const QString label = c.toString(MarketTime::toNepal(visible[k].time), format);
        const double left = candleTimeLabelLeft(layout->centreX(k), text.horizontalAdvance(label), plot);
        frame.labels.append({label, QPointF(left, input.height - 15), colours.axisText});
    }

    // Crosshair and read-out of the selected bar, when it is on screen.
    if (input.selected && *input.selected >= first && *input.selected < first + count) {
        // The selection is an index into the whole series: with the window starting at 40,
        // selected bar 57 is slot 17. A selection outside the window leaves the frame without
        // crosshair and box.
        const int k = *input.selected - first;
        const Candle &candle = visible[k];
        CandleChartSelection selection;
        selection.x = layout->centreX(k);
        selection.y = yOf(candle.close);
        selection.top = layout->priceTop;
        selection.bottom = layout->volumeBaseline();
        selection.plotWidth = plot;
        selection.lineColour = withOpacity(colours.crosshair, 0.6);
        QStringList lines = candleReadout(candle, input.intraday, input.hasVolume);
        // Notes are asked for by the series index, not by the slot k. The test is needed because
        // calling an empty std::function throws.
        if (extras.notesAt)
            lines.append(extras.notesAt(*input.selected));
        double widest = 0;
        for (const QString &line : std::as_const(lines))
            widest = std::max(widest, readoutText.horizontalAdvance(line));
        const double lineHeight = readoutText.height();
        const double boxWidth = widest + 16;
        const double boxHeight = lineHeight * double(lines.size()) + 10;
        const double left = candleReadoutLeft(selection.x, boxWidth, plot);
        selection.box = QRectF(left, 2, boxWidth, boxHeight);
        selection.boxColour = withOpacity(colours.readoutBackground, 0.94);
        selection.boxBorder = colours.grid;
        for (qsizetype i = 0; i < lines.size(); ++i)
            selection.lines.append({lines.at(i), QPointF(left + 8, 7 + double(i) * lineHeight), colours.readoutText});
        frame.selection = selection;
    }
    return frame;
}

} // namespace tessaron
