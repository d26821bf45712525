#pragma once

#include "core/network/rest/restproviders.h"
#include "core/network/rest/restresponse.h"
#include "features/market_scanner/marketscannermodels.h"

#include <QJsonValue>

#include <functional>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// The one client of the four level scans on the REST API. Every failure
// comes back as a MarketScannerException carrying the sentence to show.
class MarketScannerRepository {
public:
    explicit MarketScannerRepository(RestClient &client) : m_client(&client) { }
    virtual ~MarketScannerRepository() = default;

    // Virtual so that tests hold their replies.
    virtual QCoro::Task<MarketScannerDiscovery> fetchDiscovery(MarketScannerKind kind);
    virtual QCoro::Task<MarketScannerResponse> scan(MarketScannerKind kind, MarketScannerQuery query);
    // The symbol is trimmed and upper-cased; pivot sends the query's method
    // and timeframe, Fibonacci its lookback.
    virtual QCoro::Task<MarketSymbolDetail> fetchSymbol(
        MarketScannerKind kind, QString symbol, MarketScannerQuery query);

    // The sentence of an error body: its "message" (or "error" when that is
    // absent or null), or the body itself when it is text; none when blank.
    static std::optional<QString> messageFromBody(const QJsonValue &body);
    // The backend's codes as sentences; any other text unchanged.
    static QString friendlyMessage(const QString &text);

protected:
    MarketScannerRepository() = default; // a test's fake

private:
    // `readBody`, when given, may read a successful reply from its text; the value is then null.
    QCoro::Task<RestResponse> get(
        MarketScannerKind kind, QString path, RestQuery query, std::function<bool(QByteArrayView)> readBody = nullptr);

    RestClient *m_client = nullptr;
};

inline const auto marketScannerRepositoryProvider = construct<MarketScannerRepository>(
    "marketScannerRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
