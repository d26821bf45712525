#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "features/ema_board/emaboardmodels.h"
#include "features/scanner_kit/serverscan.h"

#include <QDate>
#include <QStringList>

#include <optional>

#include <qcorotask.h>

namespace tessaron {
class RestClient;
}

namespace tessaron::emaboard {

// The board's fixed scan and its sector names, over the REST client.
class EmaScannerRepository {
public:
    explicit EmaScannerRepository(RestClient &client) : m_client(&client), m_requests(client) { }
    virtual ~EmaScannerRepository() = default;

    // "/api/ema/scan" of EMA 9 against 30 on days; failures throw
    // EmaScannerException with the sentence to show. Virtual so that tests
    // hold their replies.
    virtual QCoro::Task<EmaScannerResponse> scan(std::optional<QDate> day, std::optional<QString> sector);
    // The sector names of "/api/ema/list"; empty on any failure, never throws.
    virtual QCoro::Task<QStringList> fetchSectors();

    // The endpoint's wording: title, log name and machine codes.
    static const ScanEndpoint &endpoint();

protected:
    EmaScannerRepository() = default; // a test's fake

private:
    RestClient *m_client = nullptr;
    std::optional<ScanRequests> m_requests;
};

inline const auto emaBoardRepositoryProvider = construct<EmaScannerRepository>(
    "emaBoardRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron::emaboard
