/*
 * Wires the accumulation/distribution screens together. The stocks feed the symbol map; the map,
 * the list notifier and the sub-index choice feed the two filtered lists. A computed value holds
 * its sources by shared pointer and follows their signals, so a change in the stocks reaches the
 * filtered lists by way of the map's own signal. The date ranges stand outside this chain, one
 * notifier to a period.
 */
#pragma once

#include "core/di/providercontainer.h"
#include "market/models/marketindexmodel.h"
#include "market/notifiers/accdistnotifier.h"
#include "market/notifiers/computedvalue.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/notifiers/stockproviders.h"
#include "market/repositories/brokerhousesproviders.h"
#include "market/repositories/marketrecordsproviders.h"
#include "market/repositories/resultnotifier.h"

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
} // namespace accdist

// The days the server's figures of a period cover, asked with a one-row page
// (none when the load failed or the server gave none).
class AccDistDateRangeNotifier : public ResultNotifier<std::optional<QString>> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
    Q_PROPERTY(QString dateRange READ dateRange NOTIFY stateChanged)
public:
    AccDistDateRangeNotifier(
        AccDistTimeframe timeframe, std::shared_ptr<AccumulationDistributionRepository> repository);
    ~AccDistDateRangeNotifier() override;

    AccDistTimeframe timeframe() const { return m_timeframe; }
    // Two optionals are unwrapped: the outer is empty while no result is held, the inner when the
    // result has no range. Both end as an empty string, which isEmpty() then reports.
    QString dateRange() const { return value().value_or(std::nullopt).value_or(QString()); }
    bool isEmpty() const override { return dateRange().isEmpty(); }

protected:
    QCoro::Task<std::optional<QString>> fetch() override;
    // There is no row list to fill here, because dateRange() reads the held value directly.
    void show(const std::optional<QString> &) override { }

private:
    AccDistTimeframe m_timeframe;
    std::shared_ptr<AccumulationDistributionRepository> m_repository;
};

// The broker houses are passed lazily, so creating this notifier does not by itself call for them;
// it gets them when it first needs names.
inline const auto accDistProvider = construct<AccDistNotifier>("accDistProvider", ProviderLifetime::KeepAlive,
    accumulationDistributionRepositoryProvider, lazy(brokerHousesByIdProvider));

inline const auto accDistSubIndexFilterProvider
    = construct<AccDistSubIndexFilter>("accDistSubIndexFilterProvider", ProviderLifetime::KeepAlive);

inline const Provider<ComputedValue<QHash<QString, qint64>>> symbolToSubIndexMapProvider {
    "symbolToSubIndexMapProvider", [](Ref &ref) {
        auto stocks = ref.watch(stockProvider);
        auto value = std::make_shared<ComputedValue<QHash<QString, qint64>>>(
            [stocks] { return accdist::subIndexBySymbol(stocks->stocks()); });
        // The lambda reads the stocks only when it runs, so this link is what tells the map that
        // they have changed. The pointer stays valid because the lambda shares ownership of the
        // notifier.
        value->follow(stocks.get(), &StockNotifier::stateChanged);
        return value;
    }};

inline const Provider<ComputedValue<QList<MarketIndexModel>>> accDistAvailableSubIndicesProvider {
    "accDistAvailableSubIndicesProvider", [](Ref &ref) {
        auto sectors = ref.watch(sectorsProvider);
        // Until the stream has a first list, the empty fallback makes this an empty choice of
        // sub-indices rather than a missing value.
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
        auto value = std::make_shared<ComputedValue<QList<AccDistEntry>>>([notifier, filter, map] {
            return accdist::filteredEntries(*notifier, true, filter->state(), map->value());
        });
        // Any of the three inputs can change the result alone: a new response or page, another
        // sub-index, or stocks that give a symbol a different sub-index. Without its link, a
        // change in that input would leave the old list on show.
        value->follow(notifier.get(), &AccDistNotifier::stateChanged);
        value->follow(filter.get(), &AccDistSubIndexFilter::stateChanged);
        value->follow(map.get(), &ComputedSignal::changed);
        return value;
    }};

// Differs from the accumulators' provider only in the false flag, which picks the other side. Both
// read the same notifier, so they share one response: if that was asked for accumulators alone,
// this list holds just what distributors() finds in it.
inline const Provider<ComputedValue<QList<AccDistEntry>>> filteredDistributorsProvider {
    "filteredDistributorsProvider", [](Ref &ref) {
        auto notifier = ref.watch(accDistProvider);
        auto filter = ref.watch(accDistSubIndexFilterProvider);
        auto map = ref.watch(symbolToSubIndexMapProvider);
        auto value = std::make_shared<ComputedValue<QList<AccDistEntry>>>([notifier, filter, map] {
            return accdist::filteredEntries(*notifier, false, filter->state(), map->value());
        });
        value->follow(notifier.get(), &AccDistNotifier::stateChanged);
        value->follow(filter.get(), &AccDistSubIndexFilter::stateChanged);
        value->follow(map.get(), &ComputedSignal::changed);
        return value;
    }};

// Each period's date range, kept for the run.
inline const auto accDistDateRangeProvider = constructFamily<AccDistDateRangeNotifier, AccDistTimeframe>(
    "accDistDateRangeProvider", ProviderLifetime::KeepAlive, accumulationDistributionRepositoryProvider);

} // namespace tessaron
