/*
 * Turns plot geometry and two progress values into one frame of a kite on a string, keeping no
 * state between calls. chartKitePose places the anchor and the resting height, lets
 * chartKiteClearestX choose the resting column, then blends from anchor to resting place by the
 * eased climb. The sway is added to the resting place before that blend, so it grows with the
 * climb.
 */
#include "kits/interface/chartkitepose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaron {

namespace {

constexpr double RestScale = 0.23;
constexpr double StartScale = 0.092;
// The kite's nose is 66 units above its tie point, its tail 52 units below.
constexpr double KiteNose = 66;
constexpr double KiteTail = 52;

// Fast at first, slow at the end: 0.5 gives 1 - 0.125 = 0.875.
double easeOutCubic(double t)
{
    const double rest = 1 - t;
    return 1 - rest * rest * rest;
}

} // namespace

double chartKiteClearestX(const QRectF &plot, const QPointF &anchor, double neededDepth, const QList<QPointF> &points)
{
    const double lo = plot.left() + 22;
    const double hi = plot.right() - 18;
    // The plot must be at least 40 px wide, because std::clamp is undefined when lo exceeds hi.
    const auto clamped = [&](double x) { return std::clamp(x, lo, hi); };
    const auto lineTopNear = [&](double x) {
        // With no point within 14 px the plot's bottom stands, the deepest value a column can
        // have.
        double top = plot.bottom();
        for (const QPointF &point : points) {
            if (std::abs(plot.left() + point.x() * plot.width() - x) <= 14)
                top = std::min(top, plot.top() + point.y() * plot.height());
        }
        return top;
    };

    std::optional<double> best;
    double bestTop = 0;
    for (double offset : {56, 76, 96, 116, 136}) {
        const double x = anchor.x() - offset;
        // Offsets only grow, so the remaining candidates would lie even further left.
        if (x < lo)
            break;
        const double top = lineTopNear(x);
        if (top >= neededDepth)
            return clamped(x);
        if (!best || top > bestTop) {
            best = x;
            bestTop = top;
        }
    }
    // Nothing was tried if even the first candidate is too far left: with the plot's left at 40
    // and the anchor at 90, 34 is raised to 62.
    return clamped(best.value_or(anchor.x() - 56));
}

std::optional<ChartKitePose> chartKitePose(const QSizeF &box, const QMarginsF &insets, const QPointF &tip,
    const QList<QPointF> &points, double climb, double sway)
{
    const QRectF plot = QRectF(QPointF(0, 0), box).marginsRemoved(insets);
    // Under 40 px the clear column's bounds cross: no place to fly.
    if (plot.height() <= 0 || plot.width() < 40)
        return std::nullopt;

    ChartKitePose pose;
    const QPointF a(plot.left() + std::clamp(tip.x(), 0.0, 1.0) * plot.width(),
        plot.top() + std::clamp(tip.y(), 0.0, 1.0) * plot.height());
    pose.anchor = a;
    // At rest the nose is 4 px below the plot's top; the tail's end wants 6 px of air.
    const double ky = plot.top() + KiteNose * RestScale + 4;
    // For a plot top of 0, ky is 15.18 + 4 = 19.18 and the needed depth 19.18 + 11.96 + 6 = 37.14.
    const double kx = chartKiteClearestX(plot, a, ky + KiteTail * RestScale + 6, points);

    const double u = sway * 2 * std::numbers::pi;
    const double s1 = std::sin(u);
    // Twice the frequency of s1 vertically makes the eight. Both are 0 at phase 0, so a held kite
    // sits at its centre.
    const double s2 = std::sin(2 * u);
    const double e = easeOutCubic(std::clamp(climb, 0.0, 1.0));

    // At climb 0 the kite is exactly on the anchor, whatever the sway's phase.
    const QPointF k = a + (QPointF(kx + 3 * s1, ky + 1.5 * s2) - a) * e;
    pose.kite = k;
    pose.scale = StartScale + (RestScale - StartScale) * e;
    pose.opacity = 0.4 + 0.55 * e;
    pose.rotation = 0.07 * s1 - 0.16;
    // Two whole tail cycles per sway, so the tail does not jump when the loop wraps.
    pose.tailPhase = std::fmod(2 * sway, 1.0);

    const QPointF d = k - a;
    pose.control1 = QPointF(a.x() + 0.5 * d.x(), a.y() + 0.12 * d.y());
    pose.control2 = QPointF(k.x() - 0.12 * d.x() + 3 * s1, k.y() - 0.5 * d.y());
    pose.stringOpacity = 0.5 * e;
    return pose;
}

} // namespace tessaron
