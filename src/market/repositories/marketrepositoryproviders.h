#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "core/network/sse/sseproviders.h"
#include "core/storage/storageproviders.h"
#include "market/repositories/marketrepositoryv2.h"

namespace tessaron {

// The market summary's repository for the whole run; a new REST client or
// live hub yields a new one and the old one is disposed.
inline const auto marketRepositoryV2Provider = construct<MarketRepositoryV2>("marketRepositoryV2Provider",
    ProviderLifetime::KeepAlive, tessaronApiClientProvider, marketSseHubProvider, boxStoreProvider, clockProvider);

// The market summary as screens watch it: one listener of the repository's
// engine, dropped with its last user, rebuilt with the backend switch.
inline const Provider<MarketSummaryStream> marketSummaryStreamProvider {
    "marketSummaryStreamProvider", [](Ref &ref) -> std::shared_ptr<MarketSummaryStream> {
        ref.watch(useTessaronBackendProvider);
        return ref.watch(marketRepositoryV2Provider)->getMarketSummaryStream();
    }};

} // namespace tessaron
