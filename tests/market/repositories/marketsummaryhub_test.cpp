/*
 * Runs the summary engine of MarketRepositoryV2 against a scripted server, a fake clock and a box
 * store in memory, and checks what listeners see, what is cached and how many snapshot requests go
 * out. A summary comes from the cached record, from a snapshot reply or from live events, and
 * those from the server are written back to the box. The first listener starts the engine, so
 * replies and cached records must be in place before a test asks for a stream. Timers move only
 * when a test advances the fake clock, while replies and events arrive in real time and have to be
 * waited for.
 */
#include "asynctesting.h"
#include "logcapture.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketrepositoryv2.h"
#include "marketlivetesting.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;
using test::ScriptedResponse;
using test::waitUntil;

namespace {

// Where the repository keeps its cached summary. Both names must match the repository's own, or
// planted records are not found and the written ones read as absent.
const QString Box = QStringLiteral("cache_v2_market");
const QString Key = QStringLiteral("market_summary");

// A snapshot reply whose status and summary agree on state and day. Turnover is the only total
// set, so the tests tell one summary from another by that number.
QByteArray snapshot(const char *state, const char *day, double turnover)
{
    return test::compact({{"status", QJsonObject {{"state", state}, {"asOfDate", day}}},
        {"summary",
            QJsonObject {{"state", state}, {"asOfDate", day}, {"fetchedAt", QString(day) + " 14:45:00"},
                {"summary", QJsonObject {{"totalTurnover", turnover}}}}}});
}

// The order of the members matters: the repository is built from the backend and so comes after
// it, and is destroyed before it.
class MarketSummaryHubTest : public ::testing::Test {
protected:
    MarketSummaryHubTest() : repository(backend.rest, backend.live, backend.boxes, *backend.clock) { }

    // Plants a record as if it had been written ageMs ago on the fake clock: 60'000 makes it one
    // minute old. Call it before the first listener, because the cache is read as the engine
    // starts.
    void cacheWritten(qint64 ageMs, double turnover)
    {
        MarketSummary cached;
        cached.totalTurnover = turnover;
        QJsonObject record = cached.toJson();
        record.insert("_cachedAt", backend.clock->now().toMSecsSinceEpoch() - ageMs);
        backend.boxes->boxes[Box].insert(Key, record);
    }

    // Listens and records every summary's turnover.
    std::unique_ptr<MarketSummaryStream> listen(QList<double> &seen)
    {
        auto stream = repository.getMarketSummaryStream();
        // A cached summary is already there when the stream is returned, before the signal is
        // connected, so it is recorded by hand; otherwise the first value would be missing from
        // the list.
        if (stream->latest())
            seen << stream->latest()->totalTurnover;
        // The list is held by reference and must outlive the stream, so the tests declare it
        // first. The raw stream pointer is good for as long as the connection, which ends with its
        // sender.
        QObject::connect(stream.get(), &MarketSummaryStream::summaryChanged,
            [&seen, s = stream.get()] { seen << s->latest()->totalTurnover; });
        return stream;
    }

    // A running total that includes the request made when the engine starts.
    int snapshots() const { return backend.server.requestCount("/api/market/snapshot"); }

    // Advances the fake clock, then lets a snapshot request it caused finish
    // (so that no request is in flight across the next advance).
    void advance(std::chrono::milliseconds step)
    {
        backend.clock->advance(step);
        // Looks into the running engine, so a stream must have been requested before this helper
        // is used.
        ASSERT_TRUE(waitUntil([&] { return !repository.summaryHub()->isReconcileInFlight(); }));
    }

    // Declared first and so destroyed last: it also catches what is logged while the backend and
    // repository are built and torn down.
    test::LogCapture log;
    test::LiveBackend backend;
    MarketRepositoryV2 repository;
};

} // namespace

TEST_F(MarketSummaryHubTest, Start_CacheThenSnapshotThenLiveEvents_AndOnlyFreshSummariesAreWritten)
{
    cacheWritten(60'000, 1);
    backend.server.enqueue("/api/market/snapshot", ScriptedResponse::json(200, snapshot("open", "2025-01-05", 2)));
    // With the reply held, the cached turnover of 1 can be seen alone while the request is already
    // waiting; without the hold the snapshot's 2 might arrive before the check.
    test::HeldReply rest = backend.server.hold("/api/market/snapshot");
    backend.openStream();
    QList<double> seen;
    auto stream = listen(seen);

    EXPECT_EQ(seen, QList<double> {1});
    test::waitOrFail([&] { return rest.isWaiting(); });
    EXPECT_EQ(seen, QList<double> {1});
    rest.release();
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
    // One write for two summaries seen: the snapshot's was stored, the cached one was not stored
    // again.
    EXPECT_EQ(backend.boxes->putCount.value(Key), 1);
    ASSERT_TRUE(backend.waitForStream());
    backend.push("market-summary", R"({"state":"open","asOfDate":"2025-01-05","summary":{"totalTurnover":3}})");
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 3; }));
    backend.push("market-status", R"({"state":"closed","asOfDate":"2025-01-05"})");
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 4; }));

    // The second 3 comes from the status event, which changes the state, keeps the totals and is
    // announced like any other summary.
    EXPECT_EQ(seen, (QList<double> {1, 2, 3, 3}));
    EXPECT_EQ(stream->latest()->marketStatus, "closed");
    // The snapshot, the summary event and the status change are each written back.
    ASSERT_TRUE(waitUntil([&] { return backend.boxes->putCount.value(Key) == 3; }));
    const QJsonObject written = backend.boxes->boxes.value(Box).value(Key).toObject();
    // The fake clock has not moved in this test, so the time of the write equals now to the
    // millisecond.
    EXPECT_EQ(written.value("_cachedAt").toInteger(), backend.clock->now().toMSecsSinceEpoch());
    EXPECT_EQ(written.value("marketStatus").toString(), "closed");

    // A second listener gets the last summary at once and restarts nothing.
    QList<double> second;
    auto another = listen(second);
    EXPECT_EQ(second, QList<double> {3});
    // Gives a request or stream wrongly started by the second listener the time to reach the
    // server before the counts are read.
    test::settle(30ms);
    EXPECT_EQ(snapshots(), 1);
    EXPECT_EQ(backend.server.requestCount("/sse/market"), 1);
}

TEST_F(MarketSummaryHubTest, EveryLiveSummary_IsWrittenBack_SoARestartShowsTheLast)
{
    backend.server.enqueue("/api/market/snapshot", ScriptedResponse::json(200, snapshot("open", "2025-01-05", 2)));
    backend.openStream();
    QList<double> seen;
    auto stream = listen(seen);
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
    ASSERT_TRUE(backend.waitForStream());
    // Reads the box through the model, as a restart does, so a record that could not be read back
    // would fail here too.
    const auto cachedTurnover
        = [&] { return MarketSummary::fromJson(backend.boxes->boxes.value(Box).value(Key).toObject()).totalTurnover; };
    ASSERT_TRUE(waitUntil([&] { return cachedTurnover() == 2; })); // the snapshot's
    for (const int turnover : {3, 4, 5}) {
        backend.push("market-summary",
            QByteArray(R"({"state":"open","asOfDate":"2025-01-05","summary":{"totalTurnover":)")
                + QByteArray::number(turnover) + "}}");
        // Each turnover must be in the box before the next event is pushed, which shows that 3 and
        // 4 are stored as well and not just the last value.
        ASSERT_TRUE(waitUntil([&] { return cachedTurnover() == turnover; })) << turnover;
    }
    stream.reset();
    // Ends the first engine before a second repository is built over the same box and hub.
    test::waitFor(repository.dispose());

    // A restart shows the last summary seen.
    MarketRepositoryV2 restarted(backend.rest, backend.live, backend.boxes, *backend.clock);
    backend.server.enqueue("/api/market/snapshot", ScriptedResponse::json(200, snapshot("open", "2025-01-05", 6)));
    // The server would answer 6. While that reply is held, the 5 expected below can come only from
    // the box.
    test::HeldReply rest = backend.server.hold("/api/market/snapshot");
    auto again = restarted.getMarketSummaryStream();
    ASSERT_TRUE(waitUntil([&] { return again->latest().has_value(); }));
    EXPECT_EQ(again->latest()->totalTurnover, 5);
    rest.release();
}

TEST_F(MarketSummaryHubTest, CacheRecord_UsedUpToExactlyOneDayOld)
{
    // Snapshot requests fail throughout, so a summary on the stream can come only from the cache.
    backend.server.setFallback(ScriptedResponse::json(500, "{}"));
    // 86'400'000 ms is exactly 24 hours and still accepted; one millisecond more is refused.
    for (const auto &[age, used] : {std::pair {86'400'000LL, true}, std::pair {86'400'001LL, false}}) {
        SCOPED_TRACE(age);
        // Each age needs a new repository, since an engine that is already running would not show
        // how the planted record is treated at start.
        MarketRepositoryV2 fresh(backend.rest, backend.live, backend.boxes, *backend.clock);
        cacheWritten(age, 7);
        auto stream = fresh.getMarketSummaryStream();
        EXPECT_EQ(stream->hasSummary(), used);
    }
    EXPECT_EQ(log.count("MarketRepositoryV2: cache too old (86400001ms), skipping"), 1);
    EXPECT_EQ(backend.boxes->putCount.value(Key), 0); // a cached summary is not written back
}

// The watchdog ticks every 30 s and refetches if the last live event is 60 s or more in the past.
// With no event yet, the quiet time runs from the start, so the ticks at 60 s and 90 s both
// refetch. The status event at 100 s moves that starting point: 120 s and 150 s are then only 20 s
// and 50 s quiet, and 180 s is the next tick to refetch.
TEST_F(MarketSummaryHubTest, Watchdog_RefetchesEveryTickOnceQuietForAMinute)
{
    backend.server.setFallback(ScriptedResponse::json(200, snapshot("open", "2025-01-05", 1)));
    backend.openStream();
    QList<double> seen;
    auto stream = listen(seen);
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
    ASSERT_TRUE(backend.waitForStream());

    advance(30s); // quiet 30 s
    EXPECT_EQ(snapshots(), 1);
    advance(30s); // quiet 60 s: first refetch
    ASSERT_TRUE(waitUntil([&] { return snapshots() == 2; }));
    EXPECT_EQ(log.count("MarketRepositoryV2: SSE quiet since "), 1);
    advance(30s); // still quiet, and a refetch does not reset the quiet time
    ASSERT_TRUE(waitUntil([&] { return snapshots() == 3; }));

    // The plain clock is enough here, as no tick falls between 90 s and 100 s and so no request is
    // started.
    backend.clock->advance(10s); // t = 100 s
    backend.push("market-status", R"({"state":"open","asOfDate":"2025-01-05"})");
    // Four announcements: the first snapshot, two refetches and the status event. The turnover is
    // 1 in all of them, so a summary is announced even when its total has not changed.
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 4; }));
    advance(20s); // tick at 120 s: quiet 20 s
    advance(30s); // tick at 150 s: quiet 50 s
    // Leaves time for an unwanted request to arrive, since a count that should stay at 3 gives
    // nothing to wait for.
    test::settle(30ms);
    EXPECT_EQ(snapshots(), 3);
    advance(30s); // tick at 180 s: quiet 80 s
    ASSERT_TRUE(waitUntil([&] { return snapshots() == 4; }));
}

TEST_F(MarketSummaryHubTest, Reconcile_NeverOverlapsAndKeepsTenSecondsFromTheLastRequest)
{
    backend.server.setFallback(ScriptedResponse::json(200, snapshot("closed", "2025-01-05", 1)));
    test::waitFor(repository.refreshNow()); // no engine yet: nothing
    EXPECT_EQ(snapshots(), 0);

    QList<double> seen;
    auto stream = listen(seen);
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));

    // The clock has not moved since the first request, yet a second one goes out: refreshNow() is
    // not bound by the ten-second gap, though its request does start a new one.
    test::waitFor(repository.refreshNow());
    EXPECT_EQ(snapshots(), 2);
    backend.clock->advance(5s);
    test::waitFor(repository.reconcileStatusFromSnapshot()); // 5 s after the refresh
    EXPECT_EQ(snapshots(), 2);

    // Now exactly 10 s after the refresh, which is enough. The call turned away at 5 s sent no
    // request and so did not restart the gap.
    backend.clock->advance(5s);
    // The held reply keeps the first call in flight while the second is made; the second must then
    // end without a request of its own, which leaves the count at 3.
    test::HeldReply answer = backend.server.hold("/api/market/snapshot");
    auto first = repository.reconcileStatusFromSnapshot();
    auto overlapping = repository.reconcileStatusFromSnapshot();
    test::waitOrFail([&] { return answer.isWaiting(); });
    answer.release();
    test::waitFor(std::move(first));
    test::waitFor(std::move(overlapping));
    EXPECT_EQ(snapshots(), 3);
}

TEST_F(MarketSummaryHubTest, FailedSnapshotOrPayload_LeavesTheLastSummary)
{
    backend.server.enqueue("/api/market/snapshot", ScriptedResponse::json(200, snapshot("open", "2025-01-05", 4)));
    // Replies are used in the order they were queued: the first goes to the start of the engine,
    // this 404 to the refresh.
    backend.server.enqueue("/api/market/snapshot", ScriptedResponse::json(404, "{}"));
    backend.openStream();
    QList<double> seen;
    auto stream = listen(seen);
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
    ASSERT_TRUE(backend.waitForStream());

    test::waitFor(repository.refreshNow());
    // Two kinds of bad payload: text that is not JSON, and valid JSON that is not an object. Each
    // has its own log message.
    backend.push("market-summary", "{oops");
    backend.push("market-summary", "[1]");
    ASSERT_TRUE(waitUntil([&] { return log.count("MarketRepositoryV2: SSE summary parse failed") == 1; }));
    // The wait above ends with the first bad payload; this gives the second one time to be
    // handled.
    test::settle(30ms);

    EXPECT_EQ(seen, QList<double> {4});
    // The parse failure is counted above but is absent here, so it is logged at a level other than
    // warning.
    EXPECT_EQ(log.warnings,
        (QStringList {"MarketRepositoryV2: snapshot non-200 (404)",
            "MarketRepositoryV2: SSE summary payload of an unexpected shape ignored: not a JSON object (logged "
            "once)"}));
}

TEST_F(MarketSummaryHubTest, LiveEventsOfTheWrongShape_AreLoggedOncePerKindAndSkipped)
{
    backend.server.enqueue("/api/market/snapshot", ScriptedResponse::json(200, snapshot("open", "2025-01-05", 4)));
    backend.openStream();
    QList<double> seen;
    auto stream = listen(seen);
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
    ASSERT_TRUE(backend.waitForStream());

    // An array, a number and a string, each sent as both kinds of event: six bad payloads, but
    // just one warning for each kind.
    for (const char *odd : {"[1]", "5", "\"open\""}) {
        backend.push("market-summary", odd);
        backend.push("market-status", odd);
    }
    // A good event sent last on the same stream marks the end: once its 9 is seen, the six before
    // it have been handled.
    backend.push("market-summary",
        test::compact(
            {{"state", "open"}, {"asOfDate", "2025-01-05"}, {"summary", QJsonObject {{"totalTurnover", 9}}}}));
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));

    EXPECT_EQ(seen, (QList<double> {4, 9}));
    EXPECT_EQ(log.warnings,
        (QStringList {"MarketRepositoryV2: SSE summary payload of an unexpected shape ignored: not a JSON object "
                      "(logged once)",
            "MarketRepositoryV2: SSE status payload of an unexpected shape ignored: not a JSON object (logged once)"}));
}

TEST_F(MarketSummaryHubTest, Stream_LoadingUntilItsFirstSummary_AndRefreshReadsTheSnapshotNow)
{
    backend.server.setFallback(ScriptedResponse::json(200, snapshot("closed", "2025-01-05", 4)));
    auto stream = repository.getMarketSummaryStream();
    EXPECT_TRUE(stream->loading());
    EXPECT_TRUE(stream->isEmpty());
    ASSERT_TRUE(waitUntil([&] { return stream->hasSummary(); }));
    EXPECT_FALSE(stream->loading());

    // The refresh is judged by the difference, so the requests made at the start do not matter.
    // Loading must be set by the time refresh() returns, before any reply.
    const int before = snapshots();
    stream->refresh();
    EXPECT_TRUE(stream->loading());
    ASSERT_TRUE(waitUntil([&] { return !stream->loading(); }));
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_TRUE(stream->error().isEmpty());
}

TEST(MarketSummaryStreamProvider, IsOneListenerOfTheRepositoryEngine)
{
    // Declared before the container, so the server, clock and store are still alive while the
    // container is torn down.
    test::LiveBackend backend;
    backend.server.setFallback(ScriptedResponse::json(200, snapshot("open", "2025-01-05", 9)));
    ProviderContainer container;
    container.overrideWithValue(tessaronApiClientProvider, backend.rest);
    container.overrideWithValue(marketSseHubProvider, backend.live);
    // The type is named because the backend holds the concrete store while the provider is
    // overridden as the interface; the clock below is the same.
    container.overrideWithValue<BoxStore>(boxStoreProvider, backend.boxes);
    container.overrideWithValue<Clock>(clockProvider, backend.clock);

    auto use = container.subscribe(marketSummaryStreamProvider);
    ASSERT_TRUE(waitUntil([&] { return use->hasSummary(); }));
    EXPECT_DOUBLE_EQ(use->summaryOrEmpty().totalTurnover, 9);
    // The same container's repository now has an engine, so the provider's stream came through it.
    EXPECT_NE(container.read(marketRepositoryV2Provider)->summaryHub(), nullptr);
}
