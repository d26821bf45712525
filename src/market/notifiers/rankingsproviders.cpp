/*
 * Runs the ranking requests and decides when a changed choice needs a new one. Each concrete
 * notifier connects to its shared choice notifiers and then loads once, all in its constructor.
 * Its fetch() records the choice it sends in m_asked, and the change handlers compare the present
 * choice with that record before they call reload().
 */
#include "market/notifiers/rankingsproviders.h"

namespace tessaron {

namespace {

// The fetches keep the repository: the notifier may be gone when they resume.
QCoro::Task<QList<RankingEntry>> top(
    std::shared_ptr<RankingsRepository> repository, RankingType type, TopTradersRange range, TopTradersSector sector)
{
    // Named first and then moved into co_await, so that no temporary task lives inside the await
    // expression.
    QCoro::Task<QList<RankingEntry>> call = repository->topRankings(type, range, sector);
    QList<RankingEntry> entries = co_await std::move(call);
    co_return entries;
}

QCoro::Task<QList<RankingEntry>> hotTrending(std::shared_ptr<RankingsRepository> repository, TopTradersSector sector)
{
    QCoro::Task<QList<RankingEntry>> call = repository->hotTrendingRankings(sector);
    QList<RankingEntry> entries = co_await std::move(call);
    co_return entries;
}

} // namespace

RankingsNotifier::RankingsNotifier(std::shared_ptr<RankingsRepository> repository) : m_repository(std::move(repository))
{
}

RankingsNotifier::~RankingsNotifier() = default;

TopRankingsNotifier::TopRankingsNotifier(RankingType type, std::shared_ptr<RankingsRepository> repository,
    TopTradersRangeNotifier &range, TopTradersSectorNotifier &sector)
    : RankingsNotifier(std::move(repository)), m_type(type), m_range(range), m_sector(sector)
{
    // A stateChanged that leaves both period and sector as last asked starts no second request.
    const auto rerun = [this] {
        if (choice() != m_asked)
            reload();
    };
    connect(&range, &StateNotifier::stateChanged, this, rerun);
    connect(&sector, &StateNotifier::stateChanged, this, rerun);
    // The references and m_type are set by now, and the class is final, so fetch() resolves to
    // this class's own.
    reload();
}

TopRankingsNotifier::~TopRankingsNotifier() = default;

QCoro::Task<QList<RankingEntry>> TopRankingsNotifier::fetch()
{
    // Read once, so the pair recorded and the pair sent cannot differ.
    m_asked = choice();
    return top(m_repository, m_type, m_asked.first, m_asked.second);
}

HotTrendingRankingsNotifier::HotTrendingRankingsNotifier(
    std::shared_ptr<RankingsRepository> repository, HotTrendingSectorNotifier &sector)
    : RankingsNotifier(std::move(repository)), m_sector(sector)
{
    connect(&sector, &StateNotifier::stateChanged, this, [this] {
        if (m_sector.state() != m_asked)
            reload();
    });
    reload();
}

HotTrendingRankingsNotifier::~HotTrendingRankingsNotifier() = default;

QCoro::Task<QList<RankingEntry>> HotTrendingRankingsNotifier::fetch()
{
    m_asked = m_sector.state();
    return hotTrending(m_repository, m_asked);
}

} // namespace tessaron

#include "moc_rankingsproviders.cpp"
