#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "features/price_volume/pvamodels.h"
#include "features/scanner_kit/serverscan.h"

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// The price-and-volume requests; failures throw ScanException with the sentence to show.
class PvaRepository {
public:
    explicit PvaRepository(RestClient &client) : m_requests(client) { }
    virtual ~PvaRepository() = default;

    // Virtual so that tests hold their replies.
    // "/api/pva/live/list" in both modes.
    virtual QCoro::Task<PvaDiscovery> fetchDiscovery();
    // "/api/pva/live/scan" for a live query, else "/api/pva/scan".
    virtual QCoro::Task<PvaResponse> scan(PvaQuery query);

protected:
    PvaRepository() = default; // a test's fake

private:
    std::optional<ScanRequests> m_requests;
};

inline const auto pvaRepositoryProvider
    = construct<PvaRepository>("pvaRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
