/*
 * Runs the RSI repository through a real REST client against a scripted HTTP server. A test queues
 * a reply for a path, waits for one repository call to end, and then checks the request target,
 * the value read or the sentence of the failure. The fixture builds a new client from the current
 * server's address at each use, so a test can swap the server between two cases.
 */
#include "core/base/clock.h"
#include "core/errors/appexception.h"
#include "core/network/rest/nouseridtokensource.h"
#include "core/network/rest/tessaronapiclient.h"
#include "features/chart/indicatorchartrepositories.h"
#include "features/chart/rsiscan.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"
#include "waitcatching.h"

#include <gtest/gtest.h>

using namespace tessaron;
using tessaron::test::ScriptedHttpServer;
using tessaron::test::ScriptedResponse;

namespace {

class RsiRepository : public ::testing::Test {
protected:
    // Reads the address from the server member at the time of the call. A repository kept from
    // before a server swap would still ask the old address, so tests call this anew.
    RsiFilterRepository repository()
    {
        RestClientOptions options = RestClientOptions::defaults();
        options.baseUrl = server->baseUrl();
        // The two limits bound how long a test can hang when no reply comes.
        options.connectTimeout = std::chrono::seconds(5);
        options.receiveTimeout = std::chrono::seconds(5);
        // release() gives up the client's first owner, and the shared pointer takes over deleting
        // it.
        return RsiFilterRepository(std::shared_ptr<RestClient>(tessaronApiClient(tokens, clock, options).release()));
    }
    // The pointer must not be null, because rethrowing a null one is undefined. An exception of
    // another type becomes a marker text, so the comparison fails with a readable message.
    static QString messageOf(const std::exception_ptr &error)
    {
        try {
            std::rethrow_exception(error);
        } catch (const RsiFilterException &e) {
            return e.message();
        } catch (...) {
            return QStringLiteral("<not an RsiFilterException>");
        }
    }
    // Its last reply per path repeats: a case of its own takes a new one.
    std::unique_ptr<ScriptedHttpServer> server = std::make_unique<ScriptedHttpServer>();
    NoUserIdTokenSource tokens;
    SystemClock clock;
};

TEST_F(RsiRepository, Scan_AsksTheLiveOrTheSettledPath_WithTheQuery)
{
    server->enqueue("/api/rsi/live/scan",
        ScriptedResponse::json(200, R"({"live":true,"total":2,"results":[{"symbol":"NABIL","rsi":24.5}]})"));
    server->enqueue("/api/rsi/scan", ScriptedResponse::json(200, R"({"date":"2025-06-01","results":[]})"));
    RsiScanQuery live;
    const auto first = test::waitCatching(repository().scan(live));
    ASSERT_TRUE(first.value);
    EXPECT_EQ(server->requests().at(0).target, "/api/rsi/live/scan?period=14&timeframe=daily&zone=oversold&sort=rsi");
    EXPECT_EQ(first.value->results.at(0).symbol, QStringLiteral("NABIL"));
    // The reply says 2 but lists one row, so the total is read from its field and not counted.
    EXPECT_EQ(first.value->total, 2);

    RsiScanQuery settled;
    settled.isLive = false;
    ASSERT_TRUE(test::waitCatching(repository().scan(settled)).value);
    // The sort belongs to live scans, so the settled target ends with the zone.
    EXPECT_EQ(server->requests().at(1).target, "/api/rsi/scan?period=14&timeframe=daily&zone=oversold");
}

TEST_F(RsiRepository, Failures_CarryTheToolsSentence)
{
    // Together the cases fix the order of choice. A message comes before an error text, even when
    // it is empty; a known code is trimmed and turned into its sentence; other text is shown as it
    // is; with no text left, the general sentence names the status. The body of a 503 is read in
    // the same way as that of a 400.
    const struct {
        const char *name;
        ScriptedResponse reply;
        QString expected;
    } cases[] = {
        {"a machine code, padded", ScriptedResponse::json(400, R"({"message":"  invalid_zone  "})"),
            QStringLiteral("Please choose a valid RSI zone.")},
        {"an error text that is no code", ScriptedResponse::json(400, R"({"error":"Zone is closed today."})"),
            QStringLiteral("Zone is closed today.")},
        {"an empty message hides the error", ScriptedResponse::json(422, R"({"message":"","error":"invalid_zone"})"),
            QStringLiteral("RSI filter could not load right now (422).")},
        {"a 204 without a body", ScriptedResponse::text(204, ""),
            QStringLiteral("RSI filter could not load right now (204).")},
        {"not an object", ScriptedResponse::json(200, R"([1,2])"),
            QStringLiteral("RSI scan returned an unknown response.")},
        {"a server failure's body", ScriptedResponse::json(503, R"({"message":"missing_filter"})"),
            QStringLiteral("Choose a zone or turn on a custom RSI range before scanning.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::LogCapture logs;
        server = std::make_unique<ScriptedHttpServer>();
        server->enqueue("/api/rsi/live/scan", c.reply);
        const auto outcome = test::waitCatching(repository().scan(RsiScanQuery()));
        ASSERT_FALSE(outcome.value);
        EXPECT_EQ(messageOf(outcome.failure), c.expected);
    }
    test::LogCapture logs;
    // Valid JSON but a text and no object; the discovery has its own sentence for this, different
    // from the scan's.
    server->enqueue("/api/rsi/live/list", ScriptedResponse::json(200, R"("soon")"));
    EXPECT_EQ(messageOf(test::waitCatching(repository().fetchDiscovery()).failure),
        QStringLiteral("RSI filter list is not available yet."));
}

TEST_F(RsiRepository, LiveSummary_NeverFails_AndIsNoneOnAnyFailure)
{
    server->enqueue(
        "/api/rsi/live/summary", ScriptedResponse::json(200, R"({"zones":{"oversold":4},"crossings":{"into_oversold":2},
            "divergence":{"bullish":1,"bearish":"3"}})"));
    const auto summary = test::waitCatching(repository().fetchLiveSummary(9, QStringLiteral("daily")));
    ASSERT_TRUE(summary.value);
    // The outer value says that the call ended without an exception, the inner one that there is a
    // summary. In the failure cases below the outer is set and the inner is empty.
    ASSERT_TRUE(*summary.value);
    EXPECT_EQ(server->requests().at(0).target, "/api/rsi/live/summary?period=9&timeframe=daily");
    EXPECT_EQ((*summary.value)->crossingCount(QStringLiteral("into_oversold")), 2);
    // The count came as the text "3" and is still read as a number.
    EXPECT_EQ((*summary.value)->bearishDivergences, 3);

    // A server error, a missing path and a successful reply of the wrong shape must look the same
    // to the caller.
    for (const ScriptedResponse &reply : {ScriptedResponse::json(500, R"({"message":"down"})"),
             ScriptedResponse::json(404, R"({})"), ScriptedResponse::json(200, R"([])")}) {
        test::LogCapture logs;
        server = std::make_unique<ScriptedHttpServer>();
        server->enqueue("/api/rsi/live/summary", reply);
        const auto none = test::waitCatching(repository().fetchLiveSummary(14, QStringLiteral("daily")));
        ASSERT_TRUE(none.value) << "no failure reaches the caller";
        EXPECT_FALSE(*none.value);
    }
}

TEST_F(RsiRepository, Series_SendsTheSymbolAsOnePathSegment)
{
    server->enqueue("/api/rsi/symbol/NABIL/series",
        ScriptedResponse::json(
            200, R"({"symbol":" nabil ","series":[{"date":"2025-01-02","rsi":41.5},{"date":"2025-01-03"}]})"));
    server->enqueue("/api/rsi/symbol/A%2FB%3F/series", ScriptedResponse::json(200, R"({"series":[]})"));
    const auto nabil
        = test::waitCatching(repository().fetchSeries(QStringLiteral(" nabil "), 14, QStringLiteral("daily")));
    ASSERT_TRUE(nabil.value);
    // No start date was given, so the target names none.
    EXPECT_EQ(server->requests().at(0).target, "/api/rsi/symbol/NABIL/series?period=14&timeframe=daily");
    EXPECT_EQ(nabil.value->symbol, QStringLiteral("NABIL")) << "the reply's symbol trimmed and upper-cased";
    EXPECT_EQ(nabil.value->points.size(), 1) << "a point without an RSI is dropped";
    // The symbol becomes A/B? and then A%2FB%3F. Left bare, the slash would open a further path
    // segment and the question mark would start the query.
    ASSERT_TRUE(
        test::waitCatching(repository().fetchSeries(QStringLiteral("a/b?"), 14, QStringLiteral("daily"))).value);
    EXPECT_EQ(server->requests().at(1).target, "/api/rsi/symbol/A%2FB%3F/series?period=14&timeframe=daily")
        << "a slash or question mark stays inside the segment";
    EXPECT_EQ(
        messageOf(
            test::waitCatching(repository().fetchSeries(QStringLiteral("  "), 14, QStringLiteral("daily"))).failure),
        QStringLiteral("RSI history is not available for this stock."));
    // The two requests are those of NABIL and A/B?; the blank symbol failed before anything was
    // sent.
    EXPECT_EQ(server->requests().size(), 2) << "no symbol asks nothing";
}

} // namespace
