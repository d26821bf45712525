#pragma once

#include "core/di/providerwatch.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/notifiers/stockproviders.h"
#include "market/notifiers/topturnovervolumeproviders.h"

namespace tessaron {

// QML: StockWatch { id: stocks } gives stocks.value, the list of all securities.
TESSARON_PROVIDER_WATCH(StockWatch, StockNotifier, stockProvider);

TESSARON_PROVIDER_WATCH(MarketSummaryStreamWatch, MarketSummaryStream, marketSummaryStreamProvider);

// The live market table's sector.
TESSARON_PROVIDER_WATCH(SectorFilterWatch, SectorFilter, sectorFilterProvider);

// The top traders screen's sector.
TESSARON_PROVIDER_WATCH(TopTradersSectorFilterWatch, SectorFilter, topTradersSectorFilterProvider);

TESSARON_PROVIDER_WATCH(LiveNepseSortWatch, LiveNepseSort, liveNepseSortProvider);

// QML: StockDetailWatch { symbol: "NABIL" } gives the detail of that security;
// an empty symbol names none and leaves the value empty.
TESSARON_SYMBOL_WATCH(StockDetailWatch, StockDetailNotifier, stockDetailProvider);

// The headline indices.
TESSARON_PROVIDER_WATCH(MarketIndicesWatch, MarketIndexListStream, marketIndicesProvider);

// The sector sub-indices.
TESSARON_PROVIDER_WATCH(SectorsWatch, MarketIndexListStream, sectorsProvider);

TESSARON_PROVIDER_WATCH(TopTurnoverVolumeWatch, TopTurnoverVolumeNotifier, topTurnoverVolumeProvider);

} // namespace tessaron
