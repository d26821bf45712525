#pragma once

#include "core/base/detached.h"
#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/network/rest/restproviders.h"
#include "core/network/sse/sseproviders.h"
#include "core/services/serviceproviders.h"
#include "core/storage/storageproviders.h"
#include "features/repositories/stockrepositoryv2.h"

namespace tessaron {

// The REST stock repository; a new REST client or live hub yields a new one
// and the old one is disposed.
inline const Provider<StockRepositoryV2> stockRepositoryV2Provider {"stockRepositoryV2Provider",
    [](Ref &ref) {
        auto rest = ref.watch(tessaronApiClientProvider);
        auto live = ref.watch(marketSseHubProvider);
        auto boxes = ref.watch(boxStoreProvider);
        auto clock = ref.watch(clockProvider);
        auto performance = ref.watch(performanceServiceProvider);
        ProviderContainer *container = &ref.container();
        auto repository = std::make_shared<StockRepositoryV2>(
            [container] { return container->read(firestoreProvider); }, rest, live, boxes, clock, performance);
        ref.onDispose([raw = repository.get()] { startDetached(raw->dispose()); });
        return repository;
    },
    ProviderLifetime::KeepAlive};

// The one stock repository every reader uses (always the REST one).
inline const Provider<StockRepository> stockRepositoryProvider {"stockRepositoryProvider",
    [](Ref &ref) -> std::shared_ptr<StockRepository> {
        ref.watch(useTessaronBackendProvider);
        return ref.read(stockRepositoryV2Provider);
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
