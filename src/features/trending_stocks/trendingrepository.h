#pragma once

#include "core/network/rest/restproviders.h"
#include "features/scanner_kit/serverscan.h"
#include "features/trending_stocks/trendingmodels.h"

#include <qcorotask.h>

namespace tessaron {

// Every failure of a trending request, with the sentence the pages show.
class TrendingException : public ScanException {
public:
    using ScanException::ScanException;
};

// The trending feature's one gateway to the server: "/api/trending/list" and "/api/trending".
class TrendingRepository {
public:
    explicit TrendingRepository(RestClient &client) : m_client(&client) { }
    virtual ~TrendingRepository() = default;

    // Throws TrendingException.
    virtual QCoro::Task<TrendingResponse> fetchTrending(TrendingQuery query);
    // Never a TrendingException: the built-in document stands in for a failure.
    virtual QCoro::Task<TrendingDiscovery> fetchDiscovery();

    static const ScanEndpoint &endpoint();

protected:
    TrendingRepository() = default; // a test's fake

private:
    QCoro::Task<QJsonValue> get(QString path, QList<QPair<QString, QString>> parameters);

    RestClient *m_client = nullptr;
};

inline const auto trendingRepositoryProvider = construct<TrendingRepository>(
    "trendingRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
