/*
 * Declares the long-lived providers of the market record repositories, all built on the one REST
 * client provider, two of them with a further lazy source. The arguments after the lifetime are
 * the providers whose values the repository is constructed from, so their order has to match its
 * constructor. Being inline, each is one object in the whole program; plain const would give every
 * including source file its own provider.
 */
#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/network/rest/restproviders.h"
#include "market/repositories/accumulationdistributionrepository.h"
#include "market/repositories/brokeranalysisrepository.h"
#include "market/repositories/brokerhousesproviders.h"
#include "market/repositories/bulktransactionsrepository.h"
#include "market/repositories/floorsheetrepository.h"
#include "market/repositories/rankingsrepository.h"

namespace tessaron {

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

// The broker houses are wrapped in lazy() like the document store above, while the clock is passed
// directly.
inline const auto brokerAnalysisRepositoryProvider
    = construct<BrokerAnalysisRepository>("brokerAnalysisRepositoryProvider", ProviderLifetime::KeepAlive,
        tessaronApiClientProvider, lazy(brokerHousesByIdProvider), clockProvider);

} // namespace tessaron
