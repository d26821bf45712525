/*
 * Checks how the bulk-transaction and price-history notifiers load a first page, append further
 * ones, report failures and start over on refresh. The PagedListsTest cases run real repositories
 * against a scripted HTTP server, so replies must be queued before the notifier is built, as its
 * constructor starts the first load. The PagedListsHeld cases use fakes that answer on command, to
 * stage replies that come out of order or after the notifier is gone. Rows carry a tag naming the
 * page they came from, so a test can see which replies reached the list.
 */
#include "core/firebase/firebaseproviders.h"
#include "market/notifiers/pricehistorynotifier.h"
#include "market/notifiers/symbolbulktransactionsnotifier.h"
#include "market/repositories/stockrepositoryv2.h"

#include "../repositories/marketrecordsfixture.h"
#include "asynctesting.h"
#include "fakeclock.h"
#include "heldrepositories.h"

#include <QAbstractItemModelTester>

#include <qcorotask.h>

#include <array>
#include <cstddef>
#include <new>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

// Builds one reply body. Contract ids are page * 100 + i, so row 4 of page 2 is 204 and ids stay
// distinct across pages of up to 100 rows. The total takes each page to be as long as this one: 2
// pages of 20 rows say 40.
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

// Without a totalPages above 0 the body has no pagination block at all, which is how a test leaves
// the notifier's side to work out whether more follows. Rows of one page share a date and differ
// in their closing price, 500, 501 and so on.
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

// Boils the rows down to the page tags in order of first appearance: 20 rows of p1 followed by 5
// of p2 give {p1, p2}. A page put in front, or one missing, changes the list, but a page appended
// twice does not, so the tests count rows as well.
QStringList tags(const QList<BulkTransactionModel> &trades)
{
    QStringList list;
    for (const BulkTransactionModel &trade : trades)
        list << trade.companyName;
    list.removeDuplicates();
    return list;
}

// Same idea for price rows. It gives one entry per page for historyPage(), but one per row for
// historyResult(), which numbers its dates.
QStringList dates(const QList<PriceHistoryModel> &rows)
{
    QStringList list;
    for (const PriceHistoryModel &row : rows)
        list << row.date;
    list.removeDuplicates();
    return list;
}

// Members are built in the order they are declared, and `history` is given both `unused` and
// `clock`, so these two must stay above it. The server base comes before them all, as client() is
// called while the members are set up.
class PagedListsTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    std::shared_ptr<BulkTransactionsRepository> bulk = std::make_shared<BulkTransactionsRepository>(client());
    // Only its price-history read is used: no live stream, cache or document database.
    ProviderContainer unused;
    FakeClock clock;
    std::shared_ptr<StockRepository> history = std::make_shared<StockRepositoryV2>(
        Lazy<Firestore>(unused, firestoreProvider), client(), nullptr, nullptr, clock);

    // loadMore() is QML's command: C++ waits for the page it asks for.
    template <typename Notifier> static void loadMoreAndWait(Notifier &notifier)
    {
        // This relies on loadMore() raising isLoadingMore before it returns; otherwise the wait
        // would end before the page came. When the call is ignored the flag is already down and
        // the wait ends at once.
        notifier.loadMore();
        waitOrFail([&] { return !notifier.state().isLoadingMore; });
    }
};

} // namespace

TEST_F(PagedListsTest, Bulk_FirstPageThenMoreAppends)
{
    server.enqueue("/api/bulk-transactions", ScriptedResponse::json(200, bulkPage(1, 2, 20, "p1")));
    server.enqueue("/api/bulk-transactions", ScriptedResponse::json(200, bulkPage(2, 2, 5, "p2")));
    SymbolBulkTransactionsNotifier notifier(QStringLiteral("NABIL"), bulk);
    EXPECT_TRUE(notifier.state().isLoading);
    EXPECT_TRUE(notifier.loading());
    notifier.loadMore(); // ignored while the first page loads
    EXPECT_FALSE(notifier.state().isLoadingMore);
    ASSERT_TRUE(waitUntil([&] { return !notifier.state().isLoading; }));
    // A single request proves that the early loadMore() was dropped and not put off until the
    // first page was in.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(queryItems(server.requests()[0]),
        (QList<QPair<QString, QString>> {{"page", "1"}, {"size", "20"}, {"symbol", "NABIL"}}));
    EXPECT_TRUE(notifier.state().hasMore);

    loadMoreAndWait(notifier);
    EXPECT_EQ(queryItems(server.requests()[1])[0], (QPair<QString, QString> {"page", "2"}));
    EXPECT_EQ(notifier.state().transactions.size(), 25);
    EXPECT_EQ(notifier.transactions()->rowCount(), 25);
    EXPECT_EQ(tags(notifier.state().transactions), (QStringList {"p1", "p2"}));
    // The reply said page 2 of 2, so the list is complete and the next loadMore() must send
    // nothing.
    EXPECT_FALSE(notifier.state().hasMore);
    EXPECT_FALSE(notifier.state().isLoadingMore);

    loadMoreAndWait(notifier); // nothing more
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(PagedListsTest, Bulk_FailedFirstPageKeepsHasMoreAndRetriesPageOne)
{
    server.enqueue("/api/bulk-transactions", ScriptedResponse::json(404, R"({})"));
    server.enqueue("/api/bulk-transactions", ScriptedResponse::json(200, bulkPage(1, 1, 3, "p1")));
    SymbolBulkTransactionsNotifier notifier(QStringLiteral("NABIL"), bulk);
    ASSERT_TRUE(waitUntil([&] { return !notifier.state().isLoading; }));
    EXPECT_EQ(notifier.state().error, QStringLiteral("Exception: Bulk transactions fetch failed: status=404"));
    EXPECT_FALSE(notifier.error().isEmpty());
    EXPECT_FALSE(notifier.loading());
    EXPECT_TRUE(notifier.state().hasMore);
    // The page counter moves only on success: it is still 0 here, so the next page asked for is 0
    // + 1 = 1, and hasMore has to stay true for loadMore() to work as the retry.
    EXPECT_EQ(notifier.state().currentPage, 0);

    loadMoreAndWait(notifier);
    EXPECT_EQ(queryItems(server.requests()[1])[0], (QPair<QString, QString> {"page", "1"}));
    EXPECT_EQ(notifier.state().transactions.size(), 3);
    // A later good page does not clear the old error; refresh does.
    EXPECT_TRUE(notifier.state().error.has_value());
    EXPECT_FALSE(notifier.error().isEmpty());
}

namespace {

// The parsed counterpart of bulkPage(), for fakes that skip HTTP. hasMore follows from the
// numbers: page 1 of 3 has more, page 3 of 3 does not.
BulkTransactionsResult bulkResult(int page, int totalPages, int rows, const QString &tag)
{
    BulkTransactionsResult result;
    for (int i = 0; i < rows; ++i) {
        BulkTransactionModel trade;
        trade.contractId = page * 100 + i;
        trade.companyName = tag;
        result.items.append(trade);
    }
    result.currentPage = page;
    result.totalPages = totalPages;
    result.totalItems = totalPages * rows;
    result.hasMore = page < totalPages;
    return result;
}

// Dates are the tag plus the row number, such as old0 to old29. hasMore is tied to the cursor, so
// a result cannot claim more rows without saying where they start.
PriceHistoryResult historyResult(int rows, const QString &tag, std::optional<int> next)
{
    PriceHistoryResult result;
    for (int i = 0; i < rows; ++i) {
        PriceHistoryModel row;
        row.symbol = QStringLiteral("NABIL");
        row.date = tag + QString::number(i);
        result.rows.append(row);
    }
    result.nextCursor = next;
    result.hasMore = next.has_value();
    return result;
}

} // namespace

// Call 0 is the first page, call 1 the loadMore() and call 2 the refresh. Answering 2 before 1
// puts the old page 2 behind the fresh page 1, where a notifier that took it would show 40 rows
// and stand on page 2.
TEST(PagedListsHeld, Bulk_RefreshDuringMore_DropsTheStalePage)
{
    auto bulk = std::make_shared<HeldBulkTransactions>();
    SymbolBulkTransactionsNotifier notifier(QStringLiteral("NABIL"), bulk);
    // The tester listens to the model's signals for the whole test and aborts on the first
    // inconsistent one, such as rows that change without being announced.
    QAbstractItemModelTester tester(notifier.transactions(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    bulk->calls.answer(0, bulkResult(1, 3, 20, QStringLiteral("old")));

    notifier.loadMore();
    EXPECT_TRUE(notifier.state().isLoadingMore);
    EXPECT_TRUE(notifier.loadingMore());
    notifier.refresh();
    bulk->calls.answer(2, bulkResult(1, 3, 20, QStringLiteral("fresh")));
    EXPECT_EQ(tags(notifier.state().transactions), QStringList {"fresh"});

    bulk->calls.answer(1, bulkResult(2, 3, 20, QStringLiteral("stale")));
    EXPECT_EQ(tags(notifier.state().transactions), QStringList {"fresh"});
    EXPECT_EQ(notifier.state().transactions.size(), 20);
    EXPECT_EQ(notifier.transactions()->rowCount(), 20);
    EXPECT_EQ(notifier.state().currentPage, 1);
    // The dropped page must not leave its flag up, or the list could not load further.
    EXPECT_FALSE(notifier.state().isLoadingMore);
    EXPECT_EQ(bulk->pages, (QList {1, 2, 1}));
}

TEST(PagedListsHeld, Bulk_ResultAfterDisposalIsDropped)
{
    auto bulk = std::make_shared<HeldBulkTransactions>();
    // The notifier lives in storage the test keeps, so that a write to it
    // after its disposal shows as changed bytes instead of passing unseen.
    alignas(SymbolBulkTransactionsNotifier) std::array<std::byte, sizeof(SymbolBulkTransactionsNotifier)> storage {};
    auto *notifier = new (storage.data()) SymbolBulkTransactionsNotifier(QStringLiteral("NABIL"), bulk);
    ASSERT_EQ(bulk->calls.waiting(), 1);
    // Nothing else ends an object made by placement new, and the storage must not be deleted. The
    // load started by the constructor is still waiting at this point.
    notifier->~SymbolBulkTransactionsNotifier();
    // The copy is taken after the destructor has run, so bytes that the destructor itself changed
    // do not count as a late write.
    const auto disposed = storage;
    ASSERT_GT(bulk.use_count(), 1) << "the first page's load holds the repository";

    bulk->calls.answer(0, bulkResult(1, 1, 2, QStringLiteral("late")));
    // The load ends on the reply (letting the repository go) without touching the notifier.
    EXPECT_EQ(bulk.use_count(), 1) << "the load never ended";
    // The comparison means something only because the use count above fell to 1: the load has
    // resumed and finished by now, so any write it makes has been made.
    EXPECT_TRUE(storage == disposed) << "the late page was written to the disposed notifier";
}

TEST_F(PagedListsTest, PriceHistory_PagesWithCursor)
{
    server.enqueue("/api/price-history/by-symbol/NABIL", ScriptedResponse::json(200, historyPage(30, "p1")));
    server.enqueue("/api/price-history/by-symbol/NABIL", ScriptedResponse::json(200, historyPage(30, "p2", 2, 2)));
    PriceHistoryNotifier notifier(QStringLiteral("nabil"), history);
    ASSERT_TRUE(waitUntil([&] { return !notifier.state().isLoading; }));
    // The first reply has 30 rows and no pagination block, and the cursor still moves on to 2. The
    // second says page 2 of 2, which clears the cursor and ends the list.
    EXPECT_EQ(notifier.state().nextCursor, 2);
    EXPECT_TRUE(notifier.state().hasMore);

    loadMoreAndWait(notifier);
    EXPECT_EQ(queryItems(server.requests()[1])[0], (QPair<QString, QString> {"page", "2"}));
    EXPECT_EQ(notifier.state().items.size(), 60);
    EXPECT_EQ(dates(notifier.state().items), (QStringList {"p1", "p2"}));
    EXPECT_FALSE(notifier.state().hasMore);
    EXPECT_FALSE(notifier.state().nextCursor.has_value());
    loadMoreAndWait(notifier);
    EXPECT_EQ(server.requests().size(), 2);
}

// A failed page used to look like the end of the list; now it shows an error.
TEST_F(PagedListsTest, PriceHistory_FailuresSurface)
{
    // The replies are used up in this order: the failed first load, its retry, the failed second
    // page and the refresh.
    server.enqueue("/api/price-history", ScriptedResponse::json(500, R"({})"));
    server.enqueue("/api/price-history", ScriptedResponse::json(200, historyPage(30, "p1")));
    server.enqueue("/api/price-history", ScriptedResponse::json(503, R"({})"));
    server.enqueue("/api/price-history", ScriptedResponse::json(200, historyPage(1, "again")));
    AllPriceHistoryNotifier notifier(history);
    ASSERT_TRUE(waitUntil([&] { return !notifier.state().isLoading; }));
    EXPECT_EQ(notifier.state().error, AppException::ofKind(AppExceptionKind::server).message());
    EXPECT_EQ(notifier.error(), AppException::ofKind(AppExceptionKind::server).message());
    EXPECT_TRUE(notifier.state().items.isEmpty());
    EXPECT_TRUE(notifier.isEmpty());
    EXPECT_TRUE(notifier.state().hasMore);

    loadMoreAndWait(notifier); // asks for the first page again
    EXPECT_EQ(queryItems(server.requests()[1])[0], (QPair<QString, QString> {"page", "1"}));
    EXPECT_EQ(notifier.state().items.size(), 30);
    EXPECT_EQ(notifier.items()->rowCount(), 30);

    loadMoreAndWait(notifier); // page 2 fails: rows and cursor stay
    EXPECT_EQ(notifier.state().items.size(), 30);
    EXPECT_TRUE(notifier.state().hasMore);
    // The cursor still points at the page that failed, so another loadMore() would ask for page 2
    // again and skip nothing.
    EXPECT_EQ(notifier.state().nextCursor, 2);
    EXPECT_TRUE(notifier.state().error.has_value());
    EXPECT_FALSE(notifier.error().isEmpty());

    notifier.refresh();
    // This wait needs refresh() to raise isLoading before it returns, or it would end on the state
    // left by the failed page.
    ASSERT_TRUE(waitUntil([&] { return !notifier.state().isLoading; }));
    EXPECT_FALSE(notifier.state().error.has_value());
    EXPECT_TRUE(notifier.error().isEmpty());
    EXPECT_EQ(dates(notifier.state().items), QStringList {"again"});
}

TEST(PagedListsHeld, PriceHistory_RefreshDuringMore_DropsTheStalePage)
{
    auto history = std::make_shared<HeldPriceHistory>();
    PriceHistoryNotifier notifier(QStringLiteral("NABIL"), history);
    QAbstractItemModelTester tester(notifier.items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    history->calls.answer(0, historyResult(30, QStringLiteral("old"), 2));

    notifier.loadMore();
    EXPECT_TRUE(notifier.loadingMore());
    notifier.refresh();
    history->calls.answer(2, historyResult(30, QStringLiteral("fresh"), 2));
    // The stale page carries cursor 3 where the fresh one carries 2, so the check on nextCursor
    // below also catches a reply whose rows were dropped but whose cursor was kept.
    history->calls.answer(1, historyResult(30, QStringLiteral("stale"), 3));
    EXPECT_EQ(dates(notifier.state().items).first(), QStringLiteral("fresh0"));
    EXPECT_EQ(notifier.state().items.size(), 30);
    EXPECT_EQ(notifier.items()->rowCount(), 30);
    EXPECT_FALSE(notifier.state().isLoadingMore);
    EXPECT_EQ(notifier.state().nextCursor, 2);
    // The last std::nullopt shows that refresh starts from the beginning and does not reuse the
    // cursor 2 it already had.
    EXPECT_EQ(history->cursors, (QList<std::optional<int>> {std::nullopt, 2, std::nullopt}));
}
