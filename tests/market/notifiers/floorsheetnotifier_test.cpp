/*
 * Tests the floor sheet notifier: the first load after creation, moving between pages, sorting,
 * filters, refresh and failure. Commands change the requested page, sort or filters and start a
 * load, and the tests then compare the query that was sent with the state and the list model.
 * Tests on a scripted server wait for each load to settle. Those on a held repository release
 * replies by hand, to show that an older page cannot replace a newer one.
 */
#include "market/notifiers/floorsheetnotifier.h"

#include "../repositories/marketrecordsfixture.h"
#include "asynctesting.h"
#include "heldrepositories.h"

#include <QAbstractItemModelTester>

#include <qcorotask.h>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

using Pairs = QList<QPair<QString, QString>>;

// Contract ids come from the page number, so page 2 holds 2000, 2001 and 2002. The tag is the
// symbol of each row and shows which reply is on screen.
QByteArray page(int current, int total, const QString &tag, int rows = 3)
{
    QJsonArray content;
    for (int i = 0; i < rows; ++i)
        content.append(QJsonObject {{"contractId", current * 1000 + i}, {"symbol", tag}});
    return QJsonDocument(QJsonObject {{"content", content},
                             {"pagination", QJsonObject {{"currentPage", current}, {"totalPages", total}}}})
        .toJson(QJsonDocument::Compact);
}

QString shownTag(const FloorSheetState &state)
{
    // first() needs a list that is not empty, so a state without rows gives an empty tag.
    return state.items.isEmpty() ? QString() : state.items.first().symbol;
}

class FloorSheetNotifierTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    std::shared_ptr<FloorSheetRepository> repository = std::make_shared<FloorSheetRepository>(client());

    static bool settled(const FloorSheetNotifier &notifier) { return !notifier.state().isLoading; }
    // The commands are QML's: C++ waits for the load they start.
    static void waitSettled(const FloorSheetNotifier &notifier)
    {
        // The state's isLoading and the notifier's own loading() are separate flags. Both must be
        // down before a test reads the result.
        waitOrFail([&] { return settled(notifier) && !notifier.loading(); });
    }
};

} // namespace

TEST_F(FloorSheetNotifierTest, FirstPage_LoadsAfterCreation)
{
    server.setFallback(ScriptedResponse::json(200, page(1, 3, "P1")));
    SymbolFloorSheetNotifier notifier(QStringLiteral("NABIL"), repository);
    // The loading flags are up from creation, but the request goes out on a later turn of the
    // event loop, so the server has seen nothing yet.
    EXPECT_TRUE(notifier.state().isLoading);
    EXPECT_TRUE(notifier.loading());
    EXPECT_TRUE(server.requests().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return settled(notifier); }));
    EXPECT_EQ(queryItems(server.requests()[0]), (Pairs {{"page", "1"}, {"size", "100"}, {"symbol", "NABIL"}}));
    EXPECT_EQ(notifier.state().items.size(), 3);
    EXPECT_EQ(notifier.state().pagination->totalPages, 3);
    EXPECT_EQ(notifier.state().currentPage, 1);
}

TEST_F(FloorSheetNotifierTest, Paging_GuardsAndMoves)
{
    // This one reply serves every request and always claims to be page 1 of 2. The currentPage of
    // 2 expected further down therefore comes from the page asked for, not from the reply.
    server.setFallback(ScriptedResponse::json(200, page(1, 2, "P")));
    FloorSheetNotifier notifier(repository);
    notifier.goToPage(1); // ignored while the first page loads
    ASSERT_TRUE(waitUntil([&] { return settled(notifier); }));
    ASSERT_EQ(server.requests().size(), 1);

    // The total is 2, so 0 and -1 lie below the range and 3 above it. A refused page must not even
    // raise the loading flag.
    for (int page : {0, -1, 3}) {
        notifier.goToPage(page);
        EXPECT_FALSE(notifier.loading()) << page;
    }
    notifier.previousPage(); // already on page 1
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(server.requests().size(), 1);
    notifier.nextPage();
    waitSettled(notifier);
    EXPECT_EQ(notifier.state().currentPage, 2);
    EXPECT_EQ(notifier.currentPage(), 2);
    EXPECT_EQ(queryItems(server.requests()[1])[0], (QPair<QString, QString> {"page", "2"}));
    // On page 2 of 2 there is no next page, so the count stays at 2.
    notifier.nextPage(); // last page
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(server.requests().size(), 2);
    notifier.previousPage();
    waitSettled(notifier);
    EXPECT_EQ(notifier.state().currentPage, 1);
}

TEST_F(FloorSheetNotifierTest, Sort_EqualIsIgnoredNoneClears)
{
    server.setFallback(ScriptedResponse::json(200, page(1, 1, "P")));
    FloorSheetNotifier notifier(repository);
    ASSERT_TRUE(waitUntil([&] { return settled(notifier); }));
    // A new notifier has no sort, so asking for none changes nothing and sends nothing.
    notifier.setSort(FloorSheetNotifier::NoSort, false); // equal to no sort
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(server.requests().size(), 1);

    const FloorSheetSort byRate {FloorSheetSortField::rate, true};
    notifier.setSort(int(FloorSheetSortField::rate), true);
    waitSettled(notifier);
    EXPECT_EQ(notifier.state().sort, byRate);
    // The first two items are page and size. The flag true is sent as "desc".
    EXPECT_EQ(queryItems(server.requests()[1]).mid(2), (Pairs {{"sortBy", "rate"}, {"sortOrder", "desc"}}));
    notifier.setSort(int(FloorSheetSortField::rate), true);
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(server.requests().size(), 2);
    // The column arrives as a plain int, so a number outside the enum has to be turned down before
    // it is stored or sent.
    for (int field : {-2, int(FloorSheetSortField::amount) + 1}) {
        notifier.setSort(field, false); // names no column: refused, the sort stays
        EXPECT_FALSE(notifier.loading());
        EXPECT_EQ(notifier.state().sort, byRate);
    }
    notifier.setSort(FloorSheetNotifier::NoSort, false);
    waitSettled(notifier);
    EXPECT_FALSE(notifier.state().sort.has_value());
    // Clearing the sort takes both sort parameters out of the query rather than sending them
    // empty.
    EXPECT_EQ(queryItems(server.requests()[2]), (Pairs {{"page", "1"}, {"size", "100"}}));
}

TEST_F(FloorSheetNotifierTest, Failure_KeepsTheShownPage)
{
    server.enqueue("/api/floor-sheet", ScriptedResponse::json(200, page(1, 4, "GOOD")));
    server.enqueue("/api/floor-sheet", ScriptedResponse::json(404, R"({})"));
    FloorSheetNotifier notifier(repository);
    ASSERT_TRUE(waitUntil([&] { return settled(notifier); }));
    // After the 404 the two page numbers differ: state().currentPage is 3, the page asked for,
    // while pagination still describes page 1, whose rows remain on show.
    notifier.goToPage(3);
    waitSettled(notifier);
    EXPECT_FALSE(notifier.state().isLoading);
    // The state keeps the technical text with the status code, while error() must not be empty
    // either, so that a view has something to show.
    EXPECT_EQ(notifier.state().error, QStringLiteral("Exception: Floor sheet fetch failed: status=404"));
    EXPECT_FALSE(notifier.error().isEmpty()) << "screens show a sentence of their own";
    EXPECT_EQ(notifier.items()->rowCount(), 3);
    EXPECT_EQ(notifier.state().currentPage, 3);
    EXPECT_EQ(shownTag(notifier.state()), QStringLiteral("GOOD"));
    EXPECT_EQ(notifier.state().pagination->currentPage, 1);
}

namespace {

// Same numbering as page(), but built as a result object, since the held repository is answered
// without JSON.
FloorSheetResult pageOf(int current, int total, const QString &tag)
{
    FloorSheetResult result;
    for (int i = 0; i < 3; ++i) {
        FloorSheetItem item;
        item.contractId = current * 1000 + i;
        item.symbol = tag;
        result.items.append(item);
    }
    result.pagination.currentPage = current;
    result.pagination.totalPages = total;
    return result;
}

} // namespace

// A filter change while a page loads: the slow, older page must not land.
TEST(FloorSheetHeld, FiltersDuringLoad_OnlyTheNewestLoadLands)
{
    auto repository = std::make_shared<HeldFloorSheet>();
    FloorSheetNotifier notifier(repository);
    QAbstractItemModelTester tester(notifier.items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    waitOrFail([&] { return repository->calls.count() == 1; }); // page 1 starts on the next turn
    repository->calls.answer(0, pageOf(1, 5, QStringLiteral("FIRST")));

    // The first page was request 0, so this is request 1 and the filters make request 2. Turning
    // the page is ignored during a load, but a filter change is accepted and replaces the load
    // that is running.
    notifier.goToPage(2);
    notifier.applyFilters(QStringLiteral("58"), QStringLiteral("2025-01-05"), QString());
    repository->calls.answer(2, pageOf(1, 1, QStringLiteral("FILTERED")));
    EXPECT_EQ(shownTag(notifier.state()), QStringLiteral("FILTERED"));
    EXPECT_EQ(repository->asked[2].second.buyerMemberId, QStringLiteral("58"));
    EXPECT_EQ(repository->asked[2].second.date, QStringLiteral("2025-01-05"));

    // Page 2 of the unfiltered sheet arrives last. Had it been published, the rows would no longer
    // match the filters on show.
    repository->calls.answer(1, pageOf(2, 5, QStringLiteral("STALE")));
    EXPECT_EQ(shownTag(notifier.state()), QStringLiteral("FILTERED"));
    EXPECT_EQ(notifier.items()->get(0).value<FloorSheetItem>().symbol, QStringLiteral("FILTERED"));
    // New filters start again at page 1, although page 2 had been asked for just before: the
    // filtered sheet may have fewer pages.
    EXPECT_EQ(notifier.state().currentPage, 1);
    EXPECT_EQ(notifier.state().filters.buyerMemberId, QStringLiteral("58"));
    EXPECT_EQ(notifier.buyerFilter(), QStringLiteral("58"));
    EXPECT_EQ(notifier.sellerFilter(), QString());
    EXPECT_FALSE(notifier.state().isLoading);
    EXPECT_FALSE(notifier.loading());
}

TEST(FloorSheetHeld, ReplyAfterDisposal_TouchesNothing)
{
    auto repository = std::make_shared<HeldFloorSheet>();
    auto notifier = std::make_unique<FloorSheetNotifier>(repository);
    notifier->applyFilters(QStringLiteral("58"), QString(), QString());
    // The event loop has not run since creation, so the scheduled first page has not been asked
    // for and the filter load is the one request waiting.
    ASSERT_EQ(repository->calls.waiting(), 1);
    notifier.reset();
    repository->calls.answer(0, pageOf(1, 1, QStringLiteral("LATE")));
    // A load still suspended would hold a second share, so 1 proves that the late reply ended it.
    EXPECT_EQ(repository.use_count(), 1) << "the load ended on the reply";
}

TEST_F(FloorSheetNotifierTest, Refresh_DropsFiltersAndSort)
{
    server.setFallback(ScriptedResponse::json(200, page(1, 1, "P")));
    FloorSheetNotifier notifier(repository);
    ASSERT_TRUE(waitUntil([&] { return settled(notifier); }));
    // A filter and a sort are both in force before the refresh, so the last query shows whether
    // each of them was dropped.
    notifier.applyFilters(QString(), QString(), QStringLiteral("17"));
    waitSettled(notifier);
    notifier.setSort(int(FloorSheetSortField::quantity), false);
    waitSettled(notifier);
    notifier.refresh();
    waitSettled(notifier);
    // Refresh returns to the plain first page: filters and sort leave the state, and the query is
    // down to page and size.
    EXPECT_EQ(notifier.state().filters, FloorSheetFiltersState::none());
    EXPECT_FALSE(notifier.state().sort.has_value());
    EXPECT_EQ(queryItems(server.requests().last()), (Pairs {{"page", "1"}, {"size", "100"}}));
}
