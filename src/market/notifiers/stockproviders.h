#pragma once

#include "core/di/providercontainer.h"
#include "core/storage/storageproviders.h"
#include "market/notifiers/livenepsesort.h"
#include "market/notifiers/sectorfilter.h"
#include "market/notifiers/stockdetailnotifier.h"
#include "market/notifiers/stocknotifier.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/stockrepositoryproviders.h"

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
