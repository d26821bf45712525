/*
 * Tests the strategy routes in two layers. The plain functions for the breadth switch and for
 * counting trading days are checked with small tables, and the route tests then use those same
 * functions to verify what the server answers. Market breadth is also recounted from the daily
 * bars, independently of the route. Several tests force the breadth state through a control route
 * first, because the setups and the alpha core depend on it, and hand it back with "auto" at the
 * end.
 */
#include "closedmarketroutes.h"

#include "standin/market/strategyroutes.h"

#include <QJsonArray>

#include <numeric>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

class StrategyRoutes : public ClosedMarketRoutes {
protected:
    // The assertion ends only this helper, not the test that called it; the calling test carries
    // on with the failure recorded.
    void force(const char *state)
    {
        const HttpReply reply
            = postJson(QStringLiteral("/__standin/strategies/breadth"), QJsonObject {{"state", QLatin1String(state)}});
        ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    }
};

TEST(StrategyBreadth, Hysteresis_OnFrom55_OffAt45)
{
    // Between the two thresholds the earlier state decides, which is why 50 appears twice with
    // opposite results. Both thresholds belong to the change: exactly 55 switches on and exactly
    // 45 switches off.
    const struct {
        bool wasOn;
        double pct;
        bool on;
    } cases[] = {{false, 54.99, false}, {false, 55, true}, {true, 45.01, true}, {true, 45, false}, {true, 50, true},
        {false, 50, false}};
    for (const auto &c : cases)
        EXPECT_EQ(breadthRiskOn(c.wasOn, c.pct), c.on) << c.wasOn << " " << c.pct;
}

TEST(StrategyBookClosure, TradingDaysUntil_CountsTradingDaysOnly)
{
    // 9 January 2025 is a Thursday, so the 10th and 11th add nothing and Sunday the 12th is one
    // trading day away.
    const QDate thursday(2025, 1, 9);
    EXPECT_EQ(tradingDaysUntil(thursday, thursday), 0);
    EXPECT_EQ(tradingDaysUntil(thursday, thursday.addDays(-1)), std::nullopt) << "a closure passed is gone";
    EXPECT_EQ(tradingDaysUntil(thursday, QDate(2025, 1, 11)), 0) << "Friday and Saturday do not trade";
    EXPECT_EQ(tradingDaysUntil(thursday, QDate(2025, 1, 12)), 1);
}

TEST_F(StrategyRoutes, Breadth_IsTheShareAbove50DaySma_WithItsStateOverTheSeries)
{
    const QJsonObject breadth = getJson(QStringLiteral("/api/strategies/breadth"));
    const QJsonArray series = breadth[u"series"].toArray();
    ASSERT_EQ(series.size(), 120);
    // Counted here by hand on the last finished day.
    int above = 0, counted = 0;
    for (int s = 0; s < int(data().universe().securities().size()); ++s) {
        const Security &info = data().universe().securities()[std::size_t(s)];
        // Promoter shares and instruments other than equities stay out of both the numerator and
        // the denominator.
        if (info.promoter || data().universe().sectorOf(info).instrumentType != QLatin1String("Equity"))
            continue;
        const std::vector<DailyBar> bars = market->barsAsOf(s).bars;
        // A stock without 50 bars has no average to compare with, so it must not weigh on the
        // share either.
        if (bars.size() < 50)
            continue;
        double sum = 0;
        // The window is the last 50 bars and includes the day being judged. Bars hold prices in
        // tenths, so a close of 4005 enters as 400.5.
        for (std::size_t i = bars.size() - 50; i < bars.size(); ++i)
            sum += bars[i].close / 10.0;
        ++counted;
        // A close equal to its average does not count as above.
        above += bars.back().close / 10.0 > sum / 50 ? 1 : 0;
    }
    // With 130 of 200 stocks above, the share is 65. The tolerance allows for a value served with
    // two decimals.
    EXPECT_NEAR(breadth[u"pctAbove"].toDouble(), 100.0 * above / counted, 0.005);
    EXPECT_EQ(series.last()[u"pctAbove"].toDouble(), breadth[u"pctAbove"].toDouble());
    EXPECT_EQ(series.last()[u"state"].toString(), breadth[u"state"].toString());
    // The state before the series is not served, so the first point's own state is taken as the
    // start. Feeding it its own percentage must leave it unchanged, and from there each state has
    // to follow from the one before.
    bool on = series.first()[u"state"].toString() == u"risk-on";
    for (const QJsonValue &point : series) {
        on = breadthRiskOn(on, point[u"pctAbove"].toDouble());
        EXPECT_EQ(point[u"state"].toString(), on ? u"risk-on" : u"risk-off") << point[u"date"].toString().toStdString();
    }
}

TEST_F(StrategyRoutes, RiskOff_LeavesTheSetupsResting_AndTheAlphaCoreInCash)
{
    force("risk-off");
    EXPECT_EQ(getJson(QStringLiteral("/api/strategies/breadth"))[u"state"].toString(), u"risk-off");
    for (const char *key : {"trend-pullback", "support-bounce"}) {
        const QJsonObject answer = getJson(QStringLiteral("/api/strategies/") + QLatin1String(key));
        EXPECT_TRUE(answer[u"setups"].toArray().isEmpty()) << key;
        EXPECT_FALSE(answer[u"note"].toString().isEmpty()) << key;
    }
    const QJsonObject alpha = getJson(QStringLiteral("/api/strategies/alpha"));
    EXPECT_TRUE(alpha[u"core"].toArray().isEmpty());
    EXPECT_FALSE(getJson(QStringLiteral("/api/strategies/low-vol"))[u"holdings"].toArray().isEmpty())
        << "the calm stocks do not rest in a weak market";

    force("risk-on");
    const QJsonObject on = getJson(QStringLiteral("/api/strategies/alpha"));
    EXPECT_EQ(on[u"core"].toArray().size(), 5);
    // Summed over both lists, because cash is what neither takes: slots of 60 and 20 would leave
    // 20.
    int weights = 0;
    for (const char *list : {"event", "core"})
        for (const QJsonValue &slot : on[QLatin1String(list)].toArray())
            weights += slot[u"weightPct"].toInt();
    EXPECT_EQ(on[u"cashPct"].toInt(), 100 - weights);
    EXPECT_LE(on[u"event"].toArray().size(), 3);
    const QJsonObject pullback = getJson(QStringLiteral("/api/strategies/trend-pullback"));
    // Undefined means the key is absent, which is stricter than an empty or null note.
    EXPECT_TRUE(pullback[u"note"].isUndefined());
    for (const QJsonValue &row : pullback[u"setups"].toArray()) {
        EXPECT_GT(row[u"maSlope20dPct"].toDouble(), 0) << "a rising average";
        EXPECT_LE(std::abs(row[u"distanceToMaPct"].toDouble()), 3);
    }
    force("auto");
}

TEST_F(StrategyRoutes, BookClosure_PhasesByTradingDaysToTheClosure)
{
    const QJsonObject answer = getJson(QStringLiteral("/api/strategies/book-closure"));
    // The three ranges join without gap or overlap, so a closure 1 day off belongs to exitNow and
    // one 2 days off to entryWindow.
    const struct {
        const char *list;
        int low, high;
    } phases[] = {{"exitNow", 0, 1}, {"entryWindow", 2, 10}, {"upcoming", 11, 30}};
    int rows = 0;
    for (const auto &phase : phases) {
        for (const QJsonValue &row : answer[QLatin1String(phase.list)].toArray()) {
            const int days = row[u"daysToBookClose"].toInt();
            EXPECT_GE(days, phase.low) << phase.list;
            EXPECT_LE(days, phase.high) << phase.list;
            // Recounted from the served date. The function returns an optional, and an empty one
            // equals no number, so a closure already passed fails here.
            EXPECT_EQ(tradingDaysUntil(
                          market->marketDay(), QDate::fromString(row[u"bookClosureDate"].toString(), Qt::ISODate)),
                days);
            EXPECT_NEAR(
                row[u"totalDividendPct"].toDouble(), row[u"bonusPct"].toDouble() + row[u"cashPct"].toDouble(), 0.005);
            // Counted because the loops above would pass without checking anything if all three
            // lists were empty.
            ++rows;
        }
    }
    EXPECT_GT(rows, 0) << "some book closures lie ahead in January, when the declared year's have passed";
}

TEST_F(StrategyRoutes, EveryStrategy_HasAtMostFiveCandidates_AndAnUnknownKeyIs404)
{
    // In the risk-off state the pullback and bounce strategies have no setups, so the limit is
    // tested in the state that lets them fill.
    force("risk-on");
    for (const char *key : {"low-vol", "conservative", "book-closure", "trend-pullback", "support-bounce"}) {
        const QJsonObject answer = getJson(QStringLiteral("/api/strategies/") + QLatin1String(key));
        EXPECT_LE(answer[u"candidates"].toArray().size(), 5) << key;
    }
    const QJsonArray calm = getJson(QStringLiteral("/api/strategies/low-vol"))[u"holdings"].toArray();
    ASSERT_EQ(calm.size(), 10);
    for (const QJsonValue &row : calm)
        EXPECT_GE(row[u"avgTurnover20"].toDouble(), 5000000) << "only stocks trading Rs 50 lakh a day";
    for (const QJsonValue &row : getJson(QStringLiteral("/api/strategies/conservative"))[u"holdings"].toArray())
        EXPECT_GE(row[u"divYieldPct"].toDouble(), 3);
    EXPECT_EQ(getJson(QStringLiteral("/api/strategies/momentum"), 404), (QJsonObject {{"error", "not_found"}}));
    force("auto");
}

} // namespace
