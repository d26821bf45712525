#pragma once

#include "core/config/appconfignotifier.h"
#include "core/config/appconfigrepository.h"
#include "core/config/dashainseason.h"
#include "core/config/deploymentsettings.h"
#include "core/config/remoteconfigservice.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"

namespace tessaron {

// Remote configuration for the whole run; start-up calls init() in the
// background. The client is taken from remoteConfigClientProvider when init
// runs, so a missing client is a failed fetch (built-in defaults), not a
// failed start.
inline const Provider<RemoteConfigService> remoteConfigServiceProvider {"remoteConfigServiceProvider",
    [](Ref &ref) {
        ProviderContainer *container = &ref.container();
        return std::make_shared<RemoteConfigService>(
            [container] { return container->read(remoteConfigClientProvider); }, DeploymentSettings::webSiteUrl());
    },
    ProviderLifetime::KeepAlive};

inline const Provider<DashainSeason> dashainSeasonProvider {"dashainSeasonProvider",
    [](Ref &ref) { return std::make_shared<DashainSeason>(ref.watch(remoteConfigServiceProvider)); }};

inline const Provider<AppConfigRepository> appConfigRepositoryProvider {"appConfigRepositoryProvider",
    [](Ref &ref) { return std::make_shared<AppConfigRepository>(ref.watch(firestoreProvider)); }};

inline const Provider<AppConfigNotifier> appConfigProvider {"appConfigProvider",
    [](Ref &ref) { return std::make_shared<AppConfigNotifier>(ref.watch(appConfigRepositoryProvider)); },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
