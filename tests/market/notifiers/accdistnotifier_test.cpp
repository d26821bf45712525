/*
 * Exercises the accumulation and distribution notifier and its filter helpers, first against a
 * scripted HTTP server and then against a repository that holds its replies until the test
 * releases them. The server tests follow a fetch from the query string to the published entries,
 * with broker names filled in from canned houses. The held tests answer requests out of order or
 * after the notifier is gone, to show which reply may change the list. A provider container
 * supplies the document store and the houses to the objects under test.
 */
#include "market/notifiers/accdistproviders.h"

#include "../repositories/cannedbrokerhouses.h"
#include "../repositories/cannedfirestore.h"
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

// The first letter of a symbol decides its side. A symbol with D buys 100 and sells 300, a net of
// -200, and any other sells 10, a net of +90. The filter test further down depends on this.
QByteArray page(int current, int total, const QList<QPair<QString, QString>> &rows)
{
    QJsonArray content;
    for (const auto &[broker, symbol] : rows)
        content.append(QJsonObject {{"brokerId", broker}, {"symbol", symbol}, {"buyQuantity", 100},
            {"sellQuantity", symbol.startsWith(QLatin1Char('D')) ? 300 : 10}});
    return QJsonDocument(
        QJsonObject {{"content", content},
            {"pagination", QJsonObject {{"currentPage", current}, {"totalPages", total}}}, {"dateRange", "2025-01-05"}})
        .toJson(QJsonDocument::Compact);
}

QStringList symbolsOf(const QList<AccDistEntry> &entries)
{
    QStringList list;
    for (const AccDistEntry &entry : entries)
        list << entry.symbol;
    return list;
}

class AccDistNotifierTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    // These members are built in the order they are declared: the repository's initializer calls
    // storeIn(), which uses both the store and the container, and the notifier needs the
    // repository. Moving one of them up would use a member before it is constructed.
    std::shared_ptr<CannedFirestore> store = std::make_shared<CannedFirestore>();
    ProviderContainer container;
    std::shared_ptr<AccumulationDistributionRepository> repository
        = std::make_shared<AccumulationDistributionRepository>(client(), storeIn(container));
    AccDistNotifier notifier {
        repository, cannedHousesById(container, QList {brokerHouse(58, QStringLiteral("Alpha Securities"))})};

    Lazy<Firestore> storeIn(ProviderContainer &c)
    {
        // The override goes in before the lazy handle is made, so the handle resolves to the
        // canned store.
        c.overrideWithValue<Firestore>(firestoreProvider, store);
        return Lazy<Firestore>(c, firestoreProvider);
    }
    QStringList shownSymbols() const { return symbolsOf(notifier.responseOrEmpty().entries); }
    // loadMore() is QML's command: C++ waits for the further page to land.
    void loadMoreAndWait()
    {
        // The loading flag is raised before loadMore() returns. If there is nothing to load it
        // stays down and the wait ends at once, so the tests can also use this to show that no
        // request was sent.
        notifier.loadMore();
        waitOrFail([&] { return !notifier.isLoadingMore(); });
    }
};

} // namespace

TEST_F(AccDistNotifierTest, Accumulators_LoadMoreAppendsNextPageWithNames)
{
    const QByteArray path = "/api/broker-analysis/accumulation";
    // Two replies are queued for one path and served in order: page 1 of 2, then page 2 of 2.
    server.enqueue(path, ScriptedResponse::json(200, page(1, 2, {{"58", "A1"}, {"x", "A2"}, {"77", "A3"}})));
    server.enqueue(path, ScriptedResponse::json(200, page(2, 2, {{"58", "A4"}})));
    EXPECT_EQ(notifier.state(), AccDistNotifier::State::initial());

    test::waitFor(notifier.fetchAccumulators(
        AccDistTimeframe::oneWeek, AccQtyBand {1000, 5000, QStringLiteral("1K-5K")}, QStringLiteral("hydro")));
    ASSERT_TRUE(notifier.state().isSuccess());
    const AccDistResponse first = *notifier.state().data();
    EXPECT_EQ(first.entries[0].brokerName, QStringLiteral("Alpha Securities"));
    EXPECT_EQ(first.entries[1].brokerName, QString()); // not a member number
    EXPECT_EQ(first.entries[2].brokerName, QString()); // unknown house
    // The cursor is the number of the next page as text: page 1 of 2 leaves "2", and the request
    // below asks for page=2.
    EXPECT_EQ(first.lastDocId, QStringLiteral("2"));

    loadMoreAndWait();
    // The further page must repeat the filters of the fetch that began the list, or rows of
    // another selection would be appended. The band travels as its two limits; its label "1K-5K"
    // is not sent.
    EXPECT_EQ(queryItems(server.requests()[1]),
        (Pairs {{"page", "2"}, {"size", "100"}, {"duration", "1W"}, {"sector", "hydro"}, {"minAccQty", "1000"},
            {"maxAccQty", "5000"}}));
    EXPECT_EQ(shownSymbols(), (QStringList {"A1", "A2", "A3", "A4"}));
    EXPECT_FALSE(notifier.isLoadingMore());

    // Page 2 of 2 is already in, so the request count has to stay at 2.
    loadMoreAndWait(); // no more pages
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(AccDistNotifierTest, FailureResponse_IsFetchErrorAndStopsPaging)
{
    // The 503 does not reach the caller as an exception. It ends as an error state with the code
    // FETCH_ERROR and a sentence fit for the screen.
    server.setFallback(ScriptedResponse::json(503, R"({})"));
    test::waitFor(notifier.fetchDistributors(AccDistTimeframe::oneDay, std::nullopt));
    ASSERT_FALSE(notifier.state().isSuccess());
    notifier.state().when([] {}, [] {}, [](const AccDistResponse &) { ADD_FAILURE(); },
        [](const ApiError &error) {
            EXPECT_EQ(error.code, QStringLiteral("FETCH_ERROR"));
            EXPECT_EQ(
                error.message, QStringLiteral("Broker analysis data is being prepared. Please try again shortly."));
        });
    // No list was published, so there is no page to continue from and the count stays at 1.
    loadMoreAndWait();
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(AccDistNotifierTest, BySymbolWithoutSymbol_FallsToDocumentStore)
{
    // With no symbol there is nothing to ask the server for, so the document store is queried
    // instead, with the period as part of the collection path.
    test::waitFor(notifier.fetchBySymbol(AccDistTimeframe::threeDay, std::nullopt, QString()));
    EXPECT_TRUE(server.requests().isEmpty());
    ASSERT_EQ(store->queries.size(), 1);
    EXPECT_EQ(store->queries[0].collectionPath, QStringLiteral("broker_aggregates/data/3_day"));
    EXPECT_TRUE(notifier.state().isSuccess());

    server.setFallback(ScriptedResponse::json(200, page(1, 1, {{"58", "NABIL"}})));
    test::waitFor(notifier.fetchBySymbol(AccDistTimeframe::threeDay, std::nullopt, QStringLiteral("NABIL")));
    EXPECT_EQ(queryItems(server.requests()[0]),
        (Pairs {{"page", "1"}, {"size", "100"}, {"duration", "3D"}, {"symbol", "NABIL"}}));
    // A fetch by date sends the same day as start and end and leaves the duration out, although a
    // timeframe is passed in.
    test::waitFor(
        notifier.fetchByDate(QDate(2025, 1, 5), AccDistTimeframe::oneDay, QStringLiteral("bank"), std::nullopt));
    EXPECT_EQ(queryItems(server.requests()[1]),
        (Pairs {{"page", "1"}, {"size", "100"}, {"start", "2025-01-05"}, {"end", "2025-01-05"}, {"sector", "bank"}}));
}

namespace {

// A list the held repository answers with: one row per symbol, all of
// broker 58.
AccDistResponse listOf(const QStringList &symbols, bool more, int page = 1)
{
    AccDistResponse response = AccDistResponse::empty(QStringLiteral("1_day"));
    for (const QString &symbol : symbols) {
        AccDistEntry entry;
        entry.brokerId = QStringLiteral("58");
        entry.symbol = symbol;
        response.entries.append(entry);
    }
    response.hasMore = more;
    // The cursor is set only when another page exists, as page + 1, so a first page points at "2".
    if (more)
        response.lastDocId = QString::number(page + 1);
    response.currentPage = page;
    return response;
}

// Requests are numbered from 0 in the order they are made, and answer(n) or fail(n) ends the one
// with that number. This lets a test decide which reply comes first. The broker houses are loaded
// before each test, so a published row already carries its name.
class AccDistHeldTest : public ::testing::Test {
protected:
    ProviderContainer container;
    std::shared_ptr<HeldAccumulation> repository
        = std::make_shared<HeldAccumulation>(Lazy<Firestore>(container, firestoreProvider));
    AccDistNotifier notifier {
        repository, cannedHousesById(container, QList {brokerHouse(58, QStringLiteral("Alpha Securities"))})};
    // Declared after the notifier because it watches that notifier's model from construction on;
    // it is also destroyed first. Fatal mode aborts on a model change that breaks the row
    // signalling rules.
    QAbstractItemModelTester tester {notifier.entries(), QAbstractItemModelTester::FailureReportingMode::Fatal};

    // The houses are in before any list, so names fill in without waiting.
    void SetUp() override { test::waitFor(container.read(brokerHousesByIdProvider)->result()); }

    QStringList shownRows()
    {
        // Rows are read through the list model, so a state that changed without its model would
        // show up here.
        QStringList rows;
        for (int i = 0; i < notifier.entries()->rowCount(); ++i) {
            const auto entry = notifier.entries()->get(i).value<AccDistEntry>();
            rows << entry.symbol + QLatin1Char('/') + entry.brokerName;
        }
        return rows;
    }
};

} // namespace

// Overlapping requests: only the newest may publish, and a further page of the
// older list must not land on the newer one.
TEST_F(AccDistHeldTest, OverlappingFetches_NewestWins)
{
    // The calls are numbered 0 for this list, 1 for its further page, 2 for the distributors and 3
    // for the one-month list. None of the fetches is awaited, since they must overlap.
    notifier.fetchAccumulators(AccDistTimeframe::oneDay);
    repository->calls.answer(0, listOf({"A1"}, true));
    ASSERT_EQ(shownRows(), QStringList {"A1/Alpha Securities"});

    notifier.loadMore();
    EXPECT_TRUE(notifier.isLoadingMore());
    EXPECT_FALSE(notifier.loading()) << "the list stays shown while a further page loads";
    notifier.fetchDistributors(AccDistTimeframe::oneDay, std::nullopt);
    notifier.fetchAccumulators(AccDistTimeframe::oneMonth);
    EXPECT_TRUE(notifier.loading());
    // The newest request is answered first, while 1 and 2 are still open.
    repository->calls.answer(3, listOf({"NEW"}, false));
    EXPECT_EQ(shownRows(), QStringList {"NEW/Alpha Securities"});

    // Both late replies succeed, so it is their age alone that keeps them out: 1 continues a list
    // that is gone, and 2 was replaced before it came back.
    repository->calls.answer(1, listOf({"A1", "STALE"}, false, 2));
    repository->calls.answer(2, listOf({"SLOWD"}, false));
    EXPECT_EQ(shownRows(), QStringList {"NEW/Alpha Securities"});
    EXPECT_EQ(notifier.timeframe(), AccDistTimeframe::oneMonth);
    EXPECT_EQ(notifier.filterType(), AccDistFilterType::accumulators);
    EXPECT_FALSE(notifier.isLoadingMore());
    EXPECT_FALSE(notifier.loading());
    // Replaced requests still reach the repository. They are dropped when the reply arrives, not
    // held back beforehand.
    EXPECT_EQ(repository->asked,
        (QStringList {"accumulators 1_day page 1", "accumulators 1_day page 2", "distributors 1_day page 1",
            "accumulators 1_month page 1"}));
}

TEST_F(AccDistHeldTest, Refresh_LoadsTheLastAskedListFromItsFirstPage_AndFailuresShowTheirSentence)
{
    notifier.refresh(); // nothing asked yet
    EXPECT_TRUE(repository->asked.isEmpty());
    EXPECT_FALSE(notifier.loading());

    notifier.fetchDistributors(AccDistTimeframe::oneWeek, QStringLiteral("hydro"));
    repository->calls.answer(0, listOf({"D1"}, true));
    notifier.loadMore();
    // The second reply carries D1 again beside D2, and the model must end with two rows, not
    // three.
    repository->calls.answer(1, listOf({"D1", "D2"}, false, 2));
    ASSERT_EQ(notifier.entries()->rowCount(), 2);

    // Refresh repeats the side, period and sector last asked for, but from page 1, although page 2
    // was the last one loaded. It empties the list at once, whereas loadMore() keeps it on show.
    notifier.refresh();
    EXPECT_TRUE(notifier.loading());
    EXPECT_TRUE(notifier.isEmpty()) << "a new list: the old one goes";
    // A thrown exception ends in the code EXCEPTION with the exception's own message, and it must
    // also lower the loading flag.
    repository->calls.fail(2, AppException::ofKind(AppExceptionKind::server));
    EXPECT_EQ(repository->asked.last(), QStringLiteral("distributors 1_week page 1"));
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(notifier.error(), AppException::ofKind(AppExceptionKind::server).message());
    notifier.state().when([] {}, [] {}, [](const AccDistResponse &) { ADD_FAILURE(); },
        [](const ApiError &error) { EXPECT_EQ(error.code, QStringLiteral("EXCEPTION")); });

    notifier.refresh();
    // A failure that is returned instead of thrown gets the code FETCH_ERROR and keeps its own
    // sentence. Both kinds reach error(), so a view needs to read just that.
    repository->calls.answer(3, AccDistResponse::failure(QStringLiteral("1_week"), QStringLiteral("Try later.")));
    EXPECT_EQ(notifier.error(), QStringLiteral("Try later."));
    notifier.state().when([] {}, [] {}, [](const AccDistResponse &) { ADD_FAILURE(); },
        [](const ApiError &error) { EXPECT_EQ(error.code, QStringLiteral("FETCH_ERROR")); });
}

// The app is closing: the notifier and its container go while a list loads.
TEST(AccDistNotifierGone, ReplyAfterTheNotifierAndItsContainerAreGone_TouchesNothing)
{
    // Held by pointer so that the test can destroy the notifier first and the container second,
    // while the repository lives on with the open request.
    auto container = std::make_unique<ProviderContainer>();
    auto repository = std::make_shared<HeldAccumulation>(Lazy<Firestore>(*container, firestoreProvider));
    auto notifier = std::make_unique<AccDistNotifier>(
        repository, cannedHousesById(*container, QList {brokerHouse(58, QStringLiteral("Alpha"))}));
    notifier->fetchAccumulators(AccDistTimeframe::oneDay);
    notifier.reset();
    container.reset();

    repository->calls.answer(0, listOf({"A1"}, false));
    // A load that was still suspended would hold its own share of the repository. A count of 1
    // means that just the test's pointer is left.
    EXPECT_EQ(repository.use_count(), 1) << "the load ended on the reply";
}

TEST_F(AccDistNotifierTest, FilteredEntries_BySideAndSubIndex)
{
    EXPECT_TRUE(accdist::filteredEntries(notifier, true, 0, {}).isEmpty()); // no data yet

    server.setFallback(ScriptedResponse::json(200, page(1, 1, {{"1", "A1"}, {"2", "D1"}, {"3", "A2"}})));
    test::waitFor(notifier.fetchDistributors(AccDistTimeframe::oneDay, std::nullopt));
    const QHash<QString, qint64> map {{"A1", 5}, {"D1", 5}, {"A2", 9}};
    // Sub-index 0 means no filter by sub-index. With 5, the map keeps A1 and D1, and asking for
    // accumulators then removes D1 because it sells more than it buys. No symbol maps to 4, so
    // that case is empty.
    const struct {
        bool accumulators;
        int subIndex;
        QStringList expected;
    } cases[] = {
        {false, 0, {"A1", "D1", "A2"}}, // the server already chose distributors
        {true, 0, {"A1", "A2"}},
        {false, 5, {"A1", "D1"}},
        {true, 5, {"A1"}},
        {true, 4, {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(symbolsOf(accdist::filteredEntries(notifier, c.accumulators, c.subIndex, map)), c.expected)
            << c.accumulators << " " << c.subIndex;
    }
}

TEST(AccDistFilters, SubIndexMapAndOfferedSubIndices)
{
    // The same symbol occurs twice, and the later row decides: 7 after -3 gives 7, while -3 after
    // 7 reads as 0, never as a negative id.
    StockModel a;
    a.symbol = QStringLiteral("A");
    a.subIndexId = -3;
    StockModel b = a;
    b.subIndexId = 7;
    EXPECT_EQ(accdist::subIndexBySymbol({a, b}).value(QStringLiteral("A")), 7);
    EXPECT_EQ(accdist::subIndexBySymbol({b, a}).value(QStringLiteral("A")), 0);

    MarketIndexModel zero;
    zero.index = QStringLiteral("Zeta");
    MarketIndexModel banking;
    banking.id = 5;
    banking.index = QStringLiteral("Banking");
    MarketIndexModel hydro;
    hydro.id = 9;
    hydro.index = QStringLiteral("Hydro");
    // Zeta was given no id and is not offered. The other two come back as Banking, Hydro although
    // they are passed in the other order.
    const QList<MarketIndexModel> offered = accdist::availableSubIndices({hydro, zero, banking});
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[0].index, QStringLiteral("Banking"));
    EXPECT_EQ(offered[1].index, QStringLiteral("Hydro"));
}

TEST(AccDistFilters, EnrichWithBrokerNames)
{
    AccDistResponse response = AccDistResponse::empty(QStringLiteral("1_day"));
    EXPECT_EQ(enrichAccDistWithBrokerNames(response, {}), response);
    // Three cases for one house: a name already present is kept even though house 58 is called
    // Alpha, a missing name is filled in, and "B-58" is no number, so it finds no house and stays
    // unnamed.
    AccDistEntry named;
    named.brokerId = QStringLiteral("58");
    named.brokerName = QStringLiteral("Kept");
    AccDistEntry bare;
    bare.brokerId = QStringLiteral("58");
    AccDistEntry odd;
    odd.brokerId = QStringLiteral("B-58");
    response.entries = {named, bare, odd};
    BrokerHouse house;
    house.id = 58;
    house.name = QStringLiteral("Alpha");
    const AccDistResponse enriched = enrichAccDistWithBrokerNames(response, {{58, house}});
    EXPECT_EQ(enriched.entries[0].brokerName, QStringLiteral("Kept"));
    EXPECT_EQ(enriched.entries[1].brokerName, QStringLiteral("Alpha"));
    EXPECT_EQ(enriched.entries[2].brokerName, QString());
}
