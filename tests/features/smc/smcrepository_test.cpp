/*
 * Runs SmcRepository through a real RestClient against a scripted loopback server and checks the
 * requests it sends, the order it keeps and the sentences its failures carry. A test first scripts
 * the replies, then waits for each call to finish before the next, so replies and recorded
 * requests line up with the calls. Failures arrive as SmcException, which failureOf turns into
 * plain text for comparison.
 */
#include "features/smc/smcrepository.h"

#include "asynctesting.h"
#include "core/network/rest/restclient.h"
#include "fakeclock.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"
#include "smctesting.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tessaron;

namespace {

// A repository over a scripted loopback server.
class SmcRepositoryOverServer : public ::testing::Test {
protected:
    // The order of these members matters: the client is built from the server's address and the
    // clock, and the repository from the client. They are destroyed in reverse, so nothing
    // outlives what it was built on.
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    RestClient client {{server.baseUrl()}, clock};
    SmcRepository repository {client};

    QString failureOf(const std::function<void()> &call)
    {
        try {
            call();
        } catch (const SmcException &e) {
            return e.message();
        }
        // A call that succeeds gives this marker, which matches no expected sentence. An exception
        // of another type is not caught here and fails the test.
        return QStringLiteral("<no failure>");
    }
};

TEST_F(SmcRepositoryOverServer, DiscoveryAndScan_AskTheConceptsPaths)
{
    server.setFallback(test::ScriptedResponse::json(200, R"({"results":[{"symbol":"NABIL"}]})"));
    test::waitFor(repository.fetchDiscovery(SmcConcept::orderBlocks));
    // The bucket travels as the kind parameter. freshOnly is set too but adds nothing to the
    // false-breakout address, and direction, limit and offset come from the query's defaults.
    SmcQuery query;
    query.bucket = QStringLiteral("bearish");
    query.freshOnly = true;
    const SmcResponse response = test::waitFor(repository.scan(SmcConcept::falseBreakout, query));
    ASSERT_EQ(response.rows.size(), 1);
    EXPECT_EQ(response.rows[0].kind, SmcConcept::falseBreakout);
    QStringList targets;
    for (const auto &request : server.requests())
        targets << QString::fromUtf8(request.target);
    EXPECT_EQ(targets,
        (QStringList {"/api/smc/order-blocks/list",
            "/api/smc/false-breakout/scan?kind=bearish&direction=asc&limit=50&offset=0"}));
}

TEST_F(SmcRepositoryOverServer, Scan_KeepsTheOrderOfTheReplysText)
{
    // QJsonObject sorts its keys, which would put BOS first and rangeBreak last. The expected
    // order can therefore only come from the reply's text.
    server.enqueue("*", test::ScriptedResponse::json(200, R"({"counts":{"rangeBreak":2,"CHoCH":1,"BOS":4},
        "lists":{"rangeBreak":[{"symbol":"NICA","event":"rangeBreak"}],"BOS":[{"symbol":"HBL","event":"BOS"}]}})"));
    const SmcResponse response = test::waitFor(repository.scan(SmcConcept::structure, {}));
    EXPECT_EQ(response.counts, (QList<QPair<QString, qint64>> {{"rangeBreak", 2}, {"CHoCH", 1}, {"BOS", 4}}));
    ASSERT_EQ(response.rows.size(), 2);
    EXPECT_EQ(response.rows[0].symbol(), "NICA");
}

struct SmcErrorCase {
    const char *name;
    SmcConcept kind;
    test::ScriptedResponse reply;
    QString sentence;
};

TEST_F(SmcRepositoryOverServer, Failures_AreWordedAsTheUsersSentence)
{
    // Known codes become fixed sentences after trimming, while free text passes through with its
    // blanks. The concept matters where the reply says nothing usable, as its title then opens the
    // sentence.
    const SmcErrorCase cases[] = {
        {"a filter code", SmcConcept::liquidity, test::ScriptedResponse::json(400, R"({"error":"invalid_side"})"),
            "Please choose a valid filter."},
        {"a code under message, trimmed", SmcConcept::zones,
            test::ScriptedResponse::json(400, R"({"message":" invalid_direction "})"),
            "Please choose highest or lowest first."},
        {"free text keeps its blanks", SmcConcept::fvg,
            test::ScriptedResponse::json(400, R"({"message":"  try later "})"), "  try later "},
        {"a null message reads error", SmcConcept::sweep,
            test::ScriptedResponse::json(400, R"({"message":null,"error":"invalid_limit"})"),
            "Please choose a smaller result limit."},
        {"no body", SmcConcept::zones, test::ScriptedResponse::text(404, ""),
            "Supply & Demand Zones could not load right now (404)."},
        {"a plain text body", SmcConcept::structure, test::ScriptedResponse::text(400, "Closed today"), "Closed today"},
        {"a server error's body is read too", SmcConcept::orderBlocks,
            test::ScriptedResponse::json(502, R"({"error":"invalid_sector"})"), "Please choose a valid sector."},
        {"a server error without a body", SmcConcept::zones, test::ScriptedResponse::text(503, ""),
            AppException::fromStatusCode(503).message()},
        {"a list is no result", SmcConcept::fvg, test::ScriptedResponse::json(200, "[]"),
            "Fair Value Gaps returned no results."},
    };
    // All replies are queued before the first call and used up in table order, so the second loop
    // must run through the cases in the same order.
    for (const SmcErrorCase &c : cases)
        server.enqueue("*", c.reply);
    // Valid JSON that is not an object fails discovery as well, with a sentence of its own.
    server.enqueue("*", test::ScriptedResponse::json(200, R"("ready")"));
    for (const SmcErrorCase &c : cases)
        EXPECT_EQ(failureOf([&] { test::waitFor(repository.scan(c.kind, {})); }), c.sentence) << c.name;
    EXPECT_EQ(failureOf([&] { test::waitFor(repository.fetchDiscovery(SmcConcept::sweep)); }),
        "Liquidity Sweep is not available yet.");
}

TEST_F(SmcRepositoryOverServer, OnlyTransportErrorsAreLogged_UnderTheConceptsTitle)
{
    test::LogCapture log;
    server.enqueue("*", test::ScriptedResponse::json(400, R"({"error":"invalid_sort"})"));
    server.enqueue("*", test::ScriptedResponse::json(500, R"({"message":"busy"})"));
    // failureOf is used here only to swallow the exception, which would otherwise end the test
    // before the second scan.
    failureOf([&] { test::waitFor(repository.scan(SmcConcept::liquidity, {})); });
    EXPECT_EQ(failureOf([&] { test::waitFor(repository.scan(SmcConcept::liquidity, {})); }), "busy");
    // Two scans failed under the same title and path, so a count of one shows that they were not
    // both logged as errors.
    EXPECT_EQ(log.count(QStringLiteral("Liquidity Pools: /api/smc/liquidity/scan failed"), AppLogger::Level::Error), 1)
        << log.lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace
