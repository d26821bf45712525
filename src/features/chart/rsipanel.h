#pragma once

#include "features/chart/indicatorchartevents.h"

#include <QList>

#include <optional>

class QPainter;

namespace tessaron {

struct ChartLayout;
struct IndicatorChartColors;

// The entry that gets the latest-value dot: the last one with a value, when
// it lies within the visible bars.
std::optional<int> rsiLatestDotIndex(const QList<RsiSeriesPoint> &points, int startIndex, int endIndex);

// Zones, reference lines, the RSI line with its latest dot, divergence
// triangles, axis labels and title in the sub-panel; nothing without a
// sub-panel or entries.
void paintRsiPanel(QPainter &painter, const ChartLayout &layout, const QList<RsiSeriesPoint> &points,
    const QList<RsiDivergenceMarker> &markers, const IndicatorChartColors &colors, double unit = 1);

} // namespace tessaron
