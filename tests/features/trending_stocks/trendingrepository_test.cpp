/*
 * Runs the trending repository against a scripted server and checks the request it sends, the
 * reply it reads and the sentence it gives on failure. Each scripted case queues its reply before
 * the fetch, then waits for the coroutine to finish. The two fetches part ways on failure:
 * fetchTrending throws a TrendingException with a readable message, while fetchDiscovery returns
 * the built-in document.
 */
#include "features/trending_stocks/trendingrepository.h"

#include "../scanner_kit/scantesting.h"
#include "core/errors/appexception.h"
#include "logcapture.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using TrendingServer = test::ScanServer<TrendingRepository>;

// Returns a marker text when the task ends without throwing, so a missing failure shows as a plain
// mismatch. An exception of another type is not caught here and fails the test. The task is moved
// because a QCoro::Task cannot be copied.
QString failureOf(QCoro::Task<TrendingResponse> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const TrendingException &e) {
        return e.message();
    }
    return QStringLiteral("(no TrendingException)");
}

TEST(TrendingRepository, FetchTrending_SendsTheQuery_AndReadsTheReply)
{
    TrendingServer s;
    s.server.enqueue("/api/trending",
        test::ScriptedResponse::json(
            200, R"({"windowDays": 20, "matched": 1, "stocks": [{"symbol": "NABIL", "rank": 1, "score": 72.5}]})"));
    TrendingQuery query;
    query.windowDays = 20;
    // Large enough that Qt's default number format would write 3e+10; the address must carry the
    // plain digits.
    query.filters = {{QStringLiteral("marketCapMin"), 30000000000.0}};
    const TrendingResponse response = test::waitFor(s.repository.fetchTrending(query));
    EXPECT_EQ(s.targets(),
        QStringList {QStringLiteral(
            "/api/trending?windowDays=20&minTurnover=1000000&minTxns=50&limit=30&marketCapMin=30000000000")});
    EXPECT_EQ(response.windowDays, 20);
    ASSERT_EQ(response.stocks.size(), 1);
    EXPECT_EQ(response.stocks[0].score, 72.5);
}

TEST(TrendingRepository, Failures_BecomeTheirSentences)
{
    // A known code is translated even when padded with spaces or sent with status 500. The message
    // field is read first and error stands in when it is null. Other message texts pass through
    // unchanged, and a body without a usable text leads to a general sentence by status. A 200
    // whose body is an array counts as a failure too.
    struct Case {
        int status;
        const char *body;
        QString expected;
    } const cases[] = {
        {400, R"({"message": "invalid_limit"})", QStringLiteral("Choose between 1 and 100 stocks to show.")},
        {400, R"({"error": "  invalid_window "})", QStringLiteral("Pick a period between 1 and 60 trading days.")},
        {400, R"({"message": null, "error": "invalid_minTxns"})",
            QStringLiteral("The minimum activity values must be zero or more.")},
        {400, R"({"message": "Window too wide for the market"})", QStringLiteral("Window too wide for the market")},
        {404, "", QStringLiteral("Trending stocks could not load right now (404).")},
        {400, R"({"message": 7})", QStringLiteral("Trending stocks could not load right now (400).")},
        {500, R"({"message": "invalid_filter"})", QStringLiteral("One of the company filters is not a valid number.")},
        {500, "{}", AppException::ofKind(AppExceptionKind::server, 500).message()},
        {200, "[1, 2]", QStringLiteral("Trending stocks returned an unexpected response.")},
    };
    // A new server for each case, so a reply left unread cannot answer the next one.
    for (const Case &c : cases) {
        TrendingServer s;
        s.server.enqueue("/api/trending", test::ScriptedResponse::json(c.status, c.body));
        EXPECT_EQ(failureOf(s.repository.fetchTrending({})), c.expected) << c.status << " " << c.body;
    }
    TrendingServer text;
    // This code differs from the invalid_window above, yet both lead to the same sentence.
    text.server.enqueue("/api/trending", test::ScriptedResponse::text(400, " invalid_windowDays "));
    EXPECT_EQ(failureOf(text.repository.fetchTrending({})), u"Pick a period between 1 and 60 trading days.")
        << "a bare text body is a code too";
}

TEST(TrendingRepository, FetchDiscovery_FallsBackToTheBuiltInDocument)
{
    {
        TrendingServer s;
        s.server.enqueue("/api/trending/list",
            test::ScriptedResponse::json(200, R"({"filterKeys": ["pe"], "defaults": {"limit": 50}})"));
        const TrendingDiscovery read = test::waitFor(s.repository.fetchDiscovery());
        EXPECT_EQ(read.filterKeys, QStringList {QStringLiteral("pe")});
        EXPECT_EQ(read.defaults.limit, 50);
    }
    {
        TrendingServer s;
        test::LogCapture log;
        // The request itself succeeds here, so there is no error to log.
        s.server.enqueue("/api/trending/list", test::ScriptedResponse::json(200, "[]"));
        EXPECT_EQ(test::waitFor(s.repository.fetchDiscovery()), TrendingDiscovery::builtIn());
        EXPECT_TRUE(log.warnings.isEmpty()) << "a body that is no object falls back without a line";
    }
    {
        test::FakeClock clock;
        // Port 1 on the local machine normally has no listener, so the connection fails without
        // any outside network.
        RestClient offline({QUrl(QStringLiteral("http://127.0.0.1:1"))}, clock);
        TrendingRepository repository(offline);
        test::LogCapture log;
        EXPECT_EQ(test::waitFor(repository.fetchDiscovery()), TrendingDiscovery::builtIn());
        // Must stop the test on a mismatch, because first() below needs a list that is not empty.
        // The failed request leaves two lines, one naming the path and one carrying the sentence.
        ASSERT_EQ(log.count(QStringLiteral("Trending discovery failed, using fallback: ")), 1);
        EXPECT_EQ(log.count(QStringLiteral("Trending: /api/trending/list failed")), 1);
        const QString sentence = log.withPrefix(QStringLiteral("Trending discovery failed, using fallback: ")).first();
        // Without a connection fetchTrending must give the very sentence that fetchDiscovery
        // logged.
        EXPECT_EQ(failureOf(repository.fetchTrending({})), sentence) << "the client's sentence for no connection";
    }
}

} // namespace
