/*
 * Declares the providers that build the repositories for rankings, bulk transactions, floor
 * sheets, accumulation and distribution, and broker analysis. Each one gets the REST client from
 * tessaronApiClientProvider, and two of them name further sources after it. All are KeepAlive, so
 * their lifetime is not tied to a single watcher.
 */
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

// The providers after the lifetime supply the constructor's arguments, so they must stand in the
// order of its parameters.
inline const auto rankingsRepositoryProvider = construct<RankingsRepository>(
    "rankingsRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

inline const auto bulkTransactionsRepositoryProvider = construct<BulkTransactionsRepository>(
    "bulkTransactionsRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

inline const auto floorSheetRepositoryProvider = construct<FloorSheetRepository>(
    "floorSheetRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

// The document store is made when the fallback list is first asked for, so a
// run without one still serves the REST lists.
inline const auto accumulationDistributionRepositoryProvider
    = construct<AccumulationDistributionRepository>("accumulationDistributionRepositoryProvider",
        ProviderLifetime::KeepAlive, tessaronApiClientProvider, lazy(firestoreProvider));

// The broker houses go in through lazy(), as the document store does above; client and clock are
// passed directly.
inline const auto brokerAnalysisRepositoryProvider
    = construct<BrokerAnalysisRepository>("brokerAnalysisRepositoryProvider", ProviderLifetime::KeepAlive,
        tessaronApiClientProvider, lazy(brokerHousesByIdProvider), clockProvider);

} // namespace tessaron
