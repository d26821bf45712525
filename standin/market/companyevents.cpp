/*
 * Makes up a company's announcements from its dividends and from a seeded random sequence. Each
 * dividend gives a board proposal and a general meeting, dated around its book closure, and four
 * quarterly reports are dated back from the market day. The list is gathered by source and sorted
 * by date at the end.
 */
#include "standin/market/companyevents.h"

#include "standin/market/dividendhistory.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketrandom.h"
#include "standin/market/marketservice.h"

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

// Up to the market day only: nothing is announced ahead of its date.
std::vector<CompanyEvent> companyEvents(MarketService &market, int security)
{
    MarketData &data = market.data();
    const Security &company = data.universe().securities()[std::size_t(security)];
    const QDate today = market.marketDay();
    std::vector<CompanyEvent> items;
    for (int back = 0; back < DividendYears; ++back) {
        const FiscalYear year = declaredYear(market, back);
        const std::optional<Dividend> dividend = dividendOf(market, security, year);
        // A year without a dividend gives neither a proposal nor a meeting.
        if (!dividend)
            continue;
        const QDate meeting = dividend->bookClosure.addDays(-21);
        // Proposal and meeting are tested separately, since they lie 28 days apart. With book
        // closure 10 days ahead, the proposal is 11 days old and listed, while the meeting is 17
        // days off and left out.
        if (meeting <= today) {
            items.push_back({
                CompanyEvent::Kind::dividend,
                meeting,
                QStringLiteral("%1 proposes %2% bonus shares and %3% cash dividend for FY %4")
                    .arg(company.companyName, QString::number(dividend->bonus, 'f', 2),
                        QString::number(dividend->cash, 'f', 2), year.ad()),
                QStringLiteral("<p>The board of directors of <b>%1</b> has proposed a dividend for fiscal year "
                               "%2 (%3 BS).</p>\n<p>Bonus: %4%&nbsp;&amp; cash: %5%, subject to the annual "
                               "general meeting.</p>")
                    .arg(company.companyName, year.ad(), year.bs(), QString::number(dividend->bonus, 'f', 2),
                        QString::number(dividend->cash, 'f', 2)),
            });
        }
        const QDate agm = dividend->bookClosure.addDays(7);
        if (agm <= today) {
            items.push_back({
                CompanyEvent::Kind::meeting,
                agm,
                QStringLiteral("%1 holds its annual general meeting for FY %2").arg(company.companyName, year.ad()),
                QStringLiteral("<div><h3>Annual general meeting</h3><ul><li>Approval of the accounts of FY "
                               "%1</li><li>Approval of the proposed dividend</li></ul></div>")
                    .arg(year.ad()),
            });
        }
    }
    // The seed comes from the market and the symbol, and the draws are taken in a fixed order. An
    // added or moved draw changes the reports that follow it.
    MarketRandom random(MarketRandom::derive(data.seed(), company.symbol + QStringLiteral("/reports"), 0));
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Before the random shift, the reports lie 20, 111, 202 and 293 days back.
        const QDate filed = today.addDays(-20 - 91 * quarter - random.below(10));
        // Rounded before use, so the title and the body show the same figure: -12.34 reads "down
        // 12.34%" in one and "-12.34%" in the other.
        const double growth = std::round(random.uniform(-25, 40) * 100) / 100;
        items.push_back({
            quarter == 3 ? CompanyEvent::Kind::otherReport : CompanyEvent::Kind::report,
            filed,
            QStringLiteral("%1 publishes its quarterly report: net profit %2 %3%")
                .arg(company.companyName, growth >= 0 ? QStringLiteral("up") : QStringLiteral("down"),
                    QString::number(std::abs(growth), 'f', 2)),
            QStringLiteral("<table><tr><td>Net profit change</td><td>%1%</td></tr></table><br/>"
                           "<p>Figures are unaudited.</p>")
                .arg(QString::number(growth, 'f', 2)),
        });
    }
    // Newest first; events of the same day keep the order they were added in, dividends' before
    // reports.
    std::stable_sort(
        items.begin(), items.end(), [](const CompanyEvent &a, const CompanyEvent &b) { return a.date > b.date; });
    return items;
}

} // namespace tessaron::standin
