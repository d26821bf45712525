/*
 * Wires the stock list, the sector filters and the table sort into computed values for the
 * screens. Each provider watches its sources, captures them in a function that computes the value,
 * and follows the signal of each source the function reads. A source that is read but not followed
 * would leave the value stale after a change. Most read stockProvider directly; the live table
 * builds on the filtered list instead, so a change passes through two steps.
 */
#pragma once

#include "market/notifiers/computedvalue.h"
#include "market/notifiers/stocklists.h"
#include "market/notifiers/stockproviders.h"

#include <optional>

namespace tessaron {

// Lists derived from stockProvider, recomputed whenever what they follow
// changes; each lives while a screen uses it.

inline const Provider<ComputedValue<bool>> stocksLoadingProvider {
    "stocksLoadingProvider", [](Ref &ref) {
        auto stocks = ref.watch(stockProvider);
        // Looks at the list state, which StockNotifier moves only to success or error, so a
        // refresh over a shown list does not turn this true again.
        auto value = std::make_shared<ComputedValue<bool>>([stocks] { return stocks->state().isLoading(); });
        value->follow(stocks.get(), &StockNotifier::stateChanged);
        return value;
    }};

inline const Provider<ComputedValue<std::optional<QString>>> stocksErrorProvider {
    "stocksErrorProvider", [](Ref &ref) {
        auto stocks = ref.watch(stockProvider);
        auto value = std::make_shared<ComputedValue<std::optional<QString>>>([stocks] {
            // Holds a message only in the error state. When a refresh fails while a list is shown,
            // StockNotifier keeps the success state, so this stays empty.
            return stocks->state().whenOrNull<QString>({.error = [](const ApiError &error) { return error.message; }});
        });
        value->follow(stocks.get(), &StockNotifier::stateChanged);
        return value;
    }};

// Ranks the whole list; no sector choice affects it.
inline const Provider<ComputedValue<QList<StockModel>>> topGainersProvider {
    "topGainersProvider", [](Ref &ref) {
        auto stocks = ref.watch(stockProvider);
        auto value = std::make_shared<ComputedValue<QList<StockModel>>>(
            [stocks] { return StockLists::topGainers(stocks->stocks()); });
        value->follow(stocks.get(), &StockNotifier::stateChanged);
        return value;
    }};

// Like the gainers above, independent of both sector filters.
inline const Provider<ComputedValue<QList<StockModel>>> topLosersProvider {
    "topLosersProvider", [](Ref &ref) {
        auto stocks = ref.watch(stockProvider);
        auto value = std::make_shared<ComputedValue<QList<StockModel>>>(
            [stocks] { return StockLists::topLosers(stocks->stocks()); });
        value->follow(stocks.get(), &StockNotifier::stateChanged);
        return value;
    }};

// Uses sectorFilterProvider, while the filtered gainers and losers use
// topTradersSectorFilterProvider, so the two choices do not disturb each other.
inline const Provider<ComputedValue<QList<StockModel>>> filteredStocksProvider {
    "filteredStocksProvider", [](Ref &ref) {
        auto stocks = ref.watch(stockProvider);
        auto sector = ref.watch(sectorFilterProvider);
        auto value = std::make_shared<ComputedValue<QList<StockModel>>>(
            [stocks, sector] { return StockLists::inSector(stocks->stocks(), sector->sector()); });
        value->follow(stocks.get(), &StockNotifier::stateChanged);
        // The second source needs its own follow(): choosing a sector emits nothing on the stock
        // notifier.
        value->follow(sector.get(), &SectorFilter::sectorChanged);
        return value;
    }};

// Sorts what filteredStocksProvider has already narrowed, so the sector rule stays in one place.
inline const Provider<ComputedValue<QList<StockModel>>> liveNepseStocksProvider {
    "liveNepseStocksProvider", [](Ref &ref) {
        auto filtered = ref.watch(filteredStocksProvider);
        auto sort = ref.watch(liveNepseSortProvider);
        auto value = std::make_shared<ComputedValue<QList<StockModel>>>(
            [filtered, sort] { return StockLists::sortedForLiveTable(filtered->value(), sort->state()); });
        // A new stock list or sector arrives here as the filtered value's own change; following
        // stockProvider as well is not needed.
        value->follow(filtered.get(), &ComputedSignal::changed);
        value->follow(sort.get(), &LiveNepseSort::stateChanged);
        return value;
    }};

// Narrows to the sector first, then ranks, so only that sector's stocks are compared.
inline const Provider<ComputedValue<QList<StockModel>>> filteredTopGainersProvider {
    "filteredTopGainersProvider", [](Ref &ref) {
        auto stocks = ref.watch(stockProvider);
        auto sector = ref.watch(topTradersSectorFilterProvider);
        auto value = std::make_shared<ComputedValue<QList<StockModel>>>([stocks, sector] {
            return StockLists::topGainers(StockLists::inSector(stocks->stocks(), sector->sector()));
        });
        value->follow(stocks.get(), &StockNotifier::stateChanged);
        value->follow(sector.get(), &SectorFilter::sectorChanged);
        return value;
    }};

// Shares its sector filter with the filtered gainers, so one choice moves both lists.
inline const Provider<ComputedValue<QList<StockModel>>> filteredTopLosersProvider {
    "filteredTopLosersProvider", [](Ref &ref) {
        auto stocks = ref.watch(stockProvider);
        auto sector = ref.watch(topTradersSectorFilterProvider);
        auto value = std::make_shared<ComputedValue<QList<StockModel>>>([stocks, sector] {
            return StockLists::topLosers(StockLists::inSector(stocks->stocks(), sector->sector()));
        });
        value->follow(stocks.get(), &StockNotifier::stateChanged);
        value->follow(sector.get(), &SectorFilter::sectorChanged);
        return value;
    }};

// The symbols are upper-cased, so a lookup must upper-case its text too.
inline const Provider<ComputedValue<QSet<QString>>> listedSymbolsProvider {
    "listedSymbolsProvider", [](Ref &ref) {
        auto stocks = ref.watch(stockProvider);
        auto value = std::make_shared<ComputedValue<QSet<QString>>>(
            [stocks] { return StockLists::listedSymbols(stocks->stocks()); });
        value->follow(stocks.get(), &StockNotifier::stateChanged);
        return value;
    }};

// Keyed by upper-cased symbol; a stock without a sector has no entry, so lookups must allow for a
// miss.
inline const Provider<ComputedValue<QHash<QString, QString>>> symbolSectorsProvider {
    "symbolSectorsProvider", [](Ref &ref) {
        auto stocks = ref.watch(stockProvider);
        auto value = std::make_shared<ComputedValue<QHash<QString, QString>>>(
            [stocks] { return StockLists::symbolSectors(stocks->stocks()); });
        value->follow(stocks.get(), &StockNotifier::stateChanged);
        return value;
    }};

// Follows the full list and not the chosen sector, so the other sectors remain on offer after one
// is picked.
inline const Provider<ComputedValue<QStringList>> availableSectorsProvider {
    "availableSectorsProvider", [](Ref &ref) {
        auto stocks = ref.watch(stockProvider);
        auto value = std::make_shared<ComputedValue<QStringList>>(
            [stocks] { return StockLists::availableSectors(stocks->stocks()); });
        value->follow(stocks.get(), &StockNotifier::stateChanged);
        return value;
    }};

} // namespace tessaron
