/*
 * Turns bars, overlay and item size into the scale the painter draws with. The constructor takes
 * the candles' low and high, stretches them by the overlay's values and a margin, and fixes the
 * width of one bar's slot; the other methods only read the result. The bars must come through
 * smcChartBars() first, since each low and high is dereferenced unchecked.
 */
#include "features/smc/smcchartlayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaron {

SmcChartLayout::SmcChartLayout(const QList<OhlcPoint> &bars, const SmcChartOverlay &overlay, QSizeF size)
    : m_count(bars.size()), m_width(size.width() - axisWidth), m_height(size.height() - top - bottomGap)
{
    m_days.reserve(bars.size());
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    for (const OhlcPoint &bar : bars) {
        m_days.append(bar.date);
        lo = std::min(lo, *bar.low);
        hi = std::max(hi, *bar.high);
    }
    if (!std::isfinite(lo))
        lo = 0;
    // A flat or missing range becomes 1 wide, so that yOf() does not divide by a zero span.
    if (!std::isfinite(hi) || hi <= lo)
        hi = lo + 1;
    const double pad = (hi - lo) * padShare;
    const double floor = lo - pad;
    const double ceiling = hi + pad;
    const auto widen = [&](double value) {
        if (!std::isfinite(value))
            return;
        // With candles from 100 to 200 the limits are 65 and 235: a line at 500 stretches the axis
        // only to 235, and the margin then makes it 89.2 to 245.8.
        value = std::clamp(value, floor, ceiling);
        lo = std::min(lo, value);
        hi = std::max(hi, value);
    };
    for (const SmcChartLine &line : overlay.lines)
        widen(line.price);
    for (const SmcChartZone &zone : overlay.zones) {
        widen(zone.low);
        widen(zone.high);
    }
    if (overlay.zigzag) {
        for (const auto &point : overlay.zigzag->points)
            widen(point.second);
    }
    const double margin = (hi - lo) * marginShare;
    m_min = lo - margin;
    m_max = hi + margin;
    m_slot = m_count > 0 ? m_width / double(m_count) : 0;
}

double SmcChartLayout::bodyWidth() const
{
    return std::max(0.62 * m_slot, 1.5);
}

double SmcChartLayout::yOf(double price) const
{
    return (1 - (price - m_min) / span()) * m_height + top;
}

double SmcChartLayout::yClamped(double price) const
{
    return std::clamp(yOf(price), top, plotBottom());
}

std::optional<int> SmcChartLayout::indexOfDate(QDate day) const
{
    const qsizetype at = m_days.indexOf(day);
    return at < 0 ? std::nullopt : std::optional(int(at));
}

QList<OhlcPoint> smcChartBars(const OhlcSeries &series)
{
    QList<OhlcPoint> bars;
    bars.reserve(series.points.size());
    for (const OhlcPoint &point : series.points) {
        if (point.open && point.high && point.low && point.close)
            bars.append(point);
    }
    // A reply may come newest first; the chart reads days from the left.
    return inDayOrder(std::move(bars));
}

double smcBarReveal(int index, int count, double progress)
{
    if (count <= 0)
        return 0;
    // Each bar grows over this share of the run; the last one starts in time
    // to finish at 1.
    constexpr double grow = 0.35;
    // With 5 bars, bar 2 starts at 0.5 * 0.65 = 0.325 and is full at 0.675, while the last starts
    // at 0.65. A single bar starts at 0, as count - 1 would be a zero divisor.
    const double start = count > 1 ? double(index) / double(count - 1) * (1 - grow) : 0;
    return std::clamp((progress - start) / grow, 0.0, 1.0);
}

} // namespace tessaron
