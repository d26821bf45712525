#pragma once

#include "core/di/providercontainer.h"
#include "features/notifiers/brokerfavouritesnotifier.h"
#include "features/notifiers/stockbrokeranalysisnotifier.h"
#include "features/repositories/marketrecordsproviders.h"

namespace tessaron {

inline const Provider<BrokerFavouritesNotifier> brokerFavouritesProvider {"brokerFavouritesProvider",
    [](Ref &ref) { return std::make_shared<BrokerFavouritesNotifier>(ref.watch(brokerAnalysisRepositoryProvider)); }};

inline const ProviderFamily<StockBrokerAnalysisNotifier, QString> stockBrokerAnalysisProvider {
    "stockBrokerAnalysisProvider", [](Ref &ref, const QString &symbol) {
        return std::make_shared<StockBrokerAnalysisNotifier>(ref.watch(brokerAnalysisRepositoryProvider), symbol);
    }};

} // namespace tessaron
