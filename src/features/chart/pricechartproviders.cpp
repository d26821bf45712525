#include "features/chart/pricechartproviders.h"

#include "core/base/clock.h"

namespace tessaron {

PriceChartNotifier::PriceChartNotifier(PriceChartRequest request, PriceChartRepository &repository, Clock &clock)
    : m_request(std::move(request)), m_repository(repository), m_clock(clock)
{
    reload();
}

PriceChartNotifier::~PriceChartNotifier() = default;

QCoro::Task<OhlcSeries> PriceChartNotifier::fetch()
{
    return inDays(m_repository.fetchSeries(
        m_request.symbol, m_request.timeframe, fromForRange(m_request.range, m_clock.now()), std::nullopt));
}

// Every chart on this series reads its days from the left; a reply may come
// newest first, so the one series they share is put in day order once.
QCoro::Task<OhlcSeries> PriceChartNotifier::inDays(QCoro::Task<OhlcSeries> reply)
{
    OhlcSeries series = co_await std::move(reply);
    series.points = inDayOrder(std::move(series.points));
    co_return series;
}

} // namespace tessaron

#include "moc_pricechartproviders.cpp"
