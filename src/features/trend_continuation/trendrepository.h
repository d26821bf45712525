#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "features/scanner_kit/serverscan.h"
#include "features/trend_continuation/trendscan.h"

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// The trend scan over the REST client; failures throw ScanException with the
// sentence to show.
class TrendRepository {
public:
    explicit TrendRepository(RestClient &client) : m_requests(client) { }
    virtual ~TrendRepository() = default;

    // Virtual so that tests hold their replies.
    virtual QCoro::Task<ScanDiscovery> fetchDiscovery();
    virtual QCoro::Task<ScanAnswer> scan(TrendQuery query);

protected:
    TrendRepository() = default; // a test's fake

private:
    std::optional<ScanRequests> m_requests;
};

inline const auto trendRepositoryProvider
    = construct<TrendRepository>("trendRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
