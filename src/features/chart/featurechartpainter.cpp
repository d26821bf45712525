/*
 * Paints a price chart in layers onto a caller's QPainter, as it looks at one moment of its
 * reveal. paintFeatureChart() builds the geometry from the candles and the overlay, then a
 * short-lived Painter turns dates and prices into pixels through it and draws each layer over the
 * one before. Progress acts as an alpha factor for what fades and as a share of the path length
 * for what draws out, cut by pathPrefix(). The layers share one pen, brush and font, so each sets
 * what it needs and clears a brush it has set.
 */
#include "features/chart/featurechartpainter.h"

#include "features/chart/chartdashes.h"
#include "features/chart/featurechartgeometry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// Replaces the colour's own alpha instead of scaling it. The clamp keeps the value in the 0 to 1
// that setAlphaF() accepts.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

// QPen by itself has a square cap, which runs half the pen width past the end point. The flat cap
// here stops a line right at its last point.
QPen strokePen(
    const QColor &color, double width, Qt::PenCapStyle cap = Qt::FlatCap, Qt::PenJoinStyle join = Qt::MiterJoin)
{
    QPen pen(color, width);
    pen.setCapStyle(cap);
    pen.setJoinStyle(join);
    return pen;
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

// The part of a path from its start to `length` along it.
QList<QPointF> pathPrefix(const QList<QPointF> &points, double length)
{
    // With points (0,0), (3,4), (3,10) and length 8, the first step of 5 is taken whole; the
    // second is 6 long and 3 are left, so t is 0.5 and the prefix ends at (3,7). A length beyond
    // the path's end gives the whole path, and a length of zero or less gives an empty list, not
    // the start point.
    QList<QPointF> prefix;
    if (points.isEmpty() || length <= 0.0)
        return prefix;
    prefix.append(points.first());
    double walked = 0.0;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const double step = distance(points.at(i - 1), points.at(i));
        if (walked + step >= length) {
            const double t = step > 0.0 ? (length - walked) / step : 0.0;
            prefix.append(points.at(i - 1) + (points.at(i) - points.at(i - 1)) * t);
            return prefix;
        }
        walked += step;
        prefix.append(points.at(i));
    }
    return prefix;
}

// Adds the same steps in the same order as pathPrefix(), so the two agree on where the path ends.
double pathLength(const QList<QPointF> &points)
{
    double length = 0.0;
    for (qsizetype i = 1; i < points.size(); ++i)
        length += distance(points.at(i - 1), points.at(i));
    return length;
}

// drawPath() also fills with the current brush, so the brush must be Qt::NoBrush here or the area
// under an open path would be filled.
void strokePath(QPainter &painter, const QList<QPointF> &points)
{
    if (points.size() < 2)
        return;
    QPainterPath path(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    painter.drawPath(path);
}

// Dashes of `dash` pixels every `period` along the path, up to `limit`; the
// last dash is cut there.
void strokeDashes(QPainter &painter, const QList<QPointF> &points, double dash, double period, double limit)
{
    const QList<QPointF> drawn = pathPrefix(points, limit);
    if (drawn.size() < 2)
        return;
    QPainterPath path(drawn.first());
    for (qsizetype i = 1; i < drawn.size(); ++i)
        path.lineTo(drawn.at(i));
    // The gap is what the dash leaves of the period: 5 of 9 leaves 4.
    drawDashedPath(painter, path, dash, period - dash);
}

// A line of zero length draws nothing in either style. For a solid line that takes the check
// below, since a round cap would still leave a dot.
void strokeLine(QPainter &painter, QPointF from, QPointF to, bool dashed)
{
    if (dashed)
        strokeDashes(painter, {from, to}, 5.0, 9.0, distance(from, to));
    else if (from != to)
        painter.drawLine(from, to);
}

// Draws one frame. It borrows the painter, geometry and style by reference, so it must not outlive
// them, and it expects progress already limited to 0 to 1.
class Painter {
public:
    Painter(
        QPainter &painter, const FeatureChartGeometry &geometry, double progress, const FeatureChartPaintStyle &style)
        : p(painter), g(geometry), progress(progress), style(style)
    {
    }

    void grid()
    {
        const QFontMetricsF metrics(style.font);
        p.setFont(style.font);
        const QList<double> prices = g.gridPrices();
        const QStringList labels = g.gridLabels();
        // Labels are matched to prices by index, so both lists must run in the same order and the
        // labels must not be shorter.
        for (qsizetype i = 0; i < prices.size(); ++i) {
            const double y = g.yOf(prices.at(i));
            // Set again on each pass, because the label text below changes the shared pen.
            p.setPen(strokePen(withAlpha(style.grid, 0.5), 1.0));
            p.drawLine(QPointF(0, y), QPointF(g.plotWidth(), y));
            p.setPen(style.axisText);
            // Starts half a text height above the grid line, so that the vertically centred label
            // sits on it: at y 50 with a height of 14 the box spans 43 to 57.
            const QRectF box(
                g.plotWidth() + 4, y - metrics.height() / 2, FeatureChartGeometry::labelWidth, metrics.height());
            p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, labels.at(i));
        }
    }

    void zone(const FeatureChartZone &zone)
    {
        // Pixel y grows downwards, so the high price gives the top edge.
        const double top = g.yClamp(zone.high);
        const double bottom = g.yClamp(zone.low);
        p.fillRect(QRectF(0, top, g.plotWidth(), bottom - top), withAlpha(zone.color, 0.13 * progress));
        p.setPen(strokePen(withAlpha(zone.color, 0.6 * progress), 1.0));
        p.drawLine(QPointF(0, top), QPointF(g.plotWidth(), top));
        p.drawLine(QPointF(0, bottom), QPointF(g.plotWidth(), bottom));
        tag(zone.label, QPointF(6, top + 2), zone.color);
    }

    void line(const FeatureChartLine &line)
    {
        const double y = g.yClamp(line.price);
        p.setPen(strokePen(withAlpha(line.color, (line.strong ? 0.95 : 0.7) * progress), line.strong ? 1.6 : 1.1));
        // Spans the full width from the start; the reveal shows in the pen's alpha alone.
        strokeLine(p, QPointF(0, y), QPointF(g.plotWidth(), y), line.dashed);
        tag(line.label, QPointF(6, y - 14), line.color);
    }

    void segment(const FeatureChartSegment &segment)
    {
        const std::optional<double> from = g.fractionalIndexOfDate(segment.from.date);
        const std::optional<double> to = g.fractionalIndexOfDate(segment.to.date);
        // Equal indices would put both ends on one x, and the slope below would divide by zero.
        if (!from || !to || *from == *to)
            return;
        const QPointF start(g.xOfFractional(*from), g.yOf(segment.from.price));
        const QPointF end(g.xOfFractional(*to), g.yOf(segment.to.price));
        p.setPen(strokePen(withAlpha(segment.color, (segment.strong ? 0.95 : 0.75) * progress),
            segment.strong ? 2.0 : 1.4, Qt::RoundCap));
        // The tip moves straight from start to end: from (100,200) to (200,100) at progress 0.5 it
        // is at (150,150).
        strokeLine(p, start, start + (end - start) * progress, segment.dashed);

        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(segment.color, progress));
        // Both end dots sit at their final places at once and grow to a radius of 2.6, so the line
        // runs towards a dot that is already there.
        p.drawEllipse(start, 2.6 * progress, 2.6 * progress);
        p.drawEllipse(end, 2.6 * progress, 2.6 * progress);
        p.setBrush(Qt::NoBrush);

        if (segment.extend && progress > 0.6 && end.x() < g.plotWidth()) {
            // Continues the same straight line to the plot's right edge. From (100,200) to
            // (200,150) the slope is -0.5, so with a plot width of 300 the edge point is
            // (300,100).
            const double slope = (end.y() - start.y()) / (end.x() - start.x());
            const QPointF edge(g.plotWidth(), end.y() + slope * (g.plotWidth() - end.x()));
            p.setPen(strokePen(withAlpha(segment.color, 0.55 * progress), 1.2));
            strokeLine(p, end, edge, true);
        }
        tag(segment.label, QPointF(start.x() + 4, start.y() - 14), segment.color);
    }

    void candles(const QList<OhlcPoint> &candles)
    {
        const qsizetype n = candles.size();
        for (qsizetype i = 0; i < n; ++i) {
            const OhlcPoint &candle = candles.at(i);
            // Each candle starts a little after the one to its left. With 10 candles at progress
            // 0.4 the scale is 0.5 for the first, 0.1 for the fifth and 0 from the sixth on. At
            // full progress the formula would still give the last one 0.35, hence the separate
            // case for 1.0.
            const double s = progress >= 1.0 ? 1.0 : std::clamp(1.25 * progress - double(i) / double(n), 0.0, 1.0);
            if (s <= 0.0)
                continue;
            // An unchanged price counts as bullish. The prices are read without a check, so the
            // caller must supply all of them.
            const bool bullish = *candle.close >= *candle.open;
            const QColor color = bullish ? style.bullish : style.bearish;
            const double yOpen = g.yOf(*candle.open);
            const double yClose = g.yOf(*candle.close);
            const double top = std::min(yOpen, yClose);
            const double bottom = std::max(yOpen, yClose);
            const double mid = (top + bottom) / 2;
            const double x = g.xOf(int(i));

            p.setPen(strokePen(withAlpha(color, 0.9), 1.0));
            // Both wick ends grow out from the middle of the body: with the middle at 100 and the
            // high at 80, a scale of 0.5 draws up to 90.
            p.drawLine(
                QPointF(x, mid - (mid - g.yOf(*candle.high)) * s), QPointF(x, mid + (g.yOf(*candle.low) - mid) * s));

            const double half = (bottom - top) / 2 * s;
            // With open equal to close there is no body, and the wick alone is drawn.
            if (half <= 0.0)
                continue;
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(color, bullish ? 0.85 : 0.9));
            const double width = g.bodyWidth();
            p.drawRoundedRect(QRectF(x - width / 2, mid - half, width, 2 * half), 1.2, 1.2);
            p.setBrush(Qt::NoBrush);
        }
    }

    void polyline(const FeatureChartPolyline &polyline)
    {
        QList<QPointF> points;
        for (const FeatureChartPoint &point : polyline.points) {
            // A point whose date has no index is dropped, and its neighbours are joined directly.
            if (const std::optional<double> index = g.fractionalIndexOfDate(point.date))
                points.append(QPointF(g.xOfFractional(*index), g.yOf(point.price)));
        }
        if (points.size() < 2)
            return;
        p.setPen(strokePen(withAlpha(polyline.color, 0.9), 1.6, Qt::RoundCap, Qt::RoundJoin));
        const double drawn = std::clamp(progress, 0.0, 1.0) * pathLength(points);
        if (polyline.dashed)
            strokeDashes(p, points, 6.0, 10.0, drawn);
        else
            strokePath(p, pathPrefix(points, drawn));
        // Placed by the path's last point, not by the tip drawn so far, so the label keeps still
        // while the line runs towards it.
        tag(polyline.label, points.last() + QPointF(-34, -14), polyline.color);
    }

    void zigZag(const FeatureChartZigZag &zigZag)
    {
        if (zigZag.points.size() < 2)
            return;
        QList<QPointF> points;
        for (const FeatureChartPoint &point : zigZag.points) {
            if (const std::optional<int> index = g.indexOfDate(point.date))
                points.append(QPointF(g.xOf(*index), g.yOf(point.price)));
        }
        // Counted again because points without a matching candle have dropped out since the first
        // check.
        if (points.size() < 2)
            return;
        p.setPen(strokePen(withAlpha(zigZag.color, 0.9), 1.8, Qt::FlatCap, Qt::RoundJoin));
        strokePath(p, pathPrefix(points, std::clamp(progress, 0.0, 1.0) * pathLength(points)));
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(zigZag.color, progress));
        // The dots appear at all points together and fade in, ahead of the line that is still
        // drawing out.
        for (const QPointF &point : points)
            p.drawEllipse(point, 2.4, 2.4);
        p.setBrush(Qt::NoBrush);
    }

    void markers(const QList<FeatureChartMarker> &markers)
    {
        // Maps progress 0.55 to 1 onto 0 to 1: 0.775 gives 0.5.
        const double m = std::clamp((progress - 0.55) / 0.45, 0.0, 1.0);
        if (m <= 0.0)
            return;
        for (const FeatureChartMarker &marker : markers) {
            const std::optional<int> index = g.indexOfDate(marker.date);
            if (!index)
                continue;
            const double x = g.xOf(*index);
            const double y = g.yClamp(marker.price);
            // The sign puts the triangle above or below the price. Fully shown above it, the tip
            // is at y - 4 and the base at y - 16, so it points down at the price.
            const double d = marker.above ? -1.0 : 1.0;
            const QPointF triangle[3]
                = {QPointF(x, y + 4 * d), QPointF(x - 5, y + 16 * m * d), QPointF(x + 5, y + 16 * m * d)};
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(marker.color, m));
            p.drawPolygon(triangle, 3);
            // Without a brush the circle below stays an open ring.
            p.setBrush(Qt::NoBrush);
            p.setPen(strokePen(marker.color, 1.6));
            p.drawEllipse(QPointF(x, y), 3 * m, 3 * m);
        }
    }

private:
    // Leaves its own text pen and semi-bold font on the painter, so callers draw their shapes
    // first and whatever follows must set its own pen.
    void tag(const QString &text, QPointF at, const QColor &color)
    {
        if (text.isEmpty())
            return;
        QFont font = style.font;
        font.setWeight(QFont::DemiBold);
        const QFontMetricsF metrics(font);
        const QSizeF box(metrics.horizontalAdvance(text), metrics.height());
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(style.tagBackground, 0.8 * progress));
        // The background reaches 3 pixels past the text at the sides and 1 above and below.
        p.drawRoundedRect(QRectF(at.x() - 3, at.y() - 1, box.width() + 6, box.height() + 2), 3, 3);
        p.setBrush(Qt::NoBrush);
        p.setFont(font);
        p.setPen(withAlpha(color, progress));
        p.drawText(QRectF(at, box), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    }

    QPainter &p;
    const FeatureChartGeometry &g;
    double progress;
    const FeatureChartPaintStyle &style;
};

} // namespace

void paintFeatureChart(QPainter &painter, QSizeF size, const QList<OhlcPoint> &candles,
    const FeatureChartOverlay &overlay, double progress, const FeatureChartPaintStyle &style)
{
    const FeatureChartGeometry geometry(candles, overlay, size);
    // Returns before save(), so save() and restore() stay paired. The restore() at the end gives
    // the caller back its pen, brush, font and render hints.
    if (geometry.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Painter draw(painter, geometry, std::clamp(progress, 0.0, 1.0), style);
    // The order decides what covers what: zones, lines and segments lie under the candles, while
    // polylines, the zigzag and markers lie over them.
    draw.grid();
    for (const FeatureChartZone &zone : overlay.zones)
        draw.zone(zone);
    for (const FeatureChartLine &line : overlay.lines)
        draw.line(line);
    for (const FeatureChartSegment &segment : overlay.segments)
        draw.segment(segment);
    draw.candles(candles);
    for (const FeatureChartPolyline &polyline : overlay.polylines)
        draw.polyline(polyline);
    if (overlay.zigZag)
        draw.zigZag(*overlay.zigZag);
    draw.markers(overlay.markers);
    painter.restore();
}

} // namespace tessaron
