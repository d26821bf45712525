/*
 * Runs the swing repository against a scripted HTTP server and checks both directions: the exact
 * request target it sends and the records or error sentence it makes from the reply. A test queues
 * its reply first, then waits for the repository's task, then reads the recorded requests. Replies
 * are often malformed on purpose, to fix which parts are skipped and which make the whole call
 * fail.
 */
#include "features/swing/swingrepository.h"

#include "asynctesting.h"
#include "core/network/rest/restclient.h"
#include "fakeclock.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The member order matters: the client is built from the server's address and the clock, and the
// repository from the client. Members are built top down and destroyed bottom up, so nothing
// outlives what it was built from.
struct SwingServer {
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    RestClient client {{server.baseUrl()}, clock};
    SwingRepository repository {client};
};

// Waits for the task and turns its outcome into text, so that a failure can be compared like a
// value. Another exception type is not caught here and fails the test by escaping.
template <typename T> QString failureOf(QCoro::Task<T> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const SwingException &e) {
        return e.message();
    }
    // A marker instead of an empty string, so an unexpected success shows clearly in the
    // comparison.
    return QStringLiteral("(no failure)");
}

TEST(SwingRepository, Scan_SendsTheSettingsInTheirOrder_AndReadsTheLists)
{
    SwingServer s;
    // Mixes good and bad entries: the 3 among the uptrend rows is dropped and leaves one row, and
    // atDemand holds text instead of a list, so it reads as empty but still counts as a list.
    s.server.enqueue("/api/swing/scan", test::ScriptedResponse::json(200, R"({
        "lists": {"uptrend": [{"symbol": "NABIL"}, 3], "notASetup": [{"symbol": "X"}], "atDemand": "bad"},
        "counts": {"uptrend": "12", "downtrend": 12.7, "sideways": "many"}, "asOf": "2024-03-05"})"));
    SwingQuery query;
    const SwingScanResult result = test::waitFor(s.repository.scan(query));
    // Compared as a whole string, so parameter order and the one-decimal form (8.0, not 8) are
    // part of the check. An unset sector sends no parameter.
    EXPECT_EQ(s.server.requests().at(0).target,
        "/api/swing/scan?thresholdPct=8.0&maxBarsSince=10&nearZonePct=2.0&nearLinePct=3.0&limit=500");
    ASSERT_EQ(result.rowsFor(SwingSetup::uptrend).size(), 1);
    EXPECT_TRUE(result.rowsFor(SwingSetup::atDemand).isEmpty());
    EXPECT_EQ(result.lists.size(), 2) << "a key that names no setup is skipped";
    EXPECT_EQ(result.countFor(SwingSetup::uptrend), 12);
    // 12.7 is cut to 12, not rounded to 13.
    EXPECT_EQ(result.countFor(SwingSetup::downtrend), 12);
    EXPECT_EQ(result.countFor(SwingSetup::sideways), 0) << "an unreadable count falls back to the rows";
    EXPECT_EQ(result.asOf, QDate(2024, 3, 5));

    // An empty object is a valid reply; this second scan is about the request, where the sector
    // goes first.
    s.server.enqueue("/api/swing/scan", test::ScriptedResponse::json(200, "{}"));
    query.sector = QStringLiteral("banking");
    query.nearZonePct = 2.5;
    test::waitFor(s.repository.scan(query));
    EXPECT_EQ(s.server.requests().at(1).target,
        "/api/swing/scan?sector=banking&thresholdPct=8.0&maxBarsSince=10&nearZonePct=2.5&nearLinePct=3.0&limit=500");
}

TEST(SwingRepository, FetchSymbol_SendsTheSymbolAsOnePathSegment)
{
    SwingServer s;
    s.server.enqueue("/api/swing/symbol/NABIL", test::ScriptedResponse::json(200, R"({"symbol": "NABIL", "ltp": 5})"));
    s.server.enqueue("/api/swing/symbol/A%2FB%3Fx%23y", test::ScriptedResponse::json(200, R"({"symbol": "A/B"})"));
    EXPECT_EQ(test::waitFor(s.repository.fetchSymbol(QStringLiteral("NABIL"), 10, 8.0)).ltp, 5);
    // The call takes bars before threshold, but the query puts the threshold first.
    EXPECT_EQ(s.server.requests().at(0).target, "/api/swing/symbol/NABIL?thresholdPct=8.0&maxBarsSince=10");

    // A symbol from a link may hold "/", "?" or "#": it must not reach another resource.
    EXPECT_EQ(
        test::waitFor(s.repository.fetchSymbol(QStringLiteral("A/B?x#y"), 5, 12.5)).symbol, QStringLiteral("A/B"));
    EXPECT_EQ(s.server.requests().at(1).target, "/api/swing/symbol/A%2FB%3Fx%23y?thresholdPct=12.5&maxBarsSince=5");

    // The expected text ends in three dots: two are the symbol itself and the third closes the
    // sentence.
    EXPECT_EQ(failureOf(s.repository.fetchSymbol(QStringLiteral(".."), 10, 8.0)),
        QStringLiteral("No swing details found for ..."));
    EXPECT_EQ(s.server.requests().size(), 2) << "a symbol that names no resource is never sent";
}

TEST(SwingRepository, Failures_BecomeTheSentenceUsersRead)
{
    struct Case {
        int status;
        const char *body;
        QString expected;
    };
    // The status decides first: the server's own message is replaced for 404 and 400, but shown,
    // trimmed, for 422. A 422 without a usable message gets the general sentence, and a 200 whose
    // body is a list rather than an object still fails.
    const QList<Case> cases {
        {404, R"({"message": "Symbol is not covered"})",
            QStringLiteral("We do not have swing data for this stock yet.")},
        {401, "{}", QStringLiteral("Please sign in again to use Swing Trades.")},
        {400, R"({"message": "thresholdPct must be between 1 and 50"})",
            QStringLiteral("One of the scan settings was out of range. Reset the settings and try again.")},
        {422, R"({"message": "  That sector is not covered.  "})", QStringLiteral("That sector is not covered.")},
        {422, R"({"message": null, "error": "invalid_sector"})",
            QStringLiteral("Something went wrong. Please try again.")},
        {503, R"({"error": "scan_unavailable"})",
            QStringLiteral("Swing Trades is having trouble right now. Please try again in a moment.")},
        {500, R"({"message": 5, "error": "has a blank"})", AppException::fromStatusCode(500).message()},
        {418, "{}", QStringLiteral("Swing Trades could not load right now.")},
        {200, "[]", QStringLiteral("The scan returned no results.")},
    };
    for (const Case &c : cases) {
        // A new server and log for each case keep queued replies and logged lines from reaching
        // the next one.
        SwingServer s;
        test::LogCapture log;
        s.server.enqueue("/api/swing/scan", test::ScriptedResponse::json(c.status, c.body));
        EXPECT_EQ(failureOf(s.repository.scan(SwingQuery())), c.expected) << c.status << " " << c.body;
        // The underscore picks out the bodies with a code, invalid_sector and scan_unavailable;
        // the other cases make no claim about the log.
        if (QByteArray(c.body).contains("_")) {
            EXPECT_EQ(log.count(QStringLiteral("Swing Trades: backend returned \"")), 1) << "the code is logged";
        }
    }

    SwingServer s;
    s.server.enqueue("/api/swing/list", test::ScriptedResponse::json(200, "\"ok\""));
    EXPECT_EQ(failureOf(s.repository.fetchDiscovery()), QStringLiteral("Swing Trades is not available right now."));
}

TEST(SwingRepository, Discovery_ReadsSectorsBoundsAndTuning)
{
    SwingServer s;
    s.server.enqueue("/api/swing/list", test::ScriptedResponse::json(200, R"({
        "sectors": [{"slug": "banking", "displayName": "Commercial Banks"}, {"slug": "hydro"},
                    {"slug": "", "displayName": "Nameless"}, "x"],
        "bounds": {"nearZonePct": {"min": "0.5", "max": 25, "default": 2}, "odd": 3},
        "tuning": {"zones": {"minDeparturePct": 4}}})"));
    const SwingDiscovery discovery = test::waitFor(s.repository.fetchDiscovery());
    // Banking and hydro remain: the entry with an empty slug and the bare "x" are dropped, and
    // hydro, having no display name, shows its slug.
    ASSERT_EQ(discovery.sectors.size(), 2);
    EXPECT_EQ(discovery.sectors[1].displayName, QStringLiteral("hydro"));
    // The minimum arrives as the text "0.5" and is still read as a number.
    EXPECT_EQ(discovery.bound(QStringLiteral("nearZonePct")), (SwingBound {0.5, 25}));
    EXPECT_FALSE(discovery.bound(QStringLiteral("odd")));
    // A minimum departure of 4 in the tuning gives a strong threshold of 8; with no discovery at
    // hand it is 10.
    EXPECT_EQ(swingStrongZoneDeparturePct(&discovery), 8);
    EXPECT_EQ(swingStrongZoneDeparturePct(nullptr), 10);
}

} // namespace
