#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/coreproviders.h"
#include "core/network/rest/tessaronapiclient.h"

namespace tessaron {

// The one client of the REST API.
inline const Provider<RestClient> tessaronApiClientProvider {"tessaronApiClientProvider",
    [](Ref &ref) {
        auto tokens = ref.watch(idTokenSourceProvider);
        auto clock = ref.watch(clockProvider);
        // The client holds both by reference: keep them until it is gone.
        return std::shared_ptr<RestClient>(
            tessaronApiClient(*tokens, *clock).release(), [tokens, clock](RestClient *client) { delete client; });
    },
    ProviderLifetime::KeepAlive};

// The market backend switch: always the REST API and the live stream.
inline const Provider<bool> useTessaronBackendProvider {
    "useTessaronBackendProvider", [](Ref &) { return std::make_shared<bool>(true); }, ProviderLifetime::KeepAlive};

} // namespace tessaron
