/*
 * Runs the signals repository against a local scripted HTTP server and checks the request it
 * sends, the document it reads and the sentence it gives for each kind of failure. The fixture's
 * fetch() builds a new client and repository per call and waits for the outcome, which holds
 * either a value or the exception; failureMessage() turns the latter into text that can be
 * compared. The last test goes through the provider container instead, with the client replaced by
 * one that points at the same server.
 */
#include "core/base/clock.h"
#include "core/network/rest/nouseridtokensource.h"
#include "core/network/rest/tessaronapiclient.h"
#include "logcapture.h"
#include "market/repositories/stocksignalsexception.h"
#include "market/repositories/stocksignalsproviders.h"
#include "market/repositories/stocksignalsrepository.h"
#include "scriptedhttpserver.h"
#include "waitcatching.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tessaron;
using tessaron::test::ScriptedHttpServer;
using tessaron::test::ScriptedResponse;

namespace {

QByteArray documentBody()
{
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../models/fixtures/stocksignals_nabil.json"));
    // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used in
    // a function that returns one. If the file is missing the test is marked as failed and goes on
    // with an empty body.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The failure's sentence, or a note that the fetch did not fail as expected.
QString failureMessage(const test::Outcome<StockSignals> &outcome)
{
    // The two bracketed notes equal no expected sentence, so a fetch that succeeds or throws
    // another type fails the comparison with a readable reason.
    if (!outcome.failure)
        return QStringLiteral("<no failure>");
    try {
        std::rethrow_exception(outcome.failure);
    } catch (const StockSignalsException &e) {
        return e.message();
    } catch (...) {
        return QStringLiteral("<other error>");
    }
}

// Gives each test its own server, token source and clock, so scripted replies and request counts
// never carry over from one test to the next.
class StockSignalsRepositoryTest : public ::testing::Test {
protected:
    std::shared_ptr<RestClient> makeClient()
    {
        RestClientOptions options = RestClientOptions::defaults();
        options.baseUrl = server.baseUrl();
        options.connectTimeout = std::chrono::seconds(5);
        options.receiveTimeout = std::chrono::seconds(5);
        // Ownership passes from the returned pointer to the shared one, which the repository and
        // the provider override need.
        return std::shared_ptr<RestClient>(tessaronApiClient(tokens, clock, options).release());
    }

    test::Outcome<StockSignals> fetch(const QString &symbol)
    {
        // The repository is a local, which works because waitCatching returns only when the fetch
        // is over.
        StockSignalsRepository repository(makeClient());
        return test::waitCatching(repository.fetch(symbol));
    }

    ScriptedHttpServer server;
    NoUserIdTokenSource tokens;
    SystemClock clock;
};

} // namespace

TEST_F(StockSignalsRepositoryTest, Fetch_Ok_RequestsTrimmedUpperCaseSymbolAndReadsDocument)
{
    server.enqueue("/api/signals/NABIL", ScriptedResponse::json(200, documentBody()));

    const auto outcome = fetch(QStringLiteral("  nabil "));

    ASSERT_TRUE(outcome.value) << failureMessage(outcome).toStdString();
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().method, "GET");
    EXPECT_EQ(server.requests().first().target, "/api/signals/NABIL");
    EXPECT_EQ(outcome.value->symbol(), "NABIL");
    EXPECT_EQ(outcome.value->dowSignalCount(), 2);
    EXPECT_EQ(outcome.value->technicalSummary()->score(), 64);
    EXPECT_EQ(outcome.value->raw().value("prevClose").toInt(), 505);
}

TEST_F(StockSignalsRepositoryTest, Fetch_KeepsTheOrderOfTheReplysText)
{
    // The names are chosen so that sorting would show: a QJsonObject keeps its keys sorted and
    // would give pp, r1, s1 and put momentum before trend. The expected order can only come from
    // the text of the reply.
    server.enqueue("/api/signals/NABIL", ScriptedResponse::json(200, R"({"symbol": "NABIL",
        "pivot": {"levels": {"r1": 516, "pp": 508.2, "s1": 500}},
        "technicalSummary": {"components": {"trend": "bullish", "momentum": "bearish"}}})"));

    const auto outcome = fetch(QStringLiteral("NABIL"));

    ASSERT_TRUE(outcome.value) << failureMessage(outcome).toStdString();
    QStringList levels;
    for (const auto &[name, price] : outcome.value->pivot()->orderedLevels())
        levels << name;
    EXPECT_EQ(levels.join(u','), "r1,pp,s1");
    const auto &components = outcome.value->technicalSummary()->components();
    ASSERT_EQ(components.size(), 2);
    EXPECT_EQ(components.first().first, "trend");
}

TEST_F(StockSignalsRepositoryTest, Fetch_SymbolStaysOnePathSegment)
{
    server.setFallback(ScriptedResponse::json(404, "{}"));

    fetch(QStringLiteral("../admin"));
    fetch(QStringLiteral("a b?c#d"));
    // Escaping leaves dots as they are, so a symbol that trims to ".." would still climb out of
    // the path. It fails without a request, which is why three fetches leave only two targets. In
    // the other two the slash, space, question mark and hash are escaped after the change to upper
    // case.
    const auto dots = fetch(QStringLiteral(" .. "));

    EXPECT_TRUE(dots.failure);
    QList<QByteArray> targets;
    for (const auto &request : server.requests())
        targets << request.target;
    EXPECT_EQ(targets, (QList<QByteArray> {"/api/signals/..%2FADMIN", "/api/signals/A%20B%3FC%23D"}));
}

TEST_F(StockSignalsRepositoryTest, Fetch_Failures_GiveTheSentenceToShow)
{
    const QString noData = QStringLiteral("No technical data for this stock yet.");
    const QString serverSentence = AppException::fromStatusCode(500).message();
    // The rows fix an order of choice. A 404 or an error of "not_found" gives the no-data
    // sentence, even at status 500. Then a usable message wins over error, as in the 422 row, and
    // a null message lets error through, trimmed. A blank or non-text message falls back to the
    // general sentence with the status, or from 500 on to the one of AppException. A 200 whose
    // body is not an object counts as not available yet.
    const struct {
        int status;
        QByteArray body;
        QByteArray contentType;
        QString expected;
    } cases[] = {
        {404, R"({"error": "Signals missing"})", "application/json", noData},
        {404, "", "text/plain", noData},
        {400, R"({"error": "not_found"})", "application/json", noData},
        {400, R"({"message": null, "error": "  Unknown symbol  "})", "application/json", "Unknown symbol"},
        {422, R"({"message": " Symbol is suspended. ", "error": "x"})", "application/json", "Symbol is suspended."},
        {409, R"({"message": "   "})", "application/json", "Technicals could not load right now (409)."},
        {400, R"({"message": 12})", "application/json", "Technicals could not load right now (400)."},
        {418, "teapot", "text/plain", "Technicals could not load right now (418)."},
        {200, R"([{"symbol": "NABIL"}])", "application/json", "Technicals are not available yet."},
        {200, "not json", "text/plain", "Technicals are not available yet."},
        // Replies of 500 and above arrive as failed calls.
        {500, R"({"message": "   "})", "application/json", serverSentence},
        {503, R"({"message": "Signal engine is warming up"})", "application/json", "Signal engine is warming up"},
        {500, R"({"error": "not_found"})", "application/json", noData},
    };
    int index = 0;
    for (const auto &c : cases) {
        // A symbol per case: the server repeats the last answer of a path.
        const QString symbol = QStringLiteral("S%1").arg(++index);
        // The content type is given per case, since some bodies are plain text and not JSON.
        server.enqueue("/api/signals/" + symbol.toUtf8(), ScriptedResponse::text(c.status, c.body, c.contentType));
        const auto outcome = fetch(symbol);
        EXPECT_EQ(failureMessage(outcome), c.expected) << c.status << " " << c.body.constData();
    }
}

TEST_F(StockSignalsRepositoryTest, Fetch_MalformedJson_FailsWithTheSafeSentence)
{
    server.enqueue("/api/signals/NABIL", ScriptedResponse::json(200, R"({"symbol": "NABIL", "dow": )"));
    const auto outcome = fetch(QStringLiteral("NABIL"));
    ASSERT_FALSE(outcome.value);
    const QString message = failureMessage(outcome);
    // The parser's own wording must not reach the user: the sentence is the general one for this
    // exception and holds nothing of the reply, not even the symbol.
    EXPECT_EQ(message, safeErrorMessage(outcome.failure));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_FALSE(message.contains(QStringLiteral("NABIL")));
}

TEST_F(StockSignalsRepositoryTest, Fetch_ServerGone_LogsAndGivesTheSafeSentence)
{
    test::LogCapture log;
    // Stopped before fetch() builds its client, so the connection itself fails and there is no
    // status or body to take a sentence from.
    server.stop();

    const auto outcome = fetch(QStringLiteral("hidcl"));

    EXPECT_EQ(failureMessage(outcome), AppException::ofKind(AppExceptionKind::noInternet).message());
    ASSERT_FALSE(log.errors.isEmpty());
    // The logged path holds the symbol as it was requested, so "hidcl" appears as HIDCL.
    EXPECT_TRUE(log.errors.first().startsWith(QStringLiteral("StockSignals: /api/signals/HIDCL failed")))
        << log.errors.first().toStdString();
}

TEST_F(StockSignalsRepositoryTest, Provider_SharesOneFetchPerSymbolAndFetchesAgainWhenInvalidated)
{
    server.enqueue("/api/signals/NABIL", ScriptedResponse::json(200, documentBody()));
    server.enqueue("/api/signals/HIDCL", ScriptedResponse::json(404, R"({"error": "not_found"})"));
    ProviderContainer container;
    container.overrideProvider(tessaronApiClientProvider, [this](Ref &) { return makeClient(); });

    auto first = container.subscribe(stockSignalsProvider(QStringLiteral("NABIL")));
    auto second = container.subscribe(stockSignalsProvider(QStringLiteral("NABIL")));
    // Two subscriptions to one symbol yield the same object, still loading at this point. One
    // result therefore serves both, and the server sees a single request.
    EXPECT_EQ(first.get(), second.get());
    EXPECT_TRUE(first->loading());
    const auto outcome = test::waitCatching(first->result());
    ASSERT_TRUE(outcome.value);
    EXPECT_EQ(outcome.value->symbol(), "NABIL");
    EXPECT_EQ(server.requestCount("/api/signals/NABIL"), 1);
    EXPECT_TRUE(second->value());

    // Invalidating makes the next subscription start over with a new object and a second request.
    // One scripted reply is enough for both, because the server repeats the last answer of a path.
    container.invalidate(stockSignalsProvider(QStringLiteral("NABIL")));
    auto again = container.subscribe(stockSignalsProvider(QStringLiteral("NABIL")));
    EXPECT_NE(again.get(), first.get());
    EXPECT_TRUE(test::waitCatching(again->result()).value);
    EXPECT_EQ(server.requestCount("/api/signals/NABIL"), 2);

    auto missing = container.subscribe(stockSignalsProvider(QStringLiteral("HIDCL")));
    EXPECT_FALSE(test::waitCatching(missing->result()).value);
    // A failed fetch leaves its sentence in error(), ready to be shown without handling the
    // exception.
    EXPECT_EQ(missing->error(), "No technical data for this stock yet.");
}
