/*
 * Draws the whole chart in one pass over a layout built afresh for each call. paintSmcChart()
 * works from back to front, so later layers cover earlier ones: grid, bands and lines, candles,
 * staircase, markers. A single progress value drives every animated layer, each turning it into
 * its own opacity, length or size. The helpers set the pen, brush or font they need and do not put
 * the old ones back, so each step sets its own before drawing; the caller's painter state is
 * restored at the end.
 */
#include "features/smc/smcchartpainter.h"

#include "features/chart/chartdashes.h"
#include "features/smc/smcchartlayout.h"
#include "kits/desk/deskaxis.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

QColor smcPaintAlpha(QColor color, double alpha)
{
    // Scales the colour's own alpha instead of replacing it, so a translucent theme colour stays
    // translucent: 0.5 asked of a colour at 0.4 gives 0.2.
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0) * color.alphaF()));
    return color;
}

void smcPaintLevel(QPainter &painter, double y, double width, const QColor &color, double stroke, bool dashed)
{
    QPen pen(color, stroke);
    // Flat caps end the stroke exactly at the plot's edge; square or round ones would reach half a
    // pen width past it.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    if (dashed)
        drawDashedLine(painter, QPointF(0, y), QPointF(width, y), 5, 4);
    else
        painter.drawLine(QPointF(0, y), QPointF(width, y));
}

// Draws the labels of bands and lines in a heavier cut of the chart's font, measured once for the
// whole paint. It holds references, so the painter and the style must outlive it.
struct SmcTagPainter {
    QPainter &painter;
    const SmcChartStyle &style;
    QFont bold;
    // Has to stay declared after bold: members are built in declaration order, and this one
    // measures that font.
    QFontMetricsF metrics;

    SmcTagPainter(QPainter &p, const SmcChartStyle &s) : painter(p), style(s), bold(boldOf(s.font)), metrics(bold) { }

    static QFont boldOf(QFont font)
    {
        font.setWeight(QFont::DemiBold);
        return font;
    }

    // The text at `at` (its top left) on a card-coloured plate.
    void tag(const QString &text, QPointF at, const QColor &color, double progress)
    {
        if (text.isEmpty() || progress <= 0)
            return;
        const double width = metrics.horizontalAdvance(text);
        const double height = metrics.height();
        painter.setPen(Qt::NoPen);
        painter.setBrush(smcPaintAlpha(style.tagBackground, 0.8 * progress));
        painter.drawRoundedRect(QRectF(at.x() - 3, at.y() - 1, width + 6, height + 2), 3, 3);
        painter.setFont(bold);
        painter.setPen(smcPaintAlpha(color, progress));
        painter.drawText(QRectF(at.x(), at.y(), width + 1, height), Qt::AlignLeft | Qt::AlignTop, text);
    }
};

// Strokes the first part of a polyline, by length and not by point count, so the line advances
// evenly over long and short segments. With segments of 10 and 30 at progress 0.5, 20 is to be
// drawn: the first segment uses 10 and the second stops a third of the way along. The caller sets
// the pen and brush.
void smcPaintPathPart(QPainter &painter, const QPolygonF &points, double progress)
{
    double total = 0;
    for (qsizetype i = 1; i < points.size(); ++i)
        total += QLineF(points[i - 1], points[i]).length();
    double left = total * std::clamp(progress, 0.0, 1.0);
    // Also catches an empty list, a single point and points that all coincide, since their total
    // is 0; points.first() below relies on it.
    if (left <= 0)
        return;
    QPainterPath path(points.first());
    for (qsizetype i = 1; i < points.size() && left > 0; ++i) {
        const QLineF segment(points[i - 1], points[i]);
        const double length = segment.length();
        if (length <= left) {
            path.lineTo(points[i]);
            left -= length;
        } else {
            // Here length is greater than left, which is above 0, so the division is sound and the
            // point falls inside the segment.
            path.lineTo(segment.pointAt(left / length));
            left = 0;
        }
    }
    painter.drawPath(path);
}

} // namespace

// An unset gain or loss borrows the matching candle colour, and an unset brand gets the same green
// that SmcCandleChart starts with. The bull and bear colours have no fallback of their own.
QColor SmcChartStyle::of(SmcTone tone) const
{
    switch (tone) {
    case SmcTone::gain: return gain.isValid() ? gain : bull;
    case SmcTone::loss: return loss.isValid() ? loss : bear;
    case SmcTone::brand: break;
    }
    return brand.isValid() ? brand : QColor(0x00, 0x9E, 0x72);
}

void paintSmcChart(QPainter &painter, QSizeF size, const QList<OhlcPoint> &bars, const SmcChartOverlay &overlay,
    double progress, const SmcChartStyle &style)
{
    const SmcChartLayout layout(bars, overlay, size);
    // Returns before save(), so there is no painter state to put back.
    if (layout.isEmpty())
        return;
    progress = std::clamp(progress, 0.0, 1.0);
    const double width = layout.plotWidth();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(style.font);
    const QFontMetricsF metrics(style.font);

    // Grid and price axis.
    for (const DeskAxisTick &tick : deskAxis(layout.minPrice(), layout.minPrice() + layout.span(), 4).ticks) {
        const double y = layout.yOf(tick.value);
        smcPaintLevel(painter, y, width, smcPaintAlpha(style.grid, 0.5), 1, false);
        painter.setPen(style.axisText);
        const QString text = metrics.elidedText(tick.label, Qt::ElideRight, SmcChartLayout::axisWidth);
        painter.drawText(QRectF(width + 4, y - metrics.height() / 2, SmcChartLayout::axisWidth, metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    SmcTagPainter tags(painter, style);
    if (progress > 0) {
        for (const SmcChartZone &zone : overlay.zones) {
            const QColor color = style.of(zone.tone);
            // Clamping pins a band that reaches past the axis to the plot's edge, so its visible
            // part is still filled and its edge line stays in view.
            const double top = layout.yClamped(zone.high);
            const double bottom = layout.yClamped(zone.low);
            painter.setPen(Qt::NoPen);
            painter.setBrush(smcPaintAlpha(color, (zone.faded ? 0.06 : 0.13) * progress));
            painter.drawRect(QRectF(0, top, width, bottom - top));
            const QColor edge = smcPaintAlpha(color, (zone.faded ? 0.3 : 0.6) * progress);
            smcPaintLevel(painter, top, width, edge, 1, false);
            smcPaintLevel(painter, bottom, width, edge, 1, false);
            tags.tag(zone.label, QPointF(6, top + 2), color, progress);
        }
        for (const SmcChartLine &line : overlay.lines) {
            const QColor color = style.of(line.tone);
            const double y = layout.yClamped(line.price);
            smcPaintLevel(painter, y, width, smcPaintAlpha(color, (line.strong ? 0.95 : 0.7) * progress),
                line.strong ? 1.6 : 1.1, line.dashed);
            // The label sits above its line, while a band's label sits just under the band's upper
            // edge.
            tags.tag(line.label, QPointF(6, y - 14), color, progress);
        }
    }

    // Candles, left to right.
    const double body = layout.bodyWidth();
    for (int i = 0; i < bars.size(); ++i) {
        const double r = smcBarReveal(i, int(bars.size()), progress);
        if (r <= 0)
            continue;
        const OhlcPoint &bar = bars[i];
        // A close equal to the open counts as bullish.
        const bool bullish = *bar.close >= *bar.open;
        const QColor color = bullish ? style.bull : style.bear;
        const double x = layout.xOf(i);
        const double yOpen = layout.yOf(*bar.open);
        const double yClose = layout.yOf(*bar.close);
        // Wick and body both grow outward from the middle of the body. With the open at y 100, the
        // close at 60 and the high at 40, the middle is 80; at r = 0.5 the wick reaches up to 60
        // and the body covers 70 to 90.
        const double middle = (yOpen + yClose) / 2;
        painter.setPen(QPen(smcPaintAlpha(color, 0.9), 1));
        painter.drawLine(QPointF(x, middle - (middle - layout.yOf(*bar.high)) * r),
            QPointF(x, middle + (layout.yOf(*bar.low) - middle) * r));
        // Equal open and close give a body of no height, which leaves just the wick.
        const double half = std::abs(yOpen - yClose) / 2 * r;
        painter.setPen(Qt::NoPen);
        painter.setBrush(smcPaintAlpha(color, bullish ? 0.85 : 0.9));
        painter.drawRoundedRect(QRectF(x - body / 2, middle - half, body, 2 * half), 1.2, 1.2);
    }

    // The swing staircase, drawn along its length.
    if (overlay.zigzag && overlay.zigzag->points.size() >= 2 && progress > 0) {
        QPolygonF placed;
        for (const auto &[day, price] : overlay.zigzag->points) {
            // A swing on a day without a bar is skipped and its neighbours are joined directly.
            // That can leave fewer than two points, hence the second size check.
            if (const auto bar = layout.indexOfDate(day))
                placed.append(QPointF(layout.xOf(*bar), layout.yOf(price)));
        }
        if (placed.size() >= 2) {
            const QColor color = style.of(overlay.zigzag->tone);
            QPen pen(smcPaintAlpha(color, 0.9), 1.8);
            pen.setJoinStyle(Qt::RoundJoin);
            pen.setCapStyle(Qt::RoundCap);
            painter.setPen(pen);
            // Without this the path would also be filled, using the brush left over from the
            // candles.
            painter.setBrush(Qt::NoBrush);
            smcPaintPathPart(painter, placed, progress);
            painter.setPen(Qt::NoPen);
            painter.setBrush(smcPaintAlpha(color, progress));
            // The dots stand at their final places from the start and only fade in, while the line
            // grows toward them.
            for (const QPointF &point : placed)
                painter.drawEllipse(point, 2.4, 2.4);
        }
    }

    // Markers pop in over the last part of the run.
    if (progress > 0.55) {
        // Rescales the rest of the run to 0 to 1: progress 0.775 gives 0.5.
        const double u = std::clamp((progress - 0.55) / 0.45, 0.0, 1.0);
        for (const SmcChartMarker &marker : overlay.markers) {
            const auto bar = layout.indexOfDate(marker.date);
            if (!bar)
                continue;
            const QColor color = style.of(marker.tone);
            const double x = layout.xOf(*bar);
            // Markers have no say in the axis range, so a price outside it is held at the plot's
            // edge.
            const double y = layout.yClamped(marker.price);
            // Screen y grows downward, so -1 puts the arrow above the price. At y = 100 and u = 1
            // its tip is at 96 and its base at 84; for a marker below they are at 104 and 116. The
            // tip points at the price in both cases.
            const double s = marker.above ? -1 : 1;
            QPainterPath arrow(QPointF(x, y + 4 * s));
            arrow.lineTo(QPointF(x - 5, y + 16 * u * s));
            arrow.lineTo(QPointF(x + 5, y + 16 * u * s));
            arrow.closeSubpath();
            painter.setPen(Qt::NoPen);
            painter.fillPath(arrow, smcPaintAlpha(color, u));
            // The ring keeps the tone's full opacity and appears by growing, unlike the arrow,
            // which also fades in.
            painter.setPen(QPen(color, 1.6));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QPointF(x, y), 3 * u, 3 * u);
        }
    }
    painter.restore();
}

} // namespace tessaron
