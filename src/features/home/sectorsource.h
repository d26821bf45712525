#pragma once

#include "core/di/providercontainer.h"
#include "features/home/livemarketsource.h"
#include "features/home/sectordata.h"

#include <array>
#include <optional>

namespace tessaron {

class MarketIndexListStream;
class MarketSummaryStream;
class SectorRankingsNotifier;
class StockNotifier;

// The inputs of both sector pages: the live stock list, the index and sector
// lists and the market summary, and, while the chosen sub-index has a ranking
// sector, that sector's four rankings. Its lists are the gainers, losers,
// turnover and volume leaders, in that order, as the pages show them.
class SectorPageSource : public MarketPageSource {
    Q_OBJECT
public:
    static constexpr int ListCount = 4;

    ~SectorPageSource() override;

protected:
    explicit SectorPageSource(QObject *parent = nullptr);

    void subscribe(ProviderContainer &container) override;

    // The rankings of `sector` feed the lists from now on (none: the live
    // stock list does); each change of one recomputes the page.
    void rankSector(std::optional<TopTradersSector> sector);
    const std::optional<TopTradersSector> &rankedSector() const { return m_rankingSector; }
    // A list's ranking; null while no ranking sector is followed.
    SectorRankingsNotifier *ranking(int list) const { return m_rankings[std::size_t(list)].get(); }
    // The list from the live stock list, over the sub-index's stocks (all
    // without one).
    static QList<StockModel> localList(int list, const QList<StockModel> &stocks, std::optional<qint64> subIndexId);
    // The entry shown: the NEPSE index, else the selector's first, with no
    // sub-index chosen; the chosen one from the selector otherwise (none when
    // it is gone).
    static std::optional<MarketIndexModel> shownEntry(
        const QList<MarketIndexModel> &indices, const QList<MarketIndexModel> &entries, std::optional<qint64> chosenId);
    // A page's refresh: the stock list, both index lists and every sector
    // ranking of the run load anew.
    QCoro::Task<void> refreshInputs();

    ProviderSubscription<StockNotifier> m_stocks;
    ProviderSubscription<MarketIndexListStream> m_indices;
    ProviderSubscription<MarketIndexListStream> m_sectors;
    ProviderSubscription<MarketSummaryStream> m_summaries;

private:
    void subscribeRankings();

    std::optional<TopTradersSector> m_rankingSector;
    std::array<ProviderSubscription<SectorRankingsNotifier>, ListCount> m_rankings;
    QList<QMetaObject::Connection> m_rankingFollows;
};

} // namespace tessaron
