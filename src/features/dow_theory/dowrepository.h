#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "features/dow_theory/dowsignals.h"
#include "features/scanner_kit/serverscan.h"

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// The four Dow scans over the REST client; failures throw ScanException with
// the sentence to show.
class DowRepository {
public:
    explicit DowRepository(RestClient &client) : m_requests(client) { }
    virtual ~DowRepository() = default;

    // Virtual so that tests hold their replies.
    virtual QCoro::Task<ScanDiscovery> fetchDiscovery(DowKind kind);
    virtual QCoro::Task<ScanAnswer> scan(DowKind kind, DowQuery query);

protected:
    DowRepository() = default; // a test's fake

private:
    std::optional<ScanRequests> m_requests;
};

inline const auto dowRepositoryProvider
    = construct<DowRepository>("dowRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
