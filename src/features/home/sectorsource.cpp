/*
 * Holds the inputs of a sector page and tells the page to recompute when one changes. Subscribing
 * takes the four market inputs and then the rankings, if a sector is set by then. The page's
 * recompute calls rankSector in turn, which swaps the ranking subscriptions only when the sector
 * differs. Four lists share one numbering, whether they come from rankings or from the live
 * stocks.
 */
#include "features/home/sectorsource.h"

#include "features/home/sectorrankings.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/notifiers/stockproviders.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"

#include <qcorotask.h>

namespace tessaron {

namespace {

// The order must match the functions in localList and the page's tabs, as one number picks from
// all of them.
constexpr RankingType ListTypes[] {
    RankingType::gainers, RankingType::losers, RankingType::turnover, RankingType::volume};

} // namespace

SectorPageSource::SectorPageSource(QObject *parent) : MarketPageSource(parent) { }

SectorPageSource::~SectorPageSource() = default;

void SectorPageSource::subscribe(ProviderContainer &container)
{
    // All four subscriptions are taken before any is followed, so a recompute set off by one finds
    // the others in place.
    m_stocks = container.subscribe(stockProvider);
    m_indices = container.subscribe(marketIndicesProvider);
    m_sectors = container.subscribe(sectorsProvider);
    m_summaries = container.subscribe(marketSummaryStreamProvider);
    follow(m_stocks.get(), &StockNotifier::stateChanged);
    follow(m_indices.get(), &MarketIndexListStream::published);
    follow(m_sectors.get(), &MarketIndexListStream::published);
    follow(m_summaries.get(), &MarketSummaryStream::summaryChanged);
    subscribeRankings();
}

void SectorPageSource::rankSector(std::optional<TopTradersSector> sector)
{
    // Each recompute comes through here, also one set off by a ranking, so an unchanged sector
    // must not subscribe anew.
    if (sector == m_rankingSector)
        return;
    m_rankingSector = sector;
    subscribeRankings();
}

void SectorPageSource::subscribeRankings()
{
    // The ranking notifiers are kept alive beyond their subscription, so without this a former
    // sector's changes would go on recomputing the page.
    for (const QMetaObject::Connection &connection : std::as_const(m_rankingFollows))
        QObject::disconnect(connection);
    m_rankingFollows.clear();
    ProviderContainer *owner = container();
    for (int list = 0; list < ListCount; ++list) {
        auto &ranking = m_rankings[std::size_t(list)];
        if (!owner || !m_rankingSector) {
            ranking.reset();
            continue;
        }
        ranking = owner->subscribe(
            liveNepseSectorRankingsProvider(LiveNepseRankingRequest {ListTypes[list], *m_rankingSector}));
        m_rankingFollows.append(connect(ranking.get(), &StateNotifier::stateChanged, this, [this] { recompute(); }));
    }
}

QList<StockModel> SectorPageSource::localList(
    int list, const QList<StockModel> &stocks, std::optional<qint64> subIndexId)
{
    using List = QList<StockModel> (*)(const QList<StockModel> &, std::optional<qint64>);
    static constexpr List lists[] {
        &sectordata::topGainers, &sectordata::topLosers, &sectordata::turnoverLeaders, &sectordata::volumeLeaders};
    // The number isn't checked, so callers must pass 0 to ListCount - 1.
    return lists[list](stocks, subIndexId);
}

std::optional<MarketIndexModel> SectorPageSource::shownEntry(
    const QList<MarketIndexModel> &indices, const QList<MarketIndexModel> &entries, std::optional<qint64> chosenId)
{
    if (!chosenId) {
        // The NEPSE index is looked up in `indices`, since the first of the sorted entries may be
        // a sub-index.
        for (const MarketIndexModel &index : indices) {
            if (sectordata::isNepseIndex(index))
                return index;
        }
        if (!entries.isEmpty())
            return entries.first();
        return std::nullopt;
    }
    for (const MarketIndexModel &entry : entries) {
        if (entry.id == *chosenId)
            return entry;
    }
    return std::nullopt;
}

QCoro::Task<void> SectorPageSource::refreshInputs()
{
    return refreshing([](ProviderContainer &container) {
        container.invalidate(stockProvider);
        container.invalidate(marketIndicesProvider);
        container.invalidate(sectorsProvider);
        for (TopTradersSector sector : rankingchoices::sectors()) {
            for (RankingType type : rankingchoices::rankingTypes()) {
                const auto member = liveNepseSectorRankingsProvider(LiveNepseRankingRequest {type, sector});
                // Only rankings that already exist are invalidated, for every sector and not just
                // the one on show, so a sector opened earlier doesn't come back with its old list.
                if (container.exists(member))
                    container.invalidate(member);
            }
        }
    });
}

} // namespace tessaron

#include "moc_sectorsource.cpp"
