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
inline const auto stockProvider = construct<StockNotifier>("stockProvider", ProviderLifetime::KeepAlive,
    stockRepositoryProvider, boxCacheServiceProvider, marketSummaryStreamProvider);

// The live market table's sector, kept for the whole run ("All" at first).
inline const auto sectorFilterProvider = construct<SectorFilter>("sectorFilterProvider", ProviderLifetime::KeepAlive);

// The top traders screen's sector, kept for the whole run ("All" at first).
inline const auto topTradersSectorFilterProvider
    = construct<SectorFilter>("topTradersSectorFilterProvider", ProviderLifetime::KeepAlive);

// The live market table's sort, kept for the whole run.
inline const auto liveNepseSortProvider
    = construct<LiveNepseSort>("liveNepseSortProvider", ProviderLifetime::KeepAlive);

// One security for the stock page, fetched once per run unless refreshed.
inline const auto stockDetailProvider = constructFamily<StockDetailNotifier, QString>(
    "stockDetailProvider", ProviderLifetime::KeepAlive, stockRepositoryProvider);

} // namespace tessaron
