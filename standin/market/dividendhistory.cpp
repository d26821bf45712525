#include "standin/market/dividendhistory.h"

#include "standin/market/bscalendar.h"
#include "standin/market/marketrandom.h"
#include "standin/market/marketservice.h"
#include "standin/market/marketunits.h"

namespace tessaron::standin {

QString FiscalYear::bs() const
{
    return QStringLiteral("%1/%2").arg(startBs).arg((startBs + 1) % 100, 2, 10, QLatin1Char('0'));
}

QString FiscalYear::ad() const
{
    const int start = startBs - 57;
    return QStringLiteral("%1/%2").arg(start).arg((start + 1) % 100, 2, 10, QLatin1Char('0'));
}

FiscalYear declaredYear(MarketService &market, int back)
{
    const BsDate today = bscalendar::fromGregorian(market.marketDay());
    const int current = today.month >= 4 ? today.year : today.year - 1;
    return {current - 1 - back};
}

std::optional<Dividend> dividendOf(MarketService &market, int security, const FiscalYear &year)
{
    MarketData &data = market.data();
    const Security &company = data.universe().securities()[std::size_t(security)];
    if (data.universe().sectorOf(company).instrumentType != QLatin1String("Equity") || company.promoter)
        return std::nullopt;
    MarketRandom random(MarketRandom::derive(data.seed(), company.symbol, std::uint64_t(year.startBs)));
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

QJsonObject dividendFields(const Dividend &dividend, const FiscalYear &year)
{
    return {{QStringLiteral("fiscalYearAd"), year.ad()}, {QStringLiteral("fiscalYearBs"), year.bs()},
        {QStringLiteral("bonusPct"), dividend.bonus}, {QStringLiteral("cashPct"), dividend.cash},
        {QStringLiteral("totalDividendPct"), round2(dividend.bonus + dividend.cash)},
        {QStringLiteral("bookClosureDateAd"), dividend.bookClosure.toString(Qt::ISODate)}};
}

} // namespace tessaron::standin
