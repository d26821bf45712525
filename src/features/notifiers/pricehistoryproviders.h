#pragma once

#include "core/di/providercontainer.h"
#include "features/notifiers/pricehistorynotifier.h"
#include "features/repositories/stockrepositoryproviders.h"

namespace tessaron {

// One security's history while a screen shows it (fetched anew afterwards).
inline const ProviderFamily<PriceHistoryNotifier, QString> priceHistoryProvider {
    "priceHistoryProvider", [](Ref &ref, const QString &symbol) {
        return std::make_shared<PriceHistoryNotifier>(ref.watch(stockRepositoryProvider), symbol);
    }};

// The market-wide history while a screen shows it.
inline const Provider<AllPriceHistoryNotifier> allPriceHistoryProvider {"allPriceHistoryProvider",
    [](Ref &ref) { return std::make_shared<AllPriceHistoryNotifier>(ref.watch(stockRepositoryProvider)); }};

} // namespace tessaron
