#pragma once

#include "features/chart/ohlcseries.h"
#include "features/smc/smcoverlay.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QSizeF>

class QPainter;

namespace tessaron {

// The theme's colours and text of a smart-money chart. Candles take bull and
// bear; the overlay's tones take gain, loss and brand.
struct SmcChartStyle {
    QColor bull;
    QColor bear;
    QColor gain;
    QColor loss;
    QColor brand;
    QColor grid;
    QColor axisText;
    QColor tagBackground;
    QFont font;

    QColor of(SmcTone tone) const;
};

// Draws the chart into a rectangle of `size` at the painter's origin: the
// grid and its price labels, then bands, lines, candles, the staircase and
// the markers, revealed by `progress` (0 to 1): bands and lines fade in,
// candles grow from the left, the staircase draws out and the markers pop in
// after 0.55. The grid is never animated. Every bar must have all four
// prices (smcChartBars).
void paintSmcChart(QPainter &painter, QSizeF size, const QList<OhlcPoint> &bars, const SmcChartOverlay &overlay,
    double progress, const SmcChartStyle &style);

} // namespace tessaron
