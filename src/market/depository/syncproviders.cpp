#include "market/depository/syncproviders.h"

#include "core/network/rest/restproviders.h"
#include "market/depository/depositoryproviders.h"
#include "market/depository_import/transactionpricer.h"
#include "market/portfolio/portfoliov3providers.h"

namespace tessaron {

const Provider<MeroShareSyncService> meroShareSyncServiceProvider {"meroShareSyncServiceProvider",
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
