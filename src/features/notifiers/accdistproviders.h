/*
 * Declares the providers behind the accumulation and distribution screens. One shared
 * AccDistNotifier holds the loaded list, one shared filter holds the chosen sub-index, and a map
 * computed from the stocks ties symbols to sub-indices; the two filtered lists are computed from
 * these three by accdist::filteredEntries. Because both lists read the same notifier, a fetch for
 * either side replaces the data under both. The notifier, the filter and the date ranges are
 * declared KeepAlive, while the computed values name no lifetime.
 */
#pragma once

#include "core/di/providercontainer.h"
#include "features/models/marketindexmodel.h"
#include "features/notifiers/accdistnotifier.h"
#include "features/notifiers/computedvalue.h"
#include "features/notifiers/marketindexproviders.h"
#include "features/notifiers/stockproviders.h"
#include "features/repositories/asyncvalue.h"
#include "features/repositories/brokerhousesproviders.h"
#include "features/repositories/marketrecordsproviders.h"

#include <QHash>

namespace tessaron {

inline QString providerKey(AccDistTimeframe timeframe)
{
    return accdisttimeframe::key(timeframe);
}

namespace accdist {
// Symbol to sub-index id (ids below 1 count as 0); later stocks win.
QHash<QString, qint64> subIndexBySymbol(const QList<StockModel> &stocks);
// Sub-indices with an id above 0, by name.
QList<MarketIndexModel> availableSubIndices(const QList<MarketIndexModel> &sectors);
// The notifier's list narrowed to one side and to the chosen sub-index.
QList<AccDistEntry> filteredEntries(
    const AccDistNotifier &notifier, bool accumulators, int subIndexId, const QHash<QString, qint64> &subIndexBySymbol);
QCoro::Task<std::optional<QString>> dateRange(
    std::shared_ptr<AccumulationDistributionRepository> repository, AccDistTimeframe timeframe);
} // namespace accdist

inline const Provider<AccDistNotifier> accDistProvider {"accDistProvider",
    [](Ref &ref) {
        // The lookup runs after this factory has returned, so it captures the container's address
        // and not ref, which is a reference parameter. The container must outlive each lookup
        // call. Broker houses are read when a lookup runs, not when the notifier is built.
        ProviderContainer *container = &ref.container();
        return std::make_shared<AccDistNotifier>(ref.watch(accumulationDistributionRepositoryProvider),
            [container] { return container->read(brokerHousesByIdProvider)->result(); });
    },
    ProviderLifetime::KeepAlive};

inline const Provider<AccDistSubIndexFilter> accDistSubIndexFilterProvider {"accDistSubIndexFilterProvider",
    [](Ref &) { return std::make_shared<AccDistSubIndexFilter>(); }, ProviderLifetime::KeepAlive};

inline const Provider<ComputedValue<QHash<QString, qint64>>> symbolToSubIndexMapProvider {
    "symbolToSubIndexMapProvider", [](Ref &ref) {
        auto stocks = ref.watch(stockProvider);
        // The lambda is the whole computation and holds its source by value; follow names the
        // signal that tells of a change in that source.
        auto value = std::make_shared<ComputedValue<QHash<QString, qint64>>>(
            [stocks] { return accdist::subIndexBySymbol(stocks->stocks()); });
        value->follow(stocks.get(), &StockNotifier::stateChanged);
        return value;
    }};

inline const Provider<ComputedValue<QList<MarketIndexModel>>> accDistAvailableSubIndicesProvider {
    "accDistAvailableSubIndicesProvider", [](Ref &ref) {
        auto sectors = ref.watch(sectorsProvider);
        // With no sector list published yet, latest() is empty and the computation gets an empty
        // list instead of failing.
        auto value = std::make_shared<ComputedValue<QList<MarketIndexModel>>>(
            [sectors] { return accdist::availableSubIndices(sectors->latest().value_or(QList<MarketIndexModel>())); });
        value->follow(sectors.get(), &MarketIndexListStream::published);
        return value;
    }};

inline const Provider<ComputedValue<QList<AccDistEntry>>> filteredAccumulatorsProvider {
    "filteredAccumulatorsProvider", [](Ref &ref) {
        auto notifier = ref.watch(accDistProvider);
        auto filter = ref.watch(accDistSubIndexFilterProvider);
        auto map = ref.watch(symbolToSubIndexMapProvider);
        // All three inputs are read afresh inside the lambda, and each has its own follow call
        // below. An input added here needs one too, or its changes go unnoticed.
        auto value = std::make_shared<ComputedValue<QList<AccDistEntry>>>([notifier, filter, map] {
            return accdist::filteredEntries(*notifier, true, filter->state(), map->value());
        });
        value->follow(notifier.get(), &AccDistNotifier::stateChanged);
        value->follow(filter.get(), &AccDistSubIndexFilter::stateChanged);
        value->follow(map.get(), &ComputedSignal::changed);
        return value;
    }};

inline const Provider<ComputedValue<QList<AccDistEntry>>> filteredDistributorsProvider {
    "filteredDistributorsProvider", [](Ref &ref) {
        auto notifier = ref.watch(accDistProvider);
        auto filter = ref.watch(accDistSubIndexFilterProvider);
        auto map = ref.watch(symbolToSubIndexMapProvider);
        auto value = std::make_shared<ComputedValue<QList<AccDistEntry>>>([notifier, filter, map] {
            // false selects the distributors; apart from that flag this matches
            // filteredAccumulatorsProvider, so a change to the inputs or signals of one belongs in
            // both.
            return accdist::filteredEntries(*notifier, false, filter->state(), map->value());
        });
        value->follow(notifier.get(), &AccDistNotifier::stateChanged);
        value->follow(filter.get(), &AccDistSubIndexFilter::stateChanged);
        value->follow(map.get(), &ComputedSignal::changed);
        return value;
    }};

// The days the server's figures of a period cover, asked with a one-row page
// and kept for the run.
inline const ProviderFamily<AsyncValue<std::optional<QString>>, AccDistTimeframe> accDistDateRangeProvider {
    "accDistDateRangeProvider",
    [](Ref &ref, const AccDistTimeframe &timeframe) {
        // The request is started as the value is built, one for each timeframe used as a key.
        return AsyncValue<std::optional<QString>>::start(
            accdist::dateRange(ref.watch(accumulationDistributionRepositoryProvider), timeframe));
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
