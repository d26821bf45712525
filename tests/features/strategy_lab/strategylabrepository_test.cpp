/*
 * Drives the strategy, alpha and breadth reads against a scripted server and checks either the
 * parsed value or the exact sentence a failed read throws. The reply for a path is queued before
 * the read is made, and waitFor then runs the task to its end. failureOf turns a thrown
 * StrategiesException into plain text, so tables of status, body and sentence can be compared in a
 * loop.
 */
#include "features/strategy_lab/strategylabrepository.h"

#include "../scanner_kit/scantesting.h"
#include "core/errors/appexception.h"
#include "logcapture.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using LabServer = test::ScanServer<StrategiesRepository>;

// A task that succeeds yields the placeholder, which equals none of the expected sentences, so a
// missing failure still breaks the comparison. Exceptions of other types are not caught here.
template <typename T> QString failureOf(QCoro::Task<T> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const StrategiesException &e) {
        return e.message();
    }
    return QStringLiteral("(no StrategiesException)");
}

TEST(StrategiesRepository, Failures_BecomeTheirSentences)
{
    // The rows fix which part of a reply decides. A known code is found under "error" or
    // "message", with blanks around it ignored, and it outranks the status: invalid_params reads
    // the same at 400 and 502. A null "message" falls through to "error", whose unknown text is
    // shown as sent. With nothing to read, 404 names its number while 502 takes the app's general
    // server sentence.
    const struct {
        int status;
        const char *body;
        QString expected;
    } cases[] = {
        {404, R"({"error": "not_found"})", QStringLiteral("This strategy isn\u2019t available right now.")},
        {400, R"({"message": " invalid_params "})", QStringLiteral("One of the strategy parameters is invalid.")},
        {404, "", QStringLiteral("Strategies could not load right now (404).")},
        {400, R"({"message": null, "error": "The server is tired."})", QStringLiteral("The server is tired.")},
        {502, R"({"message": "invalid_params"})", QStringLiteral("One of the strategy parameters is invalid.")},
        {502, "{}", AppException::ofKind(AppExceptionKind::server, 502).message()},
        {200, "[1]", QStringLiteral("This strategy returned an unexpected response.")},
    };
    for (const auto &c : cases) {
        LabServer s;
        s.server.enqueue("/api/strategies/low-vol", test::ScriptedResponse::json(c.status, c.body));
        EXPECT_EQ(failureOf(s.repository.fetchStrategy(StrategyKind::lowVol)), c.expected) << c.status << c.body;
    }
    // For a reply of the wrong shape the alpha read has its own wording, "Strategies returned",
    // not "This strategy returned".
    LabServer alpha;
    alpha.server.enqueue("/api/strategies/alpha", test::ScriptedResponse::json(200, "[]"));
    EXPECT_EQ(failureOf(alpha.repository.fetchAlpha()), u"Strategies returned an unexpected response.");
}

TEST(StrategiesRepository, FetchesEachKindAtItsPath)
{
    LabServer s;
    s.server.enqueue("/api/strategies/support-bounce",
        test::ScriptedResponse::json(200, R"({"setups": [{"symbol": "nabil", "stop": 90}], "signal": "buy"})"));
    const StrategyResult result = test::waitFor(s.repository.fetchStrategy(StrategyKind::supportBounce));
    // The whole list is compared, so a second request would fail here too.
    EXPECT_EQ(s.targets(), QStringList {QStringLiteral("/api/strategies/support-bounce")});
    ASSERT_EQ(result.rows.size(), 1);
    // Sent as "nabil": the symbol is held in upper case.
    EXPECT_EQ(result.rows[0].symbol, u"NABIL");
    EXPECT_EQ(result.rows[0].stop, 90);
}

// A breadth that cannot be read fails with its sentence, over the real
// client: a refusal, a server error and a reply of the wrong shape are never a
// weak market at 0 %.
TEST(StrategiesRepository, Breadth_ReadsTheMarket_AndAFailedReadFails)
{
    {
        LabServer s;
        s.server.enqueue("/api/strategies/breadth",
            test::ScriptedResponse::json(
                200, R"({"state": "risk-on", "pctAbove": 58.2, "series": [{"pctAbove": 1}]})"));
        const BreadthResponse read = test::waitFor(s.repository.fetchBreadth());
        EXPECT_TRUE(read.isRiskOn());
        EXPECT_EQ(read.pctAbove, 58.2);
    }
    const struct {
        int status;
        const char *body;
        QString expected;
    } cases[] = {
        {200, "[1]", QStringLiteral("The market reading returned an unexpected response.")},
        {404, R"({"error": "not_found"})", QStringLiteral("This strategy isn\u2019t available right now.")},
        {503, "{}", AppException::ofKind(AppExceptionKind::server, 503).message()},
    };
    for (const auto &c : cases) {
        LabServer s;
        s.server.enqueue("/api/strategies/breadth", test::ScriptedResponse::json(c.status, c.body));
        EXPECT_EQ(failureOf(s.repository.fetchBreadth()), c.expected) << c.status << c.body;
    }
}

} // namespace
