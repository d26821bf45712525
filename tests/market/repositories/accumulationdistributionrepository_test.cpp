/*
 * Runs the broker accumulation and distribution repository against a scripted HTTP server and a
 * canned document store, covering both of its data sources. The REST tests script a reply, call a
 * fetch through waitCatching, then inspect the recorded requests or the returned response. The
 * fetchAll tests set the store's answer instead and look at the queries it recorded. Server and
 * store belong to the fixture, so inside one test the later steps see the replies, flags and
 * recorded calls that earlier steps left behind.
 */
#include "market/repositories/accumulationdistributionrepository.h"
#include "marketrecordsfixture.h"
#include "waitcatching.h"

#include "cannedfirestore.h"
#include "core/errors/appexception.h"
#include "core/firebase/firebaseproviders.h"
#include "logcapture.h"

#include <gtest/gtest.h>

#include <QSet>

#include <stdexcept>

using namespace tessaron;
using namespace tessaron::test;

namespace {

using Pairs = QList<QPair<QString, QString>>;

// Builds rows d0, d1 and so on that share one symbol and one broker. The values mix types on
// purpose of the parser: a quantity as text, amounts as double and as integer, and a null sector,
// so a row is read correctly only if each form is accepted.
QuerySnapshot documents(int count)
{
    QList<DocumentSnapshot> docs;
    for (int i = 0; i < count; ++i)
        docs.append(DocumentSnapshot(QStringLiteral("broker_aggregates/data/1_week/d%1").arg(i), true,
            {{"symbol", "NABIL"}, {"broker_id", qint64(58)}, {"broker_name", "Alpha"}, {"buy_qty", qint64(10 + i)},
                {"sell_qty", "4"}, {"buy_amt", 1000.5}, {"sell_amt", qint64(400)}, {"sector", QVariant()}}));
    return QuerySnapshot(docs);
}

// The top `count` rows of the list, one broker each, best first.
QuerySnapshot ranked(int count)
{
    // Broker ids start at 1 while document ids start at r0, so r99 holds broker 100. A longer list
    // begins with exactly the rows of a shorter one, which lets a test pass the first 100 as
    // already shown and count what is new.
    QList<DocumentSnapshot> docs;
    for (int i = 0; i < count; ++i)
        docs.append(DocumentSnapshot(QStringLiteral("broker_aggregates/data/1_week/r%1").arg(i), true,
            {{"symbol", "NABIL"}, {"broker_id", qint64(i + 1)}, {"buy_qty", qint64(500 - i)}, {"sell_qty", 1}}));
    return QuerySnapshot(docs);
}

// Member order matters here: the repository's initialiser calls storeIn, which uses both store and
// container, so those two must be declared, and thus built, before it. The server base is
// constructed ahead of the members, which is why client() can already be used at that point.
class AccumulationDistributionRepositoryTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    std::shared_ptr<CannedFirestore> store = std::make_shared<CannedFirestore>();
    ProviderContainer container;
    AccumulationDistributionRepository repository {client(), storeIn(container)};

    Lazy<Firestore> storeIn(ProviderContainer &c)
    {
        // The override is registered before the repository receives its Lazy, so a later lookup
        // through the container finds the canned store.
        c.overrideWithValue<Firestore>(firestoreProvider, store);
        return Lazy<Firestore>(c, firestoreProvider);
    }
};

} // namespace

TEST_F(AccumulationDistributionRepositoryTest, ListQueries)
{
    // An empty object answers every request. This test looks at what was sent, so the outcomes of
    // the five calls are dropped.
    server.setFallback(ScriptedResponse::json(200, R"({})"));
    waitCatching(repository.fetchAccumulators(
        AccDistTimeframe::oneWeek, AccDistFilter {QStringLiteral("hydro"), 1000, 5000}, 2));
    waitCatching(repository.fetchDistributors(AccDistTimeframe::threeMonth, {}, 3));
    waitCatching(repository.fetchBySymbol(AccDistTimeframe::oneDay, QStringLiteral("NABIL")));
    // The date call gets a timeframe too, an empty symbol and a filter without a minimum, to see
    // which of them reach the query.
    waitCatching(repository.fetchByDate(
        QDate(2025, 1, 5), AccDistTimeframe::oneYear, 1, QString(), AccDistFilter {QString(), std::nullopt, 100}));
    waitCatching(repository.fetchAccumulators(AccDistTimeframe::sixMonth, {}, 1, 1));

    const auto &r = server.requests();
    // Each call is waited for before the next starts, so r[0] to r[4] follow the order of the
    // calls above. The lists compare element by element, which also pins the order of the query
    // parameters.
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r[0].path(), "/api/broker-analysis/accumulation");
    EXPECT_EQ(queryItems(r[0]),
        (Pairs {{"page", "2"}, {"size", "100"}, {"duration", "1W"}, {"sector", "hydro"}, {"minAccQty", "1000"},
            {"maxAccQty", "5000"}}));
    EXPECT_EQ(r[1].path(), "/api/broker-analysis/distribution");
    // A default filter adds no parameter, and the page size is 100 when the caller gives none.
    EXPECT_EQ(queryItems(r[1]), (Pairs {{"page", "3"}, {"size", "100"}, {"duration", "3M"}}));
    EXPECT_EQ(queryItems(r[2]), (Pairs {{"page", "1"}, {"size", "100"}, {"duration", "1D"}, {"symbol", "NABIL"}}));
    // One day is sent as equal start and end dates and replaces the duration, although oneYear was
    // passed. The empty symbol, empty sector and absent minimum leave no trace; only the maximum
    // of 100 appears.
    EXPECT_EQ(queryItems(r[3]),
        (Pairs {{"page", "1"}, {"size", "100"}, {"start", "2025-01-05"}, {"end", "2025-01-05"}, {"maxAccQty", "100"}}));
    EXPECT_EQ(queryItems(r[4]), (Pairs {{"page", "1"}, {"size", "1"}, {"duration", "6M"}}));
}

TEST_F(AccumulationDistributionRepositoryTest, Page_AppendsToEarlierRowsWithCursor)
{
    server.enqueue(
        "/api/broker-analysis/accumulation", ScriptedResponse::json(200, marketFixture("accumulation_page.json")));
    // Stands for a row from a page loaded before. The caller hands such rows in and gets them back
    // in front of the new ones.
    AccDistEntry earlier;
    earlier.symbol = QStringLiteral("OLD");
    const auto outcome = waitCatching(repository.fetchAccumulators(AccDistTimeframe::oneDay, {}, 2, 100, {earlier}));
    ASSERT_TRUE(outcome.value);
    const AccDistResponse &page = *outcome.value;
    EXPECT_TRUE(page.success);
    EXPECT_EQ(page.timeframe, QStringLiteral("1_day"));
    // One earlier row plus three from the reply.
    ASSERT_EQ(page.entries.size(), 4);
    EXPECT_EQ(page.entries[0].symbol, QStringLiteral("OLD"));
    EXPECT_EQ(page.entries[1].brokerId, QStringLiteral("58"));
    EXPECT_EQ(page.entries[2].buyQty, 900);
    // A list row without a broker id is kept with an empty id, whereas fetchTopBrokers drops such
    // a row.
    EXPECT_EQ(page.entries[3].brokerId, QString());
    EXPECT_EQ(page.entries[3].buyQty, 10);
    EXPECT_EQ(page.entries[3].sellAmt, 0.0);
    EXPECT_TRUE(page.hasMore);
    // After page 2 the REST cursor is "3", not a document id as in fetchAll.
    EXPECT_EQ(page.lastDocId, QStringLiteral("3"));
    // The total is far above the four rows held, so it comes from the reply and not from counting
    // entries.
    EXPECT_EQ(page.totalCount, 487);
    EXPECT_EQ(page.currentPage, 2);
    EXPECT_EQ(page.dateRange, QStringLiteral("2025-01-01 to 2025-01-05"));
}

TEST_F(AccumulationDistributionRepositoryTest, Parse_LastPageAndMissingSummary)
{
    // Calls the parser directly, with no request involved. Page 5 of 5 means nothing follows, so
    // both hasMore and the cursor must be off.
    const AccDistResponse last = AccumulationDistributionRepository::parseBrokerAnalysisResponse(
        QJsonDocument::fromJson(R"({"pagination":{"currentPage":5,"totalPages":5},"content":[{"symbol":"A"}]})")
            .object(),
        {AccDistEntry {}}, AccDistTimeframe::oneMonth);
    EXPECT_FALSE(last.hasMore);
    EXPECT_FALSE(last.lastDocId.has_value());
    // With no total in the reply the count falls back to the rows held: one passed in plus one
    // parsed gives 2.
    EXPECT_EQ(last.totalCount, 2);
    EXPECT_FALSE(last.dateRange.has_value());
}

// This repository never throws: each failure is a response with its sentence.
TEST_F(AccumulationDistributionRepositoryTest, Failures_AreResponsesWithSentences)
{
    // The third case has status 200 but an array as its body, and still counts as a failure. Of
    // these four, the 500 is the one that must reach the error log; the others are answered with a
    // sentence alone.
    const struct {
        int status;
        QByteArray body;
        QString sentence;
        bool logged;
    } cases[] = {
        {503, R"({})", QStringLiteral("Broker analysis data is being prepared. Please try again shortly."), false},
        {404, R"({})", QStringLiteral("Failed to fetch data: status=404"), false},
        {200, R"([])", QStringLiteral("Failed to fetch data: status=200"), false},
        {500, R"({})", QStringLiteral("Network error: ") + AppException::ofKind(AppExceptionKind::server).message(),
            true},
    };
    for (const auto &c : cases) {
        // Created anew for each case, so the count below covers just that case's messages.
        LogCapture log;
        server.setFallback(ScriptedResponse::json(c.status, c.body));
        const auto outcome = waitCatching(repository.fetchDistributors(AccDistTimeframe::oneWeek));
        ASSERT_TRUE(outcome.value) << c.status;
        EXPECT_FALSE(outcome.value->success);
        EXPECT_EQ(outcome.value->error, c.sentence);
        // A failed response still names the timeframe that was asked for.
        EXPECT_EQ(outcome.value->timeframe, QStringLiteral("1_week"));
        EXPECT_EQ(
            log.count(QStringLiteral("AccumulationDistributionRepository: REST fetch failed"), AppLogger::Level::Error),
            c.logged ? 1 : 0);
    }
}

TEST_F(AccumulationDistributionRepositoryTest, FetchAll_ReadsDocumentStoreWithCursor)
{
    // Exactly as many rows as the query limit. A full page is taken as a sign that more may
    // follow, hence hasMore below; the three rows of the next step fall short of 100 and end the
    // list.
    store->answer = documents(100);
    const auto first = waitCatching(repository.fetchAll(AccDistTimeframe::oneWeek));
    ASSERT_TRUE(first.value);
    ASSERT_EQ(store->queries.size(), 1);
    EXPECT_EQ(store->queries[0].collectionPath, QStringLiteral("broker_aggregates/data/1_week"));
    EXPECT_EQ(store->queries[0].limit, 100);
    ASSERT_EQ(store->queries[0].orders.size(), 1);
    EXPECT_EQ(store->queries[0].orders[0].field, QStringLiteral("acc_amt"));
    EXPECT_EQ(store->queries[0].orders[0].direction, SortDirection::Descending);
    EXPECT_TRUE(first.value->hasMore);
    // The cursor is the last document's own id, without its collection path.
    EXPECT_EQ(first.value->lastDocId, QStringLiteral("d99"));
    EXPECT_EQ(first.value->entries[0].brokerId, QStringLiteral("58"));
    // The text "4" is read as a number, and the integer 400 as an amount.
    EXPECT_EQ(first.value->entries[0].sellQty, 4);
    EXPECT_EQ(first.value->entries[0].sellAmt, 400.0);
    EXPECT_EQ(first.value->currentPage, 1);

    store->answer = documents(3);
    const auto next = waitCatching(
        repository.fetchAll(AccDistTimeframe::oneWeek, QStringLiteral("cursor-doc"), first.value->entries));
    ASSERT_TRUE(next.value);
    // This cursor document is found, so the query continues after it. The "gone" cursor further
    // down is not found, and its query starts from the top.
    EXPECT_TRUE(store->queries[1].startAfterDocument.has_value());
    // 100 rows passed in plus 3 read. They all carry broker 58, so rows behind a live cursor are
    // appended without being matched against earlier ones.
    EXPECT_EQ(next.value->entries.size(), 103);
    EXPECT_FALSE(next.value->hasMore);
    EXPECT_EQ(next.value->currentPage, 2);

    store->answer = QuerySnapshot();
    const auto end = waitCatching(repository.fetchAll(AccDistTimeframe::oneWeek, QStringLiteral("gone"), {}));
    EXPECT_TRUE(end.value->success);
    // An empty answer is a success and gives back the cursor it was called with, so the caller's
    // position is not lost.
    EXPECT_EQ(end.value->lastDocId, QStringLiteral("gone"));
    EXPECT_FALSE(store->queries[2].startAfterDocument.has_value());

    // Nothing in this test resets the flag, so the failing step stands last. The failure comes
    // back as a response with the store's own message after the prefix.
    store->fail = true;
    const auto failed = waitCatching(repository.fetchAll(AccDistTimeframe::oneWeek));
    EXPECT_EQ(failed.value->error, QStringLiteral("Failed to fetch data: store offline"));
}

TEST_F(AccumulationDistributionRepositoryTest, FetchAll_CursorGone_RestartsWithoutRepeatingShownRows)
{
    store->answer = ranked(100);
    const auto first = waitCatching(repository.fetchAll(AccDistTimeframe::oneWeek));
    ASSERT_TRUE(first.value);
    ASSERT_EQ(first.value->entries.size(), 100);

    // Each case is one state of the list when the cursor document no longer exists. newRows counts
    // what must be added to the 100 rows already shown.
    struct Case {
        const char *name;
        int rows; // in the list when the restarted page is read
        int newRows;
        bool hasMore;
        QString lastDocId;
    };
    // With 103 rows, brokers 1 to 100 are dropped as shown, r100 to r102 remain, and 103 is below
    // the limit of 200, so the list ends. With 250 rows the read stops at 200, leaving r100 to
    // r199 and a full read, so more may follow. With 100 rows nothing is left and the old cursor
    // stays.
    const Case cases[] = {
        {"three more rows", 103, 3, false, QStringLiteral("r102")},
        {"more than a page further", 250, 100, true, QStringLiteral("r199")},
        {"nothing new", 100, 0, false, QStringLiteral("gone")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that queries[0] is the query of this case.
        store->queries.clear();
        // The answer is set by hand, so the cut at 200 rows imitates the limit the repository is
        // expected to ask for.
        store->answer = ranked(std::min(c.rows, 200));
        const auto next = waitCatching(
            repository.fetchAll(AccDistTimeframe::oneWeek, QStringLiteral("gone"), first.value->entries));
        ASSERT_TRUE(next.value);
        ASSERT_EQ(store->queries.size(), 1);
        EXPECT_FALSE(store->queries[0].startAfterDocument.has_value());
        EXPECT_EQ(store->queries[0].limit, 200) << "reads past the rows already shown";
        const QList<AccDistEntry> &entries = next.value->entries;
        EXPECT_EQ(entries.size(), 100 + c.newRows);
        // Each ranked row has its own broker, so a set as large as the list proves that no row
        // came back twice.
        QSet<QString> brokers;
        for (const AccDistEntry &entry : entries)
            brokers.insert(entry.brokerId);
        EXPECT_EQ(brokers.size(), entries.size()) << "no row is shown twice";
        EXPECT_EQ(next.value->hasMore, c.hasMore);
        EXPECT_EQ(next.value->lastDocId, c.lastDocId);
    }
}

TEST_F(AccumulationDistributionRepositoryTest, TopBrokers_BothSidesAndFailures)
{
    // The same reply serves both sides. It holds one usable row with a numeric id and its amount
    // as text, one row without an id, and a bare number in place of a row.
    server.setFallback(
        ScriptedResponse::json(200, R"({"content":[{"brokerId":58,"brokerName":"Alpha","amount":"1200.5"},
            {"brokerName":"no id"}, 3],"dateRange":"2025-01-05"})"));
    const auto outcome = waitCatching(repository.fetchTopBrokers(5, AccDistTimeframe::oneMonth));
    ASSERT_TRUE(outcome.value);
    EXPECT_TRUE(outcome.value->success);
    const auto &requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    // Collected as a set, so the test does not depend on which side is requested first.
    QSet<QString> sides;
    for (const auto &request : requests) {
        const Pairs query = queryItems(request);
        ASSERT_EQ(query.size(), 3);
        EXPECT_EQ(query[0], (QPair<QString, QString> {"duration", "1M"}));
        EXPECT_EQ(query[2], (QPair<QString, QString> {"limit", "5"}));
        sides << query[1].second;
    }
    EXPECT_EQ(sides, (QSet<QString> {"buy", "sell"}));
    // The row without an id is dropped on both sides.
    ASSERT_EQ(outcome.value->buyers.size(), 1);
    EXPECT_EQ(outcome.value->buyers[0], (TopBrokerEntry {QStringLiteral("58"), QStringLiteral("Alpha"), 1200.5}));
    EXPECT_EQ(outcome.value->sellers.size(), 1);
    EXPECT_EQ(outcome.value->dateRange, QStringLiteral("2025-01-05"));

    server.setFallback(ScriptedResponse::json(404, R"({})"));
    const auto refused = waitCatching(repository.fetchTopBrokers(5, AccDistTimeframe::oneMonth));
    EXPECT_FALSE(refused.value->success);
    // The wording differs from a refused list fetch, which reports the same status as "Failed to
    // fetch data: status=404".
    EXPECT_EQ(refused.value->error, QStringLiteral("Network error: top-brokers fetch failed: status=404"));

    // A side still being prepared fails the answer: two empty tables would read as a day without trades.
    server.enqueue("/api/broker-analysis/top-brokers", ScriptedResponse::json(503, R"({})"));
    // One request gets the 503 and the other a good row, whichever side asks first. A single good
    // side must not be enough for success.
    server.enqueue("/api/broker-analysis/top-brokers", ScriptedResponse::json(200, R"({"content":[{"brokerId":58}]})"));
    const auto preparing = waitCatching(repository.fetchTopBrokers(5, AccDistTimeframe::oneMonth));
    EXPECT_FALSE(preparing.value->success);
    EXPECT_EQ(
        preparing.value->error, QStringLiteral("Broker analysis data is being prepared. Please try again shortly."));
}
