/*
 * Derives each company's dividends from the market's seed instead of storing them. declaredYear
 * picks the fiscal year, dividendOf gives that year's dividend with the fixed ones taking
 * precedence, and nextBookClosure looks for a closure still to come. The same seed, company and
 * year draw the same dividend again.
 */
#include "standin/market/dividendhistory.h"

#include "standin/market/bscalendar.h"
#include "standin/market/marketrandom.h"
#include "standin/market/marketservice.h"
#include "standin/market/marketunits.h"

namespace tessaron::standin {

QString FiscalYear::bs() const
{
    // 2080 gives "2080/81" and 2099 gives "2099/00", the padding keeping two digits.
    return QStringLiteral("%1/%2").arg(startBs).arg((startBs + 1) % 100, 2, 10, QLatin1Char('0'));
}

QString FiscalYear::ad() const
{
    const int start = startBs - 57;
    return QStringLiteral("%1/%2").arg(start).arg((start + 1) % 100, 2, 10, QLatin1Char('0'));
}

QString FiscalYear::adInFull() const
{
    const int start = startBs - 57;
    return QStringLiteral("%1/%2").arg(start).arg(start + 1);
}

FiscalYear declaredYear(MarketService &market, int back)
{
    const BsDate today = bscalendar::fromGregorian(market.marketDay());
    // The fiscal year starts in month 4. In 2081-03 the current one is 2080 and back 0 means 2079;
    // from 2081-04 on, back 0 means 2080. A back of -1 is the running year.
    const int current = today.month >= 4 ? today.year : today.year - 1;
    return {current - 1 - back};
}

// True only for the first security of sector 0.
bool hasSeededDividends(MarketService &market, int security)
{
    const auto &securities = market.data().universe().securities();
    for (std::size_t i = 0; i < securities.size(); ++i)
        if (securities[i].sector == 0)
            return int(i) == security;
    return false;
}

std::optional<Dividend> seededDividend(MarketService &market, int security, const FiscalYear &year)
{
    if (!hasSeededDividends(market, security))
        return std::nullopt;
    const QDate day = market.marketDay();
    // Both closures are counted from the market day, so they move along with it: one is always 20
    // days past, the other 12 days ahead.
    if (year.startBs == declaredYear(market, 0).startBs)
        return Dividend {0, 10, day.addDays(-20)};
    if (year.startBs == declaredYear(market, -1).startBs)
        return Dividend {0, 5, day.addDays(12)};
    return std::nullopt;
}

std::optional<Dividend> dividendOf(MarketService &market, int security, const FiscalYear &year)
{
    if (const std::optional<Dividend> seeded = seededDividend(market, security, year))
        return seeded;
    MarketData &data = market.data();
    const Security &company = data.universe().securities()[std::size_t(security)];
    if (data.universe().sectorOf(company).instrumentType != QLatin1String("Equity") || company.promoter)
        return std::nullopt;
    MarketRandom random(MarketRandom::derive(data.seed(), company.symbol, std::uint64_t(year.startBs)));
    // The order of draws matters: another draw before or between these would change every later
    // figure of the dividend.
    if (!random.chance(company.eps > 0 ? 0.75 : 0.2))
        return std::nullopt;
    Dividend dividend;
    dividend.bonus = random.chance(0.6) ? round2(random.uniform(0, 15)) : 0;
    dividend.cash = round2(random.uniform(0.5, 20));
    // Book closure in the first half of the next fiscal year.
    const QDate yearEnd = bscalendar::toGregorian({year.startBs + 1, 3, 28});
    dividend.bookClosure = yearEnd.addDays(30 + random.below(150));
    return dividend;
}

std::optional<Dividend> nextBookClosure(MarketService &market, int security)
{
    const std::optional<Dividend> declared = dividendOf(market, security, declaredYear(market, 0));
    if (!declared)
        return std::nullopt;
    const QDate day = market.marketDay();
    // A closure on the market day itself still counts as ahead.
    if (declared->bookClosure >= day)
        return declared;
    constexpr int block = 45;
    const QDate epoch(2019, 1, 1);
    // Tries the current 45-day block, then the next. Day 100 after the epoch is in block 2, which
    // starts at day 90. Draws depend on the block and not on the day, so a closure stays put as
    // days pass.
    const qint64 first = epoch.daysTo(day) / block;
    const QString &symbol = market.data().universe().securities()[std::size_t(security)].symbol;
    for (qint64 b = first; b <= first + 1; ++b) {
        MarketRandom random(MarketRandom::derive(market.data().seed(), symbol, std::uint64_t(b) + 7919));
        if (!random.chance(0.25))
            continue;
        const QDate closure = epoch.addDays(b * block + qint64(random.below(block)));
        if (closure < day)
            continue;
        // Only the date is replaced; the percentages stay those of the declared year.
        Dividend announced = *declared;
        announced.bookClosure = closure;
        return announced;
    }
    return std::nullopt;
}

QJsonObject dividendFields(const Dividend &dividend, const FiscalYear &year)
{
    return {{QStringLiteral("fiscalYearAd"), year.ad()}, {QStringLiteral("fiscalYearBs"), year.bs()},
        {QStringLiteral("bonusPct"), dividend.bonus}, {QStringLiteral("cashPct"), dividend.cash},
        {QStringLiteral("totalDividendPct"), round2(dividend.bonus + dividend.cash)},
        {QStringLiteral("bookClosureDateAd"), dividend.bookClosure.toString(Qt::ISODate)}};
}

} // namespace tessaron::standin
