/*
 * Checks the floor sheet notifier, which shows one page at a time and replaces it on every move,
 * filter or sort. The first load starts by itself after construction, so most tests first wait for
 * the loading flag to drop before they act. They then compare the recorded requests with the
 * state, which shows whether a call was sent, ignored or overtaken by a newer one.
 */
#include "features/notifiers/floorsheetnotifier.h"

#include "../repositories/marketrecordsfixture.h"
#include "asynctesting.h"

#include <qcorotask.h>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

using Pairs = QList<QPair<QString, QString>>;

// The tag goes into the symbol of every row, so a test can see which reply is on show. Contract
// ids start at the page number times 1000, so page 2 has 2000, 2001 and 2002 and does not collide
// with page 1.
QByteArray page(int current, int total, const QString &tag, int rows = 3)
{
    QJsonArray content;
    for (int i = 0; i < rows; ++i)
        content.append(QJsonObject {{"contractId", current * 1000 + i}, {"symbol", tag}});
    return QJsonDocument(QJsonObject {{"content", content},
                             {"pagination", QJsonObject {{"currentPage", current}, {"totalPages", total}}}})
        .toJson(QJsonDocument::Compact);
}

// Reading the first row is enough, since all rows of a canned page share one tag; an empty list
// gives an empty string.
QString shownTag(const FloorSheetState &state)
{
    return state.items.isEmpty() ? QString() : state.items.first().symbol;
}

class FloorSheetNotifierTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    std::shared_ptr<FloorSheetRepository> repository = std::make_shared<FloorSheetRepository>(client());

    // The end of a load, good or failed; it says nothing about whether rows arrived.
    static bool settled(const FloorSheetNotifier &notifier) { return !notifier.state().isLoading; }
};

} // namespace

TEST_F(FloorSheetNotifierTest, FirstPage_LoadsAfterCreation)
{
    server.setFallback(ScriptedResponse::json(200, page(1, 3, "P1")));
    SymbolFloorSheetNotifier notifier(repository, QStringLiteral("NABIL"));
    // The loading flag is already on although nothing has been sent: the request waits for the
    // event loop. A view created at once therefore shows loading and not an empty list.
    EXPECT_TRUE(notifier.state().isLoading);
    EXPECT_TRUE(server.requests().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return settled(notifier); }));
    EXPECT_EQ(queryItems(server.requests()[0]), (Pairs {{"page", "1"}, {"size", "100"}, {"symbol", "NABIL"}}));
    EXPECT_EQ(notifier.state().items.size(), 3);
    EXPECT_EQ(notifier.state().pagination->totalPages, 3);
    EXPECT_EQ(notifier.state().currentPage, 1);
}

TEST_F(FloorSheetNotifierTest, Paging_GuardsAndMoves)
{
    // Each reply claims to be page 1 of 2, whichever page was asked for. The current page checked
    // below must therefore come from the request, not from the reply.
    server.setFallback(ScriptedResponse::json(200, page(1, 2, "P")));
    FloorSheetNotifier notifier(repository);
    test::waitFor(notifier.goToPage(1)); // ignored while the first page loads
    ASSERT_TRUE(waitUntil([&] { return settled(notifier); }));
    ASSERT_EQ(server.requests().size(), 1);

    // Zero and -1 lie below the first page and 3 lies above the total of 2 from the last reply;
    // all are dropped before a request is made.
    for (int page : {0, -1, 3}) {
        test::waitFor(notifier.goToPage(page));
        EXPECT_EQ(server.requests().size(), 1) << page;
    }
    test::waitFor(notifier.previousPage()); // already on page 1
    EXPECT_EQ(server.requests().size(), 1);
    test::waitFor(notifier.nextPage());
    EXPECT_EQ(notifier.state().currentPage, 2);
    EXPECT_EQ(queryItems(server.requests()[1])[0], (QPair<QString, QString> {"page", "2"}));
    // The state is on page 2 of 2, so there is no next page and the count stays at 2.
    test::waitFor(notifier.nextPage()); // last page
    EXPECT_EQ(server.requests().size(), 2);
    test::waitFor(notifier.previousPage());
    EXPECT_EQ(notifier.state().currentPage, 1);
}

TEST_F(FloorSheetNotifierTest, Sort_EqualIsIgnoredNoneClears)
{
    server.setFallback(ScriptedResponse::json(200, page(1, 1, "P")));
    FloorSheetNotifier notifier(repository);
    ASSERT_TRUE(waitUntil([&] { return settled(notifier); }));
    // A sort equal to the current one must not cost a reload, and having none counts as equal to
    // none.
    test::waitFor(notifier.setSort(std::nullopt)); // equal to no sort
    EXPECT_EQ(server.requests().size(), 1);

    // The second value asks for descending order, sent as "desc".
    const FloorSheetSort byRate {FloorSheetSortField::rate, true};
    test::waitFor(notifier.setSort(byRate));
    EXPECT_EQ(notifier.state().sort, byRate);
    // Skips the page and size items, leaving just the sort part of the query.
    EXPECT_EQ(queryItems(server.requests()[1]).mid(2), (Pairs {{"sortBy", "rate"}, {"sortOrder", "desc"}}));
    test::waitFor(notifier.setSort(byRate));
    EXPECT_EQ(server.requests().size(), 2);
    // Clearing is a real change after a sort was set, so it reloads and both sort items vanish
    // from the query.
    test::waitFor(notifier.setSort(std::nullopt));
    EXPECT_FALSE(notifier.state().sort.has_value());
    EXPECT_EQ(queryItems(server.requests()[2]), (Pairs {{"page", "1"}, {"size", "100"}}));
}

TEST_F(FloorSheetNotifierTest, Failure_KeepsTheShownPage)
{
    server.enqueue("/api/floor-sheet", ScriptedResponse::json(200, page(1, 4, "GOOD")));
    server.enqueue("/api/floor-sheet", ScriptedResponse::json(404, R"({})"));
    FloorSheetNotifier notifier(repository);
    ASSERT_TRUE(waitUntil([&] { return settled(notifier); }));
    test::waitFor(notifier.goToPage(3));
    EXPECT_FALSE(notifier.state().isLoading);
    EXPECT_EQ(notifier.state().error, QStringLiteral("Exception: Floor sheet fetch failed: status=404"));
    // The page number moves to the one asked for, while the rows and the pagination still describe
    // page 1. A reader of this state must not assume that the two agree after an error.
    EXPECT_EQ(notifier.state().currentPage, 3);
    EXPECT_EQ(shownTag(notifier.state()), QStringLiteral("GOOD"));
    EXPECT_EQ(notifier.state().pagination->currentPage, 1);
}

// A filter change while a page loads: the slow, older page must not land.
TEST_F(FloorSheetNotifierTest, FiltersDuringLoad_OnlyTheNewestLoadLands)
{
    const QByteArray path = "/api/floor-sheet";
    // Replies are taken in request order: first page, held page 2, filtered page.
    server.enqueue(path, ScriptedResponse::json(200, page(1, 5, "FIRST")));
    server.enqueue(path, ScriptedResponse::json(200, page(2, 5, "STALE")));
    server.enqueue(path, ScriptedResponse::json(200, page(1, 1, "FILTERED")));
    FloorSheetNotifier notifier(repository);
    ASSERT_TRUE(waitUntil([&] { return settled(notifier); }));

    HeldReply stale = server.hold(path);
    QCoro::Task<> secondPage = notifier.goToPage(2);
    waitOrFail([&] { return stale.isWaiting(); });
    // Unlike goToPage, a filter change is not refused while a page loads. It goes out at once and
    // starts again from page 1, since the old page number has no meaning in the filtered list.
    test::waitFor(notifier.applyFilters(QStringLiteral("58"), QStringLiteral("2025-01-05"), std::nullopt));
    EXPECT_EQ(shownTag(notifier.state()), QStringLiteral("FILTERED"));
    EXPECT_EQ(queryItems(server.requests()[2]),
        (Pairs {{"page", "1"}, {"size", "100"}, {"date", "2025-01-05"}, {"buyerMemberId", "58"}}));

    stale.release();
    // The older load has now fully ended. If it had landed, the tag would be STALE and the current
    // page 2.
    test::waitFor(std::move(secondPage));
    EXPECT_EQ(shownTag(notifier.state()), QStringLiteral("FILTERED"));
    EXPECT_EQ(notifier.state().currentPage, 1);
    EXPECT_EQ(notifier.state().filters.buyerMemberId, QStringLiteral("58"));
    EXPECT_FALSE(notifier.state().isLoading);
}

TEST_F(FloorSheetNotifierTest, Refresh_DropsFiltersAndSort)
{
    server.setFallback(ScriptedResponse::json(200, page(1, 1, "P")));
    FloorSheetNotifier notifier(repository);
    ASSERT_TRUE(waitUntil([&] { return settled(notifier); }));
    // Each step is awaited, so the last recorded request is certain to be the one from the
    // refresh.
    test::waitFor(notifier.applyFilters(std::nullopt, std::nullopt, QStringLiteral("17")));
    test::waitFor(notifier.setSort(FloorSheetSort {FloorSheetSortField::quantity, false}));
    test::waitFor(notifier.refresh());
    EXPECT_EQ(notifier.state().filters, FloorSheetFiltersState::none());
    EXPECT_FALSE(notifier.state().sort.has_value());
    // The query is back to the bare page and size, which shows that the reset reached the request
    // and not just the state.
    EXPECT_EQ(queryItems(server.requests().last()), (Pairs {{"page", "1"}, {"size", "100"}}));
}
