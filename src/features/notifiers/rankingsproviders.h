/*
 * Provides the ranking choices and the ranking lists that depend on them. A list provider reads
 * the current choice, starts its fetch as an AsyncValue and uses rerunOnChange to have itself
 * invalidated when the choice changes, so the next build fetches with the new value. All of them
 * are kept alive, so choices and loaded lists outlast the screens.
 */
#pragma once

#include "core/di/providercontainer.h"
#include "features/notifiers/rankingchoicenotifiers.h"
#include "features/repositories/asyncvalue.h"
#include "features/repositories/marketrecordsproviders.h"

namespace tessaron {

// The path segment stands for the type as key text, so two types must not share one.
inline QString providerKey(RankingType type)
{
    return rankingchoices::pathSegment(type);
}

namespace rankings {
QCoro::Task<QList<RankingEntry>> top(
    std::shared_ptr<RankingsRepository> repository, RankingType type, TopTradersRange range, TopTradersSector sector);
QCoro::Task<QList<RankingEntry>> hotTrending(std::shared_ptr<RankingsRepository> repository, TopTradersSector sector);
// Rebuilds `provider` when `choice` changes (a new period or sector re-runs it).
template <typename Choice> void rerunOnChange(Ref &ref, Choice *choice, const ProviderBase &provider)
{
    ProviderContainer *container = &ref.container();
    // A copy is kept because callers may pass a temporary, such as topRankingsProvider(type), that
    // is gone when the signal fires.
    const ProviderBase target = provider;
    const QMetaObject::Connection connection = QObject::connect(
        choice, &Choice::stateChanged, container, [container, target] { container->invalidate(target); });
    // Each build connects anew, so the old connection has to go with the old build; otherwise one
    // change would invalidate the provider several times.
    ref.onDispose([connection] { QObject::disconnect(connection); });
}
} // namespace rankings

inline const Provider<TopTradersRangeNotifier> topTradersRangeProvider {"topTradersRangeProvider",
    [](Ref &) { return std::make_shared<TopTradersRangeNotifier>(); }, ProviderLifetime::KeepAlive};

inline const Provider<TopTradersSectorNotifier> topTradersSectorProvider {"topTradersSectorProvider",
    [](Ref &) { return std::make_shared<TopTradersSectorNotifier>(); }, ProviderLifetime::KeepAlive};

inline const Provider<HotTrendingSectorNotifier> hotTrendingSectorProvider {"hotTrendingSectorProvider",
    [](Ref &) { return std::make_shared<HotTrendingSectorNotifier>(); }, ProviderLifetime::KeepAlive};

// One ranking per type under the shared period and sector; screens refresh
// one by invalidating it.
inline const ProviderFamily<AsyncValue<QList<RankingEntry>>, RankingType> topRankingsProvider {"topRankingsProvider",
    [](Ref &ref, const RankingType &type) {
        auto repository = ref.watch(rankingsRepositoryProvider);
        auto range = ref.watch(topTradersRangeProvider);
        auto sector = ref.watch(topTradersSectorProvider);
        rankings::rerunOnChange(ref, range.get(), topRankingsProvider(type));
        rankings::rerunOnChange(ref, sector.get(), topRankingsProvider(type));
        // The choices are read once, at build time. Moving to another sector does not alter this
        // request but invalidates the entry, and the rebuild reads the new sector.
        return AsyncValue<QList<RankingEntry>>::start(rankings::top(repository, type, range->state(), sector->state()));
    },
    ProviderLifetime::KeepAlive};

// The ten most transacted securities of the day under the page's own sector.
inline const Provider<AsyncValue<QList<RankingEntry>>> hotTrendingRankingsProvider {"hotTrendingRankingsProvider",
    [](Ref &ref) {
        auto repository = ref.watch(rankingsRepositoryProvider);
        // This sector is a separate notifier from the one topRankingsProvider watches, so changing
        // one does not reload the other's lists.
        auto sector = ref.watch(hotTrendingSectorProvider);
        rankings::rerunOnChange(ref, sector.get(), hotTrendingRankingsProvider);
        return AsyncValue<QList<RankingEntry>>::start(rankings::hotTrending(repository, sector->state()));
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
