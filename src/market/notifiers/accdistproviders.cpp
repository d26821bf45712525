/*
 * Works out what the accumulation/distribution screens show from data already held: the sub-index
 * of each symbol, the sub-indices on offer, and one side of the list narrowed to a chosen
 * sub-index. These functions keep no state and read only their arguments, so they can be run again
 * after each change. The date range notifier stands apart: it asks the repository itself and
 * begins on construction.
 */
#include "market/notifiers/accdistproviders.h"

#include <algorithm>

namespace tessaron {

namespace accdist {

QHash<QString, qint64> subIndexBySymbol(const QList<StockModel> &stocks)
{
    QHash<QString, qint64> map;
    for (const StockModel &stock : stocks)
        map.insert(stock.symbol, stock.subIndexId < 1 ? 0 : stock.subIndexId);
    return map;
}

QList<MarketIndexModel> availableSubIndices(const QList<MarketIndexModel> &sectors)
{
    QList<MarketIndexModel> available;
    for (const MarketIndexModel &sector : sectors) {
        if (sector.id > 0)
            available.append(sector);
    }
    // The sort is not stable, so sub-indices with equal names have no fixed order among
    // themselves.
    std::sort(available.begin(), available.end(),
        [](const MarketIndexModel &a, const MarketIndexModel &b) { return a.index < b.index; });
    return available;
}

QList<AccDistEntry> filteredEntries(
    const AccDistNotifier &notifier, bool accumulators, int subIndexId, const QHash<QString, qint64> &subIndexBySymbol)
{
    const std::optional<AccDistResponse> response = notifier.state().data();
    if (!response)
        return {};
    const AccDistFilterType serverSide
        = accumulators ? AccDistFilterType::accumulators : AccDistFilterType::distributors;
    QList<AccDistEntry> base;
    // A response asked for this very side is taken as it came; after any other request the
    // response splits its own entries.
    if (notifier.filterType() == serverSide)
        base = response->entries;
    else
        base = accumulators ? response->accumulators() : response->distributors();
    if (subIndexId == 0)
        return base;
    QList<AccDistEntry> matching;
    for (const AccDistEntry &entry : base) {
        // Once a sub-index is chosen, a symbol that the map lacks drops out. With 3 chosen, a
        // symbol mapped to 3 stays and one mapped to 0 goes.
        const auto id = subIndexBySymbol.constFind(entry.symbol);
        if (id != subIndexBySymbol.cend() && *id == subIndexId)
            matching.append(entry);
    }
    return matching;
}

} // namespace accdist

namespace {

// Keeps the repository: the notifier may be gone when the reply comes.
QCoro::Task<std::optional<QString>> dateRangeOf(
    std::shared_ptr<AccumulationDistributionRepository> repository, AccDistTimeframe timeframe)
{
    QCoro::Task<AccDistResponse> call = repository->fetchAccumulators(timeframe, {}, 1, 1);
    const AccDistResponse response = co_await std::move(call);
    // An unsuccessful reply counts as no range, even if it carries one.
    co_return response.success ? response.dateRange : std::nullopt;
}

} // namespace

AccDistDateRangeNotifier::AccDistDateRangeNotifier(
    AccDistTimeframe timeframe, std::shared_ptr<AccumulationDistributionRepository> repository)
    : m_timeframe(timeframe), m_repository(std::move(repository))
{
    reload();
}

AccDistDateRangeNotifier::~AccDistDateRangeNotifier() = default;

QCoro::Task<std::optional<QString>> AccDistDateRangeNotifier::fetch()
{
    return dateRangeOf(m_repository, m_timeframe);
}

} // namespace tessaron

#include "moc_accdistproviders.cpp"
