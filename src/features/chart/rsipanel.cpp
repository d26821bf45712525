/*
 * Paints the RSI sub-panel on a fixed scale of 0 to 100, from back to front: shaded zones, guide
 * lines, the value line, the dot on the latest reading and the divergence triangles. These are
 * clipped to the panel; the axis labels and title follow once the clip is lifted. The layout
 * supplies the visible index window and the x positions, and one local function gives the y
 * positions.
 */
#include "features/chart/rsipanel.h"

#include "features/chart/indicatorchartpainter.h"

#include <QPainter>
#include <QPainterPath>

namespace tessaron {

// Searches back from the newest entry to the last one with a reading, then asks whether it is
// visible. If entry 8 holds the latest reading and the window is 0 to 5, there is no dot: entry 5
// is not used instead, as it isn't the latest.
std::optional<int> rsiLatestDotIndex(const QList<RsiSeriesPoint> &points, int startIndex, int endIndex)
{
    for (qsizetype i = points.size() - 1; i >= 0; --i) {
        if (points.at(i).rsi)
            return i >= startIndex && i <= endIndex ? std::optional<int>(int(i)) : std::nullopt;
    }
    return std::nullopt;
}

void paintRsiPanel(QPainter &painter, const ChartLayout &layout, const QList<RsiSeriesPoint> &points,
    const QList<RsiDivergenceMarker> &markers, const IndicatorChartColors &colors, double unit)
{
    const QRectF panel = layout.subPanelRect();
    if (layout.subPanelHeight <= 0 || points.isEmpty() || panel.width() <= 0 || panel.height() <= 0)
        return;
    // Painter y grows downwards, so values are measured up from the bottom: in a panel 200 high,
    // 70 lies 140 above it. Clamping keeps values outside 0 to 100 on the edge.
    const auto yFor = [&](double value) { return panel.bottom() - std::clamp(value / 100, 0.0, 1.0) * panel.height(); };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(panel);
    painter.fillRect(
        QRectF(QPointF(panel.left(), yFor(100)), QPointF(panel.right(), yFor(70))), withOpacity(colors.loss, 0.08));
    painter.fillRect(
        QRectF(QPointF(panel.left(), yFor(30)), QPointF(panel.right(), yFor(0))), withOpacity(colors.gain, 0.08));

    painter.setPen(QPen(withOpacity(colors.border, 0.32), 1));
    painter.drawLine(panel.topLeft(), panel.topRight());
    // Raised by half the pen's width so that the whole line falls inside the clip.
    painter.drawLine(QPointF(panel.left(), panel.bottom() - 0.5), QPointF(panel.right(), panel.bottom() - 0.5));
    painter.setPen(QPen(withOpacity(colors.textTertiary, 0.45), 1));
    drawDashedLine(painter, QPointF(panel.left(), yFor(50)), QPointF(panel.right(), yFor(50)), 3, 5);
    painter.setPen(QPen(withOpacity(colors.loss, 0.6), 1));
    drawDashedLine(painter, QPointF(panel.left(), yFor(70)), QPointF(panel.right(), yFor(70)));
    painter.setPen(QPen(withOpacity(colors.gain, 0.6), 1));
    drawDashedLine(painter, QPointF(panel.left(), yFor(30)), QPointF(panel.right(), yFor(30)));

    // Entries without a reading are kept as empty values, so that list positions still match the
    // layout's indexes.
    QList<std::optional<double>> values;
    values.reserve(points.size());
    for (const RsiSeriesPoint &p : points)
        values << p.rsi;
    strokeValueLine(painter, layout, values, yFor, QPen(colors.info, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (const std::optional<int> dot = rsiLatestDotIndex(points, layout.startIndex, layout.endIndex)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.info);
        painter.drawEllipse(QPointF(layout.xCenterForIndex(*dot), yFor(*points.at(*dot).rsi)), 3.5, 3.5);
    }

    for (const RsiDivergenceMarker &marker : markers) {
        // The last test keeps at() within the list when the window or a marker reaches past its
        // end.
        if (marker.index < layout.startIndex || marker.index > layout.endIndex || marker.index >= points.size())
            continue;
        const std::optional<double> rsi = points.at(marker.index).rsi;
        if (!rsi)
            continue;
        const double x = layout.xCenterForIndex(marker.index);
        const double y = yFor(*rsi);
        // Puts a bullish triangle below the line pointing up and a bearish one above it pointing
        // down. For y = 100 the bullish tip is at 103 and its base at 111; the bearish ones are at
        // 97 and 89.
        const double sign = marker.bullish ? 1 : -1;
        QPainterPath triangle(QPointF(x, y + sign * 3));
        triangle.lineTo(x - 5, y + sign * 11);
        triangle.lineTo(x + 5, y + sign * 11);
        triangle.closeSubpath();
        painter.fillPath(triangle, marker.bullish ? colors.gain : colors.loss);
        painter.strokePath(triangle, QPen(withOpacity(Qt::white, 0.85), 1.1));
    }
    // Ends the clip before the labels, which would otherwise be cut wherever they leave the panel.
    painter.restore();

    for (int level : {100, 70, 50, 30, 0}) {
        const QColor colour = level == 70 ? colors.loss : level == 30 ? colors.gain : colors.textTertiary;
        paintSubPanelAxisLabel(painter, layout, QString::number(level), yFor(level), colour, unit);
    }
    paintSubPanelTitle(painter, layout, QStringLiteral("RSI"), colors, unit);
}

} // namespace tessaron
