#pragma once

#include "features/chart/indicatorchartevents.h"

#include <QList>
#include <QString>

#include <optional>

class QPainter;

namespace tessaron {

struct ChartLayout;
struct IndicatorChartColors;

// The panel's half-height in MACD units: 1.12 times the largest magnitude of
// the values of the visible entries (1 when there are none or all are 0).
double macdScale(const QList<MacdSeriesPoint> &points, int startIndex, int endIndex);
// A histogram bar grows when the entry before has none or a smaller magnitude.
bool isMacdBarExpanding(const QList<MacdSeriesPoint> &points, int index);
// The direction of the scan's signal: bullish, bearish, or none for other texts.
std::optional<bool> macdSignalDirection(const QString &signal);

// Zero line, histogram, MACD and dashed signal lines, cross dots, axis labels
// and title in the sub-panel; nothing without a sub-panel or entries.
void paintMacdPanel(QPainter &painter, const ChartLayout &layout, const QList<MacdSeriesPoint> &points,
    const QList<MacdCrossEvent> &crosses, const QString &signal, const IndicatorChartColors &colors, double unit = 1);

} // namespace tessaron
