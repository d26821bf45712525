/*
 * Asks a test backend for index charts, candles, dividends and callable functions, and checks the
 * answers mostly against one another instead of against fixed prices. SetUp pins the clock inside
 * a session, builds the market service on the backend and registers the functions, so HTTP
 * requests and direct calls read the same market. The close that nepseRow finds is the common
 * yardstick: the ends of the charts, the candles and the graph must equal it exactly. The last
 * test uses a fixture whose session is forced closed and moves the clock to show that the day's
 * chart stays the same.
 */
#include "backendfixture.h"
#include "closedmarketroutes.h"

#include "standin/core/functionregistry.h"
#include "standin/market/marketservice.h"
#include "standin/market/overviewroutes.h"

#include <QJsonArray>
#include <QTimeZone>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

class OverviewRoutes : public BackendFixture {
protected:
    void SetUp() override
    {
        // The base runs first because it makes the backend that the market service below is built
        // on.
        BackendFixture::SetUp();
        // Sunday 5 Jan 2025, 12:00 Nepal time: inside a session.
        clock.setNow(QDateTime(QDate(2025, 1, 5), QTime(6, 15), Qt::UTC));
        market = std::make_unique<MarketService>(backend->server(), backend->market(), clock);
        // Registered against this market, so the callables test can compare a function's result
        // with the HTTP routes.
        addOverviewFunctions(backend->functions(), *market);
    }
    void TearDown() override
    {
        // The service goes before the backend, so it does not outlive the server and market it was
        // constructed from.
        market.reset();
        BackendFixture::TearDown();
    }
    // A wrong status is an EXPECT, not an ASSERT: the test goes on with whatever JSON came back,
    // and the message carries the first 300 bytes of the body. Checks of refused requests pass 404
    // or 400 and drop the result.
    QJsonObject getJson(const QString &path, int expectedStatus = 200)
    {
        const HttpReply reply = send("GET", path);
        EXPECT_EQ(reply.status, expectedStatus) << path.toStdString() << " " << reply.body.left(300).toStdString();
        return reply.json();
    }
    // A reply without "entries" gives an empty array, not an error.
    QJsonArray entriesOf(const QString &path) { return getJson(path).value(QStringLiteral("entries")).toArray(); }
    // Finds the row by its display name. Without a match the object is empty and its "close" reads
    // as 0.
    QJsonObject nepseRow()
    {
        for (const QJsonValue &row : getJson(QStringLiteral("/api/indices")).value(QStringLiteral("top")).toArray()) {
            if (row[u"index"].toString() == QLatin1String("NEPSE Index"))
                return row.toObject();
        }
        return {};
    }

    std::unique_ptr<MarketService> market;
};

} // namespace

TEST_F(OverviewRoutes, IndexChart_EndsAtTheIndexValue_InEveryRange)
{
    const double nepse = nepseRow().value(QStringLiteral("close")).toDouble();
    // A missing row would read as 0, and a chart of zeros would then agree with it, so the test
    // stops here.
    ASSERT_GT(nepse, 0);
    // Three spellings of one index must give the same chart. The %20 in the last survives because
    // the path takes a single arg(); a second one would treat it as a place marker.
    for (const QString &key :
        {QStringLiteral("nepse"), QStringLiteral("nepse_index"), QStringLiteral("NEPSE%20Index")}) {
        const QJsonArray points = getJson(QStringLiteral("/api/indices/%1/chart?range=1D").arg(key))
                                      .value(QStringLiteral("points"))
                                      .toArray();
        // 11:00 to 11:55 in five-minute steps makes 12 points, and the value at the clock's 12:00
        // is the thirteenth. The ends are read below, so a wrong size stops the test.
        ASSERT_EQ(points.size(), 13) << "an hour of the session, every five minutes, and the last value";
        // Exact equality on doubles is meant: the chart has to serve the very number the index
        // list serves, not one that is close to it.
        EXPECT_EQ(points.last()[u"close"].toDouble(), nepse) << key.toStdString();
        // 11:00 Nepal time of the market day.
        EXPECT_EQ(
            points.first()[u"ts"].toInteger(), QDateTime(QDate(2025, 1, 5), QTime(5, 15), Qt::UTC).toMSecsSinceEpoch());
    }
    // Starting from 0 lets the first point pass. The comparison is strict, so two points with the
    // same time fail as well as points out of order.
    qint64 previous = 0;
    const QJsonArray month
        = getJson(QStringLiteral("/api/indices/nepse/chart?range=1M")).value(QStringLiteral("points")).toArray();
    EXPECT_GE(month.size(), 15);
    for (const QJsonValue &point : month) {
        EXPECT_GT(point[u"ts"].toInteger(), previous);
        previous = point[u"ts"].toInteger();
    }
    EXPECT_EQ(month.last()[u"close"].toDouble(), nepse);
    EXPECT_FALSE(getJson(QStringLiteral("/api/indices/banking_subindex/chart?range=1Y"))
                     .value(QStringLiteral("points"))
                     .toArray()
                     .isEmpty());
    // An unknown index is a 404, while a known index with a range that is not offered is a 400.
    getJson(QStringLiteral("/api/indices/nosuch/chart"), 404);
    getJson(QStringLiteral("/api/indices/nepse/chart?range=2D"), 400);
}

TEST_F(OverviewRoutes, IndexCandles_AgreeWithTheIndexChart)
{
    const double nepse = nepseRow().value(QStringLiteral("close")).toDouble();
    // The countback asks for more bars than the session has had. The size and the first time
    // checked below show that bars of an earlier day are not added to make up the 100.
    const QJsonObject intraday = getJson(QStringLiteral("/udf/history?symbol=NEPSE&resolution=5&countback=100"));
    ASSERT_EQ(intraday.value(QStringLiteral("s")).toString(), QStringLiteral("ok"));
    const QJsonArray t = intraday.value(QStringLiteral("t")).toArray();
    ASSERT_EQ(t.size(), 13) << "an hour of the session in five-minute bars";
    // The history reply counts time in seconds, unlike the chart's "ts", which is in milliseconds.
    EXPECT_EQ(t.first().toInteger(), QDateTime(QDate(2025, 1, 5), QTime(5, 15), Qt::UTC).toSecsSinceEpoch());
    EXPECT_EQ(intraday.value(QStringLiteral("c")).toArray().last().toDouble(), nepse);
    const QJsonArray line
        = getJson(QStringLiteral("/api/indices/nepse/chart?range=1D")).value(QStringLiteral("points")).toArray();
    // Index 1 is 11:05 in both replies, as both begin at 11:00 and step by five minutes.
    EXPECT_EQ(intraday.value(QStringLiteral("o")).toArray().at(1).toDouble(), line.at(1)[u"close"].toDouble())
        << "a bar opens at the chart's value of its first minute";
    // The reply holds parallel arrays, so index i names the same bar in "t", "o", "h", "l" and
    // "c". Neither the open nor the close may lie outside the bar's low and high.
    for (qsizetype i = 0; i < t.size(); ++i) {
        const double high = intraday.value(QStringLiteral("h")).toArray().at(i).toDouble();
        const double low = intraday.value(QStringLiteral("l")).toArray().at(i).toDouble();
        for (const char *key : {"o", "c"}) {
            const double value = intraday.value(QLatin1String(key)).toArray().at(i).toDouble();
            EXPECT_LE(low, value);
            EXPECT_GE(high, value);
        }
    }

    // The symbol is spelled differently from the intraday request, yet its last close must be the
    // same index value.
    const QJsonObject daily = getJson(QStringLiteral("/udf/history?symbol=NEPSE_INDEX&resolution=D&countback=10"));
    const QJsonArray closes = daily.value(QStringLiteral("c")).toArray();
    ASSERT_EQ(closes.size(), 10);
    EXPECT_EQ(closes.last().toDouble(), nepse);
    const QJsonArray month
        = getJson(QStringLiteral("/api/indices/nepse/chart?range=1M")).value(QStringLiteral("points")).toArray();
    // The arrays differ in length, so they are lined up from their ends. With ten closes, back = 2
    // reads index 8 and back = 9 reads index 1. The last close is left out here because it was
    // compared with the index value above.
    for (qsizetype back = 2; back <= 9; ++back)
        EXPECT_EQ(closes.at(closes.size() - back).toDouble(), month.at(month.size() - back)[u"close"].toDouble())
            << back << " days back";
    // An unknown symbol is still answered with status 200, getJson's default, and is told apart by
    // "s" alone. The chart route answers 404 in the same case.
    EXPECT_EQ(getJson(QStringLiteral("/udf/history?symbol=NOSUCH&resolution=D")).value(QStringLiteral("s")).toString(),
        QStringLiteral("no_data"));
}

TEST_F(OverviewRoutes, Dividends_LeaderboardAndCorporateActionsAgree)
{
    const QJsonObject board = getJson(QStringLiteral("/api/dividends/leaderboard?sort=total"));
    const QJsonArray entries = board.value(QStringLiteral("entries")).toArray();
    ASSERT_GE(entries.size(), 20);
    // The start lies far above a real percentage, so the first entry passes. Equal neighbours are
    // allowed.
    double previous = 1e9;
    for (const QJsonValue &entry : entries) {
        EXPECT_LE(entry[u"totalDividendPct"].toDouble(), previous);
        previous = entry[u"totalDividendPct"].toDouble();
    }
    // The request named no year, so the one the board chose is read back and used for the lookups
    // below.
    const QString year = board.value(QStringLiteral("fiscalYear")).toString();
    EXPECT_EQ(year, entries.first()[u"fiscalYearBs"].toString());

    const QJsonObject first = entries.first().toObject();
    // The symbol is sent in lower case, so the route has to find the stock regardless of case.
    const QJsonArray actions = getJson(QStringLiteral("/api/stocks/%1/corporate-actions?limit=5")
                                           .arg(first.value(QStringLiteral("symbol")).toString().toLower()))
                                   .value(QStringLiteral("entries"))
                                   .toArray();
    // Without this flag, a list with no dividend for that year would skip the comparison and pass.
    bool found = false;
    for (const QJsonValue &action : actions) {
        if (action[u"kind"] == QLatin1String("dividend") && action[u"fiscalYearBs"].toString() == year) {
            found = true;
            EXPECT_EQ(action[u"totalDividendPct"], first.value(QStringLiteral("totalDividendPct")));
        }
    }
    EXPECT_TRUE(found) << "the stock's own actions carry its leaderboard dividend";

    const QJsonArray byYield
        = getJson(QStringLiteral("/api/dividends/leaderboard?sort=yield")).value(QStringLiteral("entries")).toArray();
    // Compares the two ends of the list, not the order between them.
    EXPECT_GE(byYield.first()[u"dividendYield"].toDouble(), byYield.last()[u"dividendYield"].toDouble());
    // Builds the year before in short form: from 2081/82 it takes 2081, makes 2080 and asks for
    // 2080/81. The second part is padded to two digits, so 2099 would be followed by 00.
    const QString older = QStringLiteral("%1").arg(year.left(4).toInt() - 1);
    EXPECT_EQ(getJson(QStringLiteral("/api/dividends/leaderboard?fiscal_year=%1/%2")
                          .arg(older)
                          .arg((older.toInt() + 1) % 100, 2, 10, QLatin1Char('0')))
                  .value(QStringLiteral("fiscalYear"))
                  .toString()
                  .left(4),
        older);
    // The app's year chips write both years in full.
    const QString olderAd = entriesOf(QStringLiteral("/api/dividends/leaderboard?fiscal_year=%1/%2")
                                          .arg(older)
                                          .arg((older.toInt() + 1) % 100, 2, 10, QLatin1Char('0')))
                                .first()[u"fiscalYearAd"]
                                .toString();
    // Keeps the first year with its slash and writes the next one in full: 2023/24 becomes
    // 2023/2024. The reply must still report the short form.
    const QString inFull = olderAd.left(5) + QString::number(olderAd.left(4).toInt() + 1);
    EXPECT_EQ(
        entriesOf(QStringLiteral("/api/dividends/leaderboard?fiscal_year=") + inFull).first()[u"fiscalYearAd"], olderAd)
        << inFull.toStdString();
    getJson(QStringLiteral("/api/dividends/leaderboard?fiscal_year=1990/91"), 404);
    getJson(QStringLiteral("/api/stocks/NOSUCH/corporate-actions"), 404);
}

TEST_F(OverviewRoutes, Callables_GraphAndSupplyDemand)
{
    const QJsonObject graph = backend->functions()
                                  .call(QStringLiteral("get_nepse_graph"),
                                      QJsonObject {{QStringLiteral("index_key"), QStringLiteral("NEPSE")},
                                          {QStringLiteral("timeframe"), QStringLiteral("1W")}},
                                      std::nullopt)
                                  .toObject();
    EXPECT_TRUE(graph.value(QStringLiteral("success")).toBool());
    const QJsonArray result = graph.value(QStringLiteral("result")).toArray();
    ASSERT_FALSE(result.isEmpty());
    // A point of the graph is an array, with the index value at position 1.
    EXPECT_EQ(result.last()[1].toDouble(), nepseRow().value(QStringLiteral("close")).toDouble());
    // An unknown key does not fail the call itself: the result comes back with "success" false.
    EXPECT_FALSE(backend->functions()
                     .call(QStringLiteral("get_nepse_graph"),
                         QJsonObject {{QStringLiteral("index_key"), QStringLiteral("x")}}, std::nullopt)[u"success"]
                     .toBool());

    const QJsonObject supplyDemand
        = backend->functions().call(QStringLiteral("get_supply_demand"), QJsonValue(), std::nullopt).toObject();
    const QJsonObject data = supplyDemand.value(QStringLiteral("data")).toObject();
    const QJsonArray demand = data.value(QStringLiteral("demandList")).toArray();
    ASSERT_FALSE(demand.isEmpty());
    for (const QJsonValue &row : demand) {
        // The type matters for the order check below: a quantity sent as a string would read as 0,
        // and 0 >= 0 would pass.
        EXPECT_TRUE(row[u"totalQuantity"].isDouble());
        EXPECT_FALSE(row[u"symbol"].toString().isEmpty());
    }
    EXPECT_GE(demand.first()[u"totalQuantity"].toInteger(), demand.last()[u"totalQuantity"].toInteger());
    EXPECT_FALSE(data.value(QStringLiteral("supplyList")).toArray().isEmpty());
}

namespace {

using ForcedClosedOverview = ClosedMarketRoutes;

} // namespace

TEST_F(ForcedClosedOverview, IndexDay_IsWholeWithinTheClocksSessionHours)
{
    // 12:00 Nepal time on a trading day, the session forced closed: the day
    // reads as it does after its close, not up to the clock and then a jump
    // to the close.
    const QJsonArray during
        = getJson(QStringLiteral("/api/indices/nepse/chart?range=1D")).value(QStringLiteral("points")).toArray();
    // 11:00 to 14:55 is 235 minutes, which makes 48 points in five-minute steps, and the close is
    // the 49th.
    ASSERT_EQ(during.size(), 49) << "the whole session every five minutes, and the close";
    // 20700 seconds is 5 h 45 min, Nepal's offset from UTC.
    const auto nepal
        = [](QTime time) { return QDateTime(QDate(2025, 1, 5), time, QTimeZone(20700)).toMSecsSinceEpoch(); };
    EXPECT_EQ(during.first()[u"ts"].toInteger(), nepal(QTime(11, 0)));
    EXPECT_EQ(during[47][u"ts"].toInteger(), nepal(QTime(14, 55)));
    // The close is stamped 14:59, four minutes after the point before it, so the last gap is
    // shorter than the others.
    EXPECT_EQ(during.last()[u"ts"].toInteger(), nepal(QTime(14, 59)));

    // Nothing but the clock changes between the two requests, so the whole arrays can be compared,
    // times and values alike.
    clock.setNow(QDateTime(QDate(2025, 1, 5), QTime(10, 15), Qt::UTC)); // 16:00 Nepal time
    EXPECT_EQ(
        getJson(QStringLiteral("/api/indices/nepse/chart?range=1D")).value(QStringLiteral("points")).toArray(), during);
}
