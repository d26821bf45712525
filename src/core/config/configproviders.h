#pragma once

#include "core/config/appconfignotifier.h"
#include "core/config/appconfigrepository.h"
#include "core/config/dashainseason.h"
#include "core/config/remoteconfigservice.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"

namespace tessaron {

// The client remote configuration fetches with: the configured one, or, when
// none can be made, one whose every call fails with the reason.
inline const Provider<RemoteConfigClient> remoteConfigFetchClientProvider {"remoteConfigFetchClientProvider",
    [](Ref &ref) -> std::shared_ptr<RemoteConfigClient> {
        try {
            return ref.watch(remoteConfigClientProvider);
        } catch (...) {
            return unavailableRemoteConfigClient(std::current_exception());
        }
    },
    ProviderLifetime::KeepAlive};

// Remote configuration for the whole run; start-up calls init() in the
// background. The client is made when init runs, so a missing client is a
// failed fetch (built-in defaults), not a failed start.
inline const auto remoteConfigServiceProvider = construct<RemoteConfigService>(
    "remoteConfigServiceProvider", ProviderLifetime::KeepAlive, lazy(remoteConfigFetchClientProvider));

inline const auto dashainSeasonProvider
    = construct<DashainSeason>("dashainSeasonProvider", ProviderLifetime::AutoDispose, remoteConfigServiceProvider);

inline const auto appConfigRepositoryProvider
    = construct<AppConfigRepository>("appConfigRepositoryProvider", ProviderLifetime::AutoDispose, firestoreProvider);

inline const auto appConfigProvider
    = construct<AppConfigNotifier>("appConfigProvider", ProviderLifetime::KeepAlive, appConfigRepositoryProvider);

} // namespace tessaron
