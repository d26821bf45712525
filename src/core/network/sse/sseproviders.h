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
        auto rest = ref.watch(tessaronApiClientProvider);
        auto clock = ref.watch(clockProvider);
        // The hub's clients hold the clock by reference: keep it until the hub is gone.
        auto hub = std::shared_ptr<MarketSseHub>(
            new MarketSseHub(rest->baseUrl(), *clock), [clock](MarketSseHub *hub) { delete hub; });
        ref.onDispose([raw = hub.get()] { raw->dispose(); });
        return hub;
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
