/*
 * Checks two repositories, for floor sheets and for bulk transactions, against a scripted local
 * server. A test sets the replies first, runs the fetches through waitCatching, and then looks at
 * the recorded requests, the parsed result or the failure. Replies come from fixture files, short
 * literals, or a page built in the test. The failure tests send the same reply to both
 * repositories, so that their errors can be compared.
 */
#include "market/repositories/bulktransactionsrepository.h"
#include "market/repositories/floorsheetrepository.h"
#include "marketrecordsfixture.h"
#include "waitcatching.h"

#include "core/base/errortext.h"
#include "core/errors/appexception.h"
#include "logcapture.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

using Pairs = QList<QPair<QString, QString>>;

// The server is a base class, so it is constructed before the members below and client() can be
// used to initialise them. GoogleTest builds a new fixture for each test, so the recorded requests
// start from none.
class TradingRepositoriesTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    BulkTransactionsRepository bulk {client()};
    FloorSheetRepository floorSheet {client()};
};

} // namespace

TEST_F(TradingRepositoriesTest, FloorSheet_QueryInOrderWithoutEmptyValues)
{
    // An empty object is enough here, since this test looks at the requests and ignores what the
    // fetches return.
    server.setFallback(ScriptedResponse::json(200, R"({})"));
    waitCatching(floorSheet.fetchFloorSheet(3,
        {QStringLiteral("58"), QStringLiteral("2025-01-05"), QString(),
            FloorSheetSort {FloorSheetSortField::buyer, true}, QStringLiteral("NABIL")}));
    waitCatching(floorSheet.fetchFloorSheet(1));
    waitCatching(floorSheet.fetchFloorSheet(2,
        {QString(), QString(), QStringLiteral("17"), FloorSheetSort {FloorSheetSortField::amount, false}, QString()}));

    // Stops the test before the indexing below if a request is missing.
    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(server.requests()[0].path(), "/api/floor-sheet");
    // Compared as an ordered list, so the order of the parameters counts as well. The date is
    // given before the symbol in the call but sent after it, and the missing seller is left out.
    // The flag true becomes "desc", and sorting by buyer is sent as "buyerMemberId".
    EXPECT_EQ(queryItems(server.requests()[0]),
        (Pairs {{"page", "3"}, {"size", "100"}, {"symbol", "NABIL"}, {"date", "2025-01-05"}, {"buyerMemberId", "58"},
            {"sortBy", "buyerMemberId"}, {"sortOrder", "desc"}}));
    // Without a filter just the page and the size are sent. The size of 100 is added by the
    // repository.
    EXPECT_EQ(queryItems(server.requests()[1]), (Pairs {{"page", "1"}, {"size", "100"}}));
    EXPECT_EQ(queryItems(server.requests()[2]),
        (Pairs {{"page", "2"}, {"size", "100"}, {"sellerMemberId", "17"}, {"sortBy", "amount"}, {"sortOrder", "asc"}}));
}

TEST_F(TradingRepositoriesTest, FloorSheet_ReadsPageKeepingTheStampsClock)
{
    server.enqueue("/api/floor-sheet", ScriptedResponse::json(200, marketFixture("floorsheet_page.json")));
    const auto outcome = waitCatching(floorSheet.fetchFloorSheet(2));
    ASSERT_TRUE(outcome.value) << qPrintable(errorText(outcome.failure));
    // A reference into outcome, which therefore has to stay in scope for the rest of the test.
    const FloorSheetResult &page = *outcome.value;
    ASSERT_EQ(page.items.size(), 3);
    EXPECT_EQ(page.pagination, (FloorSheetPagination {2, 7, 650, 100}));
    EXPECT_EQ(page.summary.totalTrades, 650);

    const FloorSheetItem &first = page.items[0];
    EXPECT_EQ(first.buyerBroker, (BrokerInfo {QStringLiteral("58"), QStringLiteral("Alpha Securities")}));
    EXPECT_EQ(first.sellerBroker, (BrokerInfo {QStringLiteral("21"), QStringLiteral("Beta Capital")}));
    EXPECT_EQ(first.tradeTime, QStringLiteral("11:02:03"));
    EXPECT_EQ(first.businessDate, QStringLiteral("2025-01-05"));

    const FloorSheetItem &second = page.items[1];
    EXPECT_EQ(second.contractId, 100002);
    EXPECT_EQ(second.quantity, 0); // "1,200" is not a whole number
    EXPECT_EQ(second.rate, 250.25);
    EXPECT_EQ(second.sellerBroker, (BrokerInfo {QStringLiteral("17"), QString()}));
    EXPECT_EQ(second.tradeTime, QStringLiteral("09:15:00")); // universal time, as sent
    EXPECT_EQ(second.businessDate, QStringLiteral("2025-01-05"));
    // A row without a usable date is kept: its business date stays unset, and the trade time holds
    // the text "later".
    EXPECT_FALSE(page.items[2].businessDate.has_value());
    EXPECT_EQ(page.items[2].tradeTime, QStringLiteral("later"));
}

TEST_F(TradingRepositoriesTest, Bulk_QueryAndPage)
{
    // The queued page answers the first call and the fallback answers the second, so the order of
    // the two fetches below matters.
    server.enqueue("/api/bulk-transactions", ScriptedResponse::json(200, marketFixture("bulk_page.json")));
    server.setFallback(ScriptedResponse::json(200, R"({})"));
    const auto outcome = waitCatching(bulk.fetchBulkTransactions(1, 20, QString(), QStringLiteral("NABIL")));
    waitCatching(bulk.fetchBulkTransactions(4, 200, QStringLiteral("2025-01-05"), QString()));

    EXPECT_EQ(queryItems(server.requests()[0]), (Pairs {{"page", "1"}, {"size", "20"}, {"symbol", "NABIL"}}));
    // The empty symbol is left out, just as the empty date was in the first request.
    EXPECT_EQ(queryItems(server.requests()[1]), (Pairs {{"page", "4"}, {"size", "200"}, {"date", "2025-01-05"}}));
    ASSERT_TRUE(outcome.value) << qPrintable(errorText(outcome.failure));
    const BulkTransactionsResult &page = *outcome.value;
    EXPECT_TRUE(page.hasMore);
    EXPECT_EQ(page.totalItems, 47);
    EXPECT_EQ(page.date, QStringLiteral("2025-01-05"));
    ASSERT_EQ(page.items.size(), 2);
    EXPECT_EQ(page.items[0].sellerBrokerId, QStringLiteral("21"));
    EXPECT_EQ(page.items[0].tradedTimeText(), QStringLiteral("2025-01-05T11:00:00.000"));
    EXPECT_EQ(page.items[1].tradedTimeText(), QStringLiteral("2025-01-05T14:20:00.000"));
    EXPECT_EQ(page.items[1].rate, 511.5);
}

TEST_F(TradingRepositoriesTest, FailureStyles_BadReplyIsPlainErrorFailedCallIsAppException)
{
    // Null texts mark the case that must arrive as an AppException. A 404, or a 200 whose body is
    // valid JSON but a bare string, gives a plain error that names the status instead.
    const struct {
        int status;
        QByteArray body;
        const char *floorText;
        const char *bulkText;
    } cases[] = {
        {404, R"({})", "Exception: Floor sheet fetch failed: status=404",
            "Exception: Bulk transactions fetch failed: status=404"},
        {200, R"("text")", "Exception: Floor sheet fetch failed: status=200",
            "Exception: Bulk transactions fetch failed: status=200"},
        {502, R"({})", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        // Created inside the loop, so the log counts below cover this case alone.
        LogCapture log;
        server.setFallback(ScriptedResponse::json(c.status, c.body));
        const auto floor = waitCatching(floorSheet.fetchFloorSheet(1));
        const auto trades = waitCatching(bulk.fetchBulkTransactions(1, 20));
        ASSERT_TRUE(floor.failure && trades.failure) << c.status;
        if (c.floorText) {
            EXPECT_EQ(errorText(floor.failure), QString::fromLatin1(c.floorText));
            EXPECT_EQ(errorText(trades.failure), QString::fromLatin1(c.bulkText));
        } else {
            EXPECT_EQ(AppException::fromError(floor.failure).kind(), AppExceptionKind::server);
            EXPECT_EQ(AppException::fromError(trades.failure).statusCode(), 502);
            // Exactly one error entry per repository, so a failed call is neither lost from the
            // log nor reported twice.
            EXPECT_EQ(log.count(QStringLiteral("FloorSheetRepository: fetch failed"), AppLogger::Level::Error), 1);
            EXPECT_EQ(
                log.count(QStringLiteral("BulkTransactionsRepository: fetch failed"), AppLogger::Level::Error), 1);
        }
    }
}

TEST_F(TradingRepositoriesTest, FloorSheet_ReplyThatIsNotJson_FailsAsTheClientReportsOthers)
{
    // Both bodies come with status 200, so the failure is due to the text alone. The first breaks
    // off being JSON deep inside a row, at a trailing comma, and the second right after the
    // opening brace.
    for (const char *body : {R"({"content":[{"symbol":"A",}]})", "{bad"}) {
        LogCapture log;
        server.setFallback(ScriptedResponse::json(200, body));
        const auto floor = waitCatching(floorSheet.fetchFloorSheet(1));
        const auto trades = waitCatching(bulk.fetchBulkTransactions(1, 20));
        ASSERT_TRUE(floor.failure && trades.failure) << body;
        // The two failures are compared with each other and not with a fixed kind, so the floor
        // sheet has to follow whatever the bulk request reports.
        EXPECT_EQ(AppException::fromError(floor.failure).kind(), AppException::fromError(trades.failure).kind());
        EXPECT_EQ(log.count(QStringLiteral("FloorSheetRepository: fetch failed"), AppLogger::Level::Error), 1);
    }
}

TEST_F(TradingRepositoriesTest, FloorSheet_LargePage_ReadInFull)
{
    QJsonArray rows;
    for (int i = 0; i < 500; ++i)
        rows.append(QJsonObject {{"contractId", 1000 + i}, {"symbol", QStringLiteral("SYM%1").arg(i)},
            {"companyName", QStringLiteral("Listed Company Number %1 Limited").arg(i)},
            {"buyerBroker", QJsonObject {{"id", 1 + i % 90}, {"name", "Broker House"}}},
            {"timestamp", "2025-01-05T11:02:03"}});
    const QByteArray body = QJsonDocument(QJsonObject {{"content", rows}}).toJson();
    // Guards the test's own data: with shorter rows the page could fall below this size, and the
    // test would pass without covering the large case.
    ASSERT_GT(body.size(), 51200); // past the size read on a worker
    server.enqueue("/api/floor-sheet", ScriptedResponse::json(200, body));
    const auto outcome = waitCatching(floorSheet.fetchFloorSheet(1));
    ASSERT_TRUE(outcome.value) << qPrintable(errorText(outcome.failure));
    // All 500 rows must arrive, and the checks on the last one show that the end of the page was
    // read correctly. For i = 499 the contract is 1000 + 499 = 1499, and the buyer is 1 + 499 % 90
    // = 50, sent as a number and read as text.
    ASSERT_EQ(outcome.value->items.size(), 500);
    EXPECT_EQ(outcome.value->items.last().contractId, 1499);
    EXPECT_EQ(outcome.value->items.last().buyerId(), QStringLiteral("50"));
}
