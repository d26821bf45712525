#pragma once

#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace tessaron {

// Where the chart's festive kite flies: a clear patch of sky above the line,
// left of its last point, reached by a climb and then swaying in a figure of
// eight. Points and the tip are fractions of the plot (x from its left, y
// from its top); results are in the overlay's pixels.

// The column the kite rests over: the first of the candidates 56, 76, ...,
// 136 px left of the anchor (while they stay inside the plot) whose nearby
// line top (within 14 px) is at or below the needed depth; else the one
// with the lowest line top, the nearer on a tie. Kept 22 px from the plot's
// left and 18 px from its right.
double chartKiteClearestX(const QRectF &plot, const QPointF &anchor, double neededDepth, const QList<QPointF> &points);

struct ChartKitePose {
    QPointF anchor; // the line's last point: the string's start and the tip dot
    QPointF kite; // the kite's lower tip
    double scale = 0;
    double opacity = 0;
    double rotation = 0;
    double tailPhase = 0;
    // The string: a cubic curve from the anchor over these to the kite.
    QPointF control1;
    QPointF control2;
    double stringOpacity = 0;
};

// The plot is the box less the insets (the chart's axis labels). Nothing
// flies in a plot too small for the clear-column search (under 40 px wide)
// or without height. climb is the climb's linear progress in [0, 1] (eased
// here); sway the phase of the 3.2 s figure of eight.
std::optional<ChartKitePose> chartKitePose(const QSizeF &box, const QMarginsF &insets, const QPointF &tip,
    const QList<QPointF> &points, double climb, double sway);

} // namespace tessaron
