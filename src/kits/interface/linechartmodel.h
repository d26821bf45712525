#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <optional>

namespace tessaron {

// The value range of the line chart's y axis and the spacing of its grid.
struct LineChartRange {
    double lo = 0;
    double hi = 1;
    double interval = 1;

    bool operator==(const LineChartRange &) const = default;
};

// Bounds that are not given come from the points: 5 % of their spread below
// (never under 0) and above; a flat series gets 1 % of its value above, so the
// line never sits on the top edge. The grid of a non-empty range cuts it in
// quarters; an empty one falls back to the given interval.
LineChartRange lineChartRange(
    const QList<QPointF> &spots, std::optional<double> minY, std::optional<double> maxY, double fallbackInterval);

// The values that get a grid line and a left label: lo and every interval
// above it up to hi, bottom to top (just lo when the range is empty).
QList<double> lineChartGridValues(const LineChartRange &range);

// Their labels: the value cut to a whole number, grouped the Indian way
// ("1,447" for 1,447.75).
QStringList lineChartGridLabels(const LineChartRange &range);

// The x values that get a bottom label: the multiples of the interval
// between the smallest and the largest x.
QList<double> lineChartBottomValues(double minX, double maxX, double interval);

// Whether a new series differs from the one a configuration was built from.
// A gap (a y that is no number) equals nothing, so a series with a gap always
// counts as changed.
bool lineChartSpotsChanged(const QList<QPointF> &before, const QList<QPointF> &after);

// Where the festive kite ties on: the last point (the one with the largest x)
// and every drawable point as fractions of the plot, x from its left and y
// from its top.
struct LineChartKitePlacement {
    QPointF tip;
    QList<QPointF> points;
};
std::optional<LineChartKitePlacement> lineChartKitePlacement(const QList<QPointF> &spots, const LineChartRange &range);

// The series mapped into a plot rectangle: the x axis spans the points, the
// y axis the range.
class LineChartGeometry {
public:
    LineChartGeometry() = default;
    LineChartGeometry(const QList<QPointF> &spots, const LineChartRange &range, const QRectF &plot);

    const QRectF &plot() const { return m_plot; }
    QPointF map(const QPointF &spot) const;
    double yOf(double value) const;
    double xOf(double value) const;
    double minX() const { return m_minX; }
    double maxX() const { return m_maxX; }

    // The point nearest to a pointer by x alone, within `within` pixels; -1 for none.
    int nearestSpot(const QList<QPointF> &spots, double x, double within = 10) const;

private:
    QRectF m_plot;
    LineChartRange m_range;
    double m_minX = 0;
    double m_maxX = 0;
};

// The configuration the chart draws, rebuilt only when the points (by value)
// or one of the two colours change: other rebuilds of a page, and a change of
// the bounds or the fallback interval alone, keep it (pages change those only
// together with the points).
class LineChartConfig {
public:
    struct Inputs {
        QList<QPointF> spots;
        std::optional<double> minY;
        std::optional<double> maxY;
        double fallbackInterval = 5;
        QColor lineColor;
        QColor areaColor;
    };

    // True when the inputs made a new configuration.
    bool update(const Inputs &inputs);

    bool isBuilt() const { return m_built; }
    const QList<QPointF> &spots() const { return m_spots; }
    const LineChartRange &range() const { return m_range; }
    const QList<double> &gridValues() const { return m_gridValues; }
    const QStringList &gridLabels() const { return m_gridLabels; }

private:
    bool m_built = false;
    QList<QPointF> m_spots;
    QColor m_lineColor;
    QColor m_areaColor;
    LineChartRange m_range;
    QList<double> m_gridValues;
    QStringList m_gridLabels;
};

} // namespace tessaron
