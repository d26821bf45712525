/*
 * Drives the stock and index hubs against a scripted HTTP and event-stream backend and checks
 * which lists reach the listeners, the cache and the log. A typical test plants a cache entry or
 * scripts a REST reply, opens the stream, builds a hub, attaches its listener, calls listen() and
 * then pushes live events. The listener is attached first because listen() can publish the cached
 * list before it returns. Hub and test share the backend's boxes and clock, so stored entries and
 * time stamps can be compared exactly. The last test uses a list stream and its item model without
 * a hub.
 */
#include "../models/longlists.h"
#include "asynctesting.h"
#include "core/services/performanceservice.h"
#include "logcapture.h"
#include "market/models/replyrows.h"
#include "market/repositories/indiceshub.h"
#include "market/repositories/stockshub.h"
#include "marketlivetesting.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroTask>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;
using test::ScriptedResponse;
using test::waitUntil;

namespace {

// The helpers below write and read the box directly under these names, so they must equal the ones
// the hub uses; otherwise a planted entry is not found and a stored list looks missing.
const QString StocksBox = QStringLiteral("cache_v2_stocks");
const QString StocksKey = QStringLiteral("live_stocks");

// What one listener of a stock stream saw.
struct Seen {
    // Both lambdas hold this and are tied to no context object, so a Seen has to stay where it was
    // built and the stream must not emit once it is gone.
    explicit Seen(StockListStream &stream)
    {
        QObject::connect(&stream, &StockListStream::published, [this](const QList<StockModel> &list) {
            QStringList symbols;
            for (const StockModel &s : list)
                symbols << s.symbol;
            // An empty list is recorded as an empty string, not left out, so lists.size() counts
            // publications and a wrongly published empty market shows up in the comparisons.
            lists << symbols.join(',');
        });
        QObject::connect(&stream, &StockListStream::failed, [this](const QString &m) { failures << m; });
    }
    QStringList lists; // each published list as "A,B"
    QStringList failures;
};

// The metrics of every finished trace, by trace name, in order.
class RecordedTraces {
public:
    // The returned function refers to this object, so a RecordedTraces must outlive the service
    // that was given its factory.
    PerformanceService::TraceFactory factory()
    {
        return [this](const QString &name) { return std::make_unique<Trace>(&finished[name]); };
    }

    QHash<QString, QList<PerformanceService::Metrics>> finished;

private:
    class Trace final : public PerformanceTrace {
    public:
        explicit Trace(QList<PerformanceService::Metrics> *out) : m_out(out) { }
        void setMetric(const QString &name, qint64 value) override { m_metrics.insert(name, value); }
        // Metrics are handed over only here, so a trace that was started but never stopped leaves
        // no entry in finished, and waiting for an entry means waiting for the end of the work.
        void stop() override { m_out->append(m_metrics); }

    private:
        QList<PerformanceService::Metrics> *m_out;
        PerformanceService::Metrics m_metrics;
    };
};

class StocksHubTest : public ::testing::Test {
protected:
    // A cache entry written `age` ago holding the symbols.
    void cacheWritten(std::chrono::milliseconds age, const QStringList &symbols)
    {
        // Builds the envelope the hub reads: rows under "data" and the write time in milliseconds
        // under "_cachedAt", counted back from the backend's clock. An age of 23h subtracts
        // 82,800,000 ms, and a negative age such as -5min gives a stamp in the future. The entry
        // goes straight into the map, so putCount still counts only the hub's own writes.
        QJsonArray data;
        for (const QString &symbol : symbols) {
            StockModel s;
            s.symbol = symbol;
            data.append(s.toJson());
        }
        backend.boxes->boxes[StocksBox].insert(StocksKey,
            QJsonObject {
                {"_cachedAt", backend.clock->now().toMSecsSinceEpoch() - qint64(age.count())}, {"data", data}});
    }

    QStringList cachedSymbols() const
    {
        // A missing box, a missing key or an entry of another shape falls through the default
        // values to an empty list, so this can be polled before anything has been stored.
        QStringList symbols;
        const QJsonObject entry = backend.boxes->boxes.value(StocksBox).value(StocksKey).toObject();
        for (const QJsonValue &row : entry.value("data").toArray())
            symbols << row.toObject().value("symbol").toString();
        return symbols;
    }

    // Without a decoder an empty one is passed and the hub decodes the bodies itself; a test gives
    // its own to control when a decode finishes.
    std::unique_ptr<StocksHub> makeHub(StockSnapshotDecodeQueue::Decoder decoder = {})
    {
        return std::make_unique<StocksHub>(
            backend.rest, backend.live, backend.boxes, *backend.clock, std::move(decoder));
    }

    // Declared before the backend and so destroyed after it, which keeps messages logged during
    // the backend's teardown inside the capture.
    test::LogCapture log;
    test::LiveBackend backend;
};

} // namespace

TEST_F(StocksHubTest, FirstListener_GetsCacheThenRestThenEachLiveSnapshot)
{
    cacheWritten(23h, {"CACHED"});
    backend.server.enqueue("/api/stocks", ScriptedResponse::json(200, test::stocksBody({test::stockRow("rest", 10)})));
    // Holding the REST reply fixes the order: the cached list must be seen while the request is
    // still open, and only release() lets the second list come.
    test::HeldReply rest = backend.server.hold("/api/stocks");
    backend.openStream();
    auto hub = makeHub();
    Seen seen(*hub);

    hub->listen();
    // No wait stands between listen() and this check, so the cached list has to be published
    // before listen() returns.
    EXPECT_EQ(seen.lists, QStringList {"CACHED"});
    test::waitOrFail([&] { return rest.isWaiting(); });
    rest.release();
    ASSERT_TRUE(waitUntil([&] { return seen.lists.size() == 2; }));
    EXPECT_EQ(seen.lists.last(), "REST");
    // The hub has to be connected before the first push, or there would be no listener on the
    // stream to receive the event.
    ASSERT_TRUE(backend.waitForStream());
    backend.push("live-stocks", test::stocksBody({test::stockRow("l1", 11)}));
    ASSERT_TRUE(waitUntil([&] { return seen.lists.size() == 3; }));
    // An event for the indices shares the same stream. It must not reach the stock list, so the
    // next entry, the fourth, has to be the one holding L2 and L3.
    backend.push("live-indices", R"({"top":[]})");
    backend.push("live-stocks", test::stocksBody({test::stockRow("l2", 12), test::stockRow("l3", 13)}));
    ASSERT_TRUE(waitUntil([&] { return seen.lists.size() == 4; }));
    EXPECT_EQ(seen.lists, (QStringList {"CACHED", "REST", "L1", "L2,L3"}));

    // Fresh lists go back to the cache, stamped with the clock.
    ASSERT_TRUE(waitUntil([&] { return cachedSymbols() == QStringList {"L2", "L3"}; }));
    EXPECT_EQ(backend.boxes->boxes.value(StocksBox).value(StocksKey).toObject().value("_cachedAt").toInteger(),
        backend.clock->now().toMSecsSinceEpoch());

    // A later listener finds the last list and starts nothing again.
    Seen later(*hub);
    hub->listen();
    test::settle(50ms);
    // The second listen() publishes nothing, so a listener that comes late has to read latest()
    // for the list it missed. The request counts of 1 show that neither the REST call nor the
    // stream was opened twice.
    EXPECT_EQ(hub->latest()->size(), 2);
    EXPECT_TRUE(later.lists.isEmpty());
    EXPECT_EQ(backend.server.requestCount("/api/stocks"), 1);
    EXPECT_EQ(backend.server.requestCount("/sse/market"), 1);
}

TEST_F(StocksHubTest, CacheEntry_IsShownOnlyWhileYoungAndWellFormed)
{
    struct Case {
        const char *name;
        std::function<void()> write;
        bool shown;
    };
    // The age limit is inclusive: 24 hours is shown and 25 is not, while a stamp ahead of the
    // clock counts as young. A stamp must be a number; the same time written as text makes the
    // entry unusable instead of being converted.
    const qint64 now = backend.clock->now().toMSecsSinceEpoch();
    const QJsonArray oneRow {test::stockNamed("C").toJson()};
    const Case cases[] = {
        {"23 hours old", [&] { cacheWritten(23h, {"C"}); }, true},
        {"exactly 24 hours old", [&] { cacheWritten(24h, {"C"}); }, true},
        {"written in the future", [&] { cacheWritten(-5min, {"C"}); }, true},
        {"25 hours old", [&] { cacheWritten(25h, {"C"}); }, false},
        {"time stamp as text",
            [&] {
                backend.boxes->boxes[StocksBox].insert(
                    StocksKey, QJsonObject {{"_cachedAt", QString::number(now)}, {"data", oneRow}});
            },
            false},
        {"data not a list",
            [&] {
                backend.boxes->boxes[StocksBox].insert(StocksKey, QJsonObject {{"_cachedAt", now}, {"data", "rows"}});
            },
            false},
        {"not an envelope", [&] { backend.boxes->boxes[StocksBox].insert(StocksKey, oneRow); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one backend, so the box is emptied first; otherwise an entry left by the
        // case before could be shown.
        backend.boxes->boxes.clear();
        c.write();
        auto hub = makeHub();
        hub->listen();
        // No REST reply is scripted and no event is waited for, so a value found here can only
        // have come from the cache.
        EXPECT_EQ(hub->latest().has_value(), c.shown);
    }
}

// A failed status, or a 200 whose reply holds no "stocks" list, is a failed
// load, not an empty market: nothing empty is shown or replaces the cache.
TEST_F(StocksHubTest, RestFailureOrReplyWithoutList_KeepsTheGoodCacheAndReportsTheFailure)
{
    const struct {
        const char *name;
        int status;
        QByteArray body;
        QString failure;
    } cases[] = {
        {"not found", 404, R"({"message":"gone"})", "The requested data was not found."},
        {"no stocks key", 200, R"({"message":"maintenance"})", ""},
        {"stocks not a list", 200, R"({"stocks":{"NABIL":1}})", ""},
        {"not an object", 200, R"([{"symbol":"A"}])", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        backend.boxes->boxes.clear();
        // The write counts and the log carry over from case to case. The counts are cleared here,
        // while the log is compared with the number of lines it held before the hub started.
        backend.boxes->putCount.clear();
        cacheWritten(1h, {"GOOD"});
        backend.server.setFallback(ScriptedResponse::json(c.status, c.body));
        auto hub = makeHub();
        Seen seen(*hub);
        const int failedBefore = log.count("StocksHub: REST failed");

        hub->listen();
        // The wait also ends on a second list, so a reply wrongly taken as a market is caught by
        // the checks below instead of running into the time limit.
        ASSERT_TRUE(waitUntil([&] { return !seen.failures.isEmpty() || seen.lists.size() > 1; }));
        // Time for a late cache write or a second failure report to arrive, since the checks below
        // are about things that must not happen.
        test::settle(50ms);

        EXPECT_EQ(seen.lists, QStringList {"GOOD"});
        ASSERT_EQ(seen.failures.size(), 1);
        // Where a case gives no sentence, only the single failure report is required and its
        // wording is left open.
        if (!c.failure.isEmpty()) {
            EXPECT_EQ(seen.failures.first(), c.failure);
        }
        EXPECT_EQ(cachedSymbols(), QStringList {"GOOD"});
        EXPECT_EQ(backend.boxes->putCount.value(StocksKey), 0);
        EXPECT_EQ(log.count("StocksHub: REST failed"), failedBefore + 1);
    }
}

TEST_F(StocksHubTest, PerformanceService_TimesDecodesAndCacheWrites)
{
    RecordedTraces traces;
    const auto performance = std::make_shared<PerformanceService>(*backend.clock, traces.factory());
    const QByteArray restBody = test::stocksBody({test::stockRow("a", 1), test::stockRow("b", 2)});
    backend.server.enqueue("/api/stocks", ScriptedResponse::json(200, restBody));
    backend.openStream();
    // Built by hand because makeHub has no parameter for the performance service.
    auto hub = std::make_unique<StocksHub>(
        backend.rest, backend.live, backend.boxes, *backend.clock, StockSnapshotDecodeQueue::Decoder {}, performance);
    Seen seen(*hub);

    hub->listen();
    ASSERT_TRUE(waitUntil([&] { return seen.lists.size() == 1; }));
    // The live list is pushed only after the first cache write has finished, so that entry 0 of
    // the writes belongs to the REST list with 2 items and entry 1 to the live list with 3.
    ASSERT_TRUE(waitUntil([&] { return !traces.finished.value("live_stocks_cache_write").isEmpty(); }));
    ASSERT_TRUE(backend.waitForStream());
    // Two bytes but one code unit in the company name: the live text is measured in code units.
    QJsonObject named = test::stockRow("c", 3);
    named.insert("companyName", QString::fromUtf16(u"K\u0101th"));
    const QByteArray liveText = test::stocksBody({named, test::stockRow("d", 4), test::stockRow("e", 5)});
    backend.push("live-stocks", liveText);
    ASSERT_TRUE(waitUntil([&] { return traces.finished.value("live_stocks_cache_write").size() == 2; }));

    using Metrics = PerformanceService::Metrics;
    // The duration must be recorded, but its value is not compared. The metrics are taken by
    // value, so the recorded ones stay as they are.
    const auto without = [](Metrics metrics) {
        EXPECT_TRUE(metrics.contains("duration_ms"));
        metrics.remove("duration_ms");
        return metrics;
    };
    ASSERT_EQ(traces.finished.value("stocks_rest_decode").size(), 1);
    EXPECT_EQ(without(traces.finished.value("stocks_rest_decode").first()),
        (Metrics {{"stock_count", 2}, {"payload_bytes", restBody.size()}}));
    ASSERT_EQ(traces.finished.value("stocks_live_decode").size(), 1);
    EXPECT_EQ(without(traces.finished.value("stocks_live_decode").first()),
        (Metrics {{"stock_count", 3}, {"payload_code_units", QString::fromUtf8(liveText).size()}}));
    const QList<Metrics> writes = traces.finished.value("live_stocks_cache_write");
    EXPECT_EQ(without(writes.at(0)), (Metrics {{"item_count", 2}}));
    EXPECT_EQ(without(writes.at(1)), (Metrics {{"item_count", 3}}));
}

// Every fresh list is stored back, the live ones too, with no clock moving:
// a restart shows the last list seen.
TEST_F(StocksHubTest, EveryLiveList_IsWrittenBackAsItComes)
{
    backend.server.enqueue("/api/stocks", ScriptedResponse::json(200, test::stocksBody({test::stockRow("rest", 1)})));
    backend.openStream();
    auto hub = makeHub();
    Seen seen(*hub);

    hub->listen();
    // Each list is awaited in the cache before the next is pushed. Pushing all at once would let a
    // hub that stores only the newest list pass.
    ASSERT_TRUE(waitUntil([&] { return cachedSymbols() == QStringList {"REST"}; }));
    ASSERT_TRUE(backend.waitForStream());
    backend.push("live-stocks", test::stocksBody({test::stockRow("l1", 2)}));
    ASSERT_TRUE(waitUntil([&] { return cachedSymbols() == QStringList {"L1"}; }));
    backend.push("live-stocks", test::stocksBody({test::stockRow("l2", 3)}));
    ASSERT_TRUE(waitUntil([&] { return cachedSymbols() == QStringList {"L2"}; }));
    EXPECT_EQ(seen.lists, (QStringList {"REST", "L1", "L2"}));
}

TEST_F(StocksHubTest, CacheReadFinishingAfterANewerList_IsDropped)
{
    cacheWritten(1h, {"OLD"});
    // The gate keeps the box from opening, so the cache read is still pending when the REST list
    // arrives. Once the gate is finished the read yields OLD, which is older than what is on show
    // and must not be published over NEW.
    backend.boxes->openGate = std::make_shared<QPromise<void>>();
    backend.boxes->openGate->start();
    backend.server.enqueue("/api/stocks", ScriptedResponse::json(200, test::stocksBody({test::stockRow("new", 1)})));
    auto hub = makeHub();
    Seen seen(*hub);

    hub->listen();
    ASSERT_TRUE(waitUntil([&] { return !seen.lists.isEmpty(); }));
    backend.boxes->openGate->finish();
    test::settle(50ms);

    EXPECT_EQ(seen.lists, QStringList {"NEW"});
}

TEST_F(StocksHubTest, UnreadableLiveSnapshot_IsSkippedAndTheNextOneApplies)
{
    backend.openStream();
    auto hub = makeHub();
    Seen seen(*hub);
    hub->listen();
    ASSERT_TRUE(backend.waitForStream());

    backend.push("live-stocks", "{broken");
    // Text that is not JSON is logged as a parse failure. The next snapshot is valid JSON without
    // a list, and it must not be taken for an empty market either.
    ASSERT_TRUE(waitUntil([&] { return log.count("StocksHub: SSE live-stocks parse failed") == 1; }));
    backend.push("live-stocks", R"({"note":"no stocks key"})");
    backend.push("live-stocks", test::stocksBody({test::stockRow("ok", 1)}));
    ASSERT_TRUE(waitUntil([&] { return seen.lists.contains("OK"); }));
    // OK is pushed last, so a list wrongly made from one of the earlier snapshots would stand
    // before it here.
    EXPECT_EQ(seen.lists, QStringList {"OK"});
}

TEST_F(StocksHubTest, LiveSnapshotOfTheWrongShape_IsLoggedOnceAndSkipped)
{
    backend.openStream();
    auto hub = makeHub();
    Seen seen(*hub);
    hub->listen();
    ASSERT_TRUE(backend.waitForStream());

    for (const char *odd : {R"({"note":"no stocks key"})", R"([1,2])", R"({"stocks":{"NABIL":1}})"}) {
        backend.push("live-stocks", odd);
        // Only the first round really waits; after that the warning is already there. Whether the
        // other two shapes add a line is settled by the comparison of all warnings at the end,
        // which also rules out warnings of other kinds.
        ASSERT_TRUE(waitUntil([&] { return !log.warnings.isEmpty(); }));
    }
    backend.push("live-stocks", test::stocksBody({test::stockRow("ok", 1)}));
    ASSERT_TRUE(waitUntil([&] { return seen.lists.contains("OK"); }));

    EXPECT_EQ(seen.lists, QStringList {"OK"});
    EXPECT_EQ(log.warnings,
        QStringList {"StocksHub: SSE live-stocks payload of an unexpected shape ignored: not an object with a "
                     "\"stocks\" list (logged once)"});
}

TEST_F(StocksHubTest, LiveIndicesOfTheWrongShape_AreLoggedOnceAndSkipped)
{
    backend.openStream();
    IndicesHub hub(backend.rest, backend.live, backend.boxes, *backend.clock);
    QStringList seen;
    // An empty list is noted as an empty string, so an odd payload published as "no indices" would
    // break the next checks instead of going unnoticed.
    QObject::connect(&hub, &MarketIndexListStream::published,
        [&](const QList<MarketIndexModel> &list) { seen << (list.isEmpty() ? QString() : list.first().index); });
    hub.listen();
    ASSERT_TRUE(backend.waitForStream());

    for (const char *odd : {"[1]", R"({"top":{"index":"x"}})", R"({"note":1})"})
        backend.push("live-indices", odd);
    backend.push("live-indices", R"({"top":[{"index":"Float"}]})");
    ASSERT_TRUE(waitUntil([&] { return seen.contains("Float"); }));

    // withPrefix gives the rest of each line that starts with the prefix, so one element means
    // that three odd payloads were logged once.
    EXPECT_EQ(log.withPrefix("IndicesHub: SSE live-indices payload of an unexpected shape ignored: "),
        QStringList {R"(not an object with a "top" or "sectors" list (logged once))"});
    // Disposal is awaited while seen still exists. It is destroyed before the hub, and the
    // connected lambda refers to it.
    test::waitFor(hub.dispose());
}

// A list past the row limit is a failed load, however small its rows: the
// REST one is reported like any other, live ones are skipped with one line.
TEST_F(StocksHubTest, StockListsPastTheRowLimit_AreRefusedWholeAndLogged)
{
    cacheWritten(1h, {"GOOD"});
    // One row past the limit: with the limit of 10000 that the log text names, the body holds
    // 10001 rows. The list is not cut to the first 10000 but refused, so X never appears and GOOD
    // stays on show.
    backend.server.enqueue("/api/stocks",
        ScriptedResponse::json(200, test::bodyWithList("stocks", maxReplyRows() + 1, R"({"symbol":"X"})")));
    backend.openStream();
    auto hub = makeHub();
    Seen seen(*hub);

    hub->listen();
    ASSERT_TRUE(waitUntil([&] { return !seen.failures.isEmpty(); }));
    ASSERT_TRUE(backend.waitForStream());
    // Two refused events are pushed to show that the second adds no further warning.
    for (int i = 0; i < 2; ++i)
        backend.push("live-stocks", test::bodyWithList("stocks", maxReplyRows() + 1));
    backend.push("live-stocks", test::stocksBody({test::stockRow("ok", 1)}));
    ASSERT_TRUE(waitUntil([&] { return seen.lists.contains("OK"); }));

    EXPECT_EQ(seen.lists, (QStringList {"GOOD", "OK"}));
    EXPECT_EQ(log.withPrefix("StocksHub: REST failed"),
        QStringList {QStringLiteral(R"( | the "stocks" list holds more than 10000 rows)")});
    EXPECT_EQ(log.warnings,
        QStringList {R"(StocksHub: SSE live-stocks payload refused: the "stocks" list holds more than 10000 rows )"
                     "(logged once)"});
    // A refused list is valid JSON, so it has its own message and must not be counted as a parse
    // failure as well.
    EXPECT_EQ(log.count("StocksHub: SSE live-stocks parse failed"), 0);
}

TEST_F(StocksHubTest, IndexListsPastTheRowLimit_AreRefusedWholeAndLoggedOnce)
{
    const QByteArray tooMany = test::bodyWithList("top", maxReplyRows() + 1, R"({"index":"X"})");
    backend.server.enqueue("/api/indices", ScriptedResponse::json(200, tooMany));
    backend.openStream();
    IndicesHub hub(backend.rest, backend.live, backend.boxes, *backend.clock);
    QStringList seen;
    QObject::connect(&hub, &MarketIndexListStream::published,
        [&](const QList<MarketIndexModel> &list) { seen << (list.isEmpty() ? QString() : list.first().index); });
    // Sector lists go into the same record as the index lists, so a sector list let through from a
    // refused event would spoil the comparison with the single entry Float.
    QObject::connect(hub.sectors(), &MarketIndexListStream::published,
        [&](const QList<MarketIndexModel> &list) { seen << QStringLiteral("sectors of %1").arg(list.size()); });
    hub.listen();
    ASSERT_TRUE(waitUntil([&] { return log.count("IndicesHub: REST failed") == 1; }));
    ASSERT_TRUE(backend.waitForStream());

    // Neither list of a refused event is shown, the good sectors beside a long top list neither.
    backend.push("live-indices", tooMany);
    backend.push(
        "live-indices", test::bodyWithList("top", maxReplyRows() + 1, "{}", R"("sectors":[{"index":"Hydro"}])"));
    backend.push(
        "live-indices", test::bodyWithList("sectors", maxReplyRows() + 1, "{}", R"("top":[{"index":"Float"}])"));
    backend.push("live-indices", R"({"top":[{"index":"Float"}]})");
    ASSERT_TRUE(waitUntil([&] { return seen.contains("Float"); }));

    EXPECT_EQ(seen, QStringList {"Float"});
    // Three events are refused, the last one because of its "sectors" list, but only the first is
    // logged, and that one names "top".
    EXPECT_EQ(log.withPrefix("IndicesHub: SSE live-indices payload refused: "),
        QStringList {R"(the "top" list holds more than 10000 rows (logged once))"});
    test::waitFor(hub.dispose());
}

TEST_F(StocksHubTest, DecodeFinishingAfterDispose_PublishesAndWritesNothing)
{
    auto gate = std::make_shared<QPromise<void>>();
    gate->start();
    int decodes = 0;
    backend.openStream();
    // The decoder counts its start and then waits at the gate, so the test decides when a decode
    // ends. It ignores the text it is given and returns LATE, so a result that slipped through
    // would be easy to recognise.
    auto hub = makeHub([&, gate](QString) -> QCoro::Task<StockSnapshotDecodeQueue::Result> {
        ++decodes;
        QFuture<void> opened = gate->future();
        co_await opened;
        co_return QList<StockModel> {test::stockNamed("LATE")};
    });
    Seen seen(*hub);
    bool ended = false;
    QObject::connect(hub.get(), &StockListStream::ended, [&] { ended = true; });
    hub->listen();
    ASSERT_TRUE(backend.waitForStream());
    backend.push("live-stocks", test::stocksBody({test::stockRow("late", 1)}));
    ASSERT_TRUE(waitUntil([&] { return decodes == 1; }));

    // Disposal has to complete while the decode is still waiting, because the gate is opened only
    // afterwards; a dispose() that waited for the decode would never get there.
    test::waitFor(hub->dispose());
    gate->finish();
    test::settle(80ms);

    EXPECT_TRUE(ended);
    EXPECT_TRUE(seen.lists.isEmpty());
    EXPECT_EQ(backend.boxes->putCount.value(StocksKey), 0);
}

TEST(MarketIndexListStream, LoadingUntilTheFirstList_FailureBesideTheList_RowsKeyedByIndexKey)
{
    const auto index = [](const char *key, double value) {
        MarketIndexModel model;
        model.key = QString::fromLatin1(key);
        model.currentValue = value;
        return model;
    };
    MarketIndexListStream stream;
    // The tester follows the model's signals from here on and aborts on an inconsistent row
    // insert, move or removal, so each publish below is also a check of the model's bookkeeping.
    QAbstractItemModelTester tester(stream.indices(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(stream.loading());
    stream.fail(QStringLiteral("down"));
    // A failure ends loading too, even with no list yet; a view would otherwise wait forever when
    // the first load fails.
    EXPECT_FALSE(stream.loading());
    EXPECT_EQ(stream.error(), "down");

    stream.publish({index("A", 1), index("B", 2)});
    EXPECT_TRUE(stream.error().isEmpty());
    QSignalSpy resets(stream.indices(), &QAbstractItemModel::modelReset);
    // The same two keys in a new order, with B changed from 2 to 3. Rows are matched by key, so B
    // moves to row 0 and carries its new value there without a model reset.
    stream.publish({index("B", 3), index("A", 1)});
    EXPECT_EQ(resets.count(), 0) << "a new order moves rows";
    // The role number is looked up by name, so the test does not depend on how the roles are
    // numbered. It is used again for the second stream below.
    const int value = stream.indices()->roleNames().key("currentValue");
    EXPECT_DOUBLE_EQ(stream.indices()->index(0).data(value).toDouble(), 3);

    stream.fail(QStringLiteral("again"));
    EXPECT_EQ(stream.indices()->rowCount(), 2) << "a failure keeps the list";
    EXPECT_EQ(stream.error(), "again");
    stream.end();
    // After end() a publish is ignored: the empty list would otherwise bring the row count from 2
    // to 0.
    stream.publish({});
    EXPECT_EQ(stream.indices()->rowCount(), 2);

    // A list nobody has asked for the rows of yet: they show the newest one
    // when first asked for, and they follow it from then on.
    MarketIndexListStream later;
    EXPECT_TRUE(later.isEmpty());
    later.publish({index("A", 1)});
    later.publish({index("C", 5), index("A", 2)});
    EXPECT_FALSE(later.isEmpty());
    // The first call of indices() on this stream comes after two publishes, so the rows must be
    // built from the second list, with C and its 5 in front, and not from the first.
    ASSERT_EQ(later.indices()->rowCount(), 2);
    EXPECT_DOUBLE_EQ(later.indices()->index(0).data(value).toDouble(), 5);
    later.publish({index("A", 4)});
    ASSERT_EQ(later.indices()->rowCount(), 1);
    EXPECT_DOUBLE_EQ(later.indices()->index(0).data(value).toDouble(), 4);
    later.publish({});
    EXPECT_TRUE(later.isEmpty());
}
