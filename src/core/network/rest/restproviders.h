#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/coreproviders.h"
#include "core/network/rest/tessaronapiclient.h"

namespace tessaron {

// The one client of the REST API.
inline const Provider<RestClient> tessaronApiClientProvider {"tessaronApiClientProvider",
    [](Ref &ref) -> std::shared_ptr<RestClient> {
        return tessaronApiClient(*ref.watch(idTokenSourceProvider), *ref.watch(clockProvider));
    },
    ProviderLifetime::KeepAlive};

// The market backend switch: always the REST API and the live stream.
inline const Provider<bool> useTessaronBackendProvider {
    "useTessaronBackendProvider", [](Ref &) { return std::make_shared<bool>(true); }, ProviderLifetime::KeepAlive};

} // namespace tessaron
