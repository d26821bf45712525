/*
 * Computes the derived stock lists as pure functions: each takes the stock list and returns a new
 * value, with no state kept between calls. Gainers and losers are first ranked as places in the
 * input and then copied out by atPlaces(), so both forms agree. The live table sorts through
 * compareNumbers(), which gives every pair of doubles a definite order.
 */
#include "market/notifiers/stocklists.h"

#include "market/models/rankedstocks.h"
#include "market/notifiers/sectorfilter.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

// Plain `<` is false both ways for not-a-number, which would make it seem equal to every number
// and break the ordering std::stable_sort requires. Here (NaN, 5) gives 1, (5, NaN) gives -1 and
// (NaN, NaN) gives 0.
int StockLists::compareNumbers(double a, double b)
{
    const bool aNan = std::isnan(a);
    const bool bNan = std::isnan(b);
    if (aNan || bNan)
        return aNan == bNan ? 0 : (aNan ? 1 : -1);
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    // Only equal values get this far, so the sign bit matters just for zeros: (-0.0, 0.0) gives
    // -1.
    const bool aNegative = std::signbit(a);
    const bool bNegative = std::signbit(b);
    return aNegative == bNegative ? 0 : (aNegative ? -1 : 1);
}

// An unchanged stock (0) is in neither ranking, nor is one whose change is not-a-number, as both
// comparisons with 0 are false.
QList<qsizetype> StockLists::topGainerPlaces(const QList<StockModel> &stocks)
{
    return rankedPlaces(
        stocks, [](const StockModel &s) { return s.changePercent; }, true,
        [](const StockModel &s) { return s.changePercent > 0; });
}

// Ranks lowest first, so -7 comes before -2.
QList<qsizetype> StockLists::topLoserPlaces(const QList<StockModel> &stocks)
{
    return rankedPlaces(
        stocks, [](const StockModel &s) { return s.changePercent; }, false,
        [](const StockModel &s) { return s.changePercent < 0; });
}

namespace {

// The places must come from this same list, since at() requires an index within range.
QList<StockModel> atPlaces(const QList<StockModel> &stocks, const QList<qsizetype> &places)
{
    QList<StockModel> picked;
    picked.reserve(places.size());
    for (qsizetype at : places)
        picked.append(stocks.at(at));
    return picked;
}

} // namespace

QList<StockModel> StockLists::topGainers(const QList<StockModel> &stocks)
{
    return atPlaces(stocks, topGainerPlaces(stocks));
}

QList<StockModel> StockLists::topLosers(const QList<StockModel> &stocks)
{
    return atPlaces(stocks, topLoserPlaces(stocks));
}

QList<StockModel> StockLists::inSector(const QList<StockModel> &stocks, const QString &sector)
{
    // Returns the list itself, implicitly shared, so no stock is copied.
    if (sector == QLatin1String(SectorFilter::All))
        return stocks;
    QList<StockModel> matching;
    std::copy_if(stocks.cbegin(), stocks.cend(), std::back_inserter(matching),
        [&](const StockModel &s) { return s.sectorName == sector; });
    return matching;
}

// Takes the list by value, so the caller's order is untouched.
QList<StockModel> StockLists::sortedForLiveTable(QList<StockModel> stocks, const LiveNepseSortState &sort)
{
    const auto byColumn = [column = sort.column](const StockModel &a, const StockModel &b) -> int {
        switch (column) {
        // Calls every pair equal, which leaves the order to the symbol rule below.
        case SortColumn::none: return 0;
        case SortColumn::symbol: return a.symbol.compare(b.symbol);
        case SortColumn::ltp: return compareNumbers(a.ltp, b.ltp);
        case SortColumn::high: return compareNumbers(a.highPrice, b.highPrice);
        case SortColumn::low: return compareNumbers(a.lowPrice, b.lowPrice);
        case SortColumn::ch: return compareNumbers(a.change, b.change);
        case SortColumn::chPercent: return compareNumbers(a.changePercent, b.changePercent);
        case SortColumn::pClose: return compareNumbers(a.previousClose, b.previousClose);
        }
        return 0;
    };
    const bool descending = sort.order == SortOrder::descending;
    std::stable_sort(stocks.begin(), stocks.end(), [&](const StockModel &a, const StockModel &b) {
        int result = byColumn(a, b);
        // Ties are always by symbol ascending, whatever the order.
        if (result == 0)
            return a.symbol.compare(b.symbol) < 0;
        // Runs after the tie check, so only unequal pairs are turned round: AB 5, AA 5, AC 7 in
        // descending order gives AC, AA, AB.
        if (descending)
            result = -result;
        return result < 0;
    });
    return stocks;
}

QSet<QString> StockLists::listedSymbols(const QList<StockModel> &stocks)
{
    QSet<QString> symbols;
    symbols.reserve(stocks.size());
    for (const StockModel &s : stocks)
        symbols.insert(s.symbol.toUpper());
    return symbols;
}

QHash<QString, QString> StockLists::symbolSectors(const QList<StockModel> &stocks)
{
    QHash<QString, QString> sectors;
    for (const StockModel &s : stocks) {
        // If a symbol occurs twice, the later stock with a sector wins, because insert() replaces
        // the value.
        if (!s.sectorName.isEmpty())
            sectors.insert(s.symbol.toUpper(), s.sectorName);
    }
    return sectors;
}

QStringList StockLists::availableSectors(const QList<StockModel> &stocks)
{
    QStringList names;
    for (const StockModel &s : stocks) {
        if (!s.sectorName.isEmpty())
            names.append(s.sectorName);
    }
    // std::unique removes only neighbouring duplicates, so the names must be sorted first.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // Added after sorting to keep it in front: Hydro, Bank, Hydro becomes All, Bank, Hydro. An
    // empty stock list still gives All.
    names.prepend(QString::fromLatin1(SectorFilter::All));
    return names;
}

} // namespace tessaron
