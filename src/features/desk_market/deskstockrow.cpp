/*
 * Copies a stock model into the flat row that the table cells read, adding the values derived from
 * it: the place in the 52-week range and the circuit mark.
 */
#include "features/desk_market/deskstockrow.h"

#include "features/desk_market/deskstockcolumns.h"
#include "market/models/stockmodel.h"

#include <cmath>

namespace tessaron {

namespace {

// An absent value, a NaN and an infinity all become an invalid QVariant, so a cell meets either a
// real number or nothing.
QVariant finiteOrNone(const std::optional<double> &value)
{
    return value && std::isfinite(*value) ? QVariant(*value) : QVariant();
}

} // namespace

DeskStockRow DeskStockRow::of(const StockModel &stock)
{
    DeskStockRow row;
    row.symbol = stock.symbol;
    row.companyName = stock.companyName;
    row.securityName = stock.securityName;
    row.sectorName = stock.sectorName;
    row.ltp = stock.ltp;
    row.change = stock.change;
    row.changePercent = stock.changePercent;
    row.openPrice = stock.openPrice;
    row.highPrice = stock.highPrice;
    row.lowPrice = stock.lowPrice;
    row.previousClose = stock.previousClose;
    row.volume = double(stock.totalTradeQuantity);
    row.turnover = stock.totalTradeValue;
    // Without a trade count the field stays invalid, which keeps "unknown" apart from a count of
    // 0.
    if (stock.totalTrades)
        row.trades = double(*stock.totalTrades);
    row.rangeLow = finiteOrNone(stock.fiftyTwoWeekLow);
    row.rangeHigh = finiteOrNone(stock.fiftyTwoWeekHigh);
    // The position is worked out from the model's own limits and then filtered like them. The rank
    // is not set here and keeps its 0.
    row.rangePosition = finiteOrNone(deskRangePosition(stock.fiftyTwoWeekLow, stock.fiftyTwoWeekHigh, stock.ltp));
    row.circuit = deskCircuit(stock.ltp, stock.previousClose);
    return row;
}

} // namespace tessaron
