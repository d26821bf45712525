/*
 * Computes where the indicator charts' points, bars and scales fall, without painting anything.
 * The functions share no state: each takes plain values and returns pixels, aligned lists or a
 * scale. For the band chart, edgeBandSeries lines up the four lists first and edgeBandScale then
 * measures the result.
 */
#include "features/technical_edge/edgeseries.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaron {

double edgeRsiY(double value, double height)
{
    // Pixel y grows downward, hence the 1 minus. At height 80 a value of 70 gives (1 - 60 / 80) *
    // 80 = 20.
    return (1 - (std::clamp(value, 10.0, 90.0) - 10) / 80) * height;
}

QList<EdgeMacdBar> edgeMacdBars(const QList<double> &values, double width, double height)
{
    QList<EdgeMacdBar> bars;
    const qsizetype n = values.size();
    if (n == 0)
        return bars;
    double largest = 0;
    for (double v : values)
        largest = std::max(largest, std::abs(v));
    // With all values zero, dividing by 1 instead of 0 keeps the bar heights finite.
    if (!(largest > 0))
        largest = 1;
    const double slot = width / n;
    const double barWidth = std::max(1.4, 0.62 * slot);
    const double mid = height / 2;
    for (qsizetype j = 0; j < n; ++j) {
        const double v = values[j];
        // The largest bar stops 4 pixels short of the canvas edge.
        const double h = std::abs(v) / largest * (mid - 4);
        EdgeMacdBar bar;
        bar.left = slot * j + slot / 2 - barWidth / 2;
        bar.width = barWidth;
        bar.gain = v >= 0;
        bar.top = bar.gain ? mid - h : mid;
        bar.height = std::max(1.0, h);
        // Runs from 0.35 for the oldest to 1 for the newest; a single bar would divide by zero, so
        // it is simply opaque.
        bar.opacity = n > 1 ? 0.35 + 0.65 * double(j) / double(n - 1) : 1.0;
        bars.append(bar);
    }
    return bars;
}

std::optional<EdgeBandSeries> edgeBandSeries(
    QList<double> upper, QList<double> middle, QList<double> lower, QList<double> close)
{
    const qsizetype n = std::min({upper.size(), middle.size(), lower.size(), close.size()});
    if (n < 5)
        return std::nullopt;
    // Cuts from the front, so the last entries stay paired.
    const auto newest = [n](QList<double> &list) { list = list.mid(list.size() - n); };
    newest(upper);
    newest(middle);
    newest(lower);
    newest(close);
    return EdgeBandSeries {upper, middle, lower, close};
}

std::optional<EdgeBandScale> edgeBandScale(const EdgeBandSeries &series)
{
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    for (const QList<double> *list : {&series.lower, &series.close})
        for (double v : *list)
            lo = std::min(lo, v);
    for (const QList<double> *list : {&series.upper, &series.close})
        for (double v : *list)
            hi = std::max(hi, v);
    if (!std::isfinite(lo) || !std::isfinite(hi) || hi <= lo)
        return std::nullopt;
    // Extremes of 100 and 200 give a scale from 94 to 206.
    const double margin = 0.06 * (hi - lo);
    return EdgeBandScale {lo - margin, hi + margin};
}

} // namespace tessaron
