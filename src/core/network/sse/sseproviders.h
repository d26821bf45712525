#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/coreproviders.h"
#include "core/network/rest/restproviders.h"
#include "core/network/sse/marketssehub.h"

namespace tessaron {

// The one live market hub, on the REST client's base address: a new REST
// client yields a new hub, and the old one is disposed.
inline const Provider<MarketSseHub> marketSseHubProvider {"marketSseHubProvider",
    [](Ref &ref) {
        auto hub = std::make_shared<MarketSseHub>(
            ref.watch(tessaronApiClientProvider)->baseUrl(), *ref.watch(clockProvider));
        // Listeners that still hold the old hub see their streams end.
        ref.onDispose([raw = hub.get()] { raw->dispose(); });
        return hub;
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
