#pragma once

#include "core/firebase/firebaseproviders.h"
#include "core/firebase/remoteconfig/restremoteconfigclient.h"
#include "core/storage/storageproviders.h"

namespace tessaron {

// The default app's remote configuration over the REST fetch protocol, its
// last fetch and app instance id kept in the preferences. Start-up installs
// it as remoteConfigClientProvider.
inline const auto restRemoteConfigClientProvider = construct<RestRemoteConfigClient>("restRemoteConfigClientProvider",
    ProviderLifetime::KeepAlive, firebaseAppProvider, clockProvider, preferencesProvider);

} // namespace tessaron
