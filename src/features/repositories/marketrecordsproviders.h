#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/network/rest/restproviders.h"
#include "features/repositories/accumulationdistributionrepository.h"
#include "features/repositories/brokeranalysisrepository.h"
#include "features/repositories/brokerhousesproviders.h"
#include "features/repositories/bulktransactionsrepository.h"
#include "features/repositories/floorsheetrepository.h"
#include "features/repositories/rankingsrepository.h"

namespace tessaron {

inline const Provider<RankingsRepository> rankingsRepositoryProvider {"rankingsRepositoryProvider",
    [](Ref &ref) { return std::make_shared<RankingsRepository>(ref.watch(tessaronApiClientProvider)); },
    ProviderLifetime::KeepAlive};

inline const Provider<BulkTransactionsRepository> bulkTransactionsRepositoryProvider {
    "bulkTransactionsRepositoryProvider",
    [](Ref &ref) { return std::make_shared<BulkTransactionsRepository>(ref.watch(tessaronApiClientProvider)); },
    ProviderLifetime::KeepAlive};

inline const Provider<FloorSheetRepository> floorSheetRepositoryProvider {"floorSheetRepositoryProvider",
    [](Ref &ref) { return std::make_shared<FloorSheetRepository>(ref.watch(tessaronApiClientProvider)); },
    ProviderLifetime::KeepAlive};

// The document store is looked up when the fallback list is asked for, so a
// run without one still serves the REST lists.
inline const Provider<AccumulationDistributionRepository> accumulationDistributionRepositoryProvider {
    "accumulationDistributionRepositoryProvider",
    [](Ref &ref) {
        ProviderContainer *container = &ref.container();
        return std::make_shared<AccumulationDistributionRepository>(
            ref.watch(tessaronApiClientProvider), [container] { return container->read(firestoreProvider); });
    },
    ProviderLifetime::KeepAlive};

inline const Provider<BrokerAnalysisRepository> brokerAnalysisRepositoryProvider {"brokerAnalysisRepositoryProvider",
    [](Ref &ref) {
        ProviderContainer *container = &ref.container();
        return std::make_shared<BrokerAnalysisRepository>(
            ref.watch(tessaronApiClientProvider),
            [container] { return container->read(brokerHousesByIdProvider)->result(); }, ref.watch(clockProvider));
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
