/*
 * Case-insensitive substring matching over a stock's three names, and the one-line title for a
 * result. filterStocks applies matches to each row; nothing is kept between calls.
 */
#include "features/home/stocksearch.h"

#include "market/models/stockmodel.h"

namespace tessaron::stocksearch {

bool matches(const StockModel &stock, const QString &query)
{
    const QString needle = query.trimmed();
    if (needle.isEmpty())
        return true;
    return stock.symbol.contains(needle, Qt::CaseInsensitive) || stock.companyName.contains(needle, Qt::CaseInsensitive)
        || stock.securityName.contains(needle, Qt::CaseInsensitive);
}

QList<StockModel> filterStocks(const QList<StockModel> &stocks, const QString &query)
{
    // Returning the list itself shares its data, where appending row by row would copy each stock
    // to the same result.
    if (query.trimmed().isEmpty())
        return stocks;
    QList<StockModel> found;
    for (const StockModel &stock : stocks) {
        if (matches(stock, query))
            found.append(stock);
    }
    return found;
}

QString stockTitle(const StockModel &stock)
{
    const QString &name = stock.securityName.isEmpty() ? stock.companyName : stock.securityName;
    return name.isEmpty() ? stock.symbol : stock.symbol + QStringLiteral(" - ") + name;
}

} // namespace tessaron::stocksearch
