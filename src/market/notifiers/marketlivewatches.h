#pragma once

#include "core/di/providerwatch.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/notifiers/stockproviders.h"
#include "market/notifiers/topturnovervolumeproviders.h"

namespace tessaron {

// QML: StockWatch { id: stocks } gives stocks.value, the list of all securities.
class StockWatch : public ProviderWatchOf<StockNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StockNotifier *value READ value NOTIFY valueChanged)
public:
    explicit StockWatch(QObject *parent = nullptr) : ProviderWatchOf(stockProvider, parent) { }
};

class MarketSummaryStreamWatch : public ProviderWatchOf<MarketSummaryStream> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::MarketSummaryStream *value READ value NOTIFY valueChanged)
public:
    explicit MarketSummaryStreamWatch(QObject *parent = nullptr) : ProviderWatchOf(marketSummaryStreamProvider, parent)
    {
    }
};

// The live market table's sector.
class SectorFilterWatch : public ProviderWatchOf<SectorFilter> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SectorFilter *value READ value NOTIFY valueChanged)
public:
    explicit SectorFilterWatch(QObject *parent = nullptr) : ProviderWatchOf(sectorFilterProvider, parent) { }
};

// The top traders screen's sector.
class TopTradersSectorFilterWatch : public ProviderWatchOf<SectorFilter> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SectorFilter *value READ value NOTIFY valueChanged)
public:
    explicit TopTradersSectorFilterWatch(QObject *parent = nullptr)
        : ProviderWatchOf(topTradersSectorFilterProvider, parent)
    {
    }
};

class LiveNepseSortWatch : public ProviderWatchOf<LiveNepseSort> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::LiveNepseSort *value READ value NOTIFY valueChanged)
public:
    explicit LiveNepseSortWatch(QObject *parent = nullptr) : ProviderWatchOf(liveNepseSortProvider, parent) { }
};

// QML: StockDetailWatch { symbol: "NABIL" } gives the detail of that security;
// an empty symbol names none and leaves the value empty.
class StockDetailWatch : public SymbolWatchOf<StockDetailNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StockDetailNotifier *value READ value NOTIFY valueChanged)
public:
    explicit StockDetailWatch(QObject *parent = nullptr) : SymbolWatchOf(stockDetailProvider, parent) { }
};

// The headline indices.
class MarketIndicesWatch : public ProviderWatchOf<MarketIndexListStream> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::MarketIndexListStream *value READ value NOTIFY valueChanged)
public:
    explicit MarketIndicesWatch(QObject *parent = nullptr) : ProviderWatchOf(marketIndicesProvider, parent) { }
};

// The sector sub-indices.
class SectorsWatch : public ProviderWatchOf<MarketIndexListStream> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::MarketIndexListStream *value READ value NOTIFY valueChanged)
public:
    explicit SectorsWatch(QObject *parent = nullptr) : ProviderWatchOf(sectorsProvider, parent) { }
};

class TopTurnoverVolumeWatch : public ProviderWatchOf<TopTurnoverVolumeNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TopTurnoverVolumeNotifier *value READ value NOTIFY valueChanged)
public:
    explicit TopTurnoverVolumeWatch(QObject *parent = nullptr) : ProviderWatchOf(topTurnoverVolumeProvider, parent) { }
};

} // namespace tessaron
