/*
 * Ranks stocks by a figure taken from each through a function pointer. rankedPlaces filters, reads
 * each kept stock's figure once and sorts light entries that point back into the input;
 * rankedStocks then copies the stocks at those places. Places are indexes into the list as passed,
 * so they hold only while its order is unchanged.
 */
#include "market/models/rankedstocks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessaron {

QList<qsizetype> rankedPlaces(const QList<StockModel> &stocks, double (*figure)(const StockModel &), bool descending,
    bool (*keep)(const StockModel &))
{
    // Plain keys and places, not boxed keys: this runs on every live tick.
    struct Entry {
        double key;
        bool missing;
        qsizetype at;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(stocks.size()));
    for (qsizetype at = 0; at < stocks.size(); ++at) {
        const StockModel &stock = stocks.at(at);
        if (keep && !keep(stock))
            continue;
        const double key = figure(stock);
        entries.push_back({key, std::isnan(key), at});
    }
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        // NaN is settled before keys are compared, since it would break the strict ordering the
        // sort requires. Keys 3, NaN, 5 descending give places 2, 0, 1.
        if (a.missing != b.missing)
            return b.missing;
        if (!a.missing && a.key != b.key)
            return descending ? a.key > b.key : a.key < b.key;
        // Reached for equal keys and for two NaN rows; rows with equal symbols too keep their
        // input order, as the sort is stable.
        return stocks.at(a.at).symbol < stocks.at(b.at).symbol;
    });
    QList<qsizetype> places;
    places.reserve(qsizetype(entries.size()));
    for (const Entry &entry : entries)
        places.append(entry.at);
    return places;
}

QList<StockModel> rankedStocks(const QList<StockModel> &stocks, double (*figure)(const StockModel &), bool descending,
    bool (*keep)(const StockModel &))
{
    const QList<qsizetype> places = rankedPlaces(stocks, figure, descending, keep);
    QList<StockModel> ranked;
    ranked.reserve(places.size());
    for (qsizetype at : places)
        ranked.append(stocks.at(at));
    return ranked;
}

} // namespace tessaron
