/*
 * Turns index and stock lists into what a sector page shows: the selector's ordered entries, an
 * entry's ranking sector, the summary turnover and the leader lists. The functions work on their
 * arguments and share no changing state. The selector merges two index lists by key and then sorts
 * the result, while the leader lists first narrow the stocks to one sub-index and then hand them
 * to the ranking helpers. A ranking request also gets a hash and a text key, both built from its
 * type and sector.
 */
#include "features/home/sectordata.h"

#include "market/models/marketasof.h"
#include "market/models/rankedstocks.h"
#include "market/notifiers/stocklists.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// Numeric order with not-a-number above every number.
bool less(double a, double b)
{
    // This also covers two not-a-numbers, which thereby count as equal. A plain < would tie
    // not-a-number with every number and break the strict weak order that std::stable_sort
    // requires.
    if (std::isnan(a))
        return false;
    if (std::isnan(b))
        return true;
    return a < b;
}

double sortValue(const MarketIndexModel &index, SectorSortOption option)
{
    switch (option) {
    case SectorSortOption::changeHighest:
    case SectorSortOption::changeLowest: return index.perChange;
    case SectorSortOption::turnoverHighest:
    case SectorSortOption::turnoverLowest: return index.turnover;
    case SectorSortOption::volumeHighest:
    case SectorSortOption::volumeLowest: return index.volume;
    }
    return 0;
}

// Options not named here sort lowest first, so a new highest-first option has to be added here as
// well as in sortValue.
bool descending(SectorSortOption option)
{
    return option == SectorSortOption::changeHighest || option == SectorSortOption::turnoverHighest
        || option == SectorSortOption::volumeHighest;
}

} // namespace

QString sectorSortLabel(SectorSortOption option)
{
    switch (option) {
    case SectorSortOption::changeHighest: return QStringLiteral("% Change (High)");
    case SectorSortOption::changeLowest: return QStringLiteral("% Change (Low)");
    case SectorSortOption::turnoverHighest: return QStringLiteral("Turnover (High)");
    case SectorSortOption::turnoverLowest: return QStringLiteral("Turnover (Low)");
    case SectorSortOption::volumeHighest: return QStringLiteral("Volume (High)");
    case SectorSortOption::volumeLowest: return QStringLiteral("Volume (Low)");
    }
    return {};
}

const QList<SectorSortOption> &sectorSortOptions()
{
    // The order must match the enum, because the page model casts a position in this list to an
    // option: position 0 is changeHighest and 5 is volumeLowest.
    static const QList<SectorSortOption> all {SectorSortOption::changeHighest, SectorSortOption::changeLowest,
        SectorSortOption::turnoverHighest, SectorSortOption::turnoverLowest, SectorSortOption::volumeHighest,
        SectorSortOption::volumeLowest};
    return all;
}

size_t qHash(const LiveNepseRankingRequest &request, size_t seed)
{
    // Both fields that equality compares go into the hash. A field added to the request joins the
    // defaulted equality by itself, but not this hash or providerKey.
    return qHashMulti(seed, int(request.type), int(request.sector));
}

QString providerKey(const LiveNepseRankingRequest &request)
{
    return rankingchoices::pathSegment(request.type) + QLatin1Char('|') + rankingchoices::restValue(request.sector);
}

namespace sectordata {

bool isNepseIndex(const MarketIndexModel &index)
{
    // The returned pointer is only compared with null, since the temporary one-entry list is gone
    // after this statement.
    return nepseIndexIn({index}) != nullptr;
}

bool isSectorIndex(const MarketIndexModel &index)
{
    const QString type = index.type.toLower();
    return type == QLatin1String("sector") || type == QLatin1String("sub_index");
}

QList<MarketIndexModel> selectorIndices(
    const QList<MarketIndexModel> &indices, const QList<MarketIndexModel> &sectors, SectorSortOption sortOption)
{
    QStringList order;
    QHash<QString, MarketIndexModel> byKey;
    // The first sight of a key fixes its place and the last one its value. With 51, NEPSE, 54 in
    // `indices` and 54, 51, 52 in `sectors`, the order before sorting is 51, NEPSE, 54, 52, with
    // 51 and 54 taken from `sectors`.
    const auto put = [&](const QString &key, const MarketIndexModel &index) {
        if (!byKey.contains(key))
            order.append(key);
        byKey.insert(key, index);
    };
    const auto sectorKey
        = [](const MarketIndexModel &index) { return QStringLiteral("sector:") + QString::number(index.id); };
    for (const MarketIndexModel &index : indices) {
        // The NEPSE test comes first, so that entry gets its fixed key whatever its type or id.
        // The id test applies to sub-indices alone; without it, entries with id 0 would replace
        // one another under one key.
        if (isNepseIndex(index))
            put(QStringLiteral("NEPSE"), index);
        else if (isSectorIndex(index) && index.id > 0)
            put(sectorKey(index), index);
    }
    for (const MarketIndexModel &index : sectors) {
        if (isSectorIndex(index) && index.id > 0)
            put(sectorKey(index), index);
    }
    QList<MarketIndexModel> entries;
    entries.reserve(order.size());
    for (const QString &key : order)
        entries.append(byKey.value(key));
    const bool down = descending(sortOption);
    // Entries with equal values keep their merged order, so they don't swap places between two
    // runs over the same input.
    std::stable_sort(entries.begin(), entries.end(), [&](const MarketIndexModel &a, const MarketIndexModel &b) {
        const double x = sortValue(a, sortOption), y = sortValue(b, sortOption);
        // Swapping the arguments reverses the order and still gives false for equal values, which
        // negating the result would not. Not-a-number comes first when descending and last when
        // ascending.
        return down ? less(y, x) : less(x, y);
    });
    return entries;
}

std::optional<TopTradersSector> topTradersSectorForIndex(const MarketIndexModel &index)
{
    switch (index.id) {
    case 51: return TopTradersSector::banking;
    case 52: return TopTradersSector::hotelTourism;
    case 53: return TopTradersSector::others;
    case 54: return TopTradersSector::hydroPower;
    case 55: return TopTradersSector::developmentBank;
    case 56: return TopTradersSector::manufacturing;
    case 59: return TopTradersSector::nonLifeInsurance;
    case 60: return TopTradersSector::finance;
    case 61: return TopTradersSector::trading;
    case 64: return TopTradersSector::microfinance;
    case 65: return TopTradersSector::lifeInsurance;
    case 66: return TopTradersSector::mutualFund;
    case 67: return TopTradersSector::investment;
    // Ids in the gaps, such as 57 or 63, end here too, and the page then lists them from the live
    // stocks.
    default: return std::nullopt;
    }
}

double summaryTurnover(const MarketIndexModel &index, const QList<StockModel> &stocks,
    std::optional<qint64> selectedSubIndexId, const QList<RankingEntry> &rankingEntries)
{
    // Zero, a negative figure and not-a-number all fall through. With stocks worth 300 and 200
    // under sub-index 51 and 400 under 54, choosing 51 gives 500 and choosing none gives 900; the
    // rankings count only when that sum isn't above 0.
    if (index.turnover > 0)
        return index.turnover;
    double traded = 0;
    for (const StockModel &stock : stocks) {
        if (!selectedSubIndexId || stock.subIndexId == *selectedSubIndexId)
            traded += stock.totalTradeValue;
    }
    if (traded > 0)
        return traded;
    double ranked = 0;
    for (const RankingEntry &entry : rankingEntries)
        ranked += entry.turnover;
    return ranked;
}

QList<StockModel> filterByIndex(const QList<StockModel> &stocks, std::optional<qint64> subIndexId)
{
    if (!subIndexId)
        return stocks;
    QList<StockModel> kept;
    for (const StockModel &stock : stocks) {
        if (stock.subIndexId == *subIndexId)
            kept.append(stock);
    }
    return kept;
}

QList<StockModel> topGainers(const QList<StockModel> &stocks, std::optional<qint64> subIndexId)
{
    // Filtering comes before ranking, here and in the three functions below, so stocks of other
    // sub-indices can't take a place in the list.
    return StockLists::topGainers(filterByIndex(stocks, subIndexId));
}

QList<StockModel> topLosers(const QList<StockModel> &stocks, std::optional<qint64> subIndexId)
{
    return StockLists::topLosers(filterByIndex(stocks, subIndexId));
}

QList<StockModel> turnoverLeaders(const QList<StockModel> &stocks, std::optional<qint64> subIndexId)
{
    return rankedStocks(filterByIndex(stocks, subIndexId), [](const StockModel &s) { return s.totalTradeValue; });
}

QList<StockModel> volumeLeaders(const QList<StockModel> &stocks, std::optional<qint64> subIndexId)
{
    // A double holds whole quantities exactly up to 2^53, so ranking by the converted value loses
    // nothing below that.
    return rankedStocks(
        filterByIndex(stocks, subIndexId), [](const StockModel &s) { return double(s.totalTradeQuantity); });
}

} // namespace sectordata

} // namespace tessaron
