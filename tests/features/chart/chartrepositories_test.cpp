/*
 * Runs the two chart repositories against a scripted local HTTP server and checks both directions:
 * the query that goes out and the series or error that comes back. The fixture owns the server,
 * the token source and the clocks, and builds a new client and repository for each fetch. Results
 * arrive as an Outcome holding either a value or a stored exception, which failureMessage turns
 * into text for comparison. The last test needs no server and covers the request's equality, hash,
 * key and range start.
 */
#include "core/base/clock.h"
#include "core/network/rest/nouseridtokensource.h"
#include "core/network/rest/tessaronapiclient.h"
#include "fakeclock.h"
#include "features/chart/chartexceptions.h"
#include "features/chart/pricechartrepository.h"
#include "features/chart/udfchartrepository.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"
#include "waitcatching.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace tessaron;
using tessaron::test::ScriptedHttpServer;
using tessaron::test::ScriptedResponse;

namespace {

// Gives a stored exception as text. The prefix names the caught type, so a comparison fails when
// the right sentence comes from the wrong exception class.
template <typename T> QString failureMessage(const test::Outcome<T> &outcome)
{
    if (!outcome.failure)
        return QStringLiteral("<no failure>");
    try {
        // An exception_ptr cannot be inspected directly; rethrowing it lets the catch clauses sort
        // it by type.
        std::rethrow_exception(outcome.failure);
    } catch (const CandleChartException &e) {
        return QStringLiteral("candle: ") + e.message();
    } catch (const PriceChartException &e) {
        return QStringLiteral("price: ") + e.message();
    } catch (...) {
        return QStringLiteral("<other error>");
    }
}

class ChartRepositories : public ::testing::Test {
protected:
    std::shared_ptr<RestClient> makeClient()
    {
        RestClientOptions options = RestClientOptions::defaults();
        // The address is read at each call, so a client made after restartServer talks to the new
        // server.
        options.baseUrl = server->baseUrl();
        options.connectTimeout = std::chrono::seconds(5);
        options.receiveTimeout = std::chrono::seconds(5);
        // release() gives up the returned pointer's ownership and the shared pointer takes it
        // over, so the client is deleted once.
        return std::shared_ptr<RestClient>(tessaronApiClient(tokens, systemClock, options).release());
    }
    test::Outcome<CandleSeries> candles(const QString &symbol, CandleTimeframe timeframe)
    {
        UdfChartRepository repository(makeClient(), clock);
        // The repository is local to this call, so the fetch has to be finished before returning;
        // the caller gets a plain outcome and not a pending task.
        return test::waitCatching(repository.fetchCandles(symbol, timeframe));
    }
    test::Outcome<OhlcSeries> series(
        const QString &symbol, std::optional<QDateTime> from = std::nullopt, std::optional<int> limit = std::nullopt)
    {
        PriceChartRepository repository(makeClient());
        return test::waitCatching(repository.fetchSeries(symbol, QStringLiteral("1D"), from, limit));
    }

    // A script's last reply repeats, so each case starts a server of its own.
    void restartServer() { server = std::make_unique<ScriptedHttpServer>(); }

    std::unique_ptr<ScriptedHttpServer> server = std::make_unique<ScriptedHttpServer>();
    NoUserIdTokenSource tokens;
    SystemClock systemClock;
    // Sunday 5 Jan 2025, 09:45 Nepal time.
    test::FakeClock clock {QDateTime(QDate(2025, 1, 5), QTime(4, 0), Qt::UTC)};
};

} // namespace

TEST_F(ChartRepositories, Udf_SendsTheTimeframesQuery_AndReadsTheBars)
{
    server->enqueue("/udf/history",
        ScriptedResponse::json(
            200, R"({"s":"ok","t":[1736035200],"o":[500],"h":[510],"l":[495],"c":[505],"v":[1200]})"));

    // The spaces and lower case are deliberate: the query and the returned series must both carry
    // NABIL.
    const auto outcome = candles(QStringLiteral(" nabil "), CandleTimeframe::threeMonths);

    ASSERT_TRUE(outcome.value) << failureMessage(outcome).toStdString();
    ASSERT_EQ(server->requests().size(), 1);
    const QByteArray target = server->requests().first().target;
    const QUrlQuery query(QUrl(QString::fromUtf8(target)).query());
    // The fake clock stands at 1736049600, so three months, sent as 250 days or 21600000 seconds,
    // must start at 1714449600.
    const qint64 now = clock.now().toSecsSinceEpoch();
    EXPECT_EQ(query.toString(),
        QStringLiteral("symbol=NABIL&resolution=D&from=%1&to=%2&countback=200").arg(now - 250 * 86400).arg(now));
    EXPECT_EQ(outcome.value->symbol(), QStringLiteral("NABIL"));
    EXPECT_EQ(outcome.value->label(), QStringLiteral("3M"));
    ASSERT_EQ(outcome.value->candles().size(), 1);
    // The bar's time is read as UTC seconds: 1736035200 is midnight on 5 January 2025.
    EXPECT_EQ(outcome.value->candles().first(),
        (Candle {QDateTime::fromSecsSinceEpoch(1736035200, Qt::UTC), 500, 510, 495, 505, 1200, false}));
}

// Separates "no bars" from "could not load": no_data gives a value with an empty series, while an
// error status, JSON of the wrong shape or an error reported inside a 200 reply gives an
// exception.
TEST_F(ChartRepositories, Udf_NoData_IsAnEmptySeries_FailuresAreErrors)
{
    server->enqueue("/udf/history", ScriptedResponse::json(200, R"({"s":"no_data"})"));
    const auto empty = candles(QStringLiteral("NABIL"), CandleTimeframe::oneDay);
    ASSERT_TRUE(empty.value) << failureMessage(empty).toStdString();
    EXPECT_TRUE(empty.value->isEmpty());
    EXPECT_EQ(empty.value->label(), QStringLiteral("1D"));

    // The expected sentence is taken from AppException, so rewording it there does not break this
    // test. The 503 case further down uses the same sentence.
    const QString offline = AppException::fromStatusCode(500).message();
    const struct {
        ScriptedResponse response;
        QString expected;
    } cases[] = {
        {ScriptedResponse::json(404, R"({"error":"not_found"})"), "candle: Chart could not load right now (404)."},
        {ScriptedResponse::json(200, R"([1,2,3])"), "candle: Chart data could not be read right now."},
        {ScriptedResponse::json(200, R"({"s":"error","errmsg":"db down"})"), "candle: Chart could not load right now."},
        {ScriptedResponse::json(500, R"({"message":"boom"})"), QStringLiteral("candle: ") + offline},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        test::LogCapture logs;
        // The new server must be up before the reply is queued and before candles() builds its
        // client.
        restartServer();
        server->enqueue("/udf/history", c.response);
        const auto failed = candles(QStringLiteral("NABIL"), CandleTimeframe::oneDay);
        EXPECT_FALSE(failed.value) << "a failure never passes for an empty chart";
        EXPECT_EQ(failureMessage(failed), c.expected);
    }
}

TEST_F(ChartRepositories, PriceChart_SendsTheQuery_AndReadsThePoints)
{
    server->enqueue("/api/stocks/NABIL/chart",
        ScriptedResponse::json(200,
            R"({"symbol":"nabil","timeframe":"1D","range":"3M","points":[
                {"date":"2025-01-05","open":"500","high":510,"low":495,"close":505.5,"volume":12.7,"live":true},
                {"date":"","ts":"2025-01-02","close":490},
                {"date":"not a day"}, 7]})"));

    // 00:10 on 6 January in Nepal is still 5 January in UTC and in New York.
    const auto outcome
        = series(QStringLiteral(" nabil "), QDateTime(QDate(2025, 1, 6), QTime(0, 10), Qt::OffsetFromUTC, 20700), 90);

    ASSERT_TRUE(outcome.value) << failureMessage(outcome).toStdString();
    // The from date is the day in the time's own offset, 20700 seconds or 5:45 ahead of UTC.
    // Converting to UTC first would send 2025-01-05.
    EXPECT_EQ(server->requests().first().target, "/api/stocks/NABIL/chart?timeframe=1D&from=2025-01-06&limit=90");
    EXPECT_EQ(outcome.value->symbol, QStringLiteral("NABIL"));
    // Four entries give two points: the one with an unreadable date and the bare number 7 are
    // skipped without failing the whole series.
    ASSERT_EQ(outcome.value->points.size(), 2);
    // The open price came as the string "500" and still reads as a number; the volume 12.7 loses
    // its fraction and becomes 12.
    EXPECT_EQ(outcome.value->points.at(0), (OhlcPoint {QDate(2025, 1, 5), 500, 510, 495, 505.5, 12, true}));
    // An empty date falls back to ts, and prices that are absent stay unset and do not become 0.
    EXPECT_EQ(outcome.value->points.at(1), (OhlcPoint {QDate(2025, 1, 2), {}, {}, {}, 490, {}, false}));
}

TEST_F(ChartRepositories, PriceChart_Failures_GiveTheSentenceToShow)
{
    const QString offline = AppException::fromStatusCode(500).message();
    // Known error codes become a sentence, whether they come in JSON or as plain text with spaces
    // around them. A 404 with an empty body names its status. For 5xx replies the server's own
    // message wins, and without one the general sentence is used.
    const struct {
        ScriptedResponse response;
        QString expected;
        bool transport = false; // the shared client reports it as failed, and it is logged
    } cases[] = {
        {ScriptedResponse::json(200, "[]"), "price: Chart data is not available for this stock."},
        {ScriptedResponse::json(400, R"({"message":null,"error":"invalid_timeframe"})"),
            "price: Please choose 1D, 1W, or 1M."},
        {ScriptedResponse::text(400, "  missing_symbol  "), "price: Stock symbol is missing."},
        {ScriptedResponse::json(404, ""), "price: Chart could not load right now (404)."},
        {ScriptedResponse::json(500, R"({"message":"Upstream is resting"})"), "price: Upstream is resting", true},
        {ScriptedResponse::json(503, ""), QStringLiteral("price: ") + offline, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        test::LogCapture logs;
        restartServer();
        server->enqueue("/api/stocks/NABIL/chart", c.response);
        EXPECT_EQ(failureMessage(series(QStringLiteral("NABIL"))), c.expected);
        // The 500 and 503 replies must each leave one error line; the others must leave none. The
        // capture is made anew in each round, so earlier cases do not add to the count.
        EXPECT_EQ(logs.withPrefix(QStringLiteral("PriceChart: /api/stocks/NABIL/chart failed"), AppLogger::Level::Error)
                      .size(),
            c.transport ? 1 : 0);
    }
}

TEST(PriceChartRequest, EqualityHashKeyAndRangeStart)
{
    const PriceChartRequest a {QStringLiteral("NABIL"), QStringLiteral("1D"), QStringLiteral("3M")};
    EXPECT_EQ(a, (PriceChartRequest {QStringLiteral("NABIL"), QStringLiteral("1D"), QStringLiteral("3M")}));
    // Equal requests must hash alike, or a hash lookup could miss an entry that is there.
    EXPECT_EQ(qHash(a), qHash(PriceChartRequest {QStringLiteral("NABIL"), QStringLiteral("1D"), QStringLiteral("3M")}));
    EXPECT_NE(a, (PriceChartRequest {QStringLiteral("nabil"), QStringLiteral("1D"), QStringLiteral("3M")}));
    // Joined with a plain "|", both lists would give "A|1D|3M|"; the key has to keep the
    // boundaries between parts.
    EXPECT_NE(providerKey({QStringLiteral("A|1D"), QStringLiteral("3M"), QStringLiteral("")}),
        providerKey({QStringLiteral("A"), QStringLiteral("1D|3M"), QStringLiteral("")}));

    // Counted back from 31 March 2025, 1m is 31 days and gives 28 February, and 1Y is 366 days and
    // gives 30 March 2024. 2Y gets 93 days, 28 December 2024, and "all" has no start. Lower-case
    // names are accepted.
    const QDateTime now(QDate(2025, 3, 31), QTime(6, 0), Qt::UTC);
    EXPECT_EQ(fromForRange(QStringLiteral("all"), now), std::nullopt);
    EXPECT_EQ(fromForRange(QStringLiteral("1m"), now), now.addDays(-31));
    EXPECT_EQ(fromForRange(QStringLiteral("1Y"), now), now.addDays(-366));
    EXPECT_EQ(fromForRange(QStringLiteral("2Y"), now), now.addDays(-93));
}
