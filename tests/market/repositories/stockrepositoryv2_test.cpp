/*
 * Tests the stock repository against a scripted REST backend with a live event stream, and against
 * a Firestore fake that records writes. The stock, price history and index tests script replies
 * and check the request targets, the results and the log lines. The broker tests set what a query
 * finds and then inspect the recorded writes or batches. Two further tests stand apart from the
 * fixture: one for the mapping of index rows and names, the other for the providers that hand out
 * the repository.
 */
#include "../models/longlists.h"
#include "core/base/errortext.h"
#include "core/errors/appexception.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firestore.h"
#include "logcapture.h"
#include "market/models/replyrows.h"
#include "market/repositories/backendindexmapping.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "market/repositories/stockrepositoryv2.h"
#include "marketlivetesting.h"
#include "waitcatching.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;
using test::ScriptedResponse;
using test::waitUntil;

namespace {

// Records the writes and queries of the broker list; queries answer `answer`.
class RecordingFirestore final : public Firestore {
public:
    // One single-document write. `kind` is "set", "update" or "delete", and `data` stays empty for
    // a delete.
    struct Write {
        QString kind;
        QString path;
        QVariantMap data;
    };
    QList<Write> writes;
    // Each commit is kept as its own list, so a test can tell one batch of two operations from two
    // batches of one.
    QList<QList<WriteOperation>> commits;
    QList<QueryDefinition> queries;
    // Handed back for any query, whatever it asks. The test must put in what the query would have
    // found and check the query itself through `queries`.
    QList<DocumentSnapshot> answer;

    QCoro::Task<DocumentSnapshot> getDocument(QString path) override { co_return DocumentSnapshot(path, false, {}); }
    QCoro::Task<> setDocument(QString path, QVariantMap data, SetOptions) override
    {
        writes << Write {"set", path, data};
        co_return;
    }
    QCoro::Task<> updateDocument(QString path, QVariantMap fields) override
    {
        writes << Write {"update", path, fields};
        co_return;
    }
    QCoro::Task<> deleteDocument(QString path) override
    {
        writes << Write {"delete", path, {}};
        co_return;
    }
    // Applies neither order nor limit, so an `answer` with several documents would come back
    // whole.
    QCoro::Task<QuerySnapshot> runQuery(QueryDefinition query) override
    {
        queries << query;
        co_return QuerySnapshot(answer);
    }
    QCoro::Task<qint64> runCountQuery(QueryDefinition) override { co_return 0; }
    QCoro::Task<> commitWrites(QList<WriteOperation> batch) override
    {
        commits << batch;
        co_return;
    }
    // Listening gives an empty registration and never calls back. A test that waited for a
    // snapshot would wait in vain.
    ListenerRegistration listenDocument(QString, DocumentSnapshotCallback, ListenErrorCallback, ListenOptions) override
    {
        return {};
    }
    ListenerRegistration listenQuery(
        QueryDefinition, QuerySnapshotCallback, ListenErrorCallback, ListenOptions) override
    {
        return {};
    }
};

class StockRepositoryV2Test : public ::testing::Test {
protected:
    // The initializers rely on the members' declaration order: backend, container and firestore
    // must exist before repository, which is built from all three. Moving repository up among the
    // members would break this.
    StockRepositoryV2Test()
        : firestore(std::make_shared<RecordingFirestore>()),
          repository(firestoreOf(container, firestore), backend.rest, backend.live, backend.boxes, *backend.clock)
    {
    }

    // Installs the fake before making the Lazy, so a lookup through it finds the fake. It is
    // static because it runs while the fixture is still being constructed, and its `container`
    // parameter hides the member of that name.
    static Lazy<Firestore> firestoreOf(ProviderContainer &container, std::shared_ptr<Firestore> firestore)
    {
        container.overrideWithValue(firestoreProvider, std::move(firestore));
        return Lazy<Firestore>(container, firestoreProvider);
    }

    // Raw targets with their query and percent-encoding, in order of arrival. Calls that send
    // nothing leave no entry, which the tests use to prove that no request was made.
    QList<QByteArray> targets() const
    {
        QList<QByteArray> list;
        for (const auto &request : backend.server.requests())
            list << request.target;
        return list;
    }

    test::LogCapture log;
    test::LiveBackend backend;
    ProviderContainer container;
    std::shared_ptr<RecordingFirestore> firestore;
    StockRepositoryV2 repository;
};

// A page of price history: `rows` rows of NABIL, with the paging given.
QByteArray historyPage(int rows, const char *pagination = nullptr)
{
    QJsonArray content;
    // Row i closes at 500 + i after 499 + i, so the change is 1 in every row. With `rows` at 0 the
    // content is an empty array, which still makes a readable page.
    for (int i = 0; i < rows; ++i)
        content.append(QJsonObject {{"symbol", "nabil"}, {"date", QStringLiteral("2025-01-%1").arg(i + 1)},
            {"close", 500 + i}, {"previousClose", 499 + i}});
    QJsonObject body {{"content", content}};
    // Without an argument the "pagination" key is absent altogether, which is a case of its own
    // for the reader.
    if (pagination)
        body.insert("pagination", QJsonDocument::fromJson(pagination).object());
    return test::compact(body);
}

// Sets only the id and the name. An empty id makes an entry that names no stored document.
BrokerModel broker(std::optional<QString> id, const QString &name)
{
    BrokerModel b;
    b.id = std::move(id);
    b.name = name;
    return b;
}

} // namespace

TEST_F(StockRepositoryV2Test, GetStockBySymbol_ARecord_NothingFor404_AndAFailureForAnyOtherReply)
{
    // The paths are scripted in upper case while the calls below pass lower case, so a reply is
    // found only if the symbol is upper-cased first.
    backend.server.enqueue(
        "/api/stocks/NABIL", ScriptedResponse::json(200, test::compact({{"stock", test::stockRow("nabil", 500)}})));
    backend.server.enqueue("/api/stocks/NOPE", ScriptedResponse::json(404, "{}"));
    // Status 200, but the stock is text where an object belongs. This must fail as an unknown
    // error and not pass for a missing stock.
    backend.server.enqueue("/api/stocks/ODD", ScriptedResponse::json(200, R"({"stock":"text"})"));
    backend.server.enqueue("/api/stocks/BAD", ScriptedResponse::json(400, "{}"));
    backend.server.enqueue("/api/stocks/DOWN", ScriptedResponse::json(503, "{}"));

    const auto found = test::waitCatching(repository.getStockBySymbol("nabil"));
    // Two levels of optional: the outer one says that the read finished, the inner one that the
    // stock exists. A 404 has the first without the second.
    ASSERT_TRUE(found.value && found.value->has_value());
    EXPECT_DOUBLE_EQ((*found.value)->ltp, 500);
    EXPECT_FALSE(test::waitCatching(repository.getStockBySymbol("nope")).value->has_value());
    EXPECT_TRUE(log.warnings.isEmpty()); // a 404 is an answer, not a problem

    // A failed read is not "no such stock".
    const struct {
        const char *symbol;
        AppExceptionKind kind;
    } failures[]
        = {{"odd", AppExceptionKind::unknown}, {"bad", AppExceptionKind::unknown}, {"down", AppExceptionKind::server}};
    for (const auto &c : failures) {
        const auto outcome = test::waitCatching(repository.getStockBySymbol(QString::fromLatin1(c.symbol)));
        ASSERT_TRUE(outcome.failure) << c.symbol;
        EXPECT_EQ(AppException::fromError(outcome.failure).kind(), c.kind) << c.symbol;
    }
    // A 400 is handed back as a reply and gives a warning. The 503 gives a "failed" line that
    // names the symbol.
    EXPECT_TRUE(log.warnings.contains("StockRepositoryV2: getStockBySymbol non-200 (400)"));
    EXPECT_EQ(log.count("StockRepositoryV2: getStockBySymbol failed (DOWN)"), 1);
}

TEST_F(StockRepositoryV2Test, GetStockBySymbol_SymbolStaysOnePathSegment)
{
    backend.server.setFallback(ScriptedResponse::json(404, "{}"));
    test::waitCatching(repository.getStockBySymbol("../admin"));
    const auto dots = test::waitCatching(repository.getStockBySymbol(".."));

    EXPECT_FALSE(dots.value->has_value());
    // Two calls leave one target. The slash of "../admin" becomes %2F, so the name cannot climb
    // out of its segment, while ".." alone is answered with "no record" and never sent.
    EXPECT_EQ(targets(), QList<QByteArray> {"/api/stocks/..%2FADMIN"});
}

TEST_F(StockRepositoryV2Test, FetchAllStocks_FailedLoadThrowsInsteadOfAnEmptyMarket)
{
    // Replies queued for the same path are used up in order, one per fetch, so the four fetches
    // below must keep this sequence: good, 404, 503, 200 without a list.
    backend.server.enqueue("/api/stocks", ScriptedResponse::json(200, test::stocksBody({test::stockRow("a", 1)})));
    backend.server.enqueue("/api/stocks", ScriptedResponse::json(404, "{}"));
    backend.server.enqueue("/api/stocks", ScriptedResponse::json(503, "{}"));
    backend.server.enqueue("/api/stocks", ScriptedResponse::json(200, R"({"message":"maintenance"})"));

    const auto ok = test::waitCatching(repository.fetchAllStocks());
    ASSERT_TRUE(ok.value);
    EXPECT_EQ(ok.value->size(), 1);

    const auto notFound = test::waitCatching(repository.fetchAllStocks());
    ASSERT_TRUE(notFound.failure);
    EXPECT_EQ(AppException::fromError(notFound.failure).kind(), AppExceptionKind::notFound);
    // Comparing the whole list also shows that the good fetch before it logged no warning.
    EXPECT_EQ(log.warnings, QStringList {"StockRepositoryV2: /api/stocks non-200 (404)"});

    const auto down = test::waitCatching(repository.fetchAllStocks());
    ASSERT_TRUE(down.failure);
    EXPECT_EQ(AppException::fromError(down.failure).kind(), AppExceptionKind::server);
    EXPECT_EQ(log.count("StockRepositoryV2: /api/stocks failed"), 1);

    // A 200 without the list is no more an empty market than a 404 is.
    const auto withoutList = test::waitCatching(repository.fetchAllStocks());
    ASSERT_TRUE(withoutList.failure);
    EXPECT_EQ(AppException::fromError(withoutList.failure).kind(), AppExceptionKind::unknown);
    // The same warning text serves here, so "non-200 (200)" stands for a reply with a good status
    // but no stock list.
    EXPECT_EQ(log.warnings.last(), "StockRepositoryV2: /api/stocks non-200 (200)");
}

TEST_F(StockRepositoryV2Test, FetchPriceHistory_PathsAndPageQuery)
{
    // An empty page will do, as only the targets and the refusal of ".." matter here.
    backend.server.setFallback(ScriptedResponse::json(200, historyPage(0)));
    test::waitCatching(repository.fetchPriceHistory(QStringLiteral("nabil")));
    // Without a symbol the path is the one for the whole market, and the page passed in goes into
    // the query. The calls that leave the page out ask for page 1.
    test::waitCatching(repository.fetchPriceHistory(std::nullopt, 4));
    test::waitCatching(repository.fetchPriceHistory(QStringLiteral("../admin")));
    const auto dots = test::waitCatching(repository.fetchPriceHistory(QStringLiteral("..")));

    // Here ".." is a failure, whereas getStockBySymbol answers it with "no record". As there,
    // nothing is sent: four calls leave three targets.
    EXPECT_TRUE(dots.failure);
    // Outside text stays one path segment.
    EXPECT_EQ(targets(),
        (QList<QByteArray> {"/api/price-history/by-symbol/NABIL?page=1&size=30", "/api/price-history?page=4&size=30",
            "/api/price-history/by-symbol/..%2FADMIN?page=1&size=30"}));
}

TEST_F(StockRepositoryV2Test, FetchPriceHistory_MoreFromAFullPageOrThePaging)
{
    // A full page is 30 rows, the size asked for. Without paging the row count decides: 30 means
    // more, 29 means the end. Paging overrides it: page 3 of 3 ends even a full page, and page "1"
    // of 3, sent as text, goes on after only 12 rows. A total of 0 pages does not end a full page.
    const struct {
        int rows;
        const char *pagination;
        bool hasMore;
    } cases[] = {
        {30, nullptr, true},
        {29, nullptr, false},
        {30, R"({"currentPage": 3, "totalPages": 3})", false},
        {12, R"({"currentPage": "1", "totalPages": 3})", true},
        {30, R"({"currentPage": 1, "totalPages": 0})", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " " << (c.pagination ? c.pagination : ""));
        backend.server.setFallback(ScriptedResponse::json(200, historyPage(c.rows, c.pagination)));
        const auto page = test::waitCatching(repository.fetchPriceHistory(QStringLiteral("NABIL"), 2));
        ASSERT_TRUE(page.value);
        EXPECT_EQ(page.value->hasMore, c.hasMore);
        // The next page is the page asked for plus one, 2 + 1 = 3. It does not come from the
        // reply's currentPage: the case that reports page "1" also expects 3.
        EXPECT_EQ(page.value->nextCursor, c.hasMore ? std::optional<int>(3) : std::nullopt);
        ASSERT_EQ(page.value->rows.size(), c.rows);
        if (c.rows > 0) {
            EXPECT_EQ(page.value->rows.first().symbol, "NABIL");
            // The rows carry no change of their own. It is worked out from the close less the
            // previous close: 500 - 499 = 1.
            EXPECT_DOUBLE_EQ(page.value->rows.first().change, 1);
        }
    }
}

// A failed page must not pass for the last one: lists show the failure and
// can ask for the page again.
TEST_F(StockRepositoryV2Test, FetchPriceHistory_FailuresAreRaisedNotAnEmptyLastPage)
{
    backend.server.enqueue("/api/price-history/by-symbol/NABIL", ScriptedResponse::json(404, "{}"));
    backend.server.enqueue("/api/price-history", ScriptedResponse::json(500, "{}"));
    backend.server.enqueue("/api/price-history/by-symbol/ODD", ScriptedResponse::json(200, "[]"));

    const auto missing = test::waitCatching(repository.fetchPriceHistory(QStringLiteral("nabil")));
    ASSERT_TRUE(missing.failure);
    // The thrown text carries the status, while the warning below also names the symbol in upper
    // case.
    EXPECT_EQ(errorText(missing.failure), "Exception: Price history fetch failed: status=404");
    EXPECT_EQ(log.warnings, QStringList {"StockRepositoryV2: price-history non-200 (404) for NABIL"});

    const auto broken = test::waitCatching(repository.fetchPriceHistory());
    ASSERT_TRUE(broken.failure);
    EXPECT_EQ(AppException::fromError(broken.failure).kind(), AppExceptionKind::server);
    // A fetch without a symbol is logged as "(all)".
    EXPECT_EQ(log.count("StockRepositoryV2: price-history failed (all)"), 1);

    // An array in place of the object is a failure too, even with status 200.
    EXPECT_TRUE(test::waitCatching(repository.fetchPriceHistory(QStringLiteral("odd"))).failure);
}

TEST_F(StockRepositoryV2Test, ListsPastTheRowLimit_FailTheLoadAndAreLoggedOnce)
{
    // One row past the limit, which the messages below put at 10000, so each list has 10001 rows.
    // A list this long must fail and not be cut to the limit.
    backend.server.enqueue("/api/stocks",
        ScriptedResponse::json(200, test::bodyWithList("stocks", maxReplyRows() + 1, R"({"symbol":"X"})")));
    backend.server.enqueue("/api/price-history/by-symbol/NABIL",
        ScriptedResponse::json(200, test::bodyWithList("content", maxReplyRows() + 1)));

    const auto stocks = test::waitCatching(repository.fetchAllStocks());
    ASSERT_TRUE(stocks.failure);
    EXPECT_THROW(std::rethrow_exception(stocks.failure), TooManyRowsError);
    const auto history = test::waitCatching(repository.fetchPriceHistory(QStringLiteral("nabil")));
    ASSERT_TRUE(history.failure);
    EXPECT_THROW(std::rethrow_exception(history.failure), TooManyRowsError);

    // Compares the complete error log: one line for each load, naming the list that was too long.
    // A second line for the same failure would break the match.
    EXPECT_EQ(log.errors,
        (QStringList {R"(StockRepositoryV2: /api/stocks failed | the "stocks" list holds more than 10000 rows)",
            R"(StockRepositoryV2: price-history failed (NABIL) | the "content" list holds more than 10000 rows)"}));
    EXPECT_TRUE(log.warnings.isEmpty());
}

TEST_F(StockRepositoryV2Test, Indices_RestFillsBothListsAndSectorOnlyEventsTouchOnlySectors)
{
    backend.server.enqueue(
        "/api/indices", ScriptedResponse::json(200, R"({"top":[{"id":58,"index":"Sensitive Float Index","close":512.5}],
                                        "sectors":[{"id":51,"index":"Banking","currentValue":1400}]})"));
    backend.openStream();
    // Taking a stream does not load anything. The request goes out once the index stream is
    // listened to, and its reply fills the sector stream too, although nobody listens to that one.
    MarketIndexListStream *sectors = repository.getSectorsStream();
    EXPECT_FALSE(sectors->latest()); // nothing until the indices are listened to
    EXPECT_EQ(backend.server.requests().size(), 0);

    MarketIndexListStream *indices = repository.getMarketIndicesStream();
    int indexLists = 0;
    // Connected before listen(), so that the first publication is counted as well.
    QObject::connect(indices, &MarketIndexListStream::published, [&] { ++indexLists; });
    indices->listen();
    ASSERT_TRUE(waitUntil([&] { return indexLists == 1 && sectors->latest(); }));
    const MarketIndexModel top = indices->latest()->first();
    // The reply has no key or type. The key is made from the index name, and the type from the
    // list in which the row arrived.
    EXPECT_EQ(top.key, "SENSITIVE_FLOAT_INDEX");
    EXPECT_EQ(top.type, "index");
    EXPECT_DOUBLE_EQ(top.currentValue, 512.5);
    EXPECT_EQ(sectors->latest()->first().type, "sector");

    // The stream has to be up before an event is pushed, or nobody would be there to receive it.
    ASSERT_TRUE(backend.waitForStream());
    backend.push("live-indices", R"({"sectors":[{"index":"Hydro Power","currentValue":1.5}]})");
    ASSERT_TRUE(waitUntil([&] { return sectors->latest()->first().index == "Hydro Power"; }));
    // Leaves time for an unwanted index publication to arrive. Checked at once, the count could
    // still be 1 just because the second signal had not come yet.
    test::settle(30ms);
    EXPECT_EQ(indexLists, 1);
    EXPECT_EQ(indices->latest()->first().key, "SENSITIVE_FLOAT_INDEX");
}

TEST(IndexMapping, BackendRowsAndKeys)
{
    // Numbers arrive both as JSON numbers and as text, such as the id "7" and the change "1.5".
    // The row has both currentValue and close, with different values, to show which of them each
    // mapping prefers.
    const QJsonObject row {{"id", "7"}, {"index", " Banking SubIndex "}, {"currentValue", 10}, {"close", 12},
        {"percentageChange", "1.5"}, {"quantity", 30}, {"open", 9}, {"fiftyTwoWeekHigh", 20}};
    const MarketIndexModel top = mapBackendTopIndex(row);
    EXPECT_EQ(top.id, 7);
    EXPECT_DOUBLE_EQ(top.currentValue, 12); // "close" first
    EXPECT_DOUBLE_EQ(top.perChange, 1.5);
    EXPECT_DOUBLE_EQ(top.volume, 30);
    EXPECT_DOUBLE_EQ(top.fiftyTwoWeekHigh, 20);
    // From the same row a sector takes currentValue, 10, and not the close of 12. It leaves the
    // open and the yearly high at 0 although the row has them.
    const MarketIndexModel sector = mapBackendSector(row);
    EXPECT_DOUBLE_EQ(sector.currentValue, 10);
    EXPECT_DOUBLE_EQ(sector.open, 0);
    EXPECT_DOUBLE_EQ(sector.fiftyTwoWeekHigh, 0);
    EXPECT_EQ(sector.key, "BANKING_SUBINDEX");

    EXPECT_EQ(indexKeyFromName("Sensitive Float Index"), "SENSITIVE_FLOAT_INDEX");
    // The outer blanks are trimmed, then each run of other characters becomes a single underscore:
    // " -- " gives one and " (" gives one. The closing bracket is not a blank, so it stays through
    // the trim and leaves the underscore at the end.
    EXPECT_EQ(indexKeyFromName("  NEPSE -- Index (Float) "), "NEPSE_INDEX_FLOAT_");
}

TEST_F(StockRepositoryV2Test, AddBroker_TakesThePositionAfterTheHighest)
{
    struct Case {
        const char *name;
        QList<DocumentSnapshot> highest;
        qint64 expected;
    };
    // The new position is the highest order plus one: 7 gives 8. A document without an order
    // counts as 0 and gives 1, while an empty list starts at 0.
    const Case cases[] = {
        {"empty list", {}, 0},
        {"highest is 7", {DocumentSnapshot("my_brokers/a", true, {{"order", qint64(7)}})}, 8},
        {"highest has no order", {DocumentSnapshot("my_brokers/a", true, {{"name", "x"}})}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fake outlives each pass of the loop, so old writes must go for the count of one to
        // hold.
        firestore->writes.clear();
        firestore->answer = c.highest;
        ASSERT_FALSE(test::failureOf(repository.addBroker(broker(std::nullopt, "New"))).failure);
        ASSERT_EQ(firestore->writes.size(), 1);
        EXPECT_EQ(firestore->writes.first().data.value("order").toLongLong(), c.expected);
        EXPECT_TRUE(FieldValue::isServerTimestamp(firestore->writes.first().data.value("createdAt")));
        EXPECT_TRUE(firestore->writes.first().path.startsWith("my_brokers/"));
    }
    // Descending with a limit of 1 makes the single document found the one with the highest order,
    // which the new position relies on. The fake does not sort, so this has to be checked on the
    // query.
    const QueryDefinition &query = firestore->queries.first();
    EXPECT_EQ(query.orders.first().direction, SortDirection::Descending);
    EXPECT_EQ(query.limit, 1);

    firestore->writes.clear();
    // An order of 2.5 is no whole position. The add fails before it writes, so no broker is stored
    // with a guessed place.
    firestore->answer = {DocumentSnapshot("my_brokers/a", true, {{"order", 2.5}})};
    EXPECT_TRUE(test::failureOf(repository.addBroker(broker(std::nullopt, "New"))).failure);
    EXPECT_TRUE(firestore->writes.isEmpty());
}

TEST_F(StockRepositoryV2Test, UpdateAndReorderBrokers_TouchOnlyEntriesWithIds)
{
    // Without an id there is no document to update, so nothing is written.
    test::failureOf(repository.updateBroker(broker(std::nullopt, "Nobody")));
    EXPECT_TRUE(firestore->writes.isEmpty());
    test::failureOf(repository.updateBroker(broker(QStringLiteral("b1"), "Renamed")));
    ASSERT_EQ(firestore->writes.size(), 1);
    EXPECT_EQ(firestore->writes.first().kind, "update");
    // Leaving the order out of the update means that renaming a broker cannot move it in the list.
    EXPECT_FALSE(firestore->writes.first().data.contains("order"));
    EXPECT_TRUE(FieldValue::isServerTimestamp(firestore->writes.first().data.value("updatedAt")));

    test::failureOf(repository.reorderBrokers(
        {broker(QStringLiteral("a"), "A"), broker(std::nullopt, "B"), broker(QStringLiteral("c"), "C")}));
    // The whole new order goes out as one batch, not as separate writes.
    ASSERT_EQ(firestore->commits.size(), 1);
    const QList<WriteOperation> &batch = firestore->commits.first();
    ASSERT_EQ(batch.size(), 2);
    EXPECT_EQ(batch.at(0).path, "my_brokers/a");
    EXPECT_EQ(batch.at(0).data.value("order").toLongLong(), 0);
    EXPECT_EQ(batch.at(1).path, "my_brokers/c");
    // The order is the index in the list passed in, counting entries without an id. B is skipped
    // but still takes up position 1, so A gets 0 and C gets 2.
    EXPECT_EQ(batch.at(1).data.value("order").toLongLong(), 2);
}

TEST(StockRepositoryProviders, BothProvidersGiveTheOneRestRepository)
{
    test::LiveBackend backend;
    ProviderContainer container;
    // All four overrides must precede the first read, so that the repository is built on the test
    // backend.
    container.overrideWithValue(tessaronApiClientProvider, backend.rest);
    container.overrideWithValue(marketSseHubProvider, backend.live);
    container.overrideWithValue<BoxStore>(boxStoreProvider, backend.boxes);
    container.overrideWithValue<Clock>(clockProvider, backend.clock);

    const auto v2 = container.read(stockRepositoryV2Provider);
    // Compares addresses, so two equal but separate repositories would not pass. The cast turns
    // the pointer into one to the base class, the type that the other provider gives.
    EXPECT_EQ(container.read(stockRepositoryProvider).get(), static_cast<StockRepository *>(v2.get()));
}
