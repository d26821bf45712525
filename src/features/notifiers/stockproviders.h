#pragma once

#include "core/di/providercontainer.h"
#include "core/storage/storageproviders.h"
#include "features/notifiers/livenepsesort.h"
#include "features/notifiers/sectorfilter.h"
#include "features/notifiers/stockdetailnotifier.h"
#include "features/notifiers/stocknotifier.h"
#include "features/repositories/marketrepositoryproviders.h"
#include "features/repositories/stockrepositoryproviders.h"

namespace tessaron {

// The list of all listed securities, for the whole run.
inline const Provider<StockNotifier> stockProvider {"stockProvider",
    [](Ref &ref) {
        auto summaries = ref.watch(marketSummaryStreamProvider);
        auto cache = ref.watch(boxCacheServiceProvider);
        ProviderContainer *container = &ref.container();
        return std::make_shared<StockNotifier>(
            [container] { return container->read(stockRepositoryProvider); }, cache, summaries);
    },
    ProviderLifetime::KeepAlive};

// The live market table's sector, kept for the whole run ("All" at first).
inline const Provider<SectorFilter> sectorFilterProvider {
    "sectorFilterProvider", [](Ref &) { return std::make_shared<SectorFilter>(); }, ProviderLifetime::KeepAlive};

// The top traders screen's sector, kept for the whole run ("All" at first).
inline const Provider<SectorFilter> topTradersSectorFilterProvider {"topTradersSectorFilterProvider",
    [](Ref &) { return std::make_shared<SectorFilter>(); }, ProviderLifetime::KeepAlive};

// The live market table's sort, kept for the whole run.
inline const Provider<LiveNepseSort> liveNepseSortProvider {
    "liveNepseSortProvider", [](Ref &) { return std::make_shared<LiveNepseSort>(); }, ProviderLifetime::KeepAlive};

// One security for the stock page, fetched once per run unless refreshed.
inline const ProviderFamily<StockDetailNotifier, QString> stockDetailProvider {"stockDetailProvider",
    [](Ref &ref, const QString &symbol) {
        ProviderContainer *container = &ref.container();
        return std::make_shared<StockDetailNotifier>(
            symbol, [container] { return container->read(stockRepositoryProvider); });
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
