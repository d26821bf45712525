/*
 * Declares the ranking notifiers and the providers that build and share them. The base class holds
 * the repository and the row model; each subclass supplies fetch() and remembers the choice it
 * last asked for. The results reach the screen through show(), which refills the one model. All
 * the providers here are kept alive, so period, sector and loaded lists outlast the screen that
 * used them.
 */
#pragma once

#include "core/di/providercontainer.h"
#include "core/state/gadgetlist.h"
#include "market/notifiers/rankingchoicenotifiers.h"
#include "market/repositories/marketrecordsproviders.h"
#include "market/repositories/resultnotifier.h"

#include <utility>

namespace tessaron {

// Two types get different keys only as long as their path segments differ.
inline QString providerKey(RankingType type)
{
    return rankingchoices::pathSegment(type);
}

// A server-computed ranking. It keeps its last list while it loads anew.
class RankingsNotifier : public ResultNotifier<QList<RankingEntry>> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
    Q_PROPERTY(tessaron::GadgetListModel *entries READ entries CONSTANT)
public:
    ~RankingsNotifier() override;

    GadgetListModel *entries() { return &m_entries; }
    bool isEmpty() const override { return m_entries.size() == 0; }

protected:
    explicit RankingsNotifier(std::shared_ptr<RankingsRepository> repository);
    // Refills the same model, so the pointer behind the constant `entries` property stays valid
    // across reloads.
    void show(const QList<RankingEntry> &entries) override { m_entries.setRows(entries); }

    std::shared_ptr<RankingsRepository> m_repository;

private:
    // Owned by value: a pointer from entries() must not be used after the notifier is gone.
    GadgetList<RankingEntry> m_entries {&RankingEntry::symbol};
};

// One ranking type under the shared period and sector; a new choice re-runs it.
class TopRankingsNotifier final : public RankingsNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
public:
    TopRankingsNotifier(RankingType type, std::shared_ptr<RankingsRepository> repository,
        TopTradersRangeNotifier &range, TopTradersSectorNotifier &sector);
    ~TopRankingsNotifier() override;

    RankingType type() const { return m_type; }

protected:
    QCoro::Task<QList<RankingEntry>> fetch() override;

private:
    std::pair<TopTradersRange, TopTradersSector> choice() const { return {m_range.state(), m_sector.state()}; }

    RankingType m_type;
    // Held by reference, so both choice notifiers must outlive this object.
    TopTradersRangeNotifier &m_range;
    TopTradersSectorNotifier &m_sector;
    // What the last fetch() sent, not what is shown: it changes as soon as a request is made,
    // before its answer.
    std::pair<TopTradersRange, TopTradersSector> m_asked;
};

// The ten most transacted securities of the day under the page's own sector.
class HotTrendingRankingsNotifier final : public RankingsNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
public:
    HotTrendingRankingsNotifier(std::shared_ptr<RankingsRepository> repository, HotTrendingSectorNotifier &sector);
    ~HotTrendingRankingsNotifier() override;

protected:
    QCoro::Task<QList<RankingEntry>> fetch() override;

private:
    HotTrendingSectorNotifier &m_sector;
    // The initial value only matters until the first fetch() overwrites it.
    TopTradersSector m_asked = TopTradersSector::all;
};

inline const auto topTradersRangeProvider
    = construct<TopTradersRangeNotifier>("topTradersRangeProvider", ProviderLifetime::KeepAlive);

inline const auto topTradersSectorProvider
    = construct<TopTradersSectorNotifier>("topTradersSectorProvider", ProviderLifetime::KeepAlive);

// Separate from topTradersSectorProvider, so a sector picked here leaves the top rankings alone,
// and the other way round.
inline const auto hotTrendingSectorProvider
    = construct<HotTrendingSectorNotifier>("hotTrendingSectorProvider", ProviderLifetime::KeepAlive);

// One ranking per type, kept; screens refresh one with refresh().
inline const auto topRankingsProvider = constructFamily<TopRankingsNotifier, RankingType>("topRankingsProvider",
    ProviderLifetime::KeepAlive, rankingsRepositoryProvider, topTradersRangeProvider, topTradersSectorProvider);

// The dependencies are listed in the order of the constructor's parameters: repository first, then
// sector.
inline const auto hotTrendingRankingsProvider = construct<HotTrendingRankingsNotifier>(
    "hotTrendingRankingsProvider", ProviderLifetime::KeepAlive, rankingsRepositoryProvider, hotTrendingSectorProvider);

} // namespace tessaron
