/*
 * Turns a company's stored per-share figures, a price and a date into fundamentals, then serves
 * them by key or as a full JSON row. Both ways out pass through fundamentalMetric, so they share
 * one rounding and one rule for missing values. A security without a filing keeps its share counts
 * and market value.
 */
#include "standin/market/stockfundamentals.h"

#include "standin/market/bscalendar.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketuniverse.h"
#include "standin/market/signalextras.h"
#include "standin/market/signalseries.h"

namespace tessaron::standin {

StockFundamentals stockFundamentals(MarketData &data, int security, double price, QDate day)
{
    const Security &info = data.universe().securities()[std::size_t(security)];
    StockFundamentals figures;
    // A loss counts as filed, since either figure differing from 0 is enough: a negative eps then
    // yields a net loss and no pe.
    figures.filed = info.eps != 0 || info.bookValue != 0;
    figures.price = price;
    figures.listedShares = double(info.listedShares);
    figures.floatedShares = double(floatedShares(info, data.universe().sectorOf(info), data.seed()));
    figures.marketCap = figures.listedShares * price;
    if (!figures.filed)
        return figures;
    figures.eps = info.eps;
    figures.bookValue = info.bookValue;
    figures.netProfit = info.eps * figures.listedShares;
    if (info.eps > 0)
        figures.pe = price / info.eps;
    if (info.bookValue > 0)
        figures.pb = price / info.bookValue;
    // The fiscal year starts in Shrawan; the filing is of the last quarter that ended.
    const BsDate bs = bscalendar::fromGregorian(day);
    // Month 4 maps to 0 and month 3 to 11. Months 1 to 3 therefore belong to the fiscal year that
    // began in the calendar year before.
    const int monthOfYear = (bs.month + 8) % 12; // Shrawan 0 ... Ashadh 11
    int year = bs.month >= 4 ? bs.year : bs.year - 1;
    // The 0-based number of the running quarter equals the 1-based number of the one before it. In
    // the first quarter that is 0, so the last quarter that ended is Q4 of the previous fiscal
    // year: month 5 of 2082 gives "2081/82" and "Q4", month 8 gives "2082/83" and "Q1".
    int quarter = monthOfYear / 3; // the current quarter, 0-based
    if (quarter == 0) {
        quarter = 4;
        --year;
    }
    figures.fiscalYear = QStringLiteral("%1/%2").arg(year).arg((year + 1) % 100, 2, 10, QLatin1Char('0'));
    figures.quarter = QStringLiteral("Q%1").arg(quarter);
    return figures;
}

namespace {

// The order matters: share counts and market value answer before the filing check, the rest after
// it. An unknown key ends in none, just like a missing figure.
std::optional<double> unroundedMetric(const StockFundamentals &figures, const QString &key)
{
    if (key == QLatin1String("listedShares"))
        return figures.listedShares;
    if (key == QLatin1String("floatedShares"))
        return figures.floatedShares;
    if (key == QLatin1String("mcap"))
        return figures.marketCap;
    if (!figures.filed)
        return std::nullopt;
    if (key == QLatin1String("eps"))
        return figures.eps;
    if (key == QLatin1String("pe"))
        return figures.pe;
    if (key == QLatin1String("pb"))
        return figures.pb;
    if (key == QLatin1String("bvps"))
        return figures.bookValue;
    if (key == QLatin1String("netProfitAnnual"))
        return figures.netProfit;
    return std::nullopt;
}

} // namespace

std::optional<double> fundamentalMetric(const StockFundamentals &figures, const QString &key)
{
    // The figure as the row sends it, so a range or a sort never disagrees with what is shown.
    const std::optional<double> value = unroundedMetric(figures, key);
    return value ? std::optional(round2dp(*value)) : std::nullopt;
}

// Each metric key is present, null where there is no value. Earnings and profit come from the same
// filing, so both period pairs get the same values.
QJsonObject fundamentalRow(MarketData &data, int security, const StockFundamentals &figures)
{
    const Security &info = data.universe().securities()[std::size_t(security)];
    QJsonObject row {{QStringLiteral("symbol"), info.symbol}, {QStringLiteral("companyName"), info.companyName},
        {QStringLiteral("sector"), data.universe().sectorOf(info).name}, {QStringLiteral("ltp"), figures.price}};
    for (const char *key : {"eps", "pe", "pb", "bvps", "mcap", "netProfitAnnual", "listedShares", "floatedShares"}) {
        const std::optional<double> value = fundamentalMetric(figures, QLatin1String(key));
        row.insert(QLatin1String(key), value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null));
    }
    const QJsonValue year = figures.filed ? QJsonValue(figures.fiscalYear) : QJsonValue(QJsonValue::Null);
    const QJsonValue quarter = figures.filed ? QJsonValue(figures.quarter) : QJsonValue(QJsonValue::Null);
    row.insert(QStringLiteral("epsFiscalYear"), year);
    row.insert(QStringLiteral("epsQuarter"), quarter);
    row.insert(QStringLiteral("netProfitFiscalYear"), year);
    row.insert(QStringLiteral("netProfitQuarter"), quarter);
    return row;
}

} // namespace tessaron::standin
