#pragma once

#include "core/di/providercontainer.h"
#include "core/errors/appexception.h"
#include "core/network/rest/restproviders.h"
#include "features/bollinger_scanner/bollingermodels.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// A Bollinger request failed; the message is the sentence shown to users.
class BollingerScannerException : public AppException {
public:
    using AppException::AppException;
    explicit BollingerScannerException(QString message, std::optional<int> statusCode = std::nullopt)
        : AppException(AppExceptionKind::unknown, std::move(message), statusCode)
    {
    }
};

// The server's sentence for a failed reply's body: its "message" (else its
// "error") or the body text, machine codes turned into sentences; none when
// the body says nothing.
std::optional<QString> bollingerBodyMessage(const QJsonValue &body);

// The Bollinger requests of the REST API.
class BollingerScannerRepository {
public:
    explicit BollingerScannerRepository(RestClient &client) : m_client(&client) { }
    virtual ~BollingerScannerRepository() = default;

    // Virtual so that tests hold their replies.
    virtual QCoro::Task<BollingerScanResponse> scan(BollingerScanQuery query);
    virtual QCoro::Task<BollingerDiscovery> fetchDiscovery();
    // Never fails: a failure is logged and gives none.
    virtual QCoro::Task<std::optional<BollingerLiveSummary>> fetchLiveSummary(
        QString timeframe, int period, double multiplier);
    virtual QCoro::Task<BollingerSymbolSnapshot> fetchSymbol(
        QString symbol, QString timeframe, int period, double multiplier, double proximity);
    virtual QCoro::Task<BollingerSeriesResponse> fetchSeries(
        QString symbol, QString timeframe, int period, double multiplier, QDateTime from);

protected:
    BollingerScannerRepository() = default; // a test's fake

private:
    RestClient *m_client = nullptr;
};

inline const auto bollingerScannerRepositoryProvider = construct<BollingerScannerRepository>(
    "bollingerScannerRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
