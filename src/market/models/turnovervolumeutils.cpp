/*
 * Turns stocks into ready-to-show rows for the three leader lists. The list functions pass their
 * single-row function to mapRows(), and the row functions build their texts with the format
 * functions here, which rely on FigureFormat. The rows of all three kinds thus differ only in
 * their second field.
 */
#include "market/models/turnovervolumeutils.h"

#include "core/time/figureformat.h"

#include <cmath>

namespace tessaron {

namespace {

// Row is named by the caller because it cannot be deduced from the arguments. Input order is kept,
// so a ranked list stays ranked, and an empty list gives no rows.
template <typename Row, typename Build> QList<Row> mapRows(const QList<StockModel> &stocks, Build build)
{
    QList<Row> rows;
    rows.reserve(stocks.size());
    for (const StockModel &stock : stocks)
        rows.append(build(stock));
    return rows;
}

} // namespace

QString TurnoverVolumeUtils::formatPrice(double value)
{
    return FigureFormat::price(value);
}

QString TurnoverVolumeUtils::formatVolume(qint64 count)
{
    return FigureFormat::compact(double(count));
}

QString TurnoverVolumeUtils::formatTurnover(double value)
{
    return FigureFormat::compact(value);
}

QString TurnoverVolumeUtils::formatChangePercent(double percent)
{
    // Checked first so that NaN or infinity shows the bare placeholder, with no percent sign after
    // it.
    if (!std::isfinite(percent))
        return FigureFormat::placeholder;
    return FigureFormat::plusFromZero(percent) + QLatin1Char('%');
}

QString TurnoverVolumeUtils::formatPercent(double percent)
{
    if (!std::isfinite(percent))
        return FigureFormat::placeholder;
    return FigureFormat::price(percent) + QLatin1Char('%');
}

TradedItem TurnoverVolumeUtils::toTradedItem(const StockModel &stock)
{
    // The values are matched by position, so their order must follow TradedItem's fields. A
    // missing trade count shows as 0. An unchanged stock counts as positive, in line with its
    // "+0.00%", while a NaN change compares false and does not.
    return TradedItem {stock.symbol, formatVolume(stock.totalTrades.value_or(0)),
        formatChangePercent(stock.changePercent), formatPrice(stock.ltp), stock.changePercent >= 0};
}

VolumeItem TurnoverVolumeUtils::toVolumeItem(const StockModel &stock)
{
    return VolumeItem {stock.symbol, formatVolume(stock.totalTradeQuantity), formatChangePercent(stock.changePercent),
        formatPrice(stock.ltp), stock.changePercent >= 0};
}

TurnoverItem TurnoverVolumeUtils::toTurnoverItem(const StockModel &stock)
{
    return TurnoverItem {stock.symbol, formatTurnover(stock.totalTradeValue), formatChangePercent(stock.changePercent),
        formatPrice(stock.ltp), stock.changePercent >= 0};
}

QList<TradedItem> TurnoverVolumeUtils::toTradedItems(const QList<StockModel> &stocks)
{
    return mapRows<TradedItem>(stocks, &TurnoverVolumeUtils::toTradedItem);
}

QList<VolumeItem> TurnoverVolumeUtils::toVolumeItems(const QList<StockModel> &stocks)
{
    return mapRows<VolumeItem>(stocks, &TurnoverVolumeUtils::toVolumeItem);
}

QList<TurnoverItem> TurnoverVolumeUtils::toTurnoverItems(const QList<StockModel> &stocks)
{
    return mapRows<TurnoverItem>(stocks, &TurnoverVolumeUtils::toTurnoverItem);
}

} // namespace tessaron
