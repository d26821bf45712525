#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "features/chart/candleseries.h"

#include <QLoggingCategory>

#include <memory>
#include <optional>

#include <qcorotask.h>

Q_DECLARE_LOGGING_CATEGORY(lcChart)

namespace tessaron {

class Clock;
class RestClient;

// Loads a symbol's (or an index's) candles from "/udf/history". No cache.
class UdfChartRepository {
public:
    UdfChartRepository(std::shared_ptr<RestClient> client, Clock &clock);
    virtual ~UdfChartRepository();

    // The series at the timeframe, with the timeframe's bar count unless one
    // is given. A reply with "no_data" is an empty series; a failed request, a
    // reply other than 200, a body that is not an object and an "error"
    // status all fail with CandleChartException carrying the sentence to
    // show, so that a failure never passes for an empty chart. Virtual so
    // that tests hold its replies; safe when the repository goes first.
    virtual QCoro::Task<CandleSeries> fetchCandles(
        QString symbol, CandleTimeframe timeframe, std::optional<int> countback = std::nullopt);

protected:
    UdfChartRepository() = default; // a test's fake

private:
    std::shared_ptr<RestClient> m_client;
    Clock *m_clock = nullptr;
};

// The candle history source, rebuilt whenever the REST client is.
inline const auto udfChartRepositoryProvider = construct<UdfChartRepository>(
    "udfChartRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider, clockProvider);

} // namespace tessaron
