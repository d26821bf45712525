#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "features/repositories/asyncvalue.h"
#include "features/repositories/stocksignalsrepository.h"

namespace tessaron {

// The signal document repository, rebuilt whenever the REST client is.
inline const Provider<StockSignalsRepository> stockSignalsRepositoryProvider {"stockSignalsRepositoryProvider",
    [](Ref &ref) { return std::make_shared<StockSignalsRepository>(ref.watch(tessaronApiClientProvider)); },
    ProviderLifetime::KeepAlive};

// One signal document per symbol, fetched once while watched and shared by
// every watcher; fetched anew after the last watcher left or on invalidate.
inline const ProviderFamily<AsyncValue<StockSignals>, QString> stockSignalsProvider {
    "stockSignalsProvider", [](Ref &ref, const QString &symbol) {
        auto repository = ref.watch(stockSignalsRepositoryProvider);
        return AsyncValue<StockSignals>::start(repository->fetch(symbol));
    }};

} // namespace tessaron
