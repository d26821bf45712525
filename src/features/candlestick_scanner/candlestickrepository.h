#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "core/network/rest/restrequest.h"
#include "features/candlestick_scanner/candlestickmodels.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// The candlestick scans under "/api/patterns/". Every call throws
// CandlestickPatternException with the sentence to show.
class CandlestickPatternRepository {
public:
    explicit CandlestickPatternRepository(std::shared_ptr<RestClient> client) : m_client(std::move(client)) { }
    virtual ~CandlestickPatternRepository() = default;

    // Virtual so that tests hold their replies.
    virtual QCoro::Task<QList<CandlestickPatternDefinition>> fetchPatternList();
    virtual QCoro::Task<CandlestickTodayResponse> fetchToday(bool live);
    virtual QCoro::Task<QList<CandlestickPatternHit>> scanPattern(
        std::optional<CandlestickBias> bias, QString patternKey);
    virtual QCoro::Task<QList<CandlestickPatternHit>> fetchSymbolHistory(QString symbol);

protected:
    CandlestickPatternRepository() = default; // a test's fake

private:
    // `readBody`, when given, reads a successful reply from its text; the
    // parsed body is then null.
    QCoro::Task<QJsonValue> get(QString path, RestQuery query = {}, std::function<bool(QByteArrayView)> readBody = {});

    std::shared_ptr<RestClient> m_client;
};

inline const auto candlestickPatternRepositoryProvider = construct<CandlestickPatternRepository>(
    "candlestickPatternRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
