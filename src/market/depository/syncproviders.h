#pragma once

#include "core/network/rest/restproviders.h"
#include "market/depository/depositoryproviders.h"
#include "market/depository/merosharesyncservice.h"
#include "market/depository_import/transactionpricer.h"
#include "market/portfolio/portfoliov3providers.h"

namespace tessaron {

// The sync over the current portfolio store, the run's depository client and
// the REST API's closes. The store is the signed-in user's: a new one after
// sign-out brings a new service.
inline const Provider<MeroShareSyncService> meroShareSyncServiceProvider {"meroShareSyncServiceProvider",
    [](Ref &ref) {
        auto store = ref.watch(portfolioV3RepositoryProvider);
        auto client = ref.watch(meroShareClientProvider);
        auto rest = ref.watch(tessaronApiClientProvider);
        auto clock = ref.watch(clockProvider);
        auto pricer = std::make_shared<TransactionPricer>(*rest);
        auto service = std::make_shared<MeroShareSyncService>(*store, *client, *pricer, *clock);
        return std::shared_ptr<MeroShareSyncService>(
            service.get(), [service, store, client, rest, clock, pricer](MeroShareSyncService *) {});
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
