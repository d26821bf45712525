/*
 * Passes the candles of a notifier on to a chart and to QML bindings. A new source is read at once
 * and then on each stateChanged; read() stores the series, signals it and calls push(), which
 * hands it to the chart. A chart set later gets the stored series straight away.
 */
#include "features/swing/swingchartfeed.h"

#include "features/chart/candlechartitem.h"
#include "features/swing/swinganalysis.h"

namespace tessaron {

SwingChartFeed::SwingChartFeed(QObject *parent) : QObject(parent), m_series(QVariant::fromValue(CandleSeries())) { }

SwingChartFeed::~SwingChartFeed() = default;

SwingCandlesNotifier *SwingChartFeed::source() const
{
    return m_source;
}

void SwingChartFeed::setSource(SwingCandlesNotifier *source)
{
    if (source == m_source)
        return;
    disconnect(m_connection);
    m_source = source;
    if (source)
        m_connection = connect(source, &StateNotifier::stateChanged, this, &SwingChartFeed::read);
    Q_EMIT sourceChanged();
    read();
}

CandleChartItem *SwingChartFeed::chart() const
{
    return m_chart;
}

void SwingChartFeed::setChart(CandleChartItem *chart)
{
    if (chart == m_chart)
        return;
    m_chart = chart;
    Q_EMIT chartChanged();
    push();
}

QVariant SwingChartFeed::series() const
{
    return m_series;
}

int SwingChartFeed::count() const
{
    return int(m_series.value<CandleSeries>().candles().size());
}

void SwingChartFeed::read()
{
    // With no source the series becomes empty, which clears the chart too. An equal series stops
    // here, so a state change without new candles causes no redraw.
    const CandleSeries next = m_source ? m_source->series() : CandleSeries();
    if (next == m_series.value<CandleSeries>())
        return;
    m_series = QVariant::fromValue(next);
    Q_EMIT seriesChanged();
    push();
}

void SwingChartFeed::push()
{
    if (m_chart)
        m_chart->setSeries(m_series.value<CandleSeries>(), false);
}

} // namespace tessaron

#include "moc_swingchartfeed.cpp"
