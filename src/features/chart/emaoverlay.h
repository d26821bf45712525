#pragma once

#include "features/chart/indicatorchartevents.h"

#include <QList>
#include <QString>

class QPainter;

namespace tessaron {

struct ChartLayout;
struct IndicatorChartColors;

// A run of consecutive entries with both averages and one direction
// (fast at or above slow is bullish), first and last index inclusive.
struct EmaBandRun {
    int first = 0;
    int last = 0;
    bool bullish = false;
    bool operator==(const EmaBandRun &) const = default;
};
// The tinted bands under the averages; none with fewer than two entries.
QList<EmaBandRun> emaBandRuns(const QList<EmaSeriesPoint> &points);

// Whether a cross matches the scan's direction: a bullish cross when the
// signal is "bullish", a bearish one for any other signal.
bool isEmaCrossActive(const EmaCrossEvent &cross, const QString &signal);

// The bands, the fast line, the dashed slow line and the cross triangles over
// the price plot; nothing without entries.
void paintEmaOverlay(QPainter &painter, const ChartLayout &layout, const QList<EmaSeriesPoint> &points,
    const QList<EmaCrossEvent> &crosses, const QString &signal, const IndicatorChartColors &colors);

} // namespace tessaron
