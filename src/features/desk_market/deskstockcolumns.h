#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

namespace tessaron {

struct StockModel;

// The standard stock columns of the live-market tables, in table order.
enum class DeskMarketColumn { symbol, ltp, ch, chPct, open, high, low, pClose, volume, turnover, trades, range };

// A column's base width; 0 for the flexible Stock column.
double deskMarketColumnWidth(DeskMarketColumn field);
QString deskMarketColumnLabel(DeskMarketColumn field);

// The widths of the requested columns for a table `width` wide (`extraFixed`:
// the page's own fixed columns): number columns share the room beyond 380 px,
// up to 1.8 times their base; `wide` when the Stock column keeps 170 px.
struct DeskStockColumnLayout {
    QList<double> widths; // 0 for the Stock column (flex 1)
    double scale = 1;
    bool wide = false;
};
DeskStockColumnLayout deskStockColumns(const QList<DeskMarketColumn> &fields, double width, double extraFixed = 0);

// The fields to show at `width`: priority groups, lowest first, while each
// leaves 150 px; the first group that does not fit drops every later one.
// Priority 0 always stays. Input order is kept.
QList<DeskMarketColumn> deskFitMarketColumns(double width, const QList<std::pair<DeskMarketColumn, int>> &pairs);

// Where a price sits in its 52-week range, 0..1; none without a valid range
// or a price above 0.
std::optional<double> deskRangePosition(std::optional<double> low, std::optional<double> high, double value);

// The sort key of a stock column: the symbol's text or a number; invalid
// when the stock lacks the value (no trades, no valid 52-week range).
QVariant deskStockSortKey(const StockModel &stock, DeskMarketColumn field);

// Upper (1) or lower (-1) circuit: a move of at least 14.75 % from a previous
// close above 0; 0 otherwise.
int deskCircuit(double ltp, double previousClose);

} // namespace tessaron
