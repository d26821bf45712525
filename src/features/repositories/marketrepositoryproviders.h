#pragma once

#include "core/base/detached.h"
#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "core/network/sse/sseproviders.h"
#include "core/storage/storageproviders.h"
#include "features/repositories/marketrepositoryv2.h"

namespace tessaron {

// The market summary's repository for the whole run; a new REST client or
// live hub yields a new one and the old one is disposed.
inline const Provider<MarketRepositoryV2> marketRepositoryV2Provider {"marketRepositoryV2Provider",
    [](Ref &ref) {
        auto rest = ref.watch(tessaronApiClientProvider);
        auto live = ref.watch(marketSseHubProvider);
        auto boxes = ref.watch(boxStoreProvider);
        auto clock = ref.watch(clockProvider);
        auto repository = std::make_shared<MarketRepositoryV2>(rest, live, boxes, clock);
        ref.onDispose([raw = repository.get()] { startDetached(raw->dispose()); });
        return repository;
    },
    ProviderLifetime::KeepAlive};

// The market summary as screens watch it: one listener of the repository's
// engine, dropped with its last user.
inline const Provider<MarketSummaryStream> marketSummaryStreamProvider {
    "marketSummaryStreamProvider", [](Ref &ref) {
        ref.watch(useTessaronBackendProvider);
        auto repository = ref.watch(marketRepositoryV2Provider);
        return std::shared_ptr<MarketSummaryStream>(repository->getMarketSummaryStream().release(),
            [repository](MarketSummaryStream *stream) { delete stream; });
    }};

} // namespace tessaron
