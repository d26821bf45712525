#pragma once

#include <QList>

#include <optional>

namespace tessaron {

// The indicator charts' geometry, in logical pixels of a W x H canvas.

// The RSI and MACD charts need ten values; the Bollinger chart five in its
// shortest list (edgeBandSeries).
inline constexpr qsizetype edgeLineMinimum = 10;

// RSI on a fixed 10..90 scale, values beyond it pinned to the edges.
double edgeRsiY(double value, double height);

// One MACD bar: left edge, top, width, drawn height and opacity; gain is
// true for values at or above zero.
struct EdgeMacdBar {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double opacity = 1;
    bool gain = true;
    bool operator==(const EdgeMacdBar &) const = default;
};
QList<EdgeMacdBar> edgeMacdBars(const QList<double> &values, double width, double height);

// The Bollinger chart's four lists cut to the newest n of the shortest.
struct EdgeBandSeries {
    QList<double> upper, middle, lower, close;
    bool operator==(const EdgeBandSeries &) const = default;
};
// None when the shortest list has fewer than five values.
std::optional<EdgeBandSeries> edgeBandSeries(
    QList<double> upper, QList<double> middle, QList<double> lower, QList<double> close);
// The vertical scale's bottom and top with a 6% margin; none when the
// extremes are not finite or do not span anything.
struct EdgeBandScale {
    double bottom = 0;
    double top = 0;
    bool operator==(const EdgeBandScale &) const = default;
};
std::optional<EdgeBandScale> edgeBandScale(const EdgeBandSeries &series);

} // namespace tessaron
