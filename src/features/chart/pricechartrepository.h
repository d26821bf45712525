#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/errors/appexception.h"
#include "core/network/rest/restproviders.h"
#include "features/chart/ohlcseries.h"

#include <QDateTime>
#include <QJsonValue>

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class RestClient;

// The key of one daily price series load: symbol, timeframe ("1D", "1W",
// "1M") and range ("1M", "3M", "6M", "1Y", "ALL"), compared as given.
struct PriceChartRequest {
    QString symbol;
    QString timeframe;
    QString range;

    bool operator==(const PriceChartRequest &) const = default;
};

size_t qHash(const PriceChartRequest &request, size_t seed = 0);
// The provider family's key text: the three texts, unambiguously joined.
QString providerKey(const PriceChartRequest &request);

// The first day a range reaches back to: 31, 93, 186 or 366 days before now
// for "1M", "3M", "6M", "1Y" (any case); none for "ALL"; "3M" for any other.
std::optional<QDateTime> fromForRange(const QString &range, const QDateTime &now);

// Loads a security's bars from "/api/stocks/{symbol}/chart".
class PriceChartRepository {
public:
    explicit PriceChartRepository(std::shared_ptr<RestClient> client);
    virtual ~PriceChartRepository();

    // Fails with PriceChartException carrying the sentence to show. Virtual
    // so that tests hold its replies; safe when the repository goes first.
    virtual QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString timeframe,
        std::optional<QDateTime> from = std::nullopt, std::optional<int> limit = std::nullopt);

    // The friendly sentence of an error body's "message" (else "error"), or
    // of a plain-text body; none when the body has no usable text.
    static std::optional<QString> bodyMessage(const QJsonValue &body);
    // A failed chart request (the current exception, a RestFailure) as the
    // sentence to show, with its kind and status; logged under the path.
    static AppException failureOf(const QString &path);

protected:
    PriceChartRepository() = default; // a test's fake

private:
    std::shared_ptr<RestClient> m_client;
};

inline const auto priceChartRepositoryProvider = construct<PriceChartRepository>(
    "priceChartRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
