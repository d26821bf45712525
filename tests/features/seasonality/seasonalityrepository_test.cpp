/*
 * Runs the seasonality repository through a REST client against a scripted HTTP server, so that
 * paths, encoding, parsing and error wording are checked end to end. The fixture joins server,
 * clock, client and repository, and each test scripts the replies before it fetches. Tasks are
 * waited for one at a time, which keeps the server's request list in call order. Failures arrive
 * as SeasonalityException and are turned into plain text for comparison.
 */
#include "features/seasonality/seasonalityrepository.h"

#include "asynctesting.h"
#include "core/network/rest/restclient.h"
#include "fakeclock.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tessaron;

namespace {

class SeasonalityOverServer : public ::testing::Test {
protected:
    // The order of these members matters: the client is built from the server's address and the
    // clock, and the repository from the client. C++ initialises members in the order they are
    // declared and destroys them in reverse.
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    RestClient client {{server.baseUrl()}, clock};
    SeasonalityRepository repository {client};

    // Only a SeasonalityException is caught. Another exception type leaves the helper and fails
    // the test, so a match also proves that the error was translated. The placeholder marks a call
    // that did not throw.
    QString failureOf(const std::function<void()> &call)
    {
        try {
            call();
        } catch (const SeasonalityException &e) {
            return e.message();
        }
        return QStringLiteral("<no failure>");
    }
    // Reads the targets as the server received them, still percent-encoded, so an encoded slash
    // can be told from a real one.
    QStringList targets() const
    {
        QStringList list;
        for (const auto &request : server.requests())
            list << QString::fromUtf8(request.target);
        return list;
    }
};

TEST_F(SeasonalityOverServer, Requests_CarryTheirParametersAndOneSegmentEach)
{
    server.setFallback(test::ScriptedResponse::json(200, R"({})"));
    test::waitFor(repository.fetchCatalogue());
    test::waitFor(repository.fetchTarget(QStringLiteral("banking"), std::nullopt));
    test::waitFor(repository.fetchTarget(QStringLiteral("banking"), 2075));
    test::waitFor(repository.fetchTarget(QStringLiteral("a/b?c"), std::nullopt));
    test::waitFor(repository.fetchSymbol(QStringLiteral("  upper ")));
    // Upper-casing applies to the whole symbol before encoding, and the slashes become %2F, so
    // "x/../list" cannot climb to the list endpoint.
    test::waitFor(repository.fetchSymbol(QStringLiteral("x/../list")));
    test::waitFor(repository.fetchCompare(std::nullopt));
    test::waitFor(repository.fetchCompare(2075));
    test::waitFor(repository.fetchCalendar(4));
    EXPECT_EQ(targets(),
        (QStringList {"/api/seasonality/list", "/api/seasonality/banking", "/api/seasonality/banking?minBsYear=2075",
            "/api/seasonality/a%2Fb%3Fc", "/api/seasonality/symbol/UPPER", "/api/seasonality/symbol/X%2F..%2FLIST",
            "/api/seasonality/compare", "/api/seasonality/compare?minBsYear=2075",
            "/api/seasonality/calendar?monthsAhead=4"}))
        << "a slash or question mark in a slug or a linked symbol stays inside its segment";
    // Dots are not percent-encoded, so encoding alone would leave ".." as a step up the path. It
    // is refused before a request is made, with the same sentence as a 404.
    EXPECT_EQ(failureOf([&] { test::waitFor(repository.fetchTarget(QStringLiteral(".."), std::nullopt)); }),
        "No seasonality data for this yet.");
    EXPECT_EQ(failureOf([&] { test::waitFor(repository.fetchSymbol(QStringLiteral("  "))); }),
        "No seasonality data for this yet.")
        << "a path naming no resource is never requested";
    // One catalogue, three target, two symbol, two comparison and one calendar request make nine;
    // the two refused calls add none.
    EXPECT_EQ(server.requests().size(), 9);
}

TEST_F(SeasonalityOverServer, Caveats_KeepTheOrderOfTheReplysText)
{
    // The keys are deliberately out of alphabetical order. QJsonObject iterates its keys sorted,
    // which would put "adjusted" first, so the order has to come from the reply's text.
    server.setFallback(test::ScriptedResponse::json(200, R"({"caveats":{"survivorship":"Listed stocks only.",
        "adjusted":"Not dividend adjusted.","few":"Few years."}})"));
    const QStringList expected {"Listed stocks only.", "Not dividend adjusted.", "Few years."};
    EXPECT_EQ(test::waitFor(repository.fetchTarget(QStringLiteral("banking"), std::nullopt)).caveatTexts(), expected);
    EXPECT_EQ(test::waitFor(repository.fetchSymbol(QStringLiteral("NABIL"))).caveatTexts(), expected);
    EXPECT_EQ(test::waitFor(repository.fetchCompare(std::nullopt)).caveatTexts(), expected);
    EXPECT_EQ(test::waitFor(repository.fetchCalendar(3)).caveatTexts(), expected);
}

TEST_F(SeasonalityOverServer, Failures_AreTheUsersSentence)
{
    // Taken from AppException so that the last case follows that class's wording for a 503.
    const QString transport503 = AppException::fromStatusCode(503).message();
    // A message that is present and not null decides the outcome. The number 5 is no usable text,
    // so that case gives the general sentence with its status, 422, while a null message lets
    // "error" be read.
    const struct {
        const char *name;
        test::ScriptedResponse reply;
        QString sentence;
    } cases[] = {
        {"a 404 whatever its body", test::ScriptedResponse::json(404, R"({"message":"gone"})"),
            "No seasonality data for this yet."},
        {"not_found under message", test::ScriptedResponse::json(422, R"({"message":"not_found"})"),
            "No seasonality data for this yet."},
        {"an error text, trimmed", test::ScriptedResponse::json(422, R"({"error":"  busy  "})"), "busy"},
        {"a body that is no object", test::ScriptedResponse::text(422, "busy"),
            "Seasonality could not load right now (422)."},
        {"a numeric message hides the error", test::ScriptedResponse::json(422, R"({"message":5,"error":"busy"})"),
            "Seasonality could not load right now (422)."},
        {"a null message reads error",
            test::ScriptedResponse::json(400, R"({"message":null,"error":"invalid_minBsYear"})"), "invalid_minBsYear"},
        {"a 200 that is an array", test::ScriptedResponse::json(200, "[1]"), "Seasonality is not available yet."},
        {"a server error's message", test::ScriptedResponse::json(500, R"({"message":"Upstream down"})"),
            "Upstream down"},
        {"a server error without one", test::ScriptedResponse::text(503, ""), transport503},
    };
    // Every reply is queued on one path up front, so the second loop must fetch in the same order
    // and each fetch must use exactly one reply, or the later cases would be compared with the
    // wrong sentence.
    for (const auto &c : cases)
        server.enqueue("/api/seasonality/nepse", c.reply);
    for (const auto &c : cases) {
        EXPECT_EQ(failureOf([&] { test::waitFor(repository.fetchTarget(QStringLiteral("nepse"), std::nullopt)); }),
            c.sentence)
            << c.name;
    }
}

TEST_F(SeasonalityOverServer, TransportFailuresAreLoggedWithTheirPath)
{
    // Has to exist before the fetches, whose log lines it collects.
    test::LogCapture log;
    server.enqueue("/api/seasonality/compare", test::ScriptedResponse::json(400, R"({"error":"x"})"));
    server.enqueue("/api/seasonality/compare", test::ScriptedResponse::json(500, R"({"message":"busy"})"));
    // The helper is used here only to absorb the exception; its sentence is not looked at.
    failureOf([&] { test::waitFor(repository.fetchCompare(std::nullopt)); });
    failureOf([&] { test::waitFor(repository.fetchCompare(std::nullopt)); });
    // Two fetches fail but a single error line is expected, so logging both replies breaks the
    // test just as logging neither does.
    EXPECT_EQ(log.count(QStringLiteral("Seasonality: /api/seasonality/compare failed"), AppLogger::Level::Error), 1)
        << log.lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace
