/*
 * Holds the series, overlay, progress and look of a candle chart and hands them to a shared
 * painting function. A setter that gets an unchanged value returns early; otherwise it stores the
 * value, emits its signal and asks for a repaint.
 */
#include "features/smc/smccandlechart.h"

#include "features/smc/smcchartlayout.h"
#include "features/smc/smcchartpainter.h"

#include <QPainter>

#include <algorithm>

namespace tessaron {

SmcCandleChart::SmcCandleChart(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SmcCandleChart::setSeries(const QVariant &series)
{
    // A variant that cannot be converted gives a default-constructed series.
    OhlcSeries next = series.value<OhlcSeries>();
    if (next == m_series)
        return;
    m_series = std::move(next);
    // The bars are derived from the series and must be rebuilt with it, since painting reads only
    // the bars.
    m_bars = smcChartBars(m_series);
    Q_EMIT chartChanged();
    update();
}

void SmcCandleChart::setOverlay(const QVariant &overlay)
{
    SmcChartOverlay next = overlay.value<SmcChartOverlay>();
    if (next == m_overlay)
        return;
    m_overlay = std::move(next);
    Q_EMIT chartChanged();
    update();
}

void SmcCandleChart::setProgress(double progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    if (progress == m_progress)
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
    update();
}

void SmcCandleChart::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    Q_EMIT lookChanged();
    update();
}

void SmcCandleChart::setLook(QColor &member, const QColor &color)
{
    if (color == member)
        return;
    member = color;
    Q_EMIT lookChanged();
    update();
}

void SmcCandleChart::paint(QPainter *painter)
{
    // The style is filled by position, so this order must match its fields.
    paintSmcChart(*painter, size(), m_bars, m_overlay, m_progress,
        SmcChartStyle {m_bull, m_bear, m_gain, m_loss, m_brand, m_grid, m_axisText, m_tag, m_font});
}

} // namespace tessaron

#include "moc_smccandlechart.cpp"
