#include "market/notifiers/topstockutils.h"

namespace tessaron {

SymbolChangeItem TopStockUtils::toSymbolChangeItem(const StockModel &stock)
{
    return SymbolChangeItem {
        stock.symbol,
        QString::number(stock.change, 'f', 2),
        QString::number(stock.changePercent, 'f', 2) + QLatin1Char('%'),
        QString::number(stock.ltp, 'f', 2),
        stock.change >= 0,
    };
}

QList<SymbolChangeItem> TopStockUtils::toSymbolChangeItems(const QList<StockModel> &stocks)
{
    QList<SymbolChangeItem> items;
    items.reserve(stocks.size());
    for (const StockModel &stock : stocks)
        items.append(toSymbolChangeItem(stock));
    return items;
}

} // namespace tessaron
