#pragma once

#include "core/di/providercontainer.h"
#include "market/notifiers/pricehistorynotifier.h"
#include "market/repositories/stockrepositoryproviders.h"

namespace tessaron {

// One security's history while a screen shows it (fetched anew afterwards).
inline const auto priceHistoryProvider = constructFamily<PriceHistoryNotifier, QString>(
    "priceHistoryProvider", ProviderLifetime::AutoDispose, stockRepositoryProvider);

// The market-wide history while a screen shows it.
inline const auto allPriceHistoryProvider = construct<AllPriceHistoryNotifier>(
    "allPriceHistoryProvider", ProviderLifetime::AutoDispose, stockRepositoryProvider);

} // namespace tessaron
