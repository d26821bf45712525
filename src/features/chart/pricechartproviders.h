#pragma once

#include "features/chart/pricechartrepository.h"
#include "market/repositories/resultnotifier.h"

namespace tessaron {

// The daily price series of one request, loaded once while watched and
// shared by every watcher of an equal request. A failed load is an error
// (with the sentence to show), never an empty series; refresh() retries
// this request alone.
class PriceChartNotifier : public ResultNotifier<OhlcSeries> {
    Q_OBJECT
public:
    PriceChartNotifier(PriceChartRequest request, PriceChartRepository &repository, Clock &clock);
    ~PriceChartNotifier() override;

    const PriceChartRequest &request() const { return m_request; }
    OhlcSeries series() const { return value().value_or(OhlcSeries()); }
    bool isEmpty() const override { return !value() || value()->points.isEmpty(); }

protected:
    QCoro::Task<OhlcSeries> fetch() override;
    void show(const OhlcSeries &) override { }

private:
    static QCoro::Task<OhlcSeries> inDays(QCoro::Task<OhlcSeries> reply);

    PriceChartRequest m_request;
    PriceChartRepository &m_repository;
    Clock &m_clock;
};

inline const auto priceChartProvider = constructFamily<PriceChartNotifier, PriceChartRequest>(
    "priceChartProvider", ProviderLifetime::AutoDispose, priceChartRepositoryProvider, clockProvider);

} // namespace tessaron
