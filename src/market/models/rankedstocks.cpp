#include "market/models/rankedstocks.h"

#include "core/base/rankedorder.h"

namespace tessaron {

QList<StockModel> rankedStocks(const QList<StockModel> &stocks, double (*figure)(const StockModel &), bool descending)
{
    QList<QVariant> keys;
    QStringList symbols;
    keys.reserve(stocks.size());
    symbols.reserve(stocks.size());
    for (const StockModel &stock : stocks) {
        keys.append(figure(stock));
        symbols.append(stock.symbol);
    }
    QList<StockModel> ranked;
    ranked.reserve(stocks.size());
    for (int at : rankedOrder(keys, !descending, symbols))
        ranked.append(stocks.at(at));
    return ranked;
}

} // namespace tessaron
