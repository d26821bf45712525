/*
 * Draws a pair of moving averages over the price plot, with tinted bands behind them and triangles
 * where they cross. The points are first grouped into runs of one direction, which become the
 * bands; the lines and then the triangles go on top, so the order of painting matters. Points and
 * crosses share one index, which the layout turns into an x position.
 */
#include "features/chart/emaoverlay.h"

#include "features/chart/indicatorchartpainter.h"

#include <QPainter>
#include <QPainterPath>

namespace tessaron {

// Walks the points once with at most one run open. A missing average or a change of direction
// closes it at the previous index. Bullish, bullish, missing, bearish gives 0 to 1 bullish and 3
// to 3 bearish.
QList<EmaBandRun> emaBandRuns(const QList<EmaSeriesPoint> &points)
{
    QList<EmaBandRun> runs;
    if (points.size() < 2)
        return runs;
    std::optional<EmaBandRun> open;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const EmaSeriesPoint &p = points.at(i);
        if (!p.fast || !p.slow) {
            if (open) {
                open->last = int(i) - 1;
                runs << *open;
                open.reset();
            }
            continue;
        }
        const bool bullish = *p.fast >= *p.slow;
        if (open && open->bullish != bullish) {
            open->last = int(i) - 1;
            runs << *open;
            open.reset();
        }
        // This also reopens a run at the very point that closed the last one by changing
        // direction, so neighbouring runs leave no index out.
        if (!open)
            open = EmaBandRun {int(i), int(i), bullish};
    }
    if (open) {
        open->last = int(points.size()) - 1;
        runs << *open;
    }
    return runs;
}

bool isEmaCrossActive(const EmaCrossEvent &cross, const QString &signal)
{
    // The comparison is case-sensitive: "Bullish" counts as another signal and makes the bearish
    // crosses active.
    return cross.bullish == (signal == QLatin1String("bullish"));
}

void paintEmaOverlay(QPainter &painter, const ChartLayout &layout, const QList<EmaSeriesPoint> &points,
    const QList<EmaCrossEvent> &crosses, const QString &signal, const IndicatorChartColors &colors)
{
    if (points.isEmpty())
        return;
    const QRectF plot = layout.plotRect();
    const double slot = layout.candleSlotWidth();
    // The clip and the antialiasing hint set here are undone by the restore at the end.
    painter.save();
    painter.setClipRect(plot);
    painter.setRenderHint(QPainter::Antialiasing, true);

    for (const EmaBandRun &run : emaBandRuns(points)) {
        // A band reaches half a slot beyond its first and last centres, so a run of one point
        // still has a full slot of width and adjoining runs meet.
        const double left = layout.xCenterForIndex(run.first) - slot / 2;
        const double right = layout.xCenterForIndex(run.last) + slot / 2;
        if (right > plot.left() && left < plot.right()) {
            painter.fillRect(QRectF(QPointF(std::max(left, plot.left()), plot.top()),
                                 QPointF(std::min(right, plot.right()), plot.bottom())),
                withOpacity(run.bullish ? colors.gain : colors.loss, 0.06));
        }
    }

    // An entry without an average stays in the list as empty, which keeps list positions equal to
    // bar indices.
    QList<std::optional<double>> fast, slow;
    fast.reserve(points.size());
    slow.reserve(points.size());
    for (const EmaSeriesPoint &p : points) {
        fast << p.fast;
        slow << p.slow;
    }
    const auto yFor = [&layout](double value) { return layout.yForPrice(value); };
    strokeValueLine(painter, layout, fast, yFor, QPen(colors.info, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    strokeValueLine(
        painter, layout, slow, yFor, QPen(indicatorAmber, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin), 5, 4);

    for (const EmaCrossEvent &cross : crosses) {
        // The window and the list are checked separately, since the window may reach past the last
        // point.
        if (cross.index < layout.startIndex || cross.index > layout.endIndex || cross.index >= points.size())
            continue;
        const EmaSeriesPoint &p = points.at(cross.index);
        if (!p.fast || !p.slow)
            continue;
        const bool active = isEmaCrossActive(cross, signal);
        const QColor colour = withOpacity(cross.bullish ? colors.gain : colors.loss, active ? 1 : 0.35);
        const double y = layout.yForPrice(std::max(*p.fast, *p.slow));
        const double x = layout.xCenterForIndex(cross.index);
        const double m = active ? 7 : 5;
        const double sign = cross.bullish ? 1 : -1;
        // The tip lies nearest the averages. An active bullish cross has m = 7, so its tip is 2.8
        // below y and its base, 14 wide, is 11.2 below, pointing up; a bearish one is mirrored
        // above y and points down.
        QPainterPath triangle(QPointF(x, y + sign * 0.4 * m));
        triangle.lineTo(x - m, y + sign * 1.6 * m);
        triangle.lineTo(x + m, y + sign * 1.6 * m);
        triangle.closeSubpath();
        painter.fillPath(triangle, colour);
        painter.strokePath(triangle, QPen(withOpacity(Qt::white, active ? 0.85 : 0.45), 1.2));
    }
    painter.restore();
}

} // namespace tessaron
