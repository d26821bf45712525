#include "features/desk_market/deskstockcolumns.h"

#include "market/models/stockmodel.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace tessaron {

double deskStockFieldWidth(DeskStockField field)
{
    switch (field) {
    case DeskStockField::symbol: return 0;
    case DeskStockField::ltp:
    case DeskStockField::open:
    case DeskStockField::high:
    case DeskStockField::low:
    case DeskStockField::turnover: return 84;
    case DeskStockField::ch:
    case DeskStockField::trades: return 72;
    case DeskStockField::chPct: return 78;
    case DeskStockField::pClose: return 88;
    case DeskStockField::volume: return 76;
    case DeskStockField::range: return 96;
    }
    return 0;
}

QString deskStockFieldLabel(DeskStockField field)
{
    switch (field) {
    case DeskStockField::symbol: return QStringLiteral("Stock");
    case DeskStockField::ltp: return QStringLiteral("LTP");
    case DeskStockField::ch: return QStringLiteral("Ch");
    case DeskStockField::chPct: return QStringLiteral("Ch %");
    case DeskStockField::open: return QStringLiteral("Open");
    case DeskStockField::high: return QStringLiteral("High");
    case DeskStockField::low: return QStringLiteral("Low");
    case DeskStockField::pClose: return QStringLiteral("Prev close");
    case DeskStockField::volume: return QStringLiteral("Vol");
    case DeskStockField::turnover: return QStringLiteral("Turnover");
    case DeskStockField::trades: return QStringLiteral("Trades");
    case DeskStockField::range: return QStringLiteral("52W range");
    }
    return {};
}

DeskStockColumnLayout deskStockColumns(const QList<DeskStockField> &fields, double width, double extraFixed)
{
    double fixed = 0;
    for (DeskStockField field : fields)
        fixed += deskStockFieldWidth(field);
    // A width that is not a number gives the base widths and a narrow Stock column.
    const double room = std::isfinite(width) && std::isfinite(extraFixed) ? width - 28 - extraFixed : 0;
    DeskStockColumnLayout layout;
    if (fixed > 0 && room - fixed > 380)
        layout.scale = std::min((room - 380) / fixed, 1.8);
    layout.wide = room - fixed * layout.scale >= 170;
    for (DeskStockField field : fields)
        layout.widths.append(deskStockFieldWidth(field) * layout.scale);
    return layout;
}

QList<DeskStockField> deskFitStockFields(double width, const QList<std::pair<DeskStockField, int>> &pairs)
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
                group += deskStockFieldWidth(pair.first);
        }
        // Also stops at a width that is not a number.
        if (priority != 0 && !(width - used - group >= 150))
            break;
        kept.insert(priority);
        used += group;
    }
    QList<DeskStockField> fields;
    for (const auto &pair : pairs) {
        if (kept.contains(pair.second))
            fields.append(pair.first);
    }
    return fields;
}

std::optional<double> deskRangePosition(std::optional<double> low, std::optional<double> high, double value)
{
    if (!low || !high || !std::isfinite(*low) || !std::isfinite(*high) || !std::isfinite(value) || !(*low < *high)
        || !(value > 0))
        return std::nullopt;
    return std::clamp((value - *low) / (*high - *low), 0.0, 1.0);
}

QVariant deskStockSortKey(const StockModel &stock, DeskStockField field)
{
    switch (field) {
    case DeskStockField::symbol: return stock.symbol;
    case DeskStockField::ltp: return stock.ltp;
    case DeskStockField::ch: return stock.change;
    case DeskStockField::chPct: return stock.changePercent;
    case DeskStockField::open: return stock.openPrice;
    case DeskStockField::high: return stock.highPrice;
    case DeskStockField::low: return stock.lowPrice;
    case DeskStockField::pClose: return stock.previousClose;
    case DeskStockField::volume: return stock.totalTradeQuantity;
    case DeskStockField::turnover: return stock.totalTradeValue;
    case DeskStockField::trades: return stock.totalTrades ? QVariant(*stock.totalTrades) : QVariant();
    case DeskStockField::range: {
        const auto position = deskRangePosition(stock.fiftyTwoWeekLow, stock.fiftyTwoWeekHigh, stock.ltp);
        return position ? QVariant(*position) : QVariant();
    }
    }
    return {};
}

int deskCircuit(double ltp, double previousClose)
{
    if (!(previousClose > 0) || !std::isfinite(ltp) || !std::isfinite(previousClose))
        return 0;
    // Rounded to a millionth of a percent: 114.75 over 100 lands a hair
    // below 14.75 in binary and must still count.
    const double percent = std::round((ltp - previousClose) / previousClose * 100 * 1e6) / 1e6;
    if (percent >= 14.75)
        return 1;
    if (percent <= -14.75)
        return -1;
    return 0;
}

} // namespace tessaron
