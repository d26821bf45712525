/*
 * Gives each overlay hook a default that pins no price, adds no note and paints nothing, so a
 * subclass overrides only what it needs.
 */
#include "features/chart/candlechartoverlay.h"

namespace tessaron {

QList<double> CandleChartOverlay::pinnedPrices(int, int) const
{
    return {};
}

QStringList CandleChartOverlay::notesAt(int) const
{
    return {};
}

void CandleChartOverlay::paintBehind(QPainter *, const CandleChartGeometry &) const { }

void CandleChartOverlay::paintAbove(QPainter *, const CandleChartGeometry &) const { }

} // namespace tessaron

#include "moc_candlechartoverlay.cpp"
