#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "features/scanner_kit/serverscan.h"
#include "features/strong_trend/strongrows.h"

#include <qcorotask.h>

#include <optional>

namespace tessaron {

class RestClient;

// The strong trend scan over the REST client; failures throw ScanException
// with the sentence to show.
class StrongTrendRepository {
public:
    explicit StrongTrendRepository(RestClient &client) : m_requests(client) { }
    virtual ~StrongTrendRepository() = default;

    // Virtual so that tests hold their replies.
    virtual QCoro::Task<ScanDiscovery> fetchDiscovery();
    virtual QCoro::Task<ScanAnswer> scan(StrongQuery query);

protected:
    StrongTrendRepository() = default; // a test's fake

private:
    std::optional<ScanRequests> m_requests;
};

inline const auto strongTrendRepositoryProvider = construct<StrongTrendRepository>(
    "strongTrendRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
