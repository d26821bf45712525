#include "features/chart/candlechartnotifier.h"

#include "core/base/clock.h"

namespace tessaron {

CandleChartNotifier::CandleChartNotifier(QString key, UdfChartRepository &repository, Clock &clock)
    : m_key(std::move(key)),
      m_repository(repository),
      m_clock(clock),
      m_series(m_key, info(CandleTimeframe::oneDay).label)
{
    reload();
}

CandleChartNotifier::~CandleChartNotifier() = default;

void CandleChartNotifier::selectTimeframe(CandleTimeframe timeframe)
{
    if (timeframe == m_timeframe && !loading())
        return;
    m_timeframe = timeframe;
    reload();
}

void CandleChartNotifier::selectTimeframeLabel(const QString &label)
{
    if (const auto timeframe = candleTimeframeOfLabel(label))
        selectTimeframe(*timeframe);
}

QStringList CandleChartNotifier::timeframeLabels()
{
    QStringList labels;
    for (CandleTimeframe timeframe : candleTimeframes())
        labels.append(info(timeframe).label);
    return labels;
}

void CandleChartNotifier::onLiveTick(const LiveTick &tick)
{
    if (loading() || m_series.isEmpty())
        return;
    const QDateTime now = m_clock.now();
    if (m_lastTick && m_lastTick->msecsTo(now) < TickIntervalMs)
        return;
    m_lastTick = now;
    CandleSeries next = applyLiveTick(m_series, m_timeframe, tick);
    if (next == m_series)
        return;
    m_series = std::move(next);
    notify();
}

QCoro::Task<> CandleChartNotifier::load()
{
    // The newest load wins: an older timeframe's (or an older refresh's) late
    // answer is dropped.
    auto result = co_await m_call.run(this, m_repository.fetchCandles(m_key, m_timeframe));
    if (!result)
        co_return;
    if (result->ok())
        m_series = std::move(result->value());
    finish(*result);
}

} // namespace tessaron

#include "moc_candlechartnotifier.cpp"
