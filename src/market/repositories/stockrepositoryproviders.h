#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/network/rest/restproviders.h"
#include "core/network/sse/sseproviders.h"
#include "core/services/serviceproviders.h"
#include "core/storage/storageproviders.h"
#include "market/repositories/boxcacheservice.h"
#include "market/repositories/stockrepositoryv2.h"

namespace tessaron {

inline const auto boxCacheServiceProvider
    = construct<BoxCacheService>("boxCacheServiceProvider", ProviderLifetime::KeepAlive, boxStoreProvider);

// The REST stock repository; a new REST client or live hub yields a new one
// and the old one is disposed. Firestore is made at its first broker operation.
inline const auto stockRepositoryV2Provider
    = construct<StockRepositoryV2>("stockRepositoryV2Provider", ProviderLifetime::KeepAlive, lazy(firestoreProvider),
        tessaronApiClientProvider, marketSseHubProvider, boxStoreProvider, clockProvider, performanceServiceProvider);

// The one stock repository every reader uses (always the REST one), rebuilt
// with the backend switch.
inline const Provider<StockRepository> stockRepositoryProvider {"stockRepositoryProvider",
    [](Ref &ref) -> std::shared_ptr<StockRepository> {
        ref.watch(useTessaronBackendProvider);
        return ref.watch(stockRepositoryV2Provider);
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
