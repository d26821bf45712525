/*
 * Provides the notifier of the chosen broker and a family of stock analysis notifiers keyed by a
 * string, all on the same repository provider and disposed of automatically rather than kept for
 * the run.
 */
#pragma once

#include "core/di/providercontainer.h"
#include "market/notifiers/brokerfavouritesnotifier.h"
#include "market/notifiers/stockbrokeranalysisnotifier.h"
#include "market/repositories/marketrecordsproviders.h"

namespace tessaron {

inline const auto brokerFavouritesProvider = construct<BrokerFavouritesNotifier>(
    "brokerFavouritesProvider", ProviderLifetime::AutoDispose, brokerAnalysisRepositoryProvider);

inline const auto stockBrokerAnalysisProvider = constructFamily<StockBrokerAnalysisNotifier, QString>(
    "stockBrokerAnalysisProvider", ProviderLifetime::AutoDispose, brokerAnalysisRepositoryProvider);

} // namespace tessaron
