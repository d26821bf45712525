/*
 * Checks the notifiers behind lists that grow page by page: bulk trades, which count pages, and
 * price history, which keeps a cursor for the next page. Both load a first page on their own after
 * construction, append on loadMore and start over on refresh. Canned rows carry a tag that names
 * their reply, so a test can tell from the list which replies landed and in what order. Held
 * replies put an older request behind a newer one, or behind the notifier's destruction.
 */
#include "core/firebase/firebaseproviders.h"
#include "features/notifiers/pricehistorynotifier.h"
#include "features/notifiers/symbolbulktransactionsnotifier.h"
#include "features/repositories/stockrepositoryv2.h"

#include "../repositories/marketrecordsfixture.h"
#include "asynctesting.h"
#include "fakeclock.h"

#include <qcorotask.h>

#include <array>
#include <cstddef>
#include <new>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

// The tag travels in the company name. Contract ids start at the page number times 100, so pages
// of up to 100 rows do not share ids. The item total is worked out from this page's own row count,
// so a short last page reports a smaller total: 20 rows of 2 pages say 40, 5 rows say 10.
QByteArray bulkPage(int page, int totalPages, int rows, const QString &tag)
{
    QJsonArray content;
    for (int i = 0; i < rows; ++i)
        content.append(QJsonObject {{"contractId", page * 100 + i}, {"symbol", "NABIL"}, {"companyName", tag}});
    return QJsonDocument(
        QJsonObject {{"content", content},
            {"pagination",
                QJsonObject {{"currentPage", page}, {"totalPages", totalPages}, {"totalItems", totalPages * rows}}}})
        .toJson(QJsonDocument::Compact);
}

// The tag travels in the date, which is compared as plain text. With totalPages left at 0 the
// reply has no pagination at all, and the reader has to judge from the rows whether more follow.
QByteArray historyPage(int rows, const QString &tag, int currentPage = 0, int totalPages = 0)
{
    QJsonArray content;
    for (int i = 0; i < rows; ++i)
        content.append(QJsonObject {{"symbol", "nabil"}, {"date", tag}, {"close", 500 + i}});
    QJsonObject body {{"content", content}};
    if (totalPages > 0)
        body.insert("pagination", QJsonObject {{"currentPage", currentPage}, {"totalPages", totalPages}});
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// Gives each tag once, in order of first appearance: 20 rows of p1 and then 5 of p2 become p1, p2.
// Row counts are lost, so tests check the size separately.
QStringList tags(const QList<BulkTransactionModel> &trades)
{
    QStringList list;
    for (const BulkTransactionModel &trade : trades)
        list << trade.companyName;
    list.removeDuplicates();
    return list;
}

// The same reduction for price rows, read from the date.
QStringList dates(const QList<PriceHistoryModel> &rows)
{
    QStringList list;
    for (const PriceHistoryModel &row : rows)
        list << row.date;
    list.removeDuplicates();
    return list;
}

class PagedListsTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    std::shared_ptr<BulkTransactionsRepository> bulk = std::make_shared<BulkTransactionsRepository>(client());
    // Only its price-history read is used: no live stream, cache or document database.
    ProviderContainer unused;
    // Stands before the history repository because that one takes it on construction; members are
    // destroyed in reverse, so the clock also goes after it.
    FakeClock clock;
    std::shared_ptr<StockRepository> history = std::make_shared<StockRepositoryV2>(
        Lazy<Firestore>(unused, firestoreProvider), client(), nullptr, nullptr, clock);
};

} // namespace

TEST_F(PagedListsTest, Bulk_FirstPageThenMoreAppends)
{
    server.enqueue("/api/bulk-transactions", ScriptedResponse::json(200, bulkPage(1, 2, 20, "p1")));
    server.enqueue("/api/bulk-transactions", ScriptedResponse::json(200, bulkPage(2, 2, 5, "p2")));
    SymbolBulkTransactionsNotifier notifier(bulk, QStringLiteral("NABIL"));
    EXPECT_TRUE(notifier.state().isLoading);
    // The guard matters because the page counter has not moved yet: a second load now would ask
    // for page 1 twice.
    test::waitFor(notifier.loadMore()); // ignored while the first page loads
    ASSERT_TRUE(waitUntil([&] { return !notifier.state().isLoading; }));
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(queryItems(server.requests()[0]),
        (QList<QPair<QString, QString>> {{"page", "1"}, {"size", "20"}, {"symbol", "NABIL"}}));
    EXPECT_TRUE(notifier.state().hasMore);

    test::waitFor(notifier.loadMore());
    EXPECT_EQ(queryItems(server.requests()[1])[0], (QPair<QString, QString> {"page", "2"}));
    // 20 rows from the first page and 5 appended from the second.
    EXPECT_EQ(notifier.state().transactions.size(), 25);
    EXPECT_EQ(tags(notifier.state().transactions), (QStringList {"p1", "p2"}));
    EXPECT_FALSE(notifier.state().hasMore);
    EXPECT_FALSE(notifier.state().isLoadingMore);

    test::waitFor(notifier.loadMore()); // nothing more
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(PagedListsTest, Bulk_FailedFirstPageKeepsHasMoreAndRetriesPageOne)
{
    server.enqueue("/api/bulk-transactions", ScriptedResponse::json(404, R"({})"));
    server.enqueue("/api/bulk-transactions", ScriptedResponse::json(200, bulkPage(1, 1, 3, "p1")));
    SymbolBulkTransactionsNotifier notifier(bulk, QStringLiteral("NABIL"));
    ASSERT_TRUE(waitUntil([&] { return !notifier.state().isLoading; }));
    EXPECT_EQ(notifier.state().error, QStringLiteral("Exception: Bulk transactions fetch failed: status=404"));
    // A failure says nothing about the length of the list, so more must stay possible; otherwise
    // loadMore would be blocked for good.
    EXPECT_TRUE(notifier.state().hasMore);
    // The counter moves only when a page arrives. It stays at 0 after the failure, so the next
    // loadMore asks for 0 + 1, which is page 1 again.
    EXPECT_EQ(notifier.state().currentPage, 0);

    test::waitFor(notifier.loadMore());
    EXPECT_EQ(queryItems(server.requests()[1])[0], (QPair<QString, QString> {"page", "1"}));
    EXPECT_EQ(notifier.state().transactions.size(), 3);
    // A later good page does not clear the old error; refresh does.
    EXPECT_TRUE(notifier.state().error.has_value());
}

TEST_F(PagedListsTest, Bulk_RefreshDuringMore_DropsTheStalePage)
{
    const QByteArray path = "/api/bulk-transactions";
    // The queue order is the request order: the first page, the held second page, then the
    // refresh.
    server.enqueue(path, ScriptedResponse::json(200, bulkPage(1, 3, 20, "old")));
    server.enqueue(path, ScriptedResponse::json(200, bulkPage(2, 3, 20, "stale")));
    server.enqueue(path, ScriptedResponse::json(200, bulkPage(1, 3, 20, "fresh")));
    SymbolBulkTransactionsNotifier notifier(bulk, QStringLiteral("NABIL"));
    ASSERT_TRUE(waitUntil([&] { return !notifier.state().isLoading; }));

    HeldReply stale = server.hold(path);
    QCoro::Task<> more = notifier.loadMore();
    // The request has to be at the server before the refresh starts, or the refresh could take the
    // "stale" reply instead of its own.
    waitOrFail([&] { return stale.isWaiting(); });
    EXPECT_TRUE(notifier.state().isLoadingMore);
    test::waitFor(notifier.refresh());
    EXPECT_EQ(tags(notifier.state().transactions), QStringList {"fresh"});

    stale.release();
    test::waitFor(std::move(more));
    EXPECT_EQ(tags(notifier.state().transactions), QStringList {"fresh"});
    // A stale page appended to the fresh one would give 40 rows and move the counter to 2.
    EXPECT_EQ(notifier.state().transactions.size(), 20);
    EXPECT_EQ(notifier.state().currentPage, 1);
    EXPECT_FALSE(notifier.state().isLoadingMore);
}

TEST_F(PagedListsTest, Bulk_ResultAfterDisposalIsDropped)
{
    const QByteArray path = "/api/bulk-transactions";
    server.enqueue(path, ScriptedResponse::json(200, bulkPage(1, 1, 2, "late")));
    // Placed before construction, since the notifier sends its first request without being asked.
    HeldReply late = server.hold(path);
    // The notifier lives in storage the test keeps, so that a write to it
    // after its disposal shows as changed bytes instead of passing unseen.
    alignas(SymbolBulkTransactionsNotifier) std::array<std::byte, sizeof(SymbolBulkTransactionsNotifier)> storage {};
    // Placement new builds the object in the test's own bytes, so it has to be ended by an
    // explicit destructor call and never by delete.
    auto *notifier = new (storage.data()) SymbolBulkTransactionsNotifier(bulk, QStringLiteral("NABIL"));
    // Destroying it before the request is out would test a load that had not yet begun.
    waitOrFail([&] { return late.isWaiting(); });
    notifier->~SymbolBulkTransactionsNotifier();
    // Taken after the destructor, which may itself change bytes; from here on no write to the
    // storage is expected.
    const auto disposed = storage;
    // The fixture holds one reference and the destroyed notifier none, so a further one must
    // belong to the running load. Without this check the wait for a count of 1 below could succeed
    // at once and prove nothing.
    ASSERT_GT(bulk.use_count(), 1) << "the first page's load holds the repository";

    late.release();
    // The load ends on the reply (letting the repository go) without touching the notifier.
    EXPECT_TRUE(waitUntil([&] { return bulk.use_count() == 1; })) << "the load never ended";
    // Compared only after the load has dropped its reference, when it can no longer write.
    EXPECT_TRUE(storage == disposed) << "the late page was written to the disposed notifier";
}

TEST_F(PagedListsTest, PriceHistory_PagesWithCursor)
{
    // The first reply has no pagination, so its 30 rows alone lead to a further page with cursor
    // 2. The second says it is page 2 of 2, which ends the list although it is just as long. The
    // path is in capitals although the notifier is given "nabil".
    server.enqueue("/api/price-history/by-symbol/NABIL", ScriptedResponse::json(200, historyPage(30, "p1")));
    server.enqueue("/api/price-history/by-symbol/NABIL", ScriptedResponse::json(200, historyPage(30, "p2", 2, 2)));
    PriceHistoryNotifier notifier(history, QStringLiteral("nabil"));
    ASSERT_TRUE(waitUntil([&] { return !notifier.state().isLoading; }));
    EXPECT_EQ(notifier.state().nextCursor, 2);
    EXPECT_TRUE(notifier.state().hasMore);

    test::waitFor(notifier.loadMore());
    EXPECT_EQ(queryItems(server.requests()[1])[0], (QPair<QString, QString> {"page", "2"}));
    EXPECT_EQ(notifier.state().items.size(), 60);
    EXPECT_EQ(dates(notifier.state().items), (QStringList {"p1", "p2"}));
    EXPECT_FALSE(notifier.state().hasMore);
    // The cursor is cleared together with hasMore, so the last loadMore has nothing to ask for and
    // the count stays at 2.
    EXPECT_FALSE(notifier.state().nextCursor.has_value());
    test::waitFor(notifier.loadMore());
    EXPECT_EQ(server.requests().size(), 2);
}

// A failed page used to look like the end of the list; now it shows an error.
TEST_F(PagedListsTest, PriceHistory_FailuresSurface)
{
    // Four replies for four loads: a failed first page, its retry, a failed second page, and the
    // refresh.
    server.enqueue("/api/price-history", ScriptedResponse::json(500, R"({})"));
    server.enqueue("/api/price-history", ScriptedResponse::json(200, historyPage(30, "p1")));
    server.enqueue("/api/price-history", ScriptedResponse::json(503, R"({})"));
    server.enqueue("/api/price-history", ScriptedResponse::json(200, historyPage(1, "again")));
    AllPriceHistoryNotifier notifier(history);
    ASSERT_TRUE(waitUntil([&] { return !notifier.state().isLoading; }));
    EXPECT_EQ(notifier.state().error, AppException::ofKind(AppExceptionKind::server).message());
    // With no rows yet the error stands alone, and more stays possible so that the retry can run.
    EXPECT_TRUE(notifier.state().items.isEmpty());
    EXPECT_TRUE(notifier.state().hasMore);

    test::waitFor(notifier.loadMore()); // asks for the first page again
    EXPECT_EQ(queryItems(server.requests()[1])[0], (QPair<QString, QString> {"page", "1"}));
    EXPECT_EQ(notifier.state().items.size(), 30);

    test::waitFor(notifier.loadMore()); // page 2 fails: rows and cursor stay
    EXPECT_EQ(notifier.state().items.size(), 30);
    EXPECT_TRUE(notifier.state().hasMore);
    // The cursor still points at the page that failed, so another loadMore would ask for page 2
    // again and leave no gap.
    EXPECT_EQ(notifier.state().nextCursor, 2);
    EXPECT_TRUE(notifier.state().error.has_value());

    // Starts over: the old error goes and the 30 rows are replaced by the single new one.
    test::waitFor(notifier.refresh());
    EXPECT_FALSE(notifier.state().error.has_value());
    EXPECT_EQ(dates(notifier.state().items), QStringList {"again"});
}

TEST_F(PagedListsTest, PriceHistory_RefreshDuringMore_DropsTheStalePage)
{
    const QByteArray path = "/api/price-history/by-symbol/NABIL";
    server.enqueue(path, ScriptedResponse::json(200, historyPage(30, "old")));
    server.enqueue(path, ScriptedResponse::json(200, historyPage(30, "stale")));
    server.enqueue(path, ScriptedResponse::json(200, historyPage(30, "fresh")));
    PriceHistoryNotifier notifier(history, QStringLiteral("NABIL"));
    ASSERT_TRUE(waitUntil([&] { return !notifier.state().isLoading; }));

    HeldReply stale = server.hold(path);
    QCoro::Task<> more = notifier.loadMore();
    // Makes sure that the older page has taken the "stale" reply before the refresh asks for its
    // own.
    waitOrFail([&] { return stale.isWaiting(); });
    test::waitFor(notifier.refresh());
    stale.release();
    test::waitFor(std::move(more));
    EXPECT_EQ(dates(notifier.state().items), QStringList {"fresh"});
    EXPECT_FALSE(notifier.state().isLoadingMore);
    // The cursor follows the fresh first page of 30 rows; a stale page 2 that landed would have
    // changed it along with the list.
    EXPECT_EQ(notifier.state().nextCursor, 2);
}
