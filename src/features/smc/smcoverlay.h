#pragma once

#include "features/smc/smcmodels.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

#include <optional>

namespace tessaron {

// What a smart-money chart draws over a stock's candles. A drawing names its
// tone; the chart paints each tone in the colour it is given (the theme's
// gain and loss, the brand green), so a desk chart recolours without a new
// overlay. An empty label draws no tag.
enum class SmcTone { gain, loss, brand };

// A horizontal price line across the plot.
struct SmcChartLine {
    double price = 0;
    SmcTone tone = SmcTone::brand;
    QString label;
    bool dashed = false;
    bool strong = false; // brighter and thicker
    bool operator==(const SmcChartLine &) const = default;
};

// A horizontal price band.
struct SmcChartZone {
    double low = 0;
    double high = 0;
    SmcTone tone = SmcTone::brand;
    QString label;
    bool faded = false; // already mitigated, filled or tested
    bool operator==(const SmcChartZone &) const = default;
};

// An arrow at one day: above the price pointing down, or below pointing up.
struct SmcChartMarker {
    QDate date;
    double price = 0;
    SmcTone tone = SmcTone::brand;
    bool above = false;
    bool operator==(const SmcChartMarker &) const = default;
};

// A polyline through swing points in reply order.
struct SmcChartZigZag {
    QList<QPair<QDate, double>> points;
    SmcTone tone = SmcTone::brand;
    bool operator==(const SmcChartZigZag &) const = default;
};

struct SmcChartOverlay {
    QList<SmcChartLine> lines;
    QList<SmcChartZone> zones;
    QList<SmcChartMarker> markers;
    std::optional<SmcChartZigZag> zigzag;

    static constexpr int maxEventLines = 5;
    static constexpr int maxEventMarkers = 5;
    static constexpr int maxZones = 8;
    static constexpr int labelledZones = 4;
    static constexpr int maxPoolLines = 8;
    static constexpr int labelledPools = 3;

    bool operator==(const SmcChartOverlay &) const = default;
};

// The row's evidence by its concept: the broken level and the swing
// staircase, the pools, the blocks, gaps or zones as bands, or the swept
// and trapped levels with their markers.
SmcChartOverlay buildSmcOverlay(const SmcRow &row);

// A level's tag: no decimals from 1000 up, one below (by the unrounded
// value), grouped as every figure is.
QString smcLevelText(double price);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::SmcChartOverlay)
