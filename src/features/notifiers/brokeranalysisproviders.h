/*
 * Builds the two broker analysis notifiers on the same repository provider, both auto-disposed: a
 * single one for the favourites pages, and a stock one for each QString key.
 */
#pragma once

#include "core/di/providercontainer.h"
#include "features/notifiers/brokerfavouritesnotifier.h"
#include "features/notifiers/stockbrokeranalysisnotifier.h"
#include "features/repositories/marketrecordsproviders.h"

namespace tessaron {

inline const auto brokerFavouritesProvider = construct<BrokerFavouritesNotifier>(
    "brokerFavouritesProvider", ProviderLifetime::AutoDispose, brokerAnalysisRepositoryProvider);

inline const auto stockBrokerAnalysisProvider = constructFamily<StockBrokerAnalysisNotifier, QString>(
    "stockBrokerAnalysisProvider", ProviderLifetime::AutoDispose, brokerAnalysisRepositoryProvider);

} // namespace tessaron
