/*
 * Cuts lines and paths into dashes by walking their flattened contours, then strokes the pieces
 * with the painter's current pen. A single line is wrapped in a path, so both entry points share
 * one walk.
 */
#include "features/chart/chartdashes.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tessaron {

void drawDashedLine(QPainter &painter, QPointF from, QPointF to, double dash, double gap)
{
    QPainterPath path(from);
    path.lineTo(to);
    drawDashedPath(painter, path, dash, gap);
}

void drawDashedPath(QPainter &painter, const QPainterPath &path, double dash, double gap)
{
    // With a positive dash and a gap of 0 or more, each step of the walk below moves forward, so
    // the loop can end.
    if (dash <= 0)
        return;
    for (const QPolygonF &contour : path.toSubpathPolygons()) {
        // Distance into the current dash-and-gap period.
        double phase = 0;
        QPainterPath dashes;
        for (qsizetype i = 1; i < contour.size(); ++i) {
            const QPointF a = contour.at(i - 1);
            const QPointF b = contour.at(i);
            const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
            double along = 0;
            while (along < length) {
                const bool inDash = phase < dash;
                // A step ends at the segment's end or at the next switch between dash and gap,
                // whichever is nearer. With dash 4, gap 4 and phase 3, a segment of length 3 gives
                // a dash of 1 and a gap of 2, and hands phase 6 to the next segment, so dashes run
                // on around corners.
                const double step = std::min(length - along, inDash ? dash - phase : dash + gap - phase);
                if (inDash) {
                    const QPointF p = a + (b - a) * (along / length);
                    const QPointF q = a + (b - a) * ((along + step) / length);
                    dashes.moveTo(p);
                    dashes.lineTo(q);
                }
                along += step;
                phase += step;
                if (phase >= dash + gap)
                    phase = 0;
            }
        }
        painter.drawPath(dashes);
    }
}

} // namespace tessaron
