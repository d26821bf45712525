/*
 * Calls the seasonality endpoints of a running market backend and compares the answers with
 * figures worked out a second way from the market data behind them. One fixture helper picks a
 * stock of a given sector, the other counts a sector's monthly moves straight from its closes. The
 * tests cover refused input, the list of targets, one report's months, the year filter, lookup by
 * stock symbol, and the grid and calendar views. Several of them also hold one endpoint against
 * another, so a figure changed in one route alone shows up as a mismatch.
 */
#include "closedmarketroutes.h"

#include "standin/market/bscalendar.h"
#include "standin/market/marketuniverse.h"

#include <QJsonArray>

#include <cmath>
#include <map>
#include <numeric>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

class SeasonalityRoutes : public ClosedMarketRoutes {
protected:
    // Returns the first stock of the sector in universe order. With no match it records a failure
    // and hands back the first security, so the reference stays valid and the test can go on to
    // its own checks.
    const Security &securityIn(const QString &slug)
    {
        const int sector = data().universe().sectorBySlug(slug);
        for (const Security &security : data().universe().securities()) {
            if (security.sector == sector)
                return security;
        }
        ADD_FAILURE() << "no stock in " << slug.toStdString();
        return data().universe().securities().front();
    }
    // Month moves of a sector's sub-index counted here, by hand: from the last
    // close before a BS month to its own last close, whole months only.
    std::map<int, std::vector<double>> handCountedMonths(int sector)
    {
        // The loop has no early exit, so the last matching series would win. A sector without a
        // series leaves the pointer null and the result empty, which the caller's check for 12
        // months reports.
        const IndexSeries *series = nullptr;
        for (const IndexSeries &index : data().indices()) {
            if (index.sector == sector)
                series = &index;
        }
        std::map<int, std::vector<double>> out;
        if (!series)
            return out;
        std::vector<std::pair<BsDate, double>> closes;
        // Days after the market day are left out, so the last entry is the market day's own close.
        for (std::size_t d = 0; d < data().days().size() && data().days()[d] <= market->marketDay(); ++d)
            closes.push_back({bscalendar::fromGregorian(data().days()[d]), series->close[d]});
        const QDate last = market->marketDay();
        // Empty until the first month end is passed: the history's first month has no close before
        // it, so it only supplies the base for the second month.
        std::optional<double> before;
        for (std::size_t i = 0; i < closes.size(); ++i) {
            const BsDate &date = closes[i].first;
            const bool monthEnds = i + 1 == closes.size() || closes[i + 1].first.month != date.month;
            if (!monthEnds)
                continue;
            // The calendar's last day, not the last trading day: a month still running on the
            // market day ends later than that and is dropped.
            const QDate end
                = bscalendar::toGregorian({date.year, date.month, bscalendar::monthLength(date.year, date.month)});
            // With 1000 as the close before the month and 1050 as its last, the move is (1050 /
            // 1000 - 1) * 100 = 5 percent.
            if (before && end <= last)
                out[date.month].push_back((closes[i].second / *before - 1) * 100);
            // Runs for a skipped month too, so the chain of month-end closes has no gaps.
            before = closes[i].second;
        }
        return out;
    }
};

QJsonObject monthOf(const QJsonObject &report, int month)
{
    for (const QJsonValue m : report[u"months"].toArray()) {
        if (m[u"bsMonth"].toInt() == month)
            return m.toObject();
    }
    return {};
}

} // namespace

// Unknown targets must give 404 and unusable parameters 400. The month counts 0 and 13 lie just
// outside the accepted range, whose ends 1 and 12 are requested in the calendar test below. A
// parameter that is present but empty is refused, not treated as left out.
TEST_F(SeasonalityRoutes, BadInput_IsRefusedWithTheCodesTheToolReads)
{
    const struct {
        QString path;
        int status;
        const char *code;
    } cases[] = {
        {QStringLiteral("/api/seasonality/nowhere"), 404, "not_found"},
        {QStringLiteral("/api/seasonality/symbol/NOSUCH"), 404, "not_found"},
        {QStringLiteral("/api/seasonality/nepse?minBsYear=recent"), 400, "invalid_minBsYear"},
        {QStringLiteral("/api/seasonality/banking?minBsYear=20.5"), 400, "invalid_minBsYear"},
        {QStringLiteral("/api/seasonality/compare?minBsYear="), 400, "invalid_minBsYear"},
        {QStringLiteral("/api/seasonality/compare?minBsYear=75"), 400, "invalid_minBsYear"},
        {QStringLiteral("/api/seasonality/calendar?monthsAhead=0"), 400, "invalid_monthsAhead"},
        {QStringLiteral("/api/seasonality/calendar?monthsAhead=13"), 400, "invalid_monthsAhead"},
        {QStringLiteral("/api/seasonality/calendar?monthsAhead=four"), 400, "invalid_monthsAhead"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const HttpReply reply = send("GET", c.path);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.json(), (QJsonObject {{QStringLiteral("error"), QLatin1String(c.code)}}))
            << reply.body.toStdString();
    }
}

TEST_F(SeasonalityRoutes, List_IsTheIndexThenEverySectorWithASubIndex)
{
    const QJsonArray targets = getJson(QStringLiteral("/api/seasonality/list"))[u"targets"].toArray();
    ASSERT_FALSE(targets.isEmpty());
    EXPECT_EQ(targets[0].toObject(),
        (QJsonObject {{QStringLiteral("slug"), QStringLiteral("nepse")},
            {QStringLiteral("name"), QStringLiteral("NEPSE")}, {QStringLiteral("kind"), QStringLiteral("index")}}));
    QStringList slugs;
    // Keeps universe order, because the final comparison is of two lists and not of two sets.
    for (const MarketSector &sector : data().universe().sectors()) {
        if (sector.subIndexId != 0)
            slugs.append(sector.slug);
    }
    QStringList served;
    for (qsizetype i = 1; i < targets.size(); ++i) {
        EXPECT_EQ(targets[i][u"kind"].toString(), QStringLiteral("sector"));
        served.append(targets[i][u"slug"].toString());
        // Every listed slug answers a report.
        EXPECT_EQ(
            getJson(QStringLiteral("/api/seasonality/") + served.back())[u"target"][u"slug"], targets[i][u"slug"]);
    }
    EXPECT_EQ(served, slugs);
}

TEST_F(SeasonalityRoutes, SectorMonths_AreCountedFromTheSubIndexCloses)
{
    const int sector = data().universe().sectorBySlug(QStringLiteral("banking"));
    const std::map<int, std::vector<double>> expected = handCountedMonths(sector);
    // The history must hold a whole move for each of the 12 months. A list in the map is created
    // by its first move, so none is empty and the divisions below have a non-zero divisor.
    ASSERT_EQ(expected.size(), 12u);
    const QJsonObject report = getJson(QStringLiteral("/api/seasonality/banking"));
    ASSERT_EQ(report[u"months"].toArray().size(), 12);
    for (const auto &[month, moves] : expected) {
        SCOPED_TRACE(month);
        const QJsonObject served = monthOf(report, month);
        const double mean = std::accumulate(moves.begin(), moves.end(), 0.0) / double(moves.size());
        // A month that closes unchanged is not a hit: moves of 2, 0, -1 and 3 give 2 of 4, or 50
        // percent.
        const auto ups = std::count_if(moves.begin(), moves.end(), [](double m) { return m > 0; });
        EXPECT_EQ(served[u"years"].toInt(), int(moves.size()));
        // The tolerance covers a figure rounded to two decimals, which can be off by 0.005.
        EXPECT_NEAR(served[u"avgPct"].toDouble(), mean, 0.006);
        EXPECT_NEAR(served[u"hitRatePct"].toDouble(), 100.0 * double(ups) / double(moves.size()), 0.006);
        EXPECT_NEAR(served[u"bestPct"].toDouble(), *std::max_element(moves.begin(), moves.end()), 0.006);
        EXPECT_EQ(served[u"monthName"].toString(), bscalendar::monthName(month));
    }
    // A single-month window is that month's own figure.
    for (const QJsonValue window : report[u"windows"].toArray()) {
        if (window[u"spanMonths"].toInt() != 1 || window[u"entryMonthName"] != QStringLiteral("Poush"))
            continue;
        EXPECT_DOUBLE_EQ(window[u"avgPct"].toDouble(), monthOf(report, 9)[u"avgPct"].toDouble());
        EXPECT_EQ(window[u"exitMonthName"].toString(), QStringLiteral("Poush"));
    }
}

TEST_F(SeasonalityRoutes, MinBsYear_CutsTheIndexsLongerHistory)
{
    const QJsonObject all = getJson(QStringLiteral("/api/seasonality/nepse"));
    const QJsonObject recent = getJson(QStringLiteral("/api/seasonality/nepse?minBsYear=2075"));
    EXPECT_EQ(all[u"coverage"][u"firstBsYear"].toInt(), 2065);
    EXPECT_GE(recent[u"coverage"][u"firstBsYear"].toInt(), 2075);
    EXPECT_EQ(recent[u"coverage"][u"lastBsYear"], all[u"coverage"][u"lastBsYear"]);
    EXPECT_LT(recent[u"coverage"][u"tradingDays"].toInt(), all[u"coverage"][u"tradingDays"].toInt());
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        // The years 2065 to 2074 are ten; asking for at least 9 leaves room for one of them
        // without a whole move for the month.
        EXPECT_GE(monthOf(all, month)[u"years"].toInt() - monthOf(recent, month)[u"years"].toInt(), 9);
    }
    // Sectors start with the generated market, so the toggle changes nothing there.
    EXPECT_GE(getJson(QStringLiteral("/api/seasonality/banking"))[u"coverage"][u"firstBsYear"].toInt(), 2075);
    // Eras of five years; a month's drift is its last observed era less its first.
    const QJsonArray drift = all[u"drift"].toArray();
    ASSERT_EQ(drift.size(), 12);
    const QJsonArray eras = drift[0][u"eras"].toArray();
    ASSERT_GE(eras.size(), 2);
    EXPECT_EQ(eras[0][u"label"].toString(), QStringLiteral("BS 2065-2069"));
    // Two averages rounded to two decimals can each be off by 0.005, which the tolerance takes in.
    EXPECT_NEAR(drift[0][u"driftPts"].toDouble(),
        eras[eras.size() - 1][u"avgPct"].toDouble() - eras[0][u"avgPct"].toDouble(), 0.011);
}

TEST_F(SeasonalityRoutes, Symbol_IsAnsweredWithItsSectorOrTheIndex)
{
    const Security &bank = securityIn(QStringLiteral("banking"));
    const QJsonObject report = getJson(QStringLiteral("/api/seasonality/symbol/") + bank.symbol);
    EXPECT_EQ(report[u"target"][u"slug"].toString(), QStringLiteral("banking"));
    // The stock is answered with its sector's report, so substituted is true, while why stays
    // empty because the sector has a sub-index.
    EXPECT_EQ(report[u"resolvedFrom"].toObject(),
        (QJsonObject {{QStringLiteral("symbol"), bank.symbol},
            {QStringLiteral("sector"), QStringLiteral("Commercial Banks")}, {QStringLiteral("why"), QString()},
            {QStringLiteral("substituted"), true}}));
    EXPECT_EQ(report[u"months"], getJson(QStringLiteral("/api/seasonality/banking"))[u"months"]);

    // A debenture's sector has no index: the market index stands in, and says why.
    const auto &all = data().universe().securities();
    const auto bond = std::find_if(
        all.begin(), all.end(), [&](const Security &s) { return data().universe().sectorOf(s).subIndexId == 0; });
    ASSERT_NE(bond, all.end());
    const QJsonObject fallback = getJson(QStringLiteral("/api/seasonality/symbol/") + bond->symbol);
    EXPECT_EQ(fallback[u"target"][u"slug"].toString(), QStringLiteral("nepse"));
    EXPECT_TRUE(fallback[u"resolvedFrom"][u"why"].toString().startsWith(bond->symbol));
}

TEST_F(SeasonalityRoutes, CompareAndCalendar_SetEveryTargetAgainstItsMonths)
{
    const int targets = int(getJson(QStringLiteral("/api/seasonality/list"))[u"targets"].toArray().size());
    const QJsonObject grid = getJson(QStringLiteral("/api/seasonality/compare?minBsYear=2075"));
    const int today = grid[u"today"][u"bsMonth"].toInt();
    EXPECT_EQ(today, bscalendar::fromGregorian(market->marketDay()).month);
    ASSERT_EQ(grid[u"rows"].toArray().size(), targets);
    EXPECT_EQ(grid[u"months"].toArray().size(), 12);
    EXPECT_EQ(grid[u"rows"][0][u"kind"].toString(), QStringLiteral("index"));
    // The index row of the recent grid is the recent report's months.
    const QJsonObject recent = getJson(QStringLiteral("/api/seasonality/nepse?minBsYear=2075"));
    for (const QJsonValue cell : grid[u"rows"][0][u"months"].toArray())
        EXPECT_EQ(cell[u"avgPct"], monthOf(recent, cell[u"bsMonth"].toInt())[u"avgPct"]);

    // 1 and 12 are the ends of the accepted range; 4 is also what the route uses when the
    // parameter is left out, as the last check shows.
    for (const int ahead : {1, 4, 12}) {
        SCOPED_TRACE(ahead);
        const QJsonObject calendar = getJson(QStringLiteral("/api/seasonality/calendar?monthsAhead=%1").arg(ahead));
        const QJsonArray upcoming = calendar[u"upcoming"].toArray();
        ASSERT_EQ(upcoming.size(), ahead);
        EXPECT_FALSE(calendar.contains(u"months"));
        for (int k = 0; k < ahead; ++k) {
            // Month numbers wrap from 12 to 1: with today in month 9, k = 3 gives (8 + 3) % 12 + 1
            // = 12 and k = 4 gives 1.
            EXPECT_EQ(upcoming[k][u"bsMonth"].toInt(), (today - 1 + k) % 12 + 1);
            EXPECT_EQ(calendar[u"rows"][1][u"months"][k][u"bsMonth"], upcoming[k][u"bsMonth"]);
        }
    }
    EXPECT_EQ(getJson(QStringLiteral("/api/seasonality/calendar"))[u"upcoming"].toArray().size(), 4);
}
