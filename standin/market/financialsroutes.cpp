#include "standin/market/financialsroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/core/server.h"
#include "standin/market/bscalendar.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketrandom.h"
#include "standin/market/marketservice.h"
#include "standin/market/marketunits.h"
#include "standin/market/scanroutes.h"
#include "standin/market/stockfundamentals.h"

#include <QJsonArray>

#include <algorithm>
#include <optional>
#include <vector>

namespace tessaron::standin {

namespace {

constexpr int FinancialYears = 4;

struct FiledPeriod {
    int year = 0; // the Nepali year the fiscal year starts in
    int quarter = 0; // 1-4, 0 for the annual report
    QDate submitted;
};

// The last day of a fiscal year's quarter (the year starts in Shrawan).
QDate quarterEnd(int year, int quarter)
{
    int month = 3 + 3 * quarter; // Ashwin, Poush, Chaitra, then Ashadh of the next year
    int bsYear = year;
    if (month > 12) {
        month -= 12;
        ++bsYear;
    }
    return bscalendar::toGregorian({bsYear, month, bscalendar::monthLength(bsYear, month)});
}

// The periods filed up to the latest quarter, oldest first: quarterly reports
// a month after each quarter, the annual report ten weeks after the year.
std::vector<FiledPeriod> filedPeriods(int latestYear, int latestQuarter, QDate today)
{
    std::vector<FiledPeriod> periods;
    for (int year = latestYear - FinancialYears + 1; year <= latestYear; ++year) {
        const int last = year == latestYear ? latestQuarter : 4;
        for (int quarter = 1; quarter <= last; ++quarter)
            periods.push_back({year, quarter, std::min(quarterEnd(year, quarter).addDays(30), today)});
        if (year < latestYear)
            periods.push_back({year, 0, quarterEnd(year, 4).addDays(70)});
    }
    return periods;
}

QString quarterText(int quarter)
{
    static const char *const names[] = {"Annual", "First Quarter", "Second Quarter", "Third Quarter", "Fourth Quarter"};
    return QLatin1String(names[quarter]);
}

QJsonObject financials(MarketService &market, const QString &asked)
{
    MarketData &data = market.data();
    const int index = scanSecurity(market, asked.toUpper());
    const Security &company = data.universe().securities()[std::size_t(index)];
    const QDate today = data.days().back();
    const StockFundamentals figures = stockFundamentals(data, index, market.quote(index).ltp, today);
    QJsonArray entries;
    if (figures.filed) {
        // "2081/82" and "Q2" of the latest filing.
        const int latestYear = figures.fiscalYear.left(4).toInt();
        const int latestQuarter = figures.quarter.mid(1).toInt();
        const std::vector<FiledPeriod> periods = filedPeriods(latestYear, latestQuarter, today);
        for (std::size_t back = 0; back < periods.size(); ++back) {
            const FiledPeriod &period = periods[periods.size() - 1 - back];
            // Older filings drift from the latest one; the latest is the scan's own.
            MarketRandom random(
                MarketRandom::derive(data.seed(), company.symbol + QStringLiteral("/financials"), back));
            const double drift = back == 0 ? 1 : 1 - 0.03 * double(back) + random.uniform(-0.05, 0.05);
            const double eps = round2(figures.eps * drift);
            QJsonObject entry {
                {QStringLiteral("fiscalYearNepali"),
                    QStringLiteral("%1-%2").arg(period.year).arg((period.year + 1) % 100, 2, 10, QLatin1Char('0'))},
                {QStringLiteral("quarter"), quarterText(period.quarter)},
                {QStringLiteral("reportType"),
                    period.quarter == 0 ? QStringLiteral("Annual Report") : QStringLiteral("Quarterly Report")},
                {QStringLiteral("eps"), eps},
                {QStringLiteral("netWorthPerShare"), round2(figures.bookValue * (1 - 0.01 * double(back)))},
                {QStringLiteral("profitAmount"), round2(eps * figures.listedShares)},
                {QStringLiteral("paidUpCapital"), figures.listedShares * company.faceValue},
                {QStringLiteral("submittedDate"), period.submitted.toString(Qt::ISODate)},
            };
            // At the current price, as the scan reads it.
            const std::optional<double> pe = back == 0 ? figures.pe
                : eps > 0                              ? std::optional<double>(figures.price / eps)
                                                       : std::nullopt;
            entry.insert(QStringLiteral("peValue"), pe ? QJsonValue(round2(*pe)) : QJsonValue::Null);
            entries.append(entry);
        }
    }
    return {{QStringLiteral("symbol"), company.symbol}, {QStringLiteral("entries"), entries}};
}

} // namespace

void registerFinancialsRoutes(Server &server, MarketService &market)
{
    MarketService *m = &market;
    registerScanRoute(server, QStringLiteral("/api/stocks/{symbol}/financials"),
        [m](const Request &r) { return financials(*m, r.param(QStringLiteral("symbol"))); });
}

} // namespace tessaron::standin
