/*
 * Checks which repository, timeframe and start an indicator loader asks for and which answers it
 * accepts, then how the real repositories build queries and read replies. The loader tests use
 * held fakes that log each request and leave it pending until the test answers or fails it by call
 * number. State is read right after each answer, so a landed answer has to show before answer()
 * returns. The repository tests go through a real REST client to a scripted server, where a reply
 * is queued before the fetch that takes it.
 */
#include "core/base/clock.h"
#include "core/network/rest/nouseridtokensource.h"
#include "core/network/rest/tessaronapiclient.h"
#include "features/chart/indicatorchartseries.h"
#include "heldcalls.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"
#include "waitcatching.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;
using tessaron::test::ScriptedHttpServer;
using tessaron::test::ScriptedResponse;

namespace {

// One log entry shape for the three fakes. MACD has no period and stores 0, while EMA packs its
// two lengths into period.
struct Request {
    QString symbol;
    QString timeframe;
    std::optional<QDateTime> from;
    int period = 0;
    QString indicator;
};

class HeldRsi : public RsiFilterRepository {
public:
    QCoro::Task<RsiSeriesResponse> fetchSeries(
        QString symbol, int period, QString timeframe, std::optional<QDateTime> from) override
    {
        // Logged before the call is handed out, so requests.at(n) and call number n in calls speak
        // of the same fetch.
        requests.append({symbol, timeframe, from, period, {}});
        return calls.call();
    }
    test::HeldCalls<RsiSeriesResponse> calls;
    QList<Request> requests;
};

class HeldMacd : public MacdSignalRepository {
public:
    QCoro::Task<MacdSeriesResponse> fetchSeries(
        QString symbol, QString timeframe, std::optional<QDateTime> from) override
    {
        requests.append({symbol, timeframe, from, 0, {}});
        return calls.call();
    }
    test::HeldCalls<MacdSeriesResponse> calls;
    QList<Request> requests;
};

class HeldEma : public EmaScannerRepository {
public:
    QCoro::Task<EmaSeriesResponse> fetchSeries(QString symbol, QString indicator, int fast, int slow, QString timeframe,
        std::optional<QDateTime> from) override
    {
        // Both lengths fit in one int while slow stays below 100: 20 and 50 give 20 * 100 + 50 =
        // 2050, and swapped lengths would give 5020.
        requests.append({symbol, timeframe, from, fast * 100 + slow, indicator});
        return calls.call();
    }
    test::HeldCalls<EmaSeriesResponse> calls;
    QList<Request> requests;
};

// A fixed now keeps the expected starts exact: 93 days before 10 June 2025 is 9 March 2025, still
// at 06:00 UTC.
const QDateTime kNow(QDate(2025, 6, 10), QTime(6, 0), Qt::UTC);

RsiSeriesResponse rsiNamed(const QString &symbol)
{
    RsiSeriesResponse response;
    response.symbol = symbol;
    return response;
}

class IndicatorChartSeries : public ::testing::Test {
protected:
    // Hands out the fixture's own fakes at each call, so loaders in one test share the logs, and
    // call numbers run on from one loader to the next.
    IndicatorSeriesSources sources() const { return {rsi, macd, ema}; }

    std::shared_ptr<HeldRsi> rsi = std::make_shared<HeldRsi>();
    std::shared_ptr<HeldMacd> macd = std::make_shared<HeldMacd>();
    std::shared_ptr<HeldEma> ema = std::make_shared<HeldEma>();
};

} // namespace

TEST_F(IndicatorChartSeries, RequestKeyAndTimeframeTexts)
{
    EXPECT_EQ(IndicatorSeriesLoader::requestKey(QStringLiteral("NICA"), QStringLiteral("1D"), QStringLiteral("3M"),
                  IndicatorChartConfig::rsi(14, QStringLiteral("oversold"))),
        QStringLiteral("NICA|1D|3M|rsi_14_oversold"));
    EXPECT_EQ(IndicatorSeriesLoader::seriesTimeframe(QStringLiteral("1w")), QStringLiteral("weekly"));
    EXPECT_EQ(IndicatorSeriesLoader::seriesTimeframe(QStringLiteral("1M")), QStringLiteral("monthly"));
    EXPECT_EQ(IndicatorSeriesLoader::seriesTimeframe(QStringLiteral("1D")), QStringLiteral("daily"));
}

TEST_F(IndicatorChartSeries, EachKindAsksItsRepositoryWithItsTimeframeAndStart)
{
    IndicatorSeriesLoader rsiLoader(IndicatorChartConfig::rsi(14));
    rsiLoader.ensure(QStringLiteral("NICA"), QStringLiteral("1D"), QStringLiteral("3M"), kNow, sources());
    // The first request is still unanswered here, so a pending key is enough to hold back a second
    // fetch.
    rsiLoader.ensure(QStringLiteral("NICA"), QStringLiteral("1D"), QStringLiteral("3M"), kNow, sources());
    ASSERT_EQ(rsi->requests.size(), 1) << "a second run for the same key does nothing";
    EXPECT_EQ(rsi->requests.at(0).period, 14);
    EXPECT_EQ(rsi->requests.at(0).timeframe, QStringLiteral("daily"));
    EXPECT_EQ(rsi->requests.at(0).from, kNow.addDays(-93));
    EXPECT_TRUE(rsiLoader.loading());

    IndicatorSeriesLoader macdLoader(IndicatorChartConfig::macd(QStringLiteral("bullish_crossover")));
    macdLoader.ensure(QStringLiteral("NICA"), QStringLiteral("1W"), QStringLiteral("ALL"), kNow, sources());
    ASSERT_EQ(macd->requests.size(), 1);
    EXPECT_EQ(macd->requests.at(0).timeframe, QStringLiteral("weekly"));
    EXPECT_EQ(macd->requests.at(0).from, std::nullopt) << "ALL has no start";

    IndicatorSeriesLoader emaLoader(
        IndicatorChartConfig::ema(QStringLiteral("sma"), 20, 50, QStringLiteral("bearish")));
    emaLoader.ensure(QStringLiteral("NICA"), QStringLiteral("1W"), QStringLiteral("1Y"), kNow, sources());
    ASSERT_EQ(ema->requests.size(), 1);
    EXPECT_EQ(ema->requests.at(0).timeframe, QStringLiteral("1W")) << "the moving averages take the timeframe as is";
    EXPECT_EQ(ema->requests.at(0).indicator, QStringLiteral("sma"));
    EXPECT_EQ(ema->requests.at(0).period, 2050);
    // A year counts as 366 days, so the start is 9 June 2024, one day more than the calendar year.
    EXPECT_EQ(ema->requests.at(0).from, kNow.addDays(-366));

    IndicatorSeriesLoader otherRange(IndicatorChartConfig::rsi(9));
    otherRange.ensure(QStringLiteral("NICA"), QStringLiteral("1D"), QStringLiteral("2Y"), kNow, sources());
    ASSERT_EQ(rsi->requests.size(), 2);
    EXPECT_EQ(rsi->requests.at(1).from, std::nullopt) << "a range outside the page's own has no start either";
}

TEST_F(IndicatorChartSeries, OnlyAnswersForTheCurrentKeyLand)
{
    IndicatorSeriesLoader loader(IndicatorChartConfig::rsi(14));
    const auto ensure = [&](const char *range) {
        loader.ensure(QStringLiteral("NICA"), QStringLiteral("1D"), QString::fromLatin1(range), kNow, sources());
    };
    ensure("3M"); // call 0
    ensure("6M"); // call 1
    // 3M was asked before, but 6M has since become the current key, so this goes out as a new
    // fetch while call 0 is still pending.
    ensure("3M"); // call 2
    ASSERT_EQ(rsi->calls.count(), 3);

    // Call 1 comes back first, while the current key is 3M. Dropping it must leave loading set,
    // since calls 0 and 2 are both still out.
    rsi->calls.answer(1, rsiNamed(QStringLiteral("SIX")));
    EXPECT_FALSE(loader.rsi()) << "the 6M answer is dropped";
    EXPECT_TRUE(loader.loading());
    // Answers are matched by key and not by call number, so call 0 lands though call 2 is newer,
    // and it ends loading with call 2 still pending.
    rsi->calls.answer(0, rsiNamed(QStringLiteral("FIRST")));
    EXPECT_EQ(loader.rsi()->symbol, QStringLiteral("FIRST")) << "both 3M requests carry the current key";
    EXPECT_FALSE(loader.loading());
    rsi->calls.answer(2, rsiNamed(QStringLiteral("SECOND")));
    EXPECT_EQ(loader.rsi()->symbol, QStringLiteral("SECOND"));

    ensure("1Y"); // call 3
    ensure("1M"); // call 4
    // Failures pass the same key check as answers: call 3 carries 1Y while the current range is
    // 1M.
    rsi->calls.fail(3, RsiFilterException(AppExceptionKind::server, QStringLiteral("old failure")));
    EXPECT_TRUE(loader.error().isEmpty()) << "a failure for an older key leaves the newer request alone";
    EXPECT_TRUE(loader.loading());
    EXPECT_FALSE(loader.rsi()) << "a new key clears the previous history";
    rsi->calls.fail(4,
        RsiFilterException(AppExceptionKind::unknown, QStringLiteral("RSI history is not available for this stock.")));
    EXPECT_EQ(loader.error(), QStringLiteral("RSI history is not available for this stock."));
    EXPECT_FALSE(loader.loading());
}

TEST_F(IndicatorChartSeries, RetryRequestsTheSameKeyAgain)
{
    IndicatorSeriesLoader loader(IndicatorChartConfig::macd(QStringLiteral("above_zero")));
    // The second argument is the timeframe, so 1M means monthly bars here, and 6M is the range.
    loader.ensure(QStringLiteral("NICA"), QStringLiteral("1M"), QStringLiteral("6M"), kNow, sources());
    macd->calls.fail(0, MacdSignalException(AppExceptionKind::server, QStringLiteral("MACD is resting.")));
    EXPECT_EQ(loader.error(), QStringLiteral("MACD is resting."));

    // Attached after the failure, so the spy counts just the changes made by the retry and by its
    // answer.
    QSignalSpy changed(&loader, &IndicatorSeriesLoader::changed);
    // The key is the one that failed, so retry has to send a request although nothing in the key
    // has changed. It also clears the old error before an answer arrives.
    loader.retry(QStringLiteral("NICA"), QStringLiteral("1M"), QStringLiteral("6M"), kNow, sources());
    ASSERT_EQ(macd->requests.size(), 2);
    EXPECT_EQ(macd->requests.at(1).timeframe, QStringLiteral("monthly"));
    EXPECT_TRUE(loader.error().isEmpty());
    EXPECT_TRUE(loader.loading());
    MacdSeriesResponse answer;
    answer.symbol = QStringLiteral("NICA");
    macd->calls.answer(1, answer);
    EXPECT_EQ(loader.macd()->symbol, QStringLiteral("NICA"));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(rsi->requests.size() + ema->requests.size(), 0) << "only the indicator's own repository is asked";
}

class IndicatorRepositories : public ::testing::Test {
protected:
    // Builds a fresh client at each call and reads baseUrl() at that moment, so it has to be
    // called again after server is replaced.
    std::shared_ptr<RestClient> client()
    {
        RestClientOptions options = RestClientOptions::defaults();
        options.baseUrl = server->baseUrl();
        options.connectTimeout = std::chrono::seconds(5);
        options.receiveTimeout = std::chrono::seconds(5);
        return std::shared_ptr<RestClient>(tessaronApiClient(tokens, systemClock, options).release());
    }
    std::unique_ptr<ScriptedHttpServer> server = std::make_unique<ScriptedHttpServer>();
    NoUserIdTokenSource tokens;
    SystemClock systemClock;
};

TEST_F(IndicatorRepositories, SendTheirQueries_AndReadTheSeries)
{
    // Four rows give two points: the row with no rsi and the row with an unreadable date are
    // dropped. The text 41.5 is read as a number, and a null divergence becomes nullopt.
    server->enqueue("/api/rsi/symbol/NICA/series",
        ScriptedResponse::json(200, R"({"symbol":"nica","series":[{"date":"2025-06-01","rsi":"41.5","divergence":null},
            {"date":"2025-06-02"},{"date":"bad","rsi":3},{"date":"2025-06-03","rsi":72,"divergence":"bearish_divergence"}]})"));
    // The padded lower-case symbol is trimmed and upper-cased for the path. 20:00 UTC on 9 March
    // plus 5:45 is 01:45 on 10 March in Nepal, hence from=2025-03-10.
    const auto rsi = test::waitCatching(RsiFilterRepository(client()).fetchSeries(
        QStringLiteral(" nica "), 14, QStringLiteral("daily"), QDateTime(QDate(2025, 3, 9), QTime(20, 0), Qt::UTC)));
    ASSERT_TRUE(rsi.value);
    EXPECT_EQ(server->requests().last().target, "/api/rsi/symbol/NICA/series?period=14&timeframe=daily&from=2025-03-10")
        << "the start is a Nepal day";
    EXPECT_EQ(rsi.value->symbol, QStringLiteral("NICA"));
    EXPECT_EQ(rsi.value->points,
        (QList<RsiSeriesResponse::Point> {
            {QDate(2025, 6, 1), 41.5, std::nullopt}, {QDate(2025, 6, 3), 72, QStringLiteral("bearish_divergence")}}));

    server->enqueue("/api/macd/symbol/NICA/series",
        ScriptedResponse::json(200,
            R"({"symbol":"NICA","timeframe":"weekly","series":[{"date":"2025-06-01","macd":1.5,"histogram":-0.25}]})"));
    // No start is passed, and the query then leaves out from altogether instead of sending it
    // empty.
    const auto macd = test::waitCatching(
        MacdSignalRepository(client()).fetchSeries(QStringLiteral("NICA"), QStringLiteral("weekly")));
    ASSERT_TRUE(macd.value);
    EXPECT_EQ(server->requests().last().target, "/api/macd/symbol/NICA/series?timeframe=weekly");
    // The two values the row doesn't give come back as nullopt, not 0, and the point is still
    // kept.
    EXPECT_EQ(macd.value->points.at(0),
        (MacdSeriesResponse::Point {QDate(2025, 6, 1), 1.5, std::nullopt, -0.25, std::nullopt}));

    // The rows name their averages differently, fastMa and slowMa against fast and slow, and both
    // spellings are read. A missing close or slow doesn't drop the second point.
    server->enqueue("/api/ema/symbol/NICA/series",
        ScriptedResponse::json(200, R"({"symbol":"NICA","indicator":"ema","fast":9,"slow":21,"timeframe":"1D",
            "series":[{"date":"2025-06-01","close":500,"fastMa":501,"slowMa":499},{"date":"2025-06-02","fast":2,"slow":null}]})"));
    const auto ema = test::waitCatching(EmaScannerRepository(client()).fetchSeries(
        QStringLiteral("NICA"), QStringLiteral("ema"), 9, 21, QStringLiteral("1D")));
    ASSERT_TRUE(ema.value);
    EXPECT_EQ(
        server->requests().last().target, "/api/ema/symbol/NICA/series?indicator=ema&fast=9&slow=21&timeframe=1D");
    EXPECT_EQ(ema.value->points,
        (QList<EmaSeriesResponse::Point> {
            {QDate(2025, 6, 1), 500, 501, 499}, {QDate(2025, 6, 2), std::nullopt, 2, std::nullopt}}));
}

TEST_F(IndicatorRepositories, FailuresCarryTheToolsSentence)
{
    // Turns the stored exception into text. Another exception type yields a filler that matches no
    // expected sentence, so a wrong type fails the test too.
    const auto message = [](const std::exception_ptr &error) {
        try {
            std::rethrow_exception(error);
        } catch (const RsiFilterException &e) {
            return e.message();
        } catch (...) {
            return QStringLiteral("<other>");
        }
    };
    // A 200 reply whose body is a list instead of an object gives the tool's general sentence,
    // while a 404 with its own message passes that message through.
    const struct {
        ScriptedResponse response;
        QString expected;
    } cases[] = {
        {ScriptedResponse::json(200, R"([1])"), QStringLiteral("RSI history is not available for this stock.")},
        {ScriptedResponse::json(404, R"({"message":"No RSI for NICA."})"), QStringLiteral("No RSI for NICA.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        test::LogCapture logs;
        // Each case gets a server with a queue of its own. The client is made after this line and
        // so points at the new server.
        server = std::make_unique<ScriptedHttpServer>();
        server->enqueue("/api/rsi/symbol/NICA/series", c.response);
        const auto outcome = test::waitCatching(
            RsiFilterRepository(client()).fetchSeries(QStringLiteral("NICA"), 14, QStringLiteral("daily")));
        ASSERT_FALSE(outcome.value);
        EXPECT_EQ(message(outcome.failure), c.expected);
    }
}
