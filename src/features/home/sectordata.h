#pragma once

#include "market/models/marketindexmodel.h"
#include "market/models/rankingchoices.h"
#include "market/models/rankingentry.h"
#include "market/models/stockmodel.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// The order of the sector page's selector; each carries its menu label.
enum class SectorSortOption {
    changeHighest,
    changeLowest,
    turnoverHighest,
    turnoverLowest,
    volumeHighest,
    volumeLowest
};

QString sectorSortLabel(SectorSortOption option); // "% Change (High)"
const QList<SectorSortOption> &sectorSortOptions();

// The key of one sector ranking: a ranking type under one sector.
struct LiveNepseRankingRequest {
    RankingType type = RankingType::gainers;
    TopTradersSector sector = TopTradersSector::all;

    bool operator==(const LiveNepseRankingRequest &) const = default;
};

size_t qHash(const LiveNepseRankingRequest &request, size_t seed = 0);
// "gainers|banking": the family key of the request's provider.
QString providerKey(const LiveNepseRankingRequest &request);

namespace sectordata {

bool isNepseIndex(const MarketIndexModel &index);
// "sector" or "sub_index" in any letter case.
bool isSectorIndex(const MarketIndexModel &index);

// The selector's entries: at most one NEPSE entry (the last of `indices`),
// each sub-index once (the `sectors` copy wins over the `indices` one, ids
// above 0 only), keys keeping their first place, then sorted by `sortOption`.
QList<MarketIndexModel> selectorIndices(
    const QList<MarketIndexModel> &indices, const QList<MarketIndexModel> &sectors, SectorSortOption sortOption);

// The ranking sector of a sub-index by its id; none for the NEPSE index and
// ids outside the table.
std::optional<TopTradersSector> topTradersSectorForIndex(const MarketIndexModel &index);

// The summary box's turnover: the index's own, else the traded value of its
// stocks, else the rankings' sum.
double summaryTurnover(const MarketIndexModel &index, const QList<StockModel> &stocks,
    std::optional<qint64> selectedSubIndexId, const QList<RankingEntry> &rankingEntries = {});

// The page's lists over the stocks of the selected sub-index (all without one).
QList<StockModel> filterByIndex(const QList<StockModel> &stocks, std::optional<qint64> subIndexId);
QList<StockModel> topGainers(const QList<StockModel> &stocks, std::optional<qint64> subIndexId);
QList<StockModel> topLosers(const QList<StockModel> &stocks, std::optional<qint64> subIndexId);
QList<StockModel> turnoverLeaders(const QList<StockModel> &stocks, std::optional<qint64> subIndexId);
QList<StockModel> volumeLeaders(const QList<StockModel> &stocks, std::optional<qint64> subIndexId);

} // namespace sectordata

} // namespace tessaron
