/*
 * Holds a chart's series, overlay, colours and font as item properties and asks for a repaint when
 * one of them changes. Each setter returns early on an equal value; otherwise it stores the new
 * one, emits its notify signal and calls update(), after which Qt Quick calls paint(). Setting the
 * series also derives the complete candles, and both paint() and blankChart() read that list
 * rather than the raw series.
 */
#include "features/chart/featurecandlechart.h"

#include "features/chart/featurechartgeometry.h"
#include "features/chart/featurechartpainter.h"

#include <QPainter>

namespace tessaron {

FeatureCandleChart::FeatureCandleChart(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void FeatureCandleChart::setSeries(const QVariant &series)
{
    // A QVariant that can't be converted to OhlcSeries gives a default-constructed series here,
    // not an error.
    OhlcSeries next = series.value<OhlcSeries>();
    if (next == m_series)
        return;
    m_series = std::move(next);
    m_candles = completeCandles(m_series);
    Q_EMIT chartChanged();
    update();
}

void FeatureCandleChart::setOverlay(const QVariant &overlay)
{
    FeatureChartOverlay next = overlay.value<FeatureChartOverlay>();
    if (next == m_overlay)
        return;
    m_overlay = std::move(next);
    Q_EMIT chartChanged();
    update();
}

void FeatureCandleChart::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
    update();
}

void FeatureCandleChart::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    Q_EMIT lookChanged();
    update();
}

void FeatureCandleChart::setLook(QColor &member, const QColor &color)
{
    if (color == member)
        return;
    member = color;
    Q_EMIT lookChanged();
    update();
}

bool FeatureCandleChart::blankChart() const
{
    // Built anew on each call from the candles, overlay and size, so a resize alone can change the
    // answer.
    return FeatureChartGeometry(m_candles, m_overlay, size()).isEmpty();
}

void FeatureCandleChart::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The room to draw in is part of what the chart shows.
    if (newGeometry.size() != oldGeometry.size())
        Q_EMIT chartChanged();
}

void FeatureCandleChart::paint(QPainter *painter)
{
    paintFeatureChart(*painter, size(), m_candles, m_overlay, m_progress,
        FeatureChartPaintStyle {m_bullish, m_bearish, m_grid, m_axisText, m_tagBackground, m_font});
}

} // namespace tessaron

#include "moc_featurecandlechart.cpp"
