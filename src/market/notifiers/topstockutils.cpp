/*
 * Turns stocks into display rows for the slider, formatting each figure as text and keeping the
 * sign of the change as a flag.
 */
#include "market/notifiers/topstockutils.h"

#include "core/time/figureformat.h"
#include "market/models/turnovervolumeutils.h"

namespace tessaron {

SymbolChangeItem TopStockUtils::toSymbolChangeItem(const StockModel &stock)
{
    // Filled by position, so the order must match the fields of SymbolChangeItem. A change of 0
    // sets the last flag to true.
    return SymbolChangeItem {
        stock.symbol,
        FigureFormat::price(stock.change),
        TurnoverVolumeUtils::formatPercent(stock.changePercent),
        FigureFormat::price(stock.ltp),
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
