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

TESSARON_PROVIDER_WATCH(TopTradersRangeWatch, TopTradersRangeNotifier, topTradersRangeProvider);

TESSARON_PROVIDER_WATCH(TopTradersSectorWatch, TopTradersSectorNotifier, topTradersSectorProvider);

TESSARON_PROVIDER_WATCH(HotTrendingSectorWatch, HotTrendingSectorNotifier, hotTrendingSectorProvider);

TESSARON_PROVIDER_WATCH(HotTrendingRankingsWatch, HotTrendingRankingsNotifier, hotTrendingRankingsProvider);

TESSARON_PROVIDER_WATCH(BrokerHousesWatch, BrokerHousesNotifier, brokerHousesProvider);

TESSARON_PROVIDER_WATCH(BrokersWatch, BrokersNotifier, brokersProvider);

TESSARON_PROVIDER_WATCH(BrokerListWatch, BrokerListNotifier, brokerListProvider);

TESSARON_PROVIDER_WATCH(BrokerSectorsWatch, BrokerSectorsNotifier, brokerSectorsProvider);

TESSARON_PROVIDER_WATCH(BrokerFavouritesWatch, BrokerFavouritesNotifier, brokerFavouritesProvider);

TESSARON_PROVIDER_WATCH(FloorSheetWatch, FloorSheetNotifier, floorSheetProvider);

TESSARON_PROVIDER_WATCH(AllPriceHistoryWatch, AllPriceHistoryNotifier, allPriceHistoryProvider);

TESSARON_PROVIDER_WATCH(AccDistWatch, AccDistNotifier, accDistProvider);

TESSARON_PROVIDER_WATCH(AccDistSubIndexFilterWatch, AccDistSubIndexFilter, accDistSubIndexFilterProvider);

TESSARON_SYMBOL_WATCH(StockBrokerAnalysisWatch, StockBrokerAnalysisNotifier, stockBrokerAnalysisProvider);

TESSARON_SYMBOL_WATCH(SymbolBulkTransactionsWatch, SymbolBulkTransactionsNotifier, symbolBulkTransactionsProvider);

TESSARON_SYMBOL_WATCH(SymbolFloorSheetWatch, SymbolFloorSheetNotifier, symbolFloorSheetProvider);

TESSARON_SYMBOL_WATCH(PriceHistoryWatch, PriceHistoryNotifier, priceHistoryProvider);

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
