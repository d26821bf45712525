/*
 * Loads one day's ranking for a fixed pair of ranking type and sector, with the first load started
 * on construction.
 */
#include "features/home/sectorrankings.h"

namespace tessaron {

namespace {

// Keeps the repository: the notifier may be gone when the fetch resumes.
QCoro::Task<QList<RankingEntry>> ranking(
    std::shared_ptr<RankingsRepository> repository, LiveNepseRankingRequest request)
{
    QCoro::Task<QList<RankingEntry>> call = repository->topRankings(request.type, TopTradersRange::d1, request.sector);
    QList<RankingEntry> entries = co_await std::move(call);
    co_return entries;
}

} // namespace

SectorRankingsNotifier::SectorRankingsNotifier(
    LiveNepseRankingRequest request, std::shared_ptr<RankingsRepository> repository)
    : RankingsNotifier(std::move(repository)), m_request(request)
{
    // The base's repository and m_request are set by now, and a virtual call made from here
    // reaches this class's fetch, which reads both.
    reload();
}

SectorRankingsNotifier::~SectorRankingsNotifier() = default;

QCoro::Task<QList<RankingEntry>> SectorRankingsNotifier::fetch()
{
    // Both arguments are copied into the coroutine, so it reads no member after this call.
    return ranking(m_repository, m_request);
}

} // namespace tessaron

#include "moc_sectorrankings.cpp"
