/*
 * Runs the Bollinger repository against a scripted HTTP server and checks both directions: the
 * targets it requests and what its callers get back. A test queues replies by path before the call
 * that uses them, waits on the coroutine with waitFor and then compares the result, the failure
 * text or the recorded requests. Failures are compared as the sentences a user would read, except
 * for the live summary, which answers nullopt instead of throwing.
 */
#include "features/bollinger_scanner/bollingerrepository.h"

#include "asynctesting.h"
#include "core/network/rest/restclient.h"
#include "fakeclock.h"
#include "scriptedhttpserver.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// A repository on a scripted server.
struct ScriptedBollinger {
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    // The members are built in declaration order, which has to stay: the client needs the server's
    // base URL and the clock, and the repository needs the client.
    RestClient client {{server.baseUrl()}, clock};
    BollingerScannerRepository repository {client};
};

// Turns the outcome of a task into text, so that a missing failure or an exception of another type
// shows up as a readable mismatch in EXPECT_EQ rather than ending the test.
template <typename T> QString failureOf(QCoro::Task<T> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const BollingerScannerException &e) {
        return e.message();
    } catch (...) {
        return QStringLiteral("<another error>");
    }
    return QStringLiteral("<no failure>");
}

TEST(BollingerScannerRepository, Scan_TakesThePathOfItsKind)
{
    ScriptedBollinger scripted;
    scripted.server.enqueue("/api/bollinger/live/scan",
        test::ScriptedResponse::json(200, R"({"signal":"breakout","results":[{"symbol":"NABIL","percentB":1.1}]})"));
    scripted.server.enqueue("/api/bollinger/scan", test::ScriptedResponse::json(200, R"({"results":[]})"));

    // An empty query means a live scan with the defaults seen in the target below; whole-number
    // doubles keep their decimal there, as in 2.0.
    const BollingerScanResponse live = test::waitFor(scripted.repository.scan({}));
    ASSERT_EQ(live.results.size(), 1);
    EXPECT_EQ(scripted.server.requests().at(0).target,
        "/api/bollinger/live/scan?signal=breakout&timeframe=1D&period=20&multiplier=2.0&proximity=1.0");

    BollingerScanQuery settled;
    settled.isLive = false;
    test::waitFor(scripted.repository.scan(settled));
    EXPECT_EQ(scripted.server.requests().at(1).path(), "/api/bollinger/scan");
}

TEST(BollingerScannerRepository, Failures_BecomeTheToolsSentences)
{
    struct Case {
        const char *name;
        int status;
        const char *body;
        const char *sentence;
    };
    // The search reads message before error. A message that is no string ends it, so the number 5
    // leads to the general sentence with the status although error holds a known code.
    const Case cases[] = {
        {"a machine code in error", 400, R"({"error":"invalid_period"})", "Period must be between 5 and 200."},
        {"message before error", 400, R"({"message":"invalid_sort","error":"invalid_period"})",
            "Please choose a valid sort order."},
        {"a plain message unchanged", 404, R"({"message":"  No such scan "})", "  No such scan "},
        {"a message that is no text stops the search", 400, R"({"message":5,"error":"invalid_period"})",
            "Bollinger scanner could not load right now (400)."},
        {"an empty body", 400, "", "Bollinger scanner could not load right now (400)."},
        {"a list to a scan", 200, "[1,2]", "Bollinger scan returned an unknown response."},
    };
    for (const Case &c : cases) {
        ScriptedBollinger scripted;
        scripted.server.enqueue("/api/bollinger/live/scan", test::ScriptedResponse::json(c.status, c.body));
        EXPECT_EQ(failureOf(scripted.repository.scan({})), QString::fromUtf8(c.sentence)) << c.name;
    }

    ScriptedBollinger scripted;
    scripted.server.enqueue("/api/bollinger/live/list", test::ScriptedResponse::json(200, R"("soon")"));
    EXPECT_EQ(failureOf(scripted.repository.fetchDiscovery()),
        QStringLiteral("Bollinger scanner list is not available yet."));
    scripted.server.enqueue(
        "/api/bollinger/live/scan", test::ScriptedResponse::json(503, R"({"message":"invalid_signal"})"));
    EXPECT_EQ(failureOf(scripted.repository.scan({})), QStringLiteral("Please choose a valid Bollinger signal."))
        << "a failed exchange still carries the server's sentence";
}

TEST(BollingerScannerRepository, SymbolRequests_NameTheSymbolInOneSegment)
{
    ScriptedBollinger scripted;
    scripted.server.setFallback(test::ScriptedResponse::json(200, R"({"symbol":"X"})"));
    test::waitFor(scripted.repository.fetchSymbol(QStringLiteral("  nica "), QStringLiteral("1D"), 20, 2.0, 1.0));
    // An unescaped slash would add a path segment and an unescaped question mark would start the
    // query, so they have to arrive as %2F and %3F.
    test::waitFor(scripted.repository.fetchSymbol(QStringLiteral("a/b?c"), QStringLiteral("1W"), 14, 2.5, 0.5));
    // 19:00 UTC on 4 January is 00:45 on 5 January in Nepal, which is 5:45 ahead, so from carries
    // the 5th.
    test::waitFor(scripted.repository.fetchSeries(
        QStringLiteral("nica"), QStringLiteral("1D"), 20, 2.0, QDateTime(QDate(2025, 1, 4), QTime(19, 0), Qt::UTC)));
    const auto &requests = scripted.server.requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].target, "/api/bollinger/symbol/NICA?timeframe=1D&period=20&multiplier=2.0&proximity=1.0");
    EXPECT_EQ(requests[1].path(), "/api/bollinger/symbol/A%2FB%3FC") << "one segment: no other resource";
    EXPECT_EQ(
        requests[2].target, "/api/bollinger/symbol/NICA/series?timeframe=1D&period=20&multiplier=2.0&from=2025-01-05")
        << "the Nepal day of the start";
}

TEST(BollingerScannerRepository, LiveSummary_NeverFails)
{
    ScriptedBollinger scripted;
    scripted.server.enqueue(
        "/api/bollinger/live/summary", test::ScriptedResponse::json(200, R"({"signalCounts":{"breakout":4}})"));
    // Two replies on one path are used in the order they were queued: the first call gets the
    // counts, the second the 500.
    scripted.server.enqueue("/api/bollinger/live/summary", test::ScriptedResponse::json(500, "{}"));
    const auto summary = test::waitFor(scripted.repository.fetchLiveSummary(QStringLiteral("1D"), 20, 2.0));
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->signalCounts.value(QStringLiteral("breakout")), 4);
    EXPECT_EQ(
        scripted.server.requests().at(0).target, "/api/bollinger/live/summary?timeframe=1D&period=20&multiplier=2.0");
    EXPECT_EQ(test::waitFor(scripted.repository.fetchLiveSummary(QStringLiteral("1D"), 20, 2.0)), std::nullopt);
}

} // namespace
