/*
 * Drives StockNotifier with market summaries and with stock lists that are published or fetched,
 * then checks which list is shown, what is stored as the day's list and how many fetches that
 * took. A test fills the disk and scripts the repository, builds the notifier and delivers "open"
 * or "closed" with a day label. An open market shows the stream's lists; a closed one shows the
 * disk list if its label matches, and otherwise fetches. The shown list can change before the disk
 * write ends, so several tests wait for the cache first. The last test runs over the REST
 * repository and its hub.
 */
#include "asynctesting.h"
#include "core/firebase/firebaseproviders.h"
#include "logcapture.h"
#include "market/notifiers/stocknotifier.h"
#include "market/repositories/backendstockmapping.h"
#include "market/repositories/stockrepositoryv2.h"
#include "stocknotifiertesting.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;
using test::ScriptedResponse;
using test::stocksNamed;
using test::summaryWith;
using test::symbolsOf;
using test::waitUntil;

namespace {

// Day labels as a summary carries them in asOf. They are fixed text, so the outcome does not
// depend on the date of the run.
const QString Today = QStringLiteral("Mon, Jan 6");
const QString Yesterday = QStringLiteral("Sun, Jan 5");

// The collaborators are held by shared pointer so that renew() can swap them between the cases of
// one test.
class StockNotifierTest : public ::testing::Test {
protected:
    StockNotifierTest() { renew(); }

    // An empty disk, repository and summary stream (for each case of a table).
    void renew()
    {
        store = std::make_shared<test::MemoryBoxStore>();
        cache = std::make_shared<BoxCacheService>(store);
        repository = std::make_shared<test::FakeStockRepository>();
        summaries = std::make_shared<MarketSummaryStream>();
        // Opened before any notifier is built, because a new notifier takes its first list from
        // the cache during construction.
        test::waitFor(cache->init());
    }

    // The notifier works on the fixture's own objects and shares no ownership of them, so a test
    // has to drop it before renew() replaces them.
    std::unique_ptr<StockNotifier> make() { return std::make_unique<StockNotifier>(*repository, *cache, *summaries); }

    // Returns once the list is stored. To be part of a notifier's first state, it has to be called
    // before make().
    void cached(const QStringList &symbols, const QString &asOf)
    {
        test::waitFor(cache->cacheStocks(stocksNamed(symbols), asOf));
    }
    // A missing cache and a stored empty list both read as an empty list here; hasNoCache() is
    // what tells them apart.
    QStringList cachedSymbols() const { return symbolsOf(cache->getCachedStocks().value_or(QList<StockModel>())); }

    // Delivers a summary and lets the notifier act on it.
    void summary(const QString &status, const std::optional<QString> &asOf)
    {
        summaries->deliver(summaryWith(status, asOf));
        // The notifier acts on a summary later, not inside deliver(), so a check made without this
        // pause would see the state from before. A disk write may still be running afterwards.
        test::settle(20ms);
    }

    // Not replaced by renew(): counts of log lines run on across the cases of a table.
    test::LogCapture log;
    std::shared_ptr<test::MemoryBoxStore> store;
    std::shared_ptr<BoxCacheService> cache;
    std::shared_ptr<test::FakeStockRepository> repository;
    std::shared_ptr<MarketSummaryStream> summaries;
};

// Keeps the order of the list, so comparisons check the order as well as the content.
QStringList shown(const StockNotifier &notifier)
{
    return symbolsOf(notifier.stocks());
}

} // namespace

// Freshness depends on the label alone: the disk list and the summary both say Sun, Jan 5, so
// nothing is fetched. The check is made again for the second summary, hence two log lines.
TEST_F(StockNotifierTest, ClosedMarket_CacheOfTheSameDayIsShownWithoutFetching)
{
    cached({"A", "B"}, Yesterday);
    auto notifier = make();
    EXPECT_EQ(shown(*notifier), (QStringList {"A", "B"})); // the first state already

    summary("closed", Yesterday);
    summary("closed", Yesterday);

    EXPECT_EQ(repository->fetches, 0);
    EXPECT_EQ(log.count("StockNotifier: cache is fresh for asOf=Sun, Jan 5"), 2);
}

TEST_F(StockNotifierTest, ClosedMarket_CacheOfAnOlderDayIsReplacedByOneFetch)
{
    cached({"OLD"}, Yesterday);
    // One scripted answer is enough only if one fetch is made; a second would get an empty list
    // and change what is shown.
    repository->answers = {stocksNamed({"NEW"})};
    auto notifier = make();

    summary("closed", Today);
    // The new list is shown before it is on disk. The second summary must come after the write, or
    // it would still find the label of the older day.
    ASSERT_TRUE(waitUntil([&] { return cache->isCacheFreshFor(Today); }));
    summary("closed", Today);

    EXPECT_EQ(repository->fetches, 1);
    EXPECT_EQ(shown(*notifier), QStringList {"NEW"});
    EXPECT_EQ(cachedSymbols(), QStringList {"NEW"});
}

// A missing label and a null string count alike as no day. Without a day there is nothing to file
// the list under, so the second summary cannot find the first answer on disk and fetches Y over X.
TEST_F(StockNotifierTest, ClosedMarketWithoutAsOf_FetchesForEverySummaryAndCachesNothing)
{
    repository->answers = {stocksNamed({"X"}), stocksNamed({"Y"})};
    auto notifier = make();
    summary("closed", std::nullopt);
    summary("closed", QString());

    EXPECT_EQ(repository->fetches, 2);
    EXPECT_EQ(shown(*notifier), QStringList {"Y"});
    EXPECT_TRUE(cache->hasNoCache());
}

TEST_F(StockNotifierTest, OpenThenClosed_CachesTheLastLiveListAndDetachesWithoutFetching)
{
    auto notifier = make();
    summary("open", Today);
    summary("open", Today); // already attached: nothing
    EXPECT_EQ(repository->stocks.listens, 1);
    EXPECT_EQ(log.count("StockNotifier: attaching live stocks stream (SSE)"), 1);
    // No pause is needed after publish(): the notifier takes a live list within the call.
    repository->stocks.publish(stocksNamed({"L1"}));
    repository->stocks.publish(stocksNamed({"L2"}));
    EXPECT_EQ(shown(*notifier), QStringList {"L2"});

    summary("closed", Today);
    // Closing stores the shown list under the summary's label, which makes a fetch needless. The
    // write ends later, so it is waited for.
    ASSERT_TRUE(waitUntil([&] { return cache->isCacheFreshFor(Today); }));
    EXPECT_EQ(cachedSymbols(), QStringList {"L2"});
    EXPECT_FALSE(notifier->isStreamActive());
    // The detached stream still remembers this list, which is what the reopening below picks up
    // without a new publish.
    repository->stocks.publish(stocksNamed({"AFTER"})); // no longer followed
    summary("closed", Today);

    EXPECT_EQ(shown(*notifier), QStringList {"L2"});
    EXPECT_EQ(repository->fetches, 0);

    summary("open", Today); // reopening attaches again and takes the stream's last list
    EXPECT_TRUE(notifier->isStreamActive());
    EXPECT_EQ(shown(*notifier), QStringList {"AFTER"});
}

// A close while the stream is followed keeps the shown list as the day's only
// when the backend answered it; otherwise the day's list is looked up or
// fetched as for any closed market, and the stream's answer still on its way
// is not waited for.
TEST_F(StockNotifierTest, ClosingWhileFollowingTheStream_StoresOnlyAnAnswerAsTheDaysList)
{
    // One way for a market to close while its stream is followed. An empty onDisk stores nothing
    // before the start, and an unset fromStream publishes nothing while open.
    struct Case {
        const char *name;
        QStringList onDisk; // under asOfOnDisk, before the start
        QString asOfOnDisk;
        std::optional<QStringList> fromStream; // while open
        bool streamCached;
        QStringList shownAfter;
        int fetches;
    };
    // The two rows with SAME differ in one point. Alone, SAME is shown from disk and already
    // carries the day's label, so closing costs no fetch. Once COPY has replaced it on screen, the
    // shown list no longer stems from an answer, and closing fetches DAY even though the disk
    // label matches.
    const std::vector<Case> cases {
        {"a live list", {}, {}, QStringList {"LIVE"}, false, {"LIVE"}, 0},
        {"the stream's copy from its cache", {}, {}, QStringList {"COPY"}, true, {"DAY"}, 1},
        {"the disk list of an older day", {"OLD"}, Yesterday, std::nullopt, false, {"DAY"}, 1},
        {"the disk list of that day", {"SAME"}, Today, std::nullopt, false, {"SAME"}, 0},
        {"the disk list of that day, then the stream's copy", {"SAME"}, Today, QStringList {"COPY"}, true, {"DAY"}, 1},
        {"no list yet", {}, {}, std::nullopt, false, {"DAY"}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's notifier went out of scope at the end of its pass, so its
        // collaborators can be replaced here.
        renew();
        if (!c.onDisk.isEmpty())
            cached(c.onDisk, c.asOfOnDisk);
        repository->answers = {stocksNamed({"DAY"})};
        auto notifier = make();
        summary("open", Today); // as the last run left the summary's cache
        if (c.fromStream)
            repository->stocks.publish(stocksNamed(*c.fromStream), c.streamCached);

        summary("closed", Today);
        // Both conditions are needed: in the rows with SAME the disk is fresh for the day from the
        // start, so freshness alone would be met before the close has had its effect.
        const bool settled
            = waitUntil([&] { return cache->isCacheFreshFor(Today) && shown(*notifier) == c.shownAfter; });
        EXPECT_TRUE(settled) << "shown: " << shown(*notifier).join(',').toStdString()
                             << ", on disk: " << cachedSymbols().join(',').toStdString();
        // The failure is already recorded with both lists. Going on to the next case keeps the
        // rest of the table running, which an ASSERT would end.
        if (!settled)
            continue;
        EXPECT_FALSE(notifier->isStreamActive());
        EXPECT_EQ(cachedSymbols(), c.shownAfter);
        repository->stocks.publish(stocksNamed({"LATE"})); // no longer followed
        // The scripted answer is used up in the rows that fetched, so another fetch would show an
        // empty list as well as raise the count.
        summary("closed", Today); // the day's list is known now
        EXPECT_EQ(shown(*notifier), c.shownAfter);
        EXPECT_EQ(repository->fetches, c.fetches);
    }
}

// The stream's copy from its cache is older than any answer: it never
// replaces one, nor drops a fetch on its way.
TEST_F(StockNotifierTest, StreamCopyFromTheCache_GivesWayToEveryAnswer)
{
    // Keeps the closed market's fetch open, so that the market can open and the stream can deliver
    // before it is answered.
    repository->holdFetches = true;
    auto notifier = make();
    summary("closed", Today);
    ASSERT_EQ(repository->held.waiting(), 1);
    summary("open", Today);
    repository->stocks.publish(stocksNamed({"COPY"}), true);
    EXPECT_EQ(shown(*notifier), QStringList {"COPY"}); // better than nothing meanwhile
    // The answer is older in call order than the copy but still wins, because a cached copy does
    // not make a pending fetch obsolete. A live list does, as
    // FetchAnsweredAfterALiveListArrived_DoesNotReplaceIt checks.
    repository->held.answer(0, stocksNamed({"FETCHED"}));
    EXPECT_EQ(shown(*notifier), QStringList {"FETCHED"});

    repository->stocks.publish(stocksNamed({"COPY"}), true);
    EXPECT_EQ(shown(*notifier), QStringList {"FETCHED"});
    summary("open", Today);
    notifier->refresh(); // re-attaching finds the copy as the stream's last list
    EXPECT_EQ(shown(*notifier), QStringList {"FETCHED"});
    repository->stocks.publish(stocksNamed({"LIVE"}));
    EXPECT_EQ(shown(*notifier), QStringList {"LIVE"});
}

// A failure always sets error(), but the state turns to an error only while there is no list. With
// A shown, the state stays a success that carries the failure text, and the next list clears that
// text.
TEST_F(StockNotifierTest, StreamFailure_ShowsAnErrorOnlyWhenNoListIsShown)
{
    auto notifier = make();
    summary("open", Today);
    repository->stocks.fail("No internet connection. Please check your connection and try again.");
    ASSERT_TRUE(test::isError(notifier->state()));
    EXPECT_EQ(notifier->error(), "No internet connection. Please check your connection and try again.");
    EXPECT_FALSE(notifier->loading());

    repository->stocks.publish(stocksNamed({"A"}));
    repository->stocks.fail("Something went wrong. Please try again later.");
    EXPECT_EQ(shown(*notifier), QStringList {"A"});
    EXPECT_TRUE(notifier->state().isSuccess());
    EXPECT_EQ(notifier->error(), "Something went wrong. Please try again later.");
    repository->stocks.publish(stocksNamed({"B"}));
    EXPECT_TRUE(notifier->error().isEmpty());
}

TEST_F(StockNotifierTest, AFailedFirstFetch_ShowsTheFailuresOwnText)
{
    // The application's own failures read the same either way; any other
    // error is shown as its text, not as the general sentence.
    repository->answers = {std::make_exception_ptr(std::runtime_error("Exception: list unavailable"))};
    auto notifier = make();
    summary("closed", Today);
    ASSERT_TRUE(test::isError(notifier->state()));
    EXPECT_EQ(notifier->error(), "Exception: list unavailable");
}

// The script fails first and answers second. The failure must leave the label on disk at the older
// day: a label moved to Today would make the second summary take GOOD as fresh and never ask
// again.
TEST_F(StockNotifierTest, FailedFetch_KeepsTheShownListAndTheCacheAndShowsTheFailure)
{
    cached({"GOOD"}, Yesterday);
    repository->answers = {AppException::ofKind(AppExceptionKind::notFound), stocksNamed({"FRESH"})};
    auto notifier = make();

    summary("closed", Today);
    EXPECT_EQ(shown(*notifier), QStringList {"GOOD"});
    EXPECT_EQ(notifier->error(), "The requested data was not found.");
    EXPECT_EQ(cachedSymbols(), QStringList {"GOOD"});
    EXPECT_EQ(cache->getCachedAsOf(), Yesterday); // not marked as today's list

    summary("closed", Today); // so the next summary tries again
    ASSERT_TRUE(waitUntil([&] { return cache->isCacheFreshFor(Today); }));
    EXPECT_EQ(repository->fetches, 2);
    EXPECT_EQ(shown(*notifier), QStringList {"FRESH"});
}

// The counterpart with an empty disk: there is no list to keep, so the state goes from loading to
// error and nothing is stored.
TEST_F(StockNotifierTest, FailedFetchWithNothingShown_IsAnErrorState)
{
    repository->answers = {AppException::ofKind(AppExceptionKind::timeout)};
    auto notifier = make();
    EXPECT_TRUE(notifier->state().isLoading());
    summary("closed", Today);

    EXPECT_TRUE(test::isError(notifier->state()));
    EXPECT_EQ(notifier->error(), "The request timed out. Please try again.");
    EXPECT_TRUE(cache->hasNoCache());
    EXPECT_EQ(log.count("StockNotifier: fetch error"), 1);
}

TEST_F(StockNotifierTest, SummaryKnownAtBuild_IsHandledAfterConstruction)
{
    // Delivered before make(), so the notifier finds the summary already there instead of hearing
    // of it later.
    summaries->deliver(summaryWith("closed", Today));
    repository->answers = {stocksNamed({"A"})};
    auto notifier = make();
    // Checked before the event loop has run: construction itself starts no fetch. The fetch
    // follows during the pause.
    EXPECT_EQ(repository->fetches, 0);
    test::settle(20ms);
    EXPECT_EQ(repository->fetches, 1);
    // The log shows null as the previous status, as this is the first summary the notifier
    // handles.
    EXPECT_EQ(log.count("StockNotifier: market null -> closed, asOf=Mon, Jan 6, streamActive=false"), 1);
}

TEST_F(StockNotifierTest, Refresh_ReattachesWhileOpenAndFetchesAndCachesWhileClosed)
{
    auto notifier = make();
    summary("open", Today);
    repository->stocks.publish(stocksNamed({"LIVE"}));
    // While open, a refresh drops the stream and follows it again, which hands back the stream's
    // last list. That gives one detach and, with the first summary's, two attaches, and no fetch.
    notifier->refresh();
    EXPECT_EQ(log.count("StockNotifier: detaching live stocks stream (SSE)"), 1);
    EXPECT_EQ(log.count("StockNotifier: attaching live stocks stream (SSE)"), 2);
    EXPECT_EQ(shown(*notifier), QStringList {"LIVE"});
    EXPECT_EQ(repository->fetches, 0);

    summary("closed", Today);
    // Scripted only after the close. The close stored LIVE without a fetch, so the first refresh
    // gets R and the second the failure.
    repository->answers = {stocksNamed({"R"}), AppException::ofKind(AppExceptionKind::server)};
    notifier->refresh();
    // The scripted answer is ready at once, so the refresh is over when the call returns; only the
    // disk write still has to be waited for.
    EXPECT_EQ(shown(*notifier), QStringList {"R"});
    EXPECT_FALSE(notifier->loading());
    // The list the close cached is replaced by the refreshed one.
    EXPECT_TRUE(waitUntil([&] { return cachedSymbols() == QStringList {"R"}; }));
    notifier->refresh(); // a failed refresh keeps the list
    EXPECT_EQ(shown(*notifier), QStringList {"R"});
    EXPECT_EQ(notifier->error(), AppException::ofKind(AppExceptionKind::server).message());
    EXPECT_EQ(log.count("StockNotifier: refresh error"), 1);
}

// A reply that finds its notifier gone is dropped: the list is not stored, and the drop is not
// logged as a fetch error either.
TEST_F(StockNotifierTest, NotifierGoneBeforeItsFetchEnds_ChangesNothing)
{
    repository->holdFetches = true;
    auto notifier = make();
    summary("closed", Today);
    ASSERT_EQ(repository->held.waiting(), 1);
    notifier.reset();
    repository->held.answer(0, stocksNamed({"LATE"}));
    EXPECT_TRUE(cache->hasNoCache());
    EXPECT_EQ(log.count("StockNotifier: fetch error"), 0);
}

// The market opened while a fetch for the closed market was still out: the
// live list that came meanwhile is newer than anything that fetch can answer.
TEST_F(StockNotifierTest, FetchAnsweredAfterALiveListArrived_DoesNotReplaceIt)
{
    repository->holdFetches = true;
    auto notifier = make();
    summary("closed", Today);
    ASSERT_EQ(repository->held.waiting(), 1);

    summary("open", Today);
    repository->stocks.publish(stocksNamed({"LIVE"}));
    // The reply belongs to the closed market's fetch, begun before LIVE arrived, so it must not
    // replace it.
    repository->held.answer(0, stocksNamed({"STALE"}));
    EXPECT_EQ(shown(*notifier), QStringList {"LIVE"});

    // A refresh while closed: only its newest fetch shows, whatever the order of the replies.
    summary("closed", Today);
    notifier->refresh();
    notifier->refresh();
    // Counts the calls still unanswered. It is 2 because the close stored LIVE and fetched
    // nothing, leaving just the two refreshes.
    ASSERT_EQ(repository->held.waiting(), 2);
    // Calls are numbered from the first one and keep their number after others are answered: 0 was
    // the first close, 1 and 2 are the refreshes. Answering 2 before 1 puts the replies in reverse
    // order.
    repository->held.answer(2, stocksNamed({"NEWEST"}));
    repository->held.answer(1, stocksNamed({"OLDER"}));
    EXPECT_EQ(shown(*notifier), QStringList {"NEWEST"});
    EXPECT_FALSE(notifier->loading());
}

// The disk gives A, B and the stream A, B, C before the model is first asked for. The model must
// start with the current three rows, not with the list of the start.
TEST_F(StockNotifierTest, QmlList_FirstReadLate_HoldsTheShownListThenFollowsIt)
{
    cached({"A", "B"}, Yesterday);
    auto notifier = make();
    summary("open", Today);
    repository->stocks.publish(stocksNamed({"A", "B", "C"}));
    EXPECT_FALSE(notifier->isEmpty()) << "whether or not the list was read";

    GadgetListModel *rows = notifier->stockRows();
    // Checks the model's signals against its rows on every change and ends the run at the first
    // mismatch.
    QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto symbols = [rows] {
        QStringList read;
        // Roles are looked up by name, as a QML delegate does, so their numbers do not matter
        // here.
        for (int row = 0; row < rows->rowCount(); ++row)
            read << rows->index(row).data(rows->roleNames().key("symbol")).toString();
        return read;
    };
    EXPECT_EQ(symbols(), (QStringList {"A", "B", "C"}));
    repository->stocks.publish(stocksNamed({"C", "D"}));
    EXPECT_EQ(symbols(), (QStringList {"C", "D"}));
    // The same object is handed out again, so a view bound to it keeps working when the list
    // changes.
    EXPECT_EQ(notifier->stockRows(), rows);
}

TEST_F(StockNotifierTest, QmlList_IsKeyedBySymbolAndFollowsEveryShownList)
{
    auto notifier = make();
    QAbstractItemModelTester tester(notifier->stockRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(notifier->isEmpty());
    summary("open", Today);
    repository->stocks.publish(stocksNamed({"A", "B", "C"}));
    // The spies start after the first fill, so they count just the step from A, B, C to A, C.
    QSignalSpy resets(notifier->stockRows(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(notifier->stockRows(), &QAbstractItemModel::rowsRemoved);
    QList<StockModel> next = stocksNamed({"A", "C"});
    next[1].ltp = 42;
    repository->stocks.publish(next);

    // Rows are matched by symbol: B goes as one removal, while C moves from row 2 to row 1 and
    // takes its new ltp. A reset would make a view lose its scroll position and rebuild its
    // delegates.
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(removed.count(), 1);
    ASSERT_EQ(notifier->stockRows()->rowCount(), 2);
    const QModelIndex c = notifier->stockRows()->index(1);
    EXPECT_EQ(c.data(notifier->stockRows()->roleNames().key("symbol")).toString(), "C");
    EXPECT_DOUBLE_EQ(c.data(notifier->stockRows()->roleNames().key("ltp")).toDouble(), 42);
    EXPECT_FALSE(notifier->isEmpty());
}

namespace {

// The notifier over the REST repository, its live hub and a disk in memory:
// the second start of a day whose first run saw the market open.
class StockNotifierOverHubTest : public ::testing::Test {
protected:
    // The cache service and the repository share the backend's boxes, so the day's list and the
    // hub's own cache lie on the same disk, as they would between two runs.
    StockNotifierOverHubTest()
        : cache(std::make_shared<BoxCacheService>(backend.boxes)),
          repository(
              Lazy<Firestore>(container, firestoreProvider), backend.rest, backend.live, backend.boxes, *backend.clock),
          summaries(std::make_shared<MarketSummaryStream>())
    {
        test::waitFor(cache->init());
    }

    // What the first run's live list left in the hub's cache.
    void hubCacheHolds(const QList<QJsonObject> &rows, std::chrono::milliseconds age)
    {
        // Rows pass through the backend mapping first, so the stored entries have the form of
        // mapped stocks, not of raw replies.
        QJsonArray data;
        for (const QJsonObject &row : rows)
            data.append(mapBackendStock(row).toJson());
        // The age is taken off the backend's clock, which the repository uses too: 1h puts the
        // stamp 3,600,000 ms before that clock's present time.
        backend.boxes->boxes[QStringLiteral("cache_v2_stocks")].insert(QStringLiteral("live_stocks"),
            QJsonObject {
                {"_cachedAt", backend.clock->now().toMSecsSinceEpoch() - qint64(age.count())}, {"data", data}});
    }

    // An unknown symbol gives no value rather than 0, so a comparison with a price is false until
    // the stock is there.
    static std::optional<double> ltpOf(const QList<StockModel> &stocks, const QString &symbol)
    {
        for (const StockModel &stock : stocks) {
            if (stock.symbol == symbol)
                return stock.ltp;
        }
        return std::nullopt;
    }

    void summary(const QString &status)
    {
        summaries->deliver(test::summaryWith(status, Today));
        test::settle(20ms);
    }

    test::LogCapture log;
    // Declared before the cache and the repository, which are built from it; members are built in
    // this order and destroyed in reverse.
    test::LiveBackend backend;
    ProviderContainer container;
    std::shared_ptr<BoxCacheService> cache;
    StockRepositoryV2 repository;
    std::shared_ptr<MarketSummaryStream> summaries;
};

} // namespace

TEST_F(StockNotifierOverHubTest, ClosedAnswerAfterTheOpenSessionsCache_ReplacesItEverywhereAndOnDisk)
{
    // The two prices tell the sources apart: 110 can come only from the hub's cache, 120 only from
    // the server's reply.
    hubCacheHolds({test::stockRow("NABIL", 110)}, 1h); // the open session, an hour ago
    backend.server.enqueue(
        "/api/stocks", ScriptedResponse::json(200, test::stocksBody({test::stockRow("NABIL", 120)})));
    // Held before the notifier exists, so the reply cannot arrive before the market is seen to
    // close.
    test::HeldReply slowList = backend.server.hold("/api/stocks"); // the large list answers last
    backend.openStream();
    auto notifier = std::make_unique<StockNotifier>(repository, *cache, *summaries);

    summary("open"); // the last run's summary, from its cache
    ASSERT_TRUE(waitUntil([&] { return ltpOf(notifier->stocks(), "NABIL") == 110; }));
    // The request must have reached the server before the close; otherwise the case of a reply
    // still on its way would not be tested.
    test::waitOrFail([&] { return slowList.isWaiting(); });
    summary("closed"); // the snapshot of the closed session, same market day

    slowList.release();
    // The day's label on disk is not proof enough, since 110 stored under it would look fresh too.
    // The price is therefore checked on screen and on disk.
    ASSERT_TRUE(waitUntil([&] {
        return ltpOf(notifier->stocks(), "NABIL") == 120 && cache->isCacheFreshFor(Today)
            && ltpOf(cache->getCachedStocks().value_or(QList<StockModel>()), "NABIL") == 120;
    })) << "shown: "
        << ltpOf(notifier->stocks(), "NABIL").value_or(0)
        << ", on disk: " << ltpOf(cache->getCachedStocks().value_or(QList<StockModel>()), "NABIL").value_or(0);
    // Taken after everything has settled, so the next summary must find the day's list on disk and
    // send no further request.
    const int requests = backend.server.requestCount("/api/stocks");
    summary("closed");
    EXPECT_EQ(backend.server.requestCount("/api/stocks"), requests);

    // The next start shows the closed session at once.
    notifier.reset();
    auto next = std::make_unique<StockNotifier>(repository, *cache, *summaries);
    // Read without a pause, so the price comes from the disk list loaded at construction and not
    // from the summary, which is handled later.
    EXPECT_EQ(ltpOf(next->stocks(), "NABIL"), 120);
}
