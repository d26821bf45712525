#include "market/models/turnovervolumeutils.h"

#include "core/base/fixeddecimals.h"
#include "core/time/formatnpr.h"

namespace tessaron {

namespace {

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
    return fixedDecimals(value, 2);
}

QString TurnoverVolumeUtils::formatVolume(qint64 count)
{
    if (count > 9999999)
        return fixedDecimals(double(count) / 10000000, 2) + QStringLiteral("Cr");
    if (count > 99999)
        return fixedDecimals(double(count) / 100000, 2) + QStringLiteral("L");
    if (count > 999)
        return fixedDecimals(double(count) / 1000, 2) + QStringLiteral("K");
    // Negative counts never pass a threshold; they keep their sign before the groups.
    const QString digits = count < 0 ? QString::number(count).mid(1) : QString::number(count);
    return (count < 0 ? QStringLiteral("-") : QString()) + groupIndian(digits);
}

QString TurnoverVolumeUtils::formatTurnover(double value)
{
    if (value >= 10000000)
        return fixedDecimals(value / 10000000, 2) + QStringLiteral("Cr");
    if (value >= 100000)
        return fixedDecimals(value / 100000, 2) + QStringLiteral("L");
    if (value >= 1000)
        return fixedDecimals(value / 1000, 2) + QStringLiteral("K");
    return fixedDecimals(value, 0);
}

QString TurnoverVolumeUtils::formatChangePercent(double percent)
{
    if (percent == 0)
        percent = 0.0; // no "+-0.00%"
    return (percent >= 0 ? QStringLiteral("+") : QString()) + fixedDecimals(percent, 2) + QLatin1Char('%');
}

TradedItem TurnoverVolumeUtils::toTradedItem(const StockModel &stock)
{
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
