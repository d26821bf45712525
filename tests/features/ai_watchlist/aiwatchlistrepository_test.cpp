/*
 * Runs the repository against a scripted server to pin the exact request it sends and what it
 * makes of each answer. Scan and discovery failures surface as a sentence fit to show, while a
 * single-symbol lookup turns any tested failure into an empty result. The expected targets include
 * the query text, so parameter order and number format are part of the check.
 */
#include "features/ai_watchlist/aiwatchlistrepository.h"

#include "../scanner_kit/scantesting.h"
#include "core/errors/appexception.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using WatchlistServer = test::ScanServer<AiWatchlistRepository>;

TEST(AiWatchlistRepository, Scan_SendsTheQuery_AndReadsTheRows)
{
    WatchlistServer s;
    s.server.enqueue(
        "/api/watchlist/scan", test::ScriptedResponse::json(200, R"({"meta": {"returned": 1, "asOfDate": "2025-01-05"},
            "results": [{"symbol": "NABIL", "score": 91, "preset": "momentum"}]})"));
    WatchlistQuery query;
    query.preset = WatchlistPreset::momentum;
    query.sector = QStringLiteral("banking");
    const WatchlistResponse reply = test::waitFor(s.repository.scan(query));
    EXPECT_EQ(s.targets(),
        QStringList {QStringLiteral("/api/watchlist/scan?preset=momentum&sector=banking&guard=true&minPrice=20.0"
                                    "&minTurnover=500000.0&limit=5&offset=0")});
    ASSERT_EQ(reply.results.size(), 1);
    EXPECT_EQ(reply.results[0].score, 91);
}

TEST(AiWatchlistRepository, Failures_BecomeTheirSentences)
{
    // For a 400, a known error code gets its own sentence, then the body's message is used, then a
    // general text with the status. A 404 gives "not_found" even when the body names a known code,
    // while a 502 still honours one and otherwise uses the shared server message. A 200 fails too
    // when its body is a list and not an object.
    const struct {
        int status;
        const char *body;
        QString expected;
    } cases[] = {
        {400, R"({"error": "invalid_sector"})", QStringLiteral("Please choose a valid sector.")},
        {400, R"({"message": "too_wide"})", QStringLiteral("too_wide")},
        {400, "", QStringLiteral("The screener could not load right now (400).")},
        {404, R"({"error": "invalid_preset"})", QStringLiteral("not_found")},
        {502, R"({"error": "invalid_limit"})", QStringLiteral("Please choose a smaller result limit.")},
        {502, "", AppException::ofKind(AppExceptionKind::server, 502).message()},
        {200, "[1]", QStringLiteral("The screener returned no results.")},
    };
    // A fresh server for each case keeps one scripted answer from reaching the next.
    for (const auto &c : cases) {
        WatchlistServer s;
        s.server.enqueue("/api/watchlist/scan", test::ScriptedResponse::json(c.status, c.body));
        EXPECT_EQ(test::scanFailureOf(s.repository.scan({})), c.expected) << c.status << " " << c.body;
    }
    WatchlistServer list;
    // The body is valid JSON, but a bare text is not a discovery document, so it counts as a
    // failure despite the 200.
    list.server.enqueue("/api/watchlist/list", test::ScriptedResponse::json(200, "\"soon\""));
    EXPECT_EQ(test::scanFailureOf(list.repository.fetchDiscovery()), u"AI Watchlist is not available yet.");
}

TEST(AiWatchlistRepository, FetchSymbol_AsksOneEncodedUpperCaseSegment_AndAnyFailureIsNone)
{
    WatchlistServer s;
    s.server.enqueue("/api/watchlist/symbol/NABIL",
        test::ScriptedResponse::json(200, R"({"result": {"symbol": "NABIL", "score": 77}})"));
    // The space is trimmed and the letters are raised before the path is built, so " nabil"
    // reaches the route scripted for NABIL.
    const std::optional<AiWatchlistRow> row
        = test::waitFor(s.repository.fetchSymbol(QStringLiteral(" nabil"), WatchlistPreset::hold));
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->score, 77);
    EXPECT_EQ(s.targets(), QStringList {QStringLiteral("/api/watchlist/symbol/NABIL?preset=hold")});
    // Unencoded, the slash would add a path segment and the question mark would start the query;
    // they become %2F and %3F.
    EXPECT_EQ(AiWatchlistRepository::symbolPath(QStringLiteral("a/b?c")), u"/api/watchlist/symbol/A%2FB%3FC")
        << "a slash or a question mark stays inside the one segment";

    // The last pair answers 200, but its result is a number, so it yields no row, just like the
    // two error statuses.
    for (const auto &[status, body] :
        {std::pair {404, "{}"}, std::pair {500, "{}"}, std::pair {200, R"({"result": 3})"}}) {
        WatchlistServer failing;
        failing.server.enqueue("/api/watchlist/symbol/NABIL", test::ScriptedResponse::json(status, body));
        EXPECT_EQ(test::waitFor(failing.repository.fetchSymbol(QStringLiteral("NABIL"), WatchlistPreset::swing)),
            std::nullopt)
            << status;
    }
}

} // namespace
