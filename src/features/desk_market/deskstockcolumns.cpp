/*
 * Decides which stock columns fit, how wide they are and what each sorts by, and derives two
 * figures from prices: the place within a range and the circuit state. The base widths feed both
 * the choice of columns and their stretching, so changing one width shifts both. The range
 * position serves as the sort key of the range column as well.
 */
#include "features/desk_market/deskstockcolumns.h"

#include "market/models/stockmodel.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace tessaron {

double deskMarketColumnWidth(DeskMarketColumn field)
{
    switch (field) {
    // Symbol has no fixed width, so it adds nothing to the sums; it lives on the room the others
    // leave.
    case DeskMarketColumn::symbol: return 0;
    case DeskMarketColumn::ltp:
    case DeskMarketColumn::open:
    case DeskMarketColumn::high:
    case DeskMarketColumn::low:
    case DeskMarketColumn::turnover: return 84;
    case DeskMarketColumn::ch:
    case DeskMarketColumn::trades: return 72;
    case DeskMarketColumn::chPct: return 78;
    case DeskMarketColumn::pClose: return 88;
    case DeskMarketColumn::volume: return 76;
    case DeskMarketColumn::range: return 96;
    }
    return 0;
}

QString deskMarketColumnLabel(DeskMarketColumn field)
{
    switch (field) {
    case DeskMarketColumn::symbol: return QStringLiteral("Stock");
    case DeskMarketColumn::ltp: return QStringLiteral("LTP");
    case DeskMarketColumn::ch: return QStringLiteral("Ch");
    case DeskMarketColumn::chPct: return QStringLiteral("Ch %");
    case DeskMarketColumn::open: return QStringLiteral("Open");
    case DeskMarketColumn::high: return QStringLiteral("High");
    case DeskMarketColumn::low: return QStringLiteral("Low");
    case DeskMarketColumn::pClose: return QStringLiteral("Prev close");
    case DeskMarketColumn::volume: return QStringLiteral("Vol");
    case DeskMarketColumn::turnover: return QStringLiteral("Turnover");
    case DeskMarketColumn::trades: return QStringLiteral("Trades");
    case DeskMarketColumn::range: return QStringLiteral("52W range");
    }
    return {};
}

DeskStockColumnLayout deskStockColumns(const QList<DeskMarketColumn> &fields, double width, double extraFixed)
{
    double fixed = 0;
    for (DeskMarketColumn field : fields)
        fixed += deskMarketColumnWidth(field);
    // A width that is not a number gives the base widths and a narrow Stock column.
    const double room = std::isfinite(width) && std::isfinite(extraFixed) ? width - 28 - extraFixed : 0;
    DeskStockColumnLayout layout;
    // Only room beyond 380 goes into stretching. LTP, Ch % and Vol sum to 238; with a room of 700
    // the scale is 320 / 238, about 1.34, and 380 stays free. The test on `fixed` also prevents a
    // division by zero when only Stock is shown.
    if (fixed > 0 && room - fixed > 380)
        layout.scale = std::min((room - 380) / fixed, 1.8);
    layout.wide = room - fixed * layout.scale >= 170;
    // One width per field in the same order, so callers can match them by index; Stock's stays 0.
    for (DeskMarketColumn field : fields)
        layout.widths.append(deskMarketColumnWidth(field) * layout.scale);
    return layout;
}

// Columns are taken in whole priority groups, lowest number first, while at least 150 stays free.
// With LTP at priority 0, Ch % at 1 and Vol at 2, a width of 380 leaves 218 after Ch % but 142
// after Vol, so Vol is dropped.
QList<DeskMarketColumn> deskFitMarketColumns(double width, const QList<std::pair<DeskMarketColumn, int>> &pairs)
{
    QList<int> priorities;
    for (const auto &pair : pairs) {
        if (!priorities.contains(pair.second))
            priorities.append(pair.second);
    }
    std::sort(priorities.begin(), priorities.end());
    QSet<int> kept;
    double used = 0;
    for (int priority : priorities) {
        double group = 0;
        for (const auto &pair : pairs) {
            if (pair.second == priority)
                group += deskMarketColumnWidth(pair.first);
        }
        // Also stops at a width that is not a number.
        if (priority != 0 && !(width - used - group >= 150))
            break;
        kept.insert(priority);
        used += group;
    }
    // Walking the pairs again keeps the caller's column order, not the order of priorities.
    QList<DeskMarketColumn> fields;
    for (const auto &pair : pairs) {
        if (kept.contains(pair.second))
            fields.append(pair.first);
    }
    return fields;
}

std::optional<double> deskRangePosition(std::optional<double> low, std::optional<double> high, double value)
{
    // Requiring low below high keeps the divisor above zero, and the negated comparisons leave no
    // way through for odd values. From 200 to 600, a value of 300 gives 0.25 and one of 650 is
    // clamped to 1.
    if (!low || !high || !std::isfinite(*low) || !std::isfinite(*high) || !std::isfinite(value) || !(*low < *high)
        || !(value > 0))
        return std::nullopt;
    return std::clamp((value - *low) / (*high - *low), 0.0, 1.0);
}

QVariant deskStockSortKey(const StockModel &stock, DeskMarketColumn field)
{
    switch (field) {
    case DeskMarketColumn::symbol: return stock.symbol;
    case DeskMarketColumn::ltp: return stock.ltp;
    case DeskMarketColumn::ch: return stock.change;
    case DeskMarketColumn::chPct: return stock.changePercent;
    case DeskMarketColumn::open: return stock.openPrice;
    case DeskMarketColumn::high: return stock.highPrice;
    case DeskMarketColumn::low: return stock.lowPrice;
    case DeskMarketColumn::pClose: return stock.previousClose;
    case DeskMarketColumn::volume: return stock.totalTradeQuantity;
    case DeskMarketColumn::turnover: return stock.totalTradeValue;
    case DeskMarketColumn::trades: return stock.totalTrades ? QVariant(*stock.totalTrades) : QVariant();
    // Sorts by the place within the year's range, not by a price. A stock without a valid range
    // gets an invalid key, which deskMarketOrder puts last in both directions.
    case DeskMarketColumn::range: {
        const auto position = deskRangePosition(stock.fiftyTwoWeekLow, stock.fiftyTwoWeekHigh, stock.ltp);
        return position ? QVariant(*position) : QVariant();
    }
    }
    return {};
}

int deskCircuit(double ltp, double previousClose)
{
    // Without a positive previous close there is no percentage to judge, so the answer is 0.
    if (!(previousClose > 0) || !std::isfinite(ltp) || !std::isfinite(previousClose))
        return 0;
    // Rounded to a millionth of a percent: 114.75 over 100 lands a hair
    // below 14.75 in binary and must still count.
    const double percent = std::round((ltp - previousClose) / previousClose * 100 * 1e6) / 1e6;
    // The limits themselves count: over a previous close of 200, 229.5 is 14.75 percent and gives
    // 1, while 229.4 is 14.7 and gives 0.
    if (percent >= 14.75)
        return 1;
    if (percent <= -14.75)
        return -1;
    return 0;
}

} // namespace tessaron
