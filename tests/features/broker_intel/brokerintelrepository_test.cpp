/*
 * Runs the real repository and REST client against a local scripted HTTP server, with a clock that
 * the tests move by hand. Replies are queued per path, one read is driven to its end, and the test
 * then checks the result or failure sentence, the requests the server recorded and the clock time
 * at which each arrived. Paging, the pause between pages and the retry after a 429 can so be
 * checked without waiting in real time.
 */
#include "features/broker_intel/brokerintelrepository.h"

#include "asynctesting.h"
#include "core/network/rest/restclient.h"
#include "fakeclock.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

const QByteArray accPath = "/api/broker-intel/aggressive-accumulators";

// The repository over a scripted server; time moves only while the read
// waits, so the gaps between requests are the repository's own pauses.
struct IntelServer {
    // Members are built in the order declared: the client needs the server's address and the
    // clock, and the repository needs the client. Moving them would hand out objects not yet
    // constructed.
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    RestClient client {{server.baseUrl()}, clock};
    BrokerIntelApiRepository repository {client, clock};
    QList<QDateTime> sentAt;

    IntelServer()
    {
        // Arrival is stamped with the scripted clock, not the real one, so the differences between
        // entries measure the repository's waits.
        QObject::connect(&server, &test::ScriptedHttpServer::requestReceived, &server,
            [this](const test::RecordedRequest &) { sentAt.append(clock.now()); });
    }

    // Runs the read to its end, moving the clock 10 ms whenever the loop is idle.
    template <typename T> T drive(QCoro::Task<T> task)
    {
        bool done = false;
        std::exception_ptr failure;
        std::optional<T> value;
        // The coroutine takes its state as parameters instead of captures: parameters live in the
        // coroutine frame, while captures would belong to the lambda object. The references point
        // to locals of drive, which outlive the loop below.
        auto run = [](QCoro::Task<T> inner, bool &done, std::exception_ptr &failure,
                       std::optional<T> &value) -> QCoro::Task<> {
            try {
                value = co_await std::move(inner);
            } catch (...) {
                // The failure is kept and thrown again after the loop, so the caller gets it from
                // drive with its own type.
                failure = std::current_exception();
            }
            done = true;
        };
        auto running = run(std::move(task), done, failure, value);
        // Caps the run at 20,000 steps, up to 200 seconds of scripted time. The longest read here,
        // 50 pages with 100 ms pauses, needs about 5.
        for (int step = 0; !done && step < 20000; ++step) {
            // Allows up to 3 ms of real time for network traffic before the clock moves. Moving it
            // on every pass would stretch the measured gaps.
            if (!test::waitUntil([&] { return done; }, 3ms))
                clock.advance(10ms);
        }
        if (!done)
            ADD_FAILURE() << "the read never ended";
        if (failure)
            std::rethrow_exception(failure);
        return std::move(*value);
    }

    // Sorts failures into the repository's own sentence and other exceptions, which get the prefix
    // "(generic) ". The tests on malformed replies look for that prefix.
    template <typename T> QString failureOf(QCoro::Task<T> task)
    {
        try {
            drive(std::move(task));
        } catch (const BrokerIntelException &e) {
            return e.message();
        } catch (const std::exception &e) {
            return QStringLiteral("(generic) ") + QString::fromUtf8(e.what());
        }
        return QStringLiteral("(no failure)");
    }

    QList<QUrlQuery> queries() const
    {
        QList<QUrlQuery> list;
        for (const auto &request : server.requests())
            list << QUrlQuery(QUrl(QString::fromUtf8(request.target)).query());
        return list;
    }
};

// Builds one page of the reply. Symbols carry row and page, so row 0 of page 3 is "S0P3" and the
// order across pages can be checked. Without totalPages the pagination object is left out, and
// without dateRange that field is too.
QByteArray accPage(int rows, int currentPage, std::optional<int> totalPages, const char *dateRange = nullptr)
{
    QJsonArray content;
    for (int i = 0; i < rows; ++i) {
        content.append(QJsonObject {{"symbol", QStringLiteral("S%1P%2").arg(i).arg(currentPage)}, {"brokerId", 58},
            {"brokerBuyQty", 1000 + i}, {"totalVolume", 10000}, {"pctShare", 12.5}});
    }
    QJsonObject body {{"content", content}};
    if (totalPages)
        body.insert("pagination", QJsonObject {{"currentPage", currentPage}, {"totalPages", *totalPages}});
    if (dateRange)
        body.insert("dateRange", QString::fromUtf8(dateRange));
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

TEST(BrokerIntelApiRepository, Paging_FollowsTotalPages_WithAPauseBeforeEachLaterPage)
{
    IntelServer s;
    s.server.enqueue(accPath, test::ScriptedResponse::json(200, accPage(2, 1, 3)));
    s.server.enqueue(accPath, test::ScriptedResponse::json(200, accPage(2, 2, 3, "2025-01-01 to 2025-01-05")));
    // This page has a range as well, so the test can tell the first range found from the last one.
    s.server.enqueue(accPath, test::ScriptedResponse::json(200, accPage(1, 3, 3, "later")));
    const auto read
        = s.drive(s.repository.fetchAggressiveAccumulators(QStringLiteral("hydro"), AccDistTimeframe::oneWeek));

    ASSERT_EQ(read.rows.size(), 5);
    EXPECT_EQ(read.rows[0].symbol, "S0P1");
    EXPECT_EQ(read.rows[4].symbol, "S0P3") << "rows keep the server's order over all pages";
    EXPECT_EQ(read.dateRange, QStringLiteral("2025-01-01 to 2025-01-05")) << "the first page that has one";
    const auto queries = s.queries();
    ASSERT_EQ(queries.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(queries[i].queryItemValue("duration"), "1W");
        EXPECT_EQ(queries[i].queryItemValue("sector"), "hydro");
        EXPECT_EQ(queries[i].queryItemValue("page"), QString::number(i + 1));
        EXPECT_EQ(queries[i].queryItemValue("size"), "2000");
    }
    ASSERT_EQ(s.sentAt.size(), 3);
    // The gaps are at least the pause, not exactly it, because the clock moves in steps of 10 ms.
    // The upper limit below keeps the pause apart from the one-second back-off after a 429.
    EXPECT_GE(s.sentAt[0].msecsTo(s.sentAt[1]), 100);
    EXPECT_GE(s.sentAt[1].msecsTo(s.sentAt[2]), 100);
    EXPECT_LT(s.sentAt[0].msecsTo(s.sentAt[1]), 1000);
}

TEST(BrokerIntelApiRepository, Paging_EndsAtTheRightPage)
{
    struct Case {
        const char *name;
        QList<QByteArray> pages;
        int requests;
    };
    // The first case queues a second page that must stay unread. The last queues one reply for 50
    // requests, so it relies on the server repeating it: the reply claims page 1 of 99 each time,
    // and only the repository's own limit ends the read.
    const QList<Case> cases {
        {"no pagination: one page, even when full", {accPage(3, 1, std::nullopt), accPage(3, 2, 2)}, 1},
        {"an empty page ends the read whatever totalPages says", {accPage(2, 1, 9), accPage(0, 2, 9)}, 2},
        {"a server that never advances is cut at 50 pages", {accPage(1, 1, 99)}, 50},
    };
    for (const auto &c : cases) {
        IntelServer s;
        for (const auto &page : c.pages)
            s.server.enqueue(accPath, test::ScriptedResponse::json(200, page));
        s.drive(s.repository.fetchAggressiveAccumulators(std::nullopt, AccDistTimeframe::oneDay));
        EXPECT_EQ(s.server.requests().size(), c.requests) << c.name;
    }
}

TEST(BrokerIntelApiRepository, Failures_BecomeTheirSentences)
{
    struct Case {
        const char *name;
        QList<test::ScriptedResponse> replies;
        QString sentence;
        int requests;
    };
    // The request count shows what is retried: a 429 gets one more try, while 503, 404 and an
    // unusable body end the read at once. The sentence follows the last reply, so a 429 and then a
    // 503 gives the preparing message. A list body fails with status 200, since the transfer
    // itself went well.
    const QList<Case> cases {
        {"503: at once, no retry", {test::ScriptedResponse::json(503, "{}")},
            BrokerIntelApiRepository::preparingMessage(), 1},
        {"404", {test::ScriptedResponse::json(404, "{}")}, QStringLiteral("Failed to load (status=404)."), 1},
        {"a list body", {test::ScriptedResponse::json(200, "[]")}, QStringLiteral("Failed to load (status=200)."), 1},
        {"a second 429", {test::ScriptedResponse::json(429, "{}"), test::ScriptedResponse::json(429, "{}")},
            QStringLiteral("Failed to load (status=429)."), 2},
        {"a 429, then 503", {test::ScriptedResponse::json(429, "{}"), test::ScriptedResponse::json(503, "{}")},
            BrokerIntelApiRepository::preparingMessage(), 2},
    };
    for (const auto &c : cases) {
        IntelServer s;
        for (const auto &reply : c.replies)
            s.server.enqueue(accPath, reply);
        EXPECT_EQ(
            s.failureOf(s.repository.fetchAggressiveAccumulators(std::nullopt, AccDistTimeframe::oneDay)), c.sentence)
            << c.name;
        EXPECT_EQ(s.server.requests().size(), c.requests) << c.name;
    }
}

TEST(BrokerIntelApiRepository, RateLimit_BacksOffOneSecond_ThenTakesTheRetry)
{
    IntelServer s;
    test::LogCapture log;
    s.server.enqueue(accPath, test::ScriptedResponse::json(429, "{}"));
    s.server.enqueue(accPath, test::ScriptedResponse::json(200, accPage(1, 1, 1)));
    const auto read = s.drive(s.repository.fetchAggressiveAccumulators(std::nullopt, AccDistTimeframe::oneDay));
    EXPECT_EQ(read.rows.size(), 1);
    ASSERT_EQ(s.sentAt.size(), 2);
    EXPECT_GE(s.sentAt[0].msecsTo(s.sentAt[1]), 1000);
    // The retry asks for the same page again; moving on would lose the rows of the page that was
    // refused.
    EXPECT_EQ(s.server.requests()[0].target, s.server.requests()[1].target) << "the identical request";
    // The expected text starts at the path because withPrefix returns what follows the prefix.
    EXPECT_EQ(log.withPrefix("BrokerIntel: 429 on ", AppLogger::Level::Info),
        QStringList {QString::fromUtf8(accPath) + "; backing off and retrying once"});
}

TEST(BrokerIntelApiRepository, MalformedReplies_AreGenericFailures_AndDropEarlierPages)
{
    // Each body puts a wrong type in one place: content, pagination, currentPage or symbol. It is
    // served as page 2 after a good page 1, so a generic failure also proves that the two rows
    // already read are not returned as a partial result.
    for (const QByteArray &body : {QByteArray(R"({"content": {}})"), QByteArray(R"({"pagination": []})"),
             QByteArray(R"({"content": [], "pagination": {"currentPage": "1"}})"),
             QByteArray(R"({"content": [{"symbol": 5, "pctShare": 30}]})")}) {
        IntelServer s;
        s.server.enqueue(accPath, test::ScriptedResponse::json(200, accPage(2, 1, 2)));
        s.server.enqueue(accPath, test::ScriptedResponse::json(200, body));
        EXPECT_TRUE(s.failureOf(s.repository.fetchAggressiveAccumulators(std::nullopt, AccDistTimeframe::oneDay))
                        .startsWith("(generic)"))
            << body.constData();
    }
}

TEST(BrokerIntelApiRepository, Requests_CarryEachReadsQuery)
{
    IntelServer s;
    // One body serves all four reads: an empty list ends paging after one request, and the range
    // gives the probe its answer.
    s.server.setFallback(
        test::ScriptedResponse::json(200, R"({"content": [], "dateRange": "2025-02-02 to 2025-02-02"})"));
    EXPECT_EQ(
        s.drive(s.repository.fetchDistributionLeadersDateRange(QStringLiteral("banks"), AccDistTimeframe::oneMonth)),
        QStringLiteral("2025-02-02 to 2025-02-02"));
    // The optional holds a value here, but a null string; the expected target has no sector
    // parameter, just as with std::nullopt.
    s.drive(s.repository.fetchAggressiveAccumulators(QString(), AccDistTimeframe::oneDay));
    s.drive(s.repository.fetchAggressiveHolding(HoldingSort::pbvLow, HoldingThreshold::tenLakh));
    s.drive(s.repository.fetchMatchingPairs(QStringLiteral("hydro"), brokerintel::apiThreshold(MatchingBand::mid)));
    QStringList targets;
    for (const auto &request : s.server.requests())
        targets << QString::fromUtf8(request.target);
    // Whole targets are compared, so the order of the parameters counts too. The probe asks for
    // one row, as it needs only the date range.
    EXPECT_EQ(targets,
        (QStringList {"/api/broker-intel/distribution-leaders?duration=1M&sector=banks&page=1&size=1",
            "/api/broker-intel/aggressive-accumulators?duration=1D&page=1&size=2000",
            "/api/broker-intel/aggressive-holding?duration=1Y&threshold=1000000&sort=pbv_low&page=1&size=500",
            "/api/broker-intel/"
            "matching-pairs?duration=1D&threshold=10000&tolerance=0.1&sector=hydro&page=1&size=200"}));
}

} // namespace
