#pragma once

#include "core/network/rest/restproviders.h"
#include "features/ai_watchlist/aiwatchlistmodels.h"
#include "features/scanner_kit/serverscan.h"

#include <qcorotask.h>

namespace tessaron {

// Every failure of the screener's requests: a sentence users read, or "not_found".
class WatchlistException : public ScanException {
public:
    using ScanException::ScanException;
};

// The factor screener on the server: "/api/watchlist/list", "/scan" and "/symbol/{SYM}".
class AiWatchlistRepository {
public:
    explicit AiWatchlistRepository(RestClient &client) : m_client(&client) { }
    virtual ~AiWatchlistRepository() = default;

    // Throw WatchlistException. Virtual so that tests hold the replies.
    virtual QCoro::Task<WatchlistDiscovery> fetchDiscovery();
    virtual QCoro::Task<WatchlistResponse> scan(WatchlistQuery query);
    // A fresh copy of one stock's row; none for any WatchlistException.
    virtual QCoro::Task<std::optional<AiWatchlistRow>> fetchSymbol(QString symbol, WatchlistPreset preset);

    static const ScanEndpoint &endpoint();
    // The path of one stock: the symbol trimmed, upper-cased and one percent-encoded segment.
    static QString symbolPath(const QString &symbol);

protected:
    AiWatchlistRepository() = default; // a test's fake

private:
    QCoro::Task<QJsonValue> get(QString path, QList<QPair<QString, QString>> parameters);

    RestClient *m_client = nullptr;
};

inline const auto aiWatchlistRepositoryProvider = construct<AiWatchlistRepository>(
    "aiWatchlistRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
