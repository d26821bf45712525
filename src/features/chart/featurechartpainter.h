#pragma once

#include "features/chart/featurechartoverlay.h"
#include "features/chart/ohlcseries.h"

#include <QColor>
#include <QFont>
#include <QSizeF>

class QPainter;

namespace tessaron {

// The theme's colours and text for a feature chart.
struct FeatureChartPaintStyle {
    QColor bullish;
    QColor bearish;
    QColor grid;
    QColor axisText;
    QColor tagBackground;
    QFont font;
};

// Draws a feature chart into a rectangle of `size` at the painter's origin:
// the price grid and its labels, then the overlay and the candles, revealed
// by `progress` (0 to 1): candles grow in from the left, zones, lines and
// tags fade in, segments and paths draw out, markers arrive after 0.55. The
// grid is never animated. Every candle must have all four prices.
void paintFeatureChart(QPainter &painter, QSizeF size, const QList<OhlcPoint> &candles,
    const FeatureChartOverlay &overlay, double progress, const FeatureChartPaintStyle &style);

} // namespace tessaron
