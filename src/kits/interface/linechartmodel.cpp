/*
 * Turns a series of points into what a line chart draws: a y range, grid values with labels,
 * bottom ticks and pixel positions. LineChartConfig keeps the points with the range and grid
 * worked out from them, and LineChartGeometry maps points through such a range into a plot
 * rectangle. A point whose y is not finite is a gap: it does not shape the range and cannot be
 * picked.
 */
#include "kits/interface/linechartmodel.h"

#include "core/time/figureformat.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// More lines than a chart could show means a nonsensical interval.
constexpr int MaxAxisValues = 500;
// The grid cuts a non-empty range in this many bands.
constexpr int GridBands = 4;

bool hasSpan(const LineChartRange &range)
{
    // Also false for a NaN bound or hi below lo, so a true result makes the span fit to divide by.
    return range.hi - range.lo > 0;
}

} // namespace

LineChartRange lineChartRange(
    const QList<QPointF> &spots, std::optional<double> minY, std::optional<double> maxY, double fallbackInterval)
{
    LineChartRange range;
    range.lo = minY.value_or(0);
    range.hi = maxY.value_or(100);
    double ymin = qInf();
    double ymax = -qInf();
    for (const QPointF &spot : spots) {
        if (!std::isfinite(spot.y()))
            continue;
        ymin = std::min(ymin, spot.y());
        ymax = std::max(ymax, spot.y());
    }
    // False when no point has a finite y, which leaves the given bounds or 0 to 100. For values
    // from 100 to 200 the pad is 5, so the range is 95 to 205 and the interval 27.5.
    if (ymin <= ymax) {
        if (!minY)
            range.lo = std::max(0.0, ymin - (ymax - ymin) * 0.05);
        if (!maxY) {
            double pad = (ymax - ymin) * 0.05;
            // A flat series at 50 gets 50 to 50.5; one at 0 gets no pad either way, stays empty
            // and takes the fallback interval.
            if (!(pad > 0))
                pad = ymax * 0.01;
            range.hi = ymax + pad;
        }
    }
    range.interval = hasSpan(range) ? (range.hi - range.lo) / GridBands : fallbackInterval;
    return range;
}

QList<double> lineChartGridValues(const LineChartRange &range)
{
    if (!hasSpan(range))
        return {range.lo};
    QList<double> values;
    // The last value is hi itself, so rounding in the sum cannot move the top line off the edge.
    for (int band = 0; band <= GridBands; ++band)
        values.append(band == GridBands ? range.hi : range.lo + band * range.interval);
    return values;
}

QStringList lineChartGridLabels(const LineChartRange &range)
{
    QStringList labels;
    for (double value : lineChartGridValues(range))
        labels.append(FigureFormat::whole(std::trunc(value)));
    return labels;
}

QList<double> lineChartBottomValues(double minX, double maxX, double interval)
{
    QList<double> values;
    // Written as a negation so that a NaN interval is refused too.
    if (!(interval > 0) || !std::isfinite(minX) || !std::isfinite(maxX))
        return values;
    // The slack, a millionth of the interval, keeps a multiple that rounding has pushed just past
    // either end. For 3 to 17 by 5 the values are 5, 10 and 15.
    const double slack = interval * 1e-6;
    for (double k = std::ceil(minX / interval - 1e-6); values.size() < MaxAxisValues; ++k) {
        const double value = k * interval + 0.0; // no -0
        if (value > maxX + slack)
            break;
        values.append(value);
    }
    return values;
}

bool lineChartSpotsChanged(const QList<QPointF> &before, const QList<QPointF> &after)
{
    if (before.size() != after.size())
        return true;
    for (qsizetype i = 0; i < before.size(); ++i) {
        // NaN compares unequal to everything, itself included.
        if (!(before[i].x() == after[i].x()) || !(before[i].y() == after[i].y()))
            return true;
    }
    return false;
}

std::optional<LineChartKitePlacement> lineChartKitePlacement(const QList<QPointF> &spots, const LineChartRange &range)
{
    if (spots.size() < 2)
        return std::nullopt;
    double minX = spots.first().x();
    double maxX = minX;
    qsizetype tipIndex = 0;
    for (qsizetype i = 0; i < spots.size(); ++i) {
        const double x = spots[i].x();
        minX = std::min(minX, x);
        // The points need not be sorted by x; among equal largest x values the later point wins.
        if (x >= maxX) {
            maxX = x;
            tipIndex = i;
        }
    }
    const double xRange = maxX - minX;
    const double yRange = range.hi - range.lo;
    const QPointF &tip = spots[tipIndex];
    // No placement without a span on both axes, or when the last point is itself a gap; an earlier
    // point does not stand in for it.
    if (!(xRange > 0) || !(yRange > 0) || !std::isfinite(tip.y()))
        return std::nullopt;
    // In a range of 0 to 100 a y of 75 gives 0.25 from the top. Nothing is clamped, so a point
    // outside given bounds falls outside 0 to 1.
    const auto fraction
        = [&](const QPointF &spot) { return QPointF((spot.x() - minX) / xRange, (range.hi - spot.y()) / yRange); };
    LineChartKitePlacement placement;
    placement.tip = fraction(tip);
    for (const QPointF &spot : spots) {
        if (std::isfinite(spot.y()))
            placement.points.append(fraction(spot));
    }
    return placement;
}

LineChartGeometry::LineChartGeometry(const QList<QPointF> &spots, const LineChartRange &range, const QRectF &plot)
    : m_plot(plot), m_range(range)
{
    if (spots.isEmpty())
        return;
    m_minX = m_maxX = spots.first().x();
    // Gap points count here as well, so they still take up room on the x axis.
    for (const QPointF &spot : spots) {
        m_minX = std::min(m_minX, spot.x());
        m_maxX = std::max(m_maxX, spot.x());
    }
}

double LineChartGeometry::xOf(double value) const
{
    const double span = m_maxX - m_minX;
    // Points that all share one x, or no points at all, map to the left edge instead of dividing
    // by zero.
    return m_plot.left() + (span > 0 ? (value - m_minX) / span : 0) * m_plot.width();
}

double LineChartGeometry::yOf(double value) const
{
    const double span = m_range.hi - m_range.lo;
    // An empty range (a flat series at 0) draws on the base line.
    return m_plot.top() + (span > 0 ? (m_range.hi - value) / span : 1) * m_plot.height();
}

QPointF LineChartGeometry::map(const QPointF &spot) const
{
    return {xOf(spot.x()), yOf(spot.y())};
}

int LineChartGeometry::nearestSpot(const QList<QPointF> &spots, double x, double within) const
{
    int nearest = -1;
    double best = within;
    for (qsizetype i = 0; i < spots.size(); ++i) {
        if (!std::isfinite(spots[i].y()))
            continue;
        const double distance = std::abs(xOf(spots[i].x()) - x);
        // The first hit may lie exactly at the limit; later ones must be strictly nearer, so the
        // earlier of two equally near points is kept.
        if (distance < best || (nearest < 0 && distance <= best)) {
            best = distance;
            nearest = int(i);
        }
    }
    return nearest;
}

bool LineChartConfig::update(const Inputs &inputs)
{
    if (m_built && !lineChartSpotsChanged(m_spots, inputs.spots) && inputs.lineColor == m_lineColor
        && inputs.areaColor == m_areaColor)
        return false;
    m_built = true;
    m_spots = inputs.spots;
    m_lineColor = inputs.lineColor;
    m_areaColor = inputs.areaColor;
    // The order matters: the grid values and labels both come from the new range and match index
    // by index.
    m_range = lineChartRange(m_spots, inputs.minY, inputs.maxY, inputs.fallbackInterval);
    m_gridValues = lineChartGridValues(m_range);
    m_gridLabels = lineChartGridLabels(m_range);
    return true;
}

} // namespace tessaron
