#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace tessaron {

// What a scanner draws over a stock's daily candles to show why it matched.
// Each drawing is an immutable value; an empty label means no tag.

// A calendar day and a price in rupees.
struct FeatureChartPoint {
    QDate date;
    double price = 0.0;
    bool operator==(const FeatureChartPoint &) const = default;
};

// A horizontal price level across the whole plot.
struct FeatureChartLine {
    double price = 0.0;
    QColor color;
    QString label;
    bool dashed = false;
    bool strong = false;
    bool operator==(const FeatureChartLine &) const = default;
};

// A shaded price band across the whole plot.
struct FeatureChartZone {
    double low = 0.0;
    double high = 0.0;
    QColor color;
    QString label;
    bool operator==(const FeatureChartZone &) const = default;
};

// A straight line between two dated points; `extend` continues its slope to
// the right edge.
struct FeatureChartSegment {
    FeatureChartPoint from;
    FeatureChartPoint to;
    QColor color;
    QString label;
    bool dashed = false;
    bool strong = false;
    bool extend = false;
    bool operator==(const FeatureChartSegment &) const = default;
};

// An arrow on one day at one price: above it pointing down, or below it
// pointing up.
struct FeatureChartMarker {
    QDate date;
    double price = 0.0;
    QColor color;
    bool above = false;
    bool operator==(const FeatureChartMarker &) const = default;
};

// A line through a run of dated points, in their order.
struct FeatureChartPolyline {
    QList<FeatureChartPoint> points;
    QColor color;
    bool dashed = false;
    QString label;
    bool operator==(const FeatureChartPolyline &) const = default;
};

// A path through swing points in date order.
struct FeatureChartZigZag {
    QList<FeatureChartPoint> points;
    QColor color;
    bool operator==(const FeatureChartZigZag &) const = default;
};

struct FeatureChartOverlay {
    QList<FeatureChartLine> lines;
    QList<FeatureChartZone> zones;
    QList<FeatureChartSegment> segments;
    QList<FeatureChartMarker> markers;
    QList<FeatureChartPolyline> polylines;
    std::optional<FeatureChartZigZag> zigZag;

    // The shared overlay that draws nothing.
    static const FeatureChartOverlay &empty();
    bool isEmpty() const { return *this == empty(); }

    bool operator==(const FeatureChartOverlay &) const = default;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::FeatureChartOverlay)
