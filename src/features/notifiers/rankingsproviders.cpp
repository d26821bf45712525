/*
 * Wraps the repository's ranking calls as coroutines. Each takes the repository by shared pointer,
 * so it stays alive in the coroutine until the reply comes; an exception passes on to whoever
 * awaits the task.
 */
#include "features/notifiers/rankingsproviders.h"

namespace tessaron::rankings {

QCoro::Task<QList<RankingEntry>> top(
    std::shared_ptr<RankingsRepository> repository, RankingType type, TopTradersRange range, TopTradersSector sector)
{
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

} // namespace tessaron::rankings
