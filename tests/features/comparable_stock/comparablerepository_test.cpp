/*
 * Runs the real repository and REST client against a scripted local HTTP server, checking the
 * requests sent, the sentence a user gets for a failure, and what is logged. Replies are queued
 * per path and used up in order. Failures are compared as text: a helper runs the call and returns
 * the message of the exception it throws.
 */
#include "features/comparable_stock/comparablerepository.h"

#include "asynctesting.h"
#include "core/network/rest/restclient.h"
#include "fakeclock.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tessaron;

namespace {

// The order of the members matters: the client is built from the server's address and the clock,
// and the repository from the client. Members are constructed in declaration order and destroyed
// in reverse, so each outlives what depends on it.
class ComparableOverServer : public ::testing::Test {
protected:
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    RestClient client {{server.baseUrl()}, clock};
    ComparableRepository repository {client};

    // Just ComparableException is caught. Another exception type leaves the helper and fails the
    // test, which holds the repository to translating errors itself. The text for a call that
    // succeeds matches none of the expected sentences.
    QString failureOf(const std::function<void()> &call)
    {
        try {
            call();
        } catch (const ComparableException &e) {
            return e.message();
        }
        return QStringLiteral("<no failure>");
    }
    // The targets are compared as received, with percent encoding intact and the query included.
    QStringList targets() const
    {
        QStringList list;
        for (const auto &request : server.requests())
            list << QString::fromUtf8(request.target);
        return list;
    }
};

TEST_F(ComparableOverServer, Requests_AskTheTrimmedUpperSymbolAsOneSegment_WithTheirLimits)
{
    // One reply serves both endpoints. It has no movers in it, but it is an object, and that is
    // enough for fetchMovers() to accept it.
    server.setFallback(test::ScriptedResponse::json(200, R"({"sector":"Hydro Power","peers":[]})"));
    test::waitFor(repository.fetchComparable(QStringLiteral("  nhpc ")));
    // Unencoded, the slash would start a new segment and the question mark the query, leaving a
    // request for another resource.
    test::waitFor(repository.fetchComparable(QStringLiteral("a/b?c")));
    test::waitFor(repository.fetchMovers());
    EXPECT_EQ(targets(),
        (QStringList {"/api/comparable/NHPC?limit=10", "/api/comparable/A%2FB%3FC?limit=10", "/api/movers?count=10"}))
        << "a typed slash or question mark stays inside the symbol's segment";
    // Percent encoding leaves dots alone, and ".." as a segment means the parent path. The symbol
    // is turned down before sending, so the count below stays at three.
    EXPECT_EQ(failureOf([&] { test::waitFor(repository.fetchComparable(QStringLiteral(".."))); }),
        "No comparison data for this stock yet.")
        << "a symbol naming no resource is never requested";
    EXPECT_EQ(server.requests().size(), 3);
}

struct ComparableErrorCase {
    const char *name;
    test::ScriptedResponse reply;
    QString peersSentence;
    QString moversSentence;
};

TEST_F(ComparableOverServer, Failures_AreTheUsersSentence)
{
    // Taken from AppException and not written out, so the test follows the transport's wording.
    const QString transport503 = AppException::fromStatusCode(503).message();
    // The rows fix an order of choice. A message that is not null wins over error, even a blank
    // one, which then leads to the sentence with the status code. The no-filing code is replaced
    // by its sentence under either key, and other text is shown as sent. The last row is the one
    // where the two endpoints differ: a 200 whose body is no object gives each its own sentence.
    const ComparableErrorCase cases[] = {
        {"the no-filing code", test::ScriptedResponse::json(404, R"({"error":"symbol_not_found_or_no_data"})"),
            "No comparison data for this stock yet.", "No comparison data for this stock yet."},
        {"the code under message, with blanks",
            test::ScriptedResponse::json(400, R"({"message":" symbol_not_found_or_no_data "})"),
            "No comparison data for this stock yet.", "No comparison data for this stock yet."},
        {"another code as the server wrote it, trimmed",
            test::ScriptedResponse::json(400, R"({"error":" invalid_count "})"), "invalid_count", "invalid_count"},
        {"a blank message does not fall back to error",
            test::ScriptedResponse::json(400, R"({"message":"  ","error":"invalid_limit"})"),
            "Could not load right now (400).", "Could not load right now (400)."},
        {"a null message reads error", test::ScriptedResponse::json(400, R"({"message":null,"error":"busy"})"), "busy",
            "busy"},
        {"a text body", test::ScriptedResponse::text(409, "Closed for the day"), "Closed for the day",
            "Closed for the day"},
        {"no body", test::ScriptedResponse::text(404, ""), "Could not load right now (404).",
            "Could not load right now (404)."},
        {"a server error's message", test::ScriptedResponse::json(502, R"({"message":"Upstream down"})"),
            "Upstream down", "Upstream down"},
        {"a server error without a body", test::ScriptedResponse::text(503, ""), transport503, transport503},
        {"a reply that is no object", test::ScriptedResponse::json(200, "[1,2]"), "No comparison data available.",
            "Top Movers is unavailable right now."},
    };
    // All replies are queued before the first call, so each fetch must use exactly one. A second
    // request for the 502 row, say, would take the 503 reply and shift the rows after it.
    for (const ComparableErrorCase &c : cases) {
        server.enqueue("/api/comparable/NABIL", c.reply);
        server.enqueue("/api/movers", c.reply);
    }
    for (const ComparableErrorCase &c : cases) {
        EXPECT_EQ(
            failureOf([&] { test::waitFor(repository.fetchComparable(QStringLiteral("NABIL"))); }), c.peersSentence)
            << c.name;
        EXPECT_EQ(failureOf([&] { test::waitFor(repository.fetchMovers()); }), c.moversSentence) << c.name;
    }
}

TEST_F(ComparableOverServer, OnlyTransportFailuresAreLogged_WithTheirPath)
{
    test::LogCapture log;
    // The 400 is an answer about the request and leaves no error line, while the 500 does. One
    // matching line after both calls proves both halves.
    server.enqueue("/api/movers", test::ScriptedResponse::json(400, R"({"error":"invalid_count"})"));
    server.enqueue("/api/movers", test::ScriptedResponse::json(500, R"({"message":"busy"})"));
    failureOf([&] { test::waitFor(repository.fetchMovers()); });
    EXPECT_EQ(failureOf([&] { test::waitFor(repository.fetchMovers()); }), "busy");
    EXPECT_EQ(log.count(QStringLiteral("Comparable: /api/movers failed"), AppLogger::Level::Error), 1)
        << log.lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace
