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
    return m_repository.fetchSeries(
        m_request.symbol, m_request.timeframe, fromForRange(m_request.range, m_clock.now()), std::nullopt);
}

} // namespace tessaron

#include "moc_pricechartproviders.cpp"
