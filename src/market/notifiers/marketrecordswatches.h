#pragma once

#include "core/di/providerwatch.h"
#include "market/notifiers/accdistproviders.h"
#include "market/notifiers/brokeranalysisproviders.h"
#include "market/notifiers/bulktransactionsproviders.h"
#include "market/notifiers/floorsheetproviders.h"
#include "market/notifiers/pricehistoryproviders.h"
#include "market/notifiers/rankingsproviders.h"
#include "market/repositories/brokerhousesproviders.h"
#include "market/repositories/brokersectorsproviders.h"

#include <optional>

// QML's way to the rankings, broker houses and sectors, broker analysis, bulk
// trades, floor sheet, price history and accumulation lists: one watch per
// provider, e.g. `FloorSheetWatch { id: sheet }` then `sheet.value.items`.
// A family's watch is keyed by a typed property (`symbol`, `type`,
// `timeframe`); a key that names no member leaves the value empty with a
// warning, never another member.

namespace tessaron {

class TopTradersRangeWatch : public ProviderWatchOf<TopTradersRangeNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TopTradersRangeNotifier *value READ value NOTIFY valueChanged)
public:
    explicit TopTradersRangeWatch(QObject *parent = nullptr) : ProviderWatchOf(topTradersRangeProvider, parent) { }
};

class TopTradersSectorWatch : public ProviderWatchOf<TopTradersSectorNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TopTradersSectorNotifier *value READ value NOTIFY valueChanged)
public:
    explicit TopTradersSectorWatch(QObject *parent = nullptr) : ProviderWatchOf(topTradersSectorProvider, parent) { }
};

class HotTrendingSectorWatch : public ProviderWatchOf<HotTrendingSectorNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::HotTrendingSectorNotifier *value READ value NOTIFY valueChanged)
public:
    explicit HotTrendingSectorWatch(QObject *parent = nullptr) : ProviderWatchOf(hotTrendingSectorProvider, parent) { }
};

class HotTrendingRankingsWatch : public ProviderWatchOf<HotTrendingRankingsNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::HotTrendingRankingsNotifier *value READ value NOTIFY valueChanged)
public:
    explicit HotTrendingRankingsWatch(QObject *parent = nullptr) : ProviderWatchOf(hotTrendingRankingsProvider, parent)
    {
    }
};

class BrokerHousesWatch : public ProviderWatchOf<BrokerHousesNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::BrokerHousesNotifier *value READ value NOTIFY valueChanged)
public:
    explicit BrokerHousesWatch(QObject *parent = nullptr) : ProviderWatchOf(brokerHousesProvider, parent) { }
};

class BrokersWatch : public ProviderWatchOf<BrokersNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::BrokersNotifier *value READ value NOTIFY valueChanged)
public:
    explicit BrokersWatch(QObject *parent = nullptr) : ProviderWatchOf(brokersProvider, parent) { }
};

class BrokerListWatch : public ProviderWatchOf<BrokerListNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::BrokerListNotifier *value READ value NOTIFY valueChanged)
public:
    explicit BrokerListWatch(QObject *parent = nullptr) : ProviderWatchOf(brokerListProvider, parent) { }
};

class BrokerSectorsWatch : public ProviderWatchOf<BrokerSectorsNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::BrokerSectorsNotifier *value READ value NOTIFY valueChanged)
public:
    explicit BrokerSectorsWatch(QObject *parent = nullptr) : ProviderWatchOf(brokerSectorsProvider, parent) { }
};

class BrokerFavouritesWatch : public ProviderWatchOf<BrokerFavouritesNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::BrokerFavouritesNotifier *value READ value NOTIFY valueChanged)
public:
    explicit BrokerFavouritesWatch(QObject *parent = nullptr) : ProviderWatchOf(brokerFavouritesProvider, parent) { }
};

class FloorSheetWatch : public ProviderWatchOf<FloorSheetNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::FloorSheetNotifier *value READ value NOTIFY valueChanged)
public:
    explicit FloorSheetWatch(QObject *parent = nullptr) : ProviderWatchOf(floorSheetProvider, parent) { }
};

class AllPriceHistoryWatch : public ProviderWatchOf<AllPriceHistoryNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AllPriceHistoryNotifier *value READ value NOTIFY valueChanged)
public:
    explicit AllPriceHistoryWatch(QObject *parent = nullptr) : ProviderWatchOf(allPriceHistoryProvider, parent) { }
};

class AccDistWatch : public ProviderWatchOf<AccDistNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AccDistNotifier *value READ value NOTIFY valueChanged)
public:
    explicit AccDistWatch(QObject *parent = nullptr) : ProviderWatchOf(accDistProvider, parent) { }
};

class AccDistSubIndexFilterWatch : public ProviderWatchOf<AccDistSubIndexFilter> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AccDistSubIndexFilter *value READ value NOTIFY valueChanged)
public:
    explicit AccDistSubIndexFilterWatch(QObject *parent = nullptr)
        : ProviderWatchOf(accDistSubIndexFilterProvider, parent)
    {
    }
};

class StockBrokerAnalysisWatch : public SymbolWatchOf<StockBrokerAnalysisNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StockBrokerAnalysisNotifier *value READ value NOTIFY valueChanged)
public:
    explicit StockBrokerAnalysisWatch(QObject *parent = nullptr)
        : SymbolWatchOf(stockBrokerAnalysisProvider, parent) { }
};

class SymbolBulkTransactionsWatch : public SymbolWatchOf<SymbolBulkTransactionsNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SymbolBulkTransactionsNotifier *value READ value NOTIFY valueChanged)
public:
    explicit SymbolBulkTransactionsWatch(QObject *parent = nullptr)
        : SymbolWatchOf(symbolBulkTransactionsProvider, parent)
    {
    }
};

class SymbolFloorSheetWatch : public SymbolWatchOf<SymbolFloorSheetNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SymbolFloorSheetNotifier *value READ value NOTIFY valueChanged)
public:
    explicit SymbolFloorSheetWatch(QObject *parent = nullptr) : SymbolWatchOf(symbolFloorSheetProvider, parent) { }
};

class PriceHistoryWatch : public SymbolWatchOf<PriceHistoryNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PriceHistoryNotifier *value READ value NOTIFY valueChanged)
public:
    explicit PriceHistoryWatch(QObject *parent = nullptr) : SymbolWatchOf(priceHistoryProvider, parent) { }
};

// Keyed by the ranking type.
class TopRankingsWatch : public ProviderWatchOf<TopRankingsNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TopRankingsNotifier *value READ value NOTIFY valueChanged)
    Q_PROPERTY(tessaron::RankingType type READ type WRITE setType NOTIFY typeChanged)
public:
    explicit TopRankingsWatch(QObject *parent = nullptr) : ProviderWatchOf(parent) { }
    RankingType type() const { return m_type.value_or(RankingType::gainers); }
    void setType(RankingType type);

Q_SIGNALS:
    void typeChanged();

private:
    std::optional<RankingType> m_type;
};

// Keyed by the period.
class AccDistDateRangeWatch : public ProviderWatchOf<AccDistDateRangeNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AccDistDateRangeNotifier *value READ value NOTIFY valueChanged)
    Q_PROPERTY(tessaron::AccDistTimeframe timeframe READ timeframe WRITE setTimeframe NOTIFY timeframeChanged)
public:
    explicit AccDistDateRangeWatch(QObject *parent = nullptr) : ProviderWatchOf(parent) { }
    AccDistTimeframe timeframe() const { return m_timeframe.value_or(AccDistTimeframe::oneDay); }
    void setTimeframe(AccDistTimeframe timeframe);

Q_SIGNALS:
    void timeframeChanged();

private:
    std::optional<AccDistTimeframe> m_timeframe;
};

} // namespace tessaron
