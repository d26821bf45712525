/*
 * Runs a MarketScannerRepository against a scripted loopback HTTP server and checks both
 * directions of the traffic: the request targets that arrive, and the models or error sentences
 * that come back. Each server test queues its replies or sets a fallback first, then blocks in
 * test::waitFor until the asynchronous call settles, so requests reach the server one at a time in
 * the order written. Failures surface as a thrown MarketScannerException, which failureOf turns
 * into text for comparison. The last test calls the static wording helpers directly and needs no
 * server.
 */
#include "features/market_scanner/marketscannerrepository.h"

#include "asynctesting.h"
#include "core/network/rest/restclient.h"
#include "fakeclock.h"
#include "logcapture.h"
#include "marketscannertesting.h"
#include "scriptedhttpserver.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tessaron;

namespace {

// A repository over a scripted loopback server.
class RepositoryOverServer : public ::testing::Test {
protected:
    // Declaration order matters: client reads server.baseUrl() and takes clock, and repository
    // takes client, so each must exist before the next is built. Destruction runs in reverse,
    // which leaves the server standing until its users are gone. GoogleTest builds a new fixture
    // for each test, so queued replies and recorded requests never carry over.
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    RestClient client {{server.baseUrl()}, clock};
    MarketScannerRepository repository {client};

    // Runs the call and returns the message it failed with. Only MarketScannerException is caught,
    // so an exception of another type escapes and fails the test instead of passing as a worded
    // failure.
    QString failureOf(const std::function<void()> &call)
    {
        try {
            call();
        } catch (const MarketScannerException &e) {
            return e.message();
        }
        // A marker that matches no expected sentence, so a call that wrongly succeeds fails the
        // comparison.
        return QStringLiteral("<no failure>");
    }
};

TEST_F(RepositoryOverServer, ScanAndDetail_KeepTheOrderOfTheLevelsInTheReplysText)
{
    // QJsonObject keeps its keys sorted, which would give pp before r1. Writing r1 first makes a
    // lost reply order visible; the second reply does the same with s1, pp, r1.
    server.enqueue(
        "*", test::ScriptedResponse::json(200, R"({"results":[{"symbol":"NABIL","levels":{"r1":110,"pp":100}}]})"));
    server.enqueue(
        "*", test::ScriptedResponse::json(200, R"({"symbol":"NABIL","levels":{"s1":90,"pp":100,"r1":110}})"));
    const MarketScannerResponse scan = test::waitFor(repository.scan(MarketScannerKind::pivot, {}));
    // Stops the test here on a wrong count, because first() below needs a non-empty list.
    ASSERT_EQ(scan.results.size(), 1);
    QStringList rowKeys;
    for (const auto &[key, price] : scan.results.first().json.members(QLatin1String("levels")))
        rowKeys << key;
    EXPECT_EQ(rowKeys, (QStringList {"r1", "pp"}));
    const MarketSymbolDetail detail = test::waitFor(repository.fetchSymbol(MarketScannerKind::pivot, "NABIL", {}));
    QStringList detailKeys;
    for (const auto &[key, price] : detail.levels)
        detailKeys << key;
    EXPECT_EQ(detailKeys, (QStringList {"s1", "pp", "r1"}));
}

TEST_F(RepositoryOverServer, EachOperation_AsksItsPathAndParameters)
{
    // One body carries both a results list and a symbol, so the same fallback can answer
    // discovery, scans and symbol details.
    server.setFallback(test::ScriptedResponse::json(200, R"({"results":[],"symbol":"NABIL"})"));
    MarketScannerQuery live;
    live.isLive = true;
    test::waitFor(repository.fetchDiscovery(MarketScannerKind::supportResistance));
    test::waitFor(repository.scan(MarketScannerKind::pivot, live));
    test::waitFor(repository.scan(MarketScannerKind::capitalization, {}));
    // The symbol is trimmed and upper-cased before it enters the path: " nabil " is requested as
    // NABIL.
    const MarketSymbolDetail detail
        = test::waitFor(repository.fetchSymbol(MarketScannerKind::pivot, QStringLiteral(" nabil "), live));
    test::waitFor(repository.fetchSymbol(MarketScannerKind::fibonacci, QStringLiteral("hbl"), {}));
    test::waitFor(repository.fetchSymbol(MarketScannerKind::capitalization, QStringLiteral("hbl"), {}));

    QStringList targets;
    for (const auto &request : server.requests())
        targets << QString::fromUtf8(request.target);
    // The parameters depend on the kind. A pivot scan sends method and proximity, a capitalization
    // scan sends tiers, sort and direction; a detail sends a timeframe for pivot, a lookback for
    // fibonacci and nothing for capitalization. The comparison is on whole strings, so the order
    // of the parameters counts too.
    EXPECT_EQ(targets,
        (QStringList {"/api/sr/list", "/api/pivot/live/scan?method=STD&proximity=0.01&limit=50&offset=0",
            "/api/capitalization/scan?tiers=high&sort=distance&direction=asc&limit=50&offset=0",
            "/api/pivot/symbol/NABIL?method=STD&timeframe=1W", "/api/fibonacci/symbol/HBL?lookback=3M",
            "/api/capitalization/symbol/HBL"}))
        << "a live pivot query still takes its detail, with its timeframe, from the settled path";
    EXPECT_EQ(detail.symbol(), "NABIL");
}

TEST_F(RepositoryOverServer, ASymbolIsOnePathSegment)
{
    server.setFallback(test::ScriptedResponse::json(200, R"({"symbol":"A/B"})"));
    test::waitFor(repository.fetchSymbol(MarketScannerKind::supportResistance, QStringLiteral("a/b?x#"), {}));
    ASSERT_EQ(server.requests().size(), 1);
    // Traced: a/b?x# becomes A/B?X#, then the slash turns into %2F, the question mark into %3F and
    // the hash into %23.
    EXPECT_EQ(server.requests().at(0).target, "/api/sr/symbol/A%2FB%3FX%23")
        << "a symbol's slash, question mark or hash must not reach another resource";

    // Dots are not changed by percent-encoding, so ".." would still mean the parent path. The call
    // fails before sending; the expected text ends in three dots because the sentence's full stop
    // follows the two of the symbol.
    EXPECT_EQ(
        failureOf([&] { test::waitFor(repository.fetchSymbol(MarketScannerKind::pivot, QStringLiteral(".."), {})); }),
        "No detail found for ...");
    EXPECT_EQ(server.requests().size(), 1) << "a symbol that names no resource sends nothing";
}

// One failing scan: the reply to script, the kind to scan, and the exact sentence the user should
// read. The name only labels a failed expectation.
struct ErrorCase {
    const char *name;
    MarketScannerKind kind;
    test::ScriptedResponse reply;
    QString sentence;
};

TEST_F(RepositoryOverServer, Failures_AreWordedAsTheUsersSentence)
{
    // The rows fix which part of the body wins. A message that is present hides error even when it
    // is blank, which leaves the general sentence with the status code; a null message counts as
    // absent, so error is read. Known codes become sentences, other text passes through unchanged,
    // and an empty 503 takes the wording of AppException.
    const ErrorCase cases[] = {
        {"code under error", MarketScannerKind::pivot, test::ScriptedResponse::json(400, R"({"error":"invalid_sort"})"),
            "Please choose a valid sort."},
        {"code under message, trimmed", MarketScannerKind::fibonacci,
            test::ScriptedResponse::json(400, R"({"message":"  invalid_mode  "})"),
            "Please choose retracement or extension."},
        {"a blank message hides error", MarketScannerKind::capitalization,
            test::ScriptedResponse::json(400, R"({"message":"  ","error":"invalid_sort"})"),
            "Capitalization could not load right now (400)."},
        {"null message reads error", MarketScannerKind::pivot,
            test::ScriptedResponse::json(400, R"({"message":null,"error":"invalid_type"})"),
            "Please choose support or resistance."},
        {"empty 404", MarketScannerKind::supportResistance, test::ScriptedResponse::text(404, ""),
            "Support & Resistance could not load right now (404)."},
        {"plain text body", MarketScannerKind::pivot, test::ScriptedResponse::text(400, "Markets are closed today"),
            "Markets are closed today"},
        {"a server error's body is read too", MarketScannerKind::pivot,
            test::ScriptedResponse::json(500, R"({"message":"invalid_limit"})"),
            "Please choose a smaller result limit."},
        {"a server error without a body", MarketScannerKind::pivot, test::ScriptedResponse::text(503, ""),
            AppException::fromStatusCode(503).message()},
        {"a list is no result", MarketScannerKind::capitalization, test::ScriptedResponse::json(200, "[]"),
            "Capitalization returned no results."},
        {"a success other than 200 is worded from its body", MarketScannerKind::pivot,
            test::ScriptedResponse::json(202, R"({"message":"invalid_limit","results":[]})"),
            "Please choose a smaller result limit."},
    };
    // The script's last reply repeats: every reply goes in first.
    for (const ErrorCase &c : cases)
        server.enqueue("*", c.reply);
    // These two replies are for the discovery and symbol calls after the loop. Both are valid JSON
    // but not objects, and each operation words that in its own way.
    server.enqueue("*", test::ScriptedResponse::json(200, "[1]"));
    server.enqueue("*", test::ScriptedResponse::json(200, R"("NABIL")"));
    // Replies are used up in the order they were queued, so this loop must walk the cases in the
    // same order as the one above.
    for (const ErrorCase &c : cases)
        EXPECT_EQ(failureOf([&] { test::waitFor(repository.scan(c.kind, {})); }), c.sentence) << c.name;
    EXPECT_EQ(failureOf([&] { test::waitFor(repository.fetchDiscovery(MarketScannerKind::capitalization)); }),
        "Capitalization is not available yet.");
    EXPECT_EQ(failureOf([&] {
        test::waitFor(repository.fetchSymbol(MarketScannerKind::pivot, QStringLiteral(" nabil"), {}));
    }),
        "No detail found for NABIL.");
}

TEST_F(RepositoryOverServer, AScan_ReadsItsReplyAsTheParsedReplyReads)
{
    // The bare 7 between the two objects is not a row and is dropped, which is why two results are
    // expected from three entries.
    const char *const reply = R"({"results":[{"symbol":"NABIL","ltp":512.5,"levels":{"pp":500,"r1":515}},7,
        {"symbol":"HBL","breakout":"r1"}],"meta":{"total":2},"date":"2025-01-09"})";
    server.setFallback(test::ScriptedResponse::json(200, reply));
    const MarketScannerResponse scanned = test::waitFor(repository.scan(MarketScannerKind::pivot, {}));
    // Compares the repository's result with the one built from a QJsonObject of the same text, so
    // both ways of reading must agree on the whole response.
    EXPECT_EQ(scanned, test::scanResponse(reply));
    ASSERT_EQ(scanned.results.size(), 2);
    EXPECT_EQ(scanned.results.at(0).json.value(QLatin1String("levels")), test::scanJson(R"({"pp":500,"r1":515})"));
}

TEST_F(RepositoryOverServer, OnlyTransportErrorsAreLogged)
{
    // Must exist before the first scan, so that it sees whatever both calls log.
    test::LogCapture log;
    server.enqueue("*", test::ScriptedResponse::json(400, R"({"error":"invalid_sort"})"));
    server.enqueue("*", test::ScriptedResponse::json(502, R"({"message":"busy"})"));
    // The message is ignored here; failureOf only keeps the expected exception from ending the
    // test.
    failureOf([&] { test::waitFor(repository.scan(MarketScannerKind::pivot, {})); });
    EXPECT_EQ(failureOf([&] { test::waitFor(repository.scan(MarketScannerKind::pivot, {})); }), "busy");
    // Two scans failed but one line is expected: the 400 is an answer about the request and is not
    // logged, while the 502 is.
    EXPECT_EQ(log.withPrefix(QStringLiteral("Pivot Points: "), AppLogger::Level::Error).size(), 1);
    EXPECT_EQ(log.count(QStringLiteral("Pivot Points: /api/pivot/scan failed"), AppLogger::Level::Error), 1)
        << log.lines.join(QLatin1Char('\n')).toStdString();
}

TEST(MarketScannerRepositoryWords, FriendlyMessage_MapsKnownCodesOnly)
{
    EXPECT_EQ(
        MarketScannerRepository::friendlyMessage(QStringLiteral("invalid_sector")), "Please choose a valid sector.");
    // Codes are trimmed before the lookup. An unknown code, as in the next check, comes back as it
    // was given.
    EXPECT_EQ(MarketScannerRepository::friendlyMessage(QStringLiteral(" invalid_direction ")),
        "Please choose highest or lowest first.");
    EXPECT_EQ(MarketScannerRepository::friendlyMessage(QStringLiteral("invalid_thing")), "invalid_thing");
    // A body that is a bare number holds no message, which is told as nullopt and not as an empty
    // text.
    EXPECT_EQ(MarketScannerRepository::messageFromBody(QJsonValue(7)), std::nullopt);
}

} // namespace
