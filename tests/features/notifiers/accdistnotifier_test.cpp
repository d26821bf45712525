/*
 * Drives the accumulation and distribution notifier through a real repository against a scripted
 * HTTP server and a canned document store, then checks the pure filter helpers on their own. A
 * test queues replies, calls a fetch, and reads back both the notifier's state and the requests
 * the server recorded. Replies queued for one path are used in request order, so the order of the
 * enqueue calls has to match the order of the fetches.
 */
#include "features/notifiers/accdistproviders.h"

#include "../repositories/cannedfirestore.h"
#include "../repositories/marketrecordsfixture.h"
#include "asynctesting.h"

#include <qcorotask.h>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

using Pairs = QList<QPair<QString, QString>>;

// Builds one reply page from broker and symbol pairs. The symbol's first letter decides the side:
// a name starting with D buys 100 and sells 300, a net of -200, while any other buys 100 and sells
// 10, a net of +90. Tests that filter by side depend on this naming.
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

// Knows a single house, number 58, so any other broker id in a test stays without a name.
QCoro::Task<QHash<qint64, BrokerHouse>> houses()
{
    BrokerHouse alpha;
    alpha.id = 58;
    alpha.name = QStringLiteral("Alpha Securities");
    co_return QHash<qint64, BrokerHouse> {{58, alpha}};
}

// Keeps order and duplicates, so comparing the result also catches rows appended twice or in the
// wrong place.
QStringList symbolsOf(const QList<AccDistEntry> &entries)
{
    QStringList list;
    for (const AccDistEntry &entry : entries)
        list << entry.symbol;
    return list;
}

// Members are built in declaration order: the store and the repository must stand before the
// notifier, which takes the repository in its initializer. The store is reached through a
// callable, so it is looked up when that callable runs.
class AccDistNotifierTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    std::shared_ptr<CannedFirestore> store = std::make_shared<CannedFirestore>();
    std::shared_ptr<AccumulationDistributionRepository> repository
        = std::make_shared<AccumulationDistributionRepository>(
            client(), [this] { return std::static_pointer_cast<Firestore>(store); });
    AccDistNotifier notifier {repository, &houses};

    QStringList shownSymbols() const { return symbolsOf(notifier.responseOrEmpty().entries); }
};

} // namespace

TEST_F(AccDistNotifierTest, Accumulators_LoadMoreAppendsNextPageWithNames)
{
    const QByteArray path = "/api/broker-analysis/accumulation";
    // Three ids cover the three naming cases: 58 is a known house, "x" is not a number, and 77 is
    // a number without a house.
    server.enqueue(path, ScriptedResponse::json(200, page(1, 2, {{"58", "A1"}, {"x", "A2"}, {"77", "A3"}})));
    server.enqueue(path, ScriptedResponse::json(200, page(2, 2, {{"58", "A4"}})));
    EXPECT_EQ(notifier.state(), AccDistNotifier::State::initial());

    test::waitFor(notifier.fetchAccumulators(
        AccDistTimeframe::oneWeek, AccQtyBand {1000, 5000, QStringLiteral("1K-5K")}, QStringLiteral("hydro")));
    ASSERT_TRUE(notifier.state().isSuccess());
    // A copy of the first page's response, so the checks on it do not depend on what the state
    // holds later.
    const AccDistResponse first = *notifier.state().data();
    EXPECT_EQ(first.entries[0].brokerName, QStringLiteral("Alpha Securities"));
    EXPECT_EQ(first.entries[1].brokerName, QString()); // not a member number
    EXPECT_EQ(first.entries[2].brokerName, QString()); // unknown house
    // For pages read over HTTP this field carries the next page number as text: after page 1 of 2
    // it is "2".
    EXPECT_EQ(first.lastDocId, QStringLiteral("2"));

    test::waitFor(notifier.loadMore());
    // Loading more takes no arguments, so the notifier has to remember the timeframe, band and
    // sector of the first fetch. Only the page number may differ. The comparison is of ordered
    // lists, so the order of the query items counts too.
    EXPECT_EQ(queryItems(server.requests()[1]),
        (Pairs {{"page", "2"}, {"size", "100"}, {"duration", "1W"}, {"sector", "hydro"}, {"minAccQty", "1000"},
            {"maxAccQty", "5000"}}));
    EXPECT_EQ(shownSymbols(), (QStringList {"A1", "A2", "A3", "A4"}));
    EXPECT_FALSE(notifier.isLoadingMore());

    test::waitFor(notifier.loadMore()); // no more pages
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(AccDistNotifierTest, FailureResponse_IsFetchErrorAndStopsPaging)
{
    server.setFallback(ScriptedResponse::json(503, R"({})"));
    // A 503 becomes an error state with a message meant for the user. With no page shown there is
    // nothing to continue from, so the later loadMore must send no second request.
    test::waitFor(notifier.fetchDistributors(AccDistTimeframe::oneDay, std::nullopt));
    ASSERT_FALSE(notifier.state().isSuccess());
    notifier.state().when([] {}, [] {}, [](const AccDistResponse &) { ADD_FAILURE(); },
        [](const ApiError &error) {
            EXPECT_EQ(error.code, QStringLiteral("FETCH_ERROR"));
            EXPECT_EQ(
                error.message, QStringLiteral("Broker analysis data is being prepared. Please try again shortly."));
        });
    test::waitFor(notifier.loadMore());
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(AccDistNotifierTest, BySymbolWithoutSymbol_FallsToDocumentStore)
{
    // An empty symbol gives the server nothing to look up, so the read goes to the document store,
    // and the same timeframe that is "3D" in a query becomes "3_day" in the collection path.
    test::waitFor(notifier.fetchBySymbol(AccDistTimeframe::threeDay, std::nullopt, QString()));
    EXPECT_TRUE(server.requests().isEmpty());
    ASSERT_EQ(store->queries.size(), 1);
    EXPECT_EQ(store->queries[0].collectionPath, QStringLiteral("broker_aggregates/data/3_day"));
    EXPECT_TRUE(notifier.state().isSuccess());

    server.setFallback(ScriptedResponse::json(200, page(1, 1, {{"58", "NABIL"}})));
    test::waitFor(notifier.fetchBySymbol(AccDistTimeframe::threeDay, std::nullopt, QStringLiteral("NABIL")));
    EXPECT_EQ(queryItems(server.requests()[0]),
        (Pairs {{"page", "1"}, {"size", "100"}, {"duration", "3D"}, {"symbol", "NABIL"}}));
    // A single date is sent as both start and end, and the timeframe passed along does not appear
    // as a duration in the query.
    test::waitFor(
        notifier.fetchByDate(QDate(2025, 1, 5), AccDistTimeframe::oneDay, QStringLiteral("bank"), std::nullopt));
    EXPECT_EQ(queryItems(server.requests()[1]),
        (Pairs {{"page", "1"}, {"size", "100"}, {"start", "2025-01-05"}, {"end", "2025-01-05"}, {"sector", "bank"}}));
}

// Overlapping requests: only the newest may publish, and a further page of the
// older list must not land on the newer one.
TEST_F(AccDistNotifierTest, OverlappingFetches_NewestWins)
{
    const QByteArray acc = "/api/broker-analysis/accumulation";
    const QByteArray dist = "/api/broker-analysis/distribution";
    // The accumulation path serves three requests in this order: the first list, its held second
    // page, and the newest list. STALE must therefore be requested before NEW, which the waits
    // below make certain.
    server.enqueue(acc, ScriptedResponse::json(200, page(1, 3, {{"1", "A1"}})));
    server.enqueue(acc, ScriptedResponse::json(200, page(2, 3, {{"1", "STALE"}})));
    server.enqueue(dist, ScriptedResponse::json(200, page(1, 1, {{"2", "SLOWD"}})));
    server.enqueue(acc, ScriptedResponse::json(200, page(1, 1, {{"3", "NEW"}})));

    test::waitFor(notifier.fetchAccumulators(AccDistTimeframe::oneDay));
    // The hold is placed before the call it should catch. It catches one request only, so the
    // later accumulation fetch on this path passes freely.
    HeldReply stalePage = server.hold(acc);
    QCoro::Task<> more = notifier.loadMore();
    waitOrFail([&] { return stalePage.isWaiting(); });
    EXPECT_TRUE(notifier.isLoadingMore());
    HeldReply staleList = server.hold(dist);
    QCoro::Task<> distributors = notifier.fetchDistributors(AccDistTimeframe::oneDay, std::nullopt);
    waitOrFail([&] { return staleList.isWaiting(); });
    // Started while both a further page and another list are still in flight; it must neither wait
    // for them nor be refused.
    test::waitFor(notifier.fetchAccumulators(AccDistTimeframe::oneMonth));
    EXPECT_EQ(shownSymbols(), QStringList {"NEW"});

    // Both older replies arrive after the newest list is shown. Each task is run to its end, so a
    // late result has had its chance to land before the list is checked again.
    stalePage.release();
    test::waitFor(std::move(more));
    staleList.release();
    test::waitFor(std::move(distributors));
    EXPECT_EQ(shownSymbols(), QStringList {"NEW"});
    // The timeframe and filter must describe the list on show, so the superseded distributor fetch
    // may not leave its own values behind.
    EXPECT_EQ(notifier.timeframe(), AccDistTimeframe::oneMonth);
    EXPECT_EQ(notifier.filterType(), AccDistFilterType::accumulators);
    EXPECT_FALSE(notifier.isLoadingMore());
}

TEST_F(AccDistNotifierTest, FilteredEntries_BySideAndSubIndex)
{
    EXPECT_TRUE(accdist::filteredEntries(notifier, true, 0, {}).isEmpty()); // no data yet

    server.setFallback(ScriptedResponse::json(200, page(1, 1, {{"1", "A1"}, {"2", "D1"}, {"3", "A2"}})));
    test::waitFor(notifier.fetchDistributors(AccDistTimeframe::oneDay, std::nullopt));
    // Sub-index 5 holds one symbol of each side, A1 and D1, which lets the cases tell the side
    // filter from the sub-index filter.
    const QHash<QString, qint64> map {{"A1", 5}, {"D1", 5}, {"A2", 9}};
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
    StockModel a;
    a.symbol = QStringLiteral("A");
    a.subIndexId = -3;
    StockModel b = a;
    b.subIndexId = 7;
    // With the same symbol twice the later row decides. A negative id counts as none: in the
    // second order -3 comes last and the lookup gives 0, not the earlier 7.
    EXPECT_EQ(accdist::subIndexBySymbol({a, b}).value(QStringLiteral("A")), 7);
    EXPECT_EQ(accdist::subIndexBySymbol({b, a}).value(QStringLiteral("A")), 0);

    // Its id is left unset, so it is not offered. The other two are passed in as Hydro, Banking
    // and must come back as Banking, Hydro; name order and id order agree here.
    MarketIndexModel zero;
    zero.index = QStringLiteral("Zeta");
    MarketIndexModel banking;
    banking.id = 5;
    banking.index = QStringLiteral("Banking");
    MarketIndexModel hydro;
    hydro.id = 9;
    hydro.index = QStringLiteral("Hydro");
    const QList<MarketIndexModel> offered = accdist::availableSubIndices({hydro, zero, banking});
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[0].index, QStringLiteral("Banking"));
    EXPECT_EQ(offered[1].index, QStringLiteral("Hydro"));
}

TEST(AccDistFilters, EnrichWithBrokerNames)
{
    AccDistResponse response = AccDistResponse::empty(QStringLiteral("1_day"));
    // An empty response with no houses passes through unchanged.
    EXPECT_EQ(enrichAccDistWithBrokerNames(response, {}), response);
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
    // A name already present wins over the house table, a bare 58 is filled from it, and "B-58"
    // does not parse as a number, so it stays unnamed.
    const AccDistResponse enriched = enrichAccDistWithBrokerNames(response, {{58, house}});
    EXPECT_EQ(enriched.entries[0].brokerName, QStringLiteral("Kept"));
    EXPECT_EQ(enriched.entries[1].brokerName, QStringLiteral("Alpha"));
    EXPECT_EQ(enriched.entries[2].brokerName, QString());
}
