#pragma once

#include "core/di/providercontainer.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/stockrepositoryproviders.h"

namespace tessaron {

// The headline indices as the stock repository streams them (cache, REST,
// then live); watching this starts the feed. The repository owns the stream,
// so the value shares the repository's lifetime.
inline const Provider<MarketIndexListStream> marketIndicesProvider {
    "marketIndicesProvider", [](Ref &ref) {
        std::shared_ptr<StockRepository> repository = ref.watch(stockRepositoryProvider);
        MarketIndexListStream *stream = repository->getMarketIndicesStream();
        stream->listen();
        return std::shared_ptr<MarketIndexListStream>(repository, stream);
    }};

// The sector sub-indices; filled once the index feed runs.
inline const Provider<MarketIndexListStream> sectorsProvider {
    "sectorsProvider", [](Ref &ref) {
        std::shared_ptr<StockRepository> repository = ref.watch(stockRepositoryProvider);
        MarketIndexListStream *stream = repository->getSectorsStream();
        stream->listen();
        return std::shared_ptr<MarketIndexListStream>(repository, stream);
    }};

} // namespace tessaron
