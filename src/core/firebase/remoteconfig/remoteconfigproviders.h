#pragma once

#include "core/firebase/firebaseproviders.h"
#include "core/firebase/remoteconfig/restremoteconfigclient.h"
#include "core/storage/storageproviders.h"

namespace tessaron {

// The default app's remote configuration over the REST fetch protocol, its
// last fetch and app instance id kept in the preferences. Start-up installs
// it as remoteConfigClientProvider.
inline const Provider<RemoteConfigClient> restRemoteConfigClientProvider {"restRemoteConfigClientProvider",
    [](Ref &ref) -> std::shared_ptr<RemoteConfigClient> {
        const auto app = ref.watch(firebaseAppProvider);
        auto clock = ref.watch(clockProvider);
        auto client = std::make_shared<RestRemoteConfigClient>(
            app->endpoints().remoteConfig, app->options(), *clock, ref.watch(preferencesProvider));
        // The clock lives exactly as long as the client that uses it.
        return std::shared_ptr<RemoteConfigClient>(client.get(), [client, clock](RemoteConfigClient *) mutable {
            client.reset();
            clock.reset();
        });
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
