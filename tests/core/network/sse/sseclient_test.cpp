/*
 * Tests the SSE client against local servers: delivery of events, reconnecting with growing
 * delays, limits on event size and silence, and the pause, reconnect and dispose calls. Two kinds
 * of time are at work. The client's timers follow a fake clock that moves when a test advances it,
 * while network traffic needs real time, which the waiting helpers provide. A test therefore waits
 * until a failure has been logged, and its timer set, before advancing the clock. Delays and
 * connection attempts are read from the captured log, so the exact log texts are part of what is
 * tested.
 */
#include "core/network/sse/sseclient.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "floodhttpserver.h"
#include "logcapture.h"
#include "peakmemory.h"
#include "scriptedhttpserver.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;
using test::ScriptedResponse;
using test::waitUntil;

namespace {

// Must match the prefix the client writes, since delays() and attempts() find their lines by it.
const QString tag = QStringLiteral("SSE[/sse/market] ");

// The most a loopback connection's kernel buffers hold in flight: the
// receiver's largest window and the sender's buffer.
qint64 socketBuffersInFlight()
{
    // Takes the last of the three numbers in the file, the maximum, and falls back when the file
    // is absent or has another form, as on systems without /proc.
    const auto largest = [](const char *path, qint64 fallback) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly))
            return fallback;
        // simplified() turns tabs into single spaces and drops the line end, so
        // "4096\t131072\t6291456\n" splits into exactly three fields and gives 6291456.
        const QList<QByteArray> sizes = file.readAll().simplified().split(' ');
        bool ok = false;
        const qint64 size = sizes.size() == 3 ? sizes[2].toLongLong(&ok) : 0;
        return ok ? size : fallback;
    };
    return largest("/proc/sys/net/ipv4/tcp_rmem", 6 << 20) + largest("/proc/sys/net/ipv4/tcp_wmem", 4 << 20);
}

class SseClientTest : public ::testing::Test {
protected:
    void SetUp() override { makeClient(server.baseUrl()); }
    // Lets the deferred clean-up of the client's connections run within the test.
    void TearDown() override
    {
        // The client goes first, while the server and the clock it refers to still exist.
        client.reset();
        test::settle(50ms);
    }

    // Replaces the current client, so a test can point at a server of its own. The recorded
    // events, errors and log lines carry over; a test that calls this in a loop clears what it
    // counts.
    void makeClient(const QUrl &base)
    {
        client = std::make_unique<SseClient>(QUrl(base.toString() + QStringLiteral("/sse/market")), clock);
        QObject::connect(client.get(), &SseClient::eventReceived, [this](const SseEvent &e) { events.push_back(e); });
        QObject::connect(
            client.get(), &SseClient::errorOccurred, [this](const AppException &e) { errors.push_back(e); });
        QObject::connect(client.get(), &SseClient::closed, [this] { ++closed; });
    }

    // The reconnect delays logged so far ("1000ms", ...).
    QStringList delays() const { return log.withPrefix(tag + QStringLiteral("reconnecting in ")); }
    // The count is a total since the log was last cleared, not the number of new delays.
    bool waitForDelays(int count)
    {
        return waitUntil([&] { return delays().size() >= count; });
    }
    // Connection attempts of the client. (Counted from its log: after a
    // stream ends, Qt's HTTP layer may send a stray request of its own on the
    // attempt's closing connection manager, which the server would count.)
    int attempts() const { return log.withPrefix(tag + QStringLiteral("connecting to ")).size(); }

    test::ScriptedHttpServer server;
    test::FakeClock clock;
    test::LogCapture log;
    std::unique_ptr<SseClient> client;
    std::vector<SseEvent> events;
    std::vector<AppException> errors;
    int closed = 0;
};

ScriptedResponse unavailable()
{
    return ScriptedResponse::text(503, "busy");
}

} // namespace

TEST_F(SseClientTest, Start_DeliversEventsAndAsksForAStreamWithoutAuthorisation)
{
    server.enqueue("/sse/market", ScriptedResponse::stream({"event: live-stocks\ndata: [1]\n\n"}));

    client->start();
    // The open stream is awaited too, because the push below needs a connection to travel on.
    ASSERT_TRUE(waitUntil([&] { return events.size() == 1 && server.openStreams() == 1; }));
    server.push(": ping\n\nevent: market-status\ndata: open\n\n");
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));

    // Comparing the full list also shows that the ping comment between the two events produced
    // none.
    EXPECT_EQ(events, (std::vector<SseEvent> {{"live-stocks", "[1]", {}}, {"market-status", "open", {}}}));
    ASSERT_EQ(server.requests().size(), 1);
    const test::RecordedRequest &request = server.requests().first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.header("accept"), "text/event-stream");
    EXPECT_EQ(request.header("cache-control"), "no-cache");
    EXPECT_FALSE(request.headers.contains("authorization"));
    EXPECT_TRUE(log.lines.contains(tag + "connecting to " + server.baseUrl().toString() + "/sse/market"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SseClientTest, Status503_WarnsPublishesServerErrorAndReconnectsAfterCurrentDelay)
{
    server.enqueue("/sse/market", unavailable());
    server.enqueue("/sse/market", ScriptedResponse::stream({"data: back\n\n"}));

    client->start();
    ASSERT_TRUE(waitForDelays(1));

    EXPECT_TRUE(log.warnings.contains(tag + "unexpected status 503"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], AppException(AppExceptionKind::server, "Something went wrong. Please try again later."));
    EXPECT_EQ(delays(), QStringList {"1000ms"});

    // The second is split into 999 ms and 1 ms to pin the delay from both sides: no attempt before
    // it has passed, one as soon as it has.
    clock.advance(999ms);
    test::settle();
    EXPECT_EQ(attempts(), 1);
    clock.advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return events.size() == 1; }));
    EXPECT_EQ(attempts(), 2);
}

TEST_F(SseClientTest, RepeatedFailures_BackOffDoublingToThirtySeconds)
{
    server.enqueue("/sse/market", unavailable());
    client->start();

    // Each delay doubles the last until 16000 would become 32000, which is cut to 30000 and stays
    // there.
    const QList<int> expected {1000, 2000, 4000, 8000, 16000, 30000, 30000};
    for (int i = 0; i < expected.size(); ++i) {
        // The timer exists only once the failure has been handled. Advancing before that would
        // move the clock past nothing and the next attempt would never come.
        ASSERT_TRUE(waitForDelays(i + 1));
        EXPECT_EQ(delays().value(i), QString::number(expected[i]) + "ms");
        clock.advance(std::chrono::milliseconds(expected[i]));
    }
    // Seven delays lie between eight attempts.
    ASSERT_TRUE(waitUntil([&] { return attempts() == expected.size() + 1; }));
}

TEST_F(SseClientTest, DeliveredEvent_ResetsBackoff_CommentDoesNot)
{
    // The two refusals give 1000 and 2000 ms. The stream with just a comment leaves the back-off
    // alone, so its loss gives 4000. The last stream delivers an event, so its loss starts again
    // at 1000.
    server.enqueue("/sse/market", unavailable());
    server.enqueue("/sse/market", unavailable());
    server.enqueue("/sse/market", ScriptedResponse::stream({": ping\n\n"}));
    server.enqueue("/sse/market", ScriptedResponse::stream({"data: x\n\n"}));

    client->start();
    ASSERT_TRUE(waitForDelays(1));
    clock.advance(1s);
    ASSERT_TRUE(waitForDelays(2));
    clock.advance(2s);
    ASSERT_TRUE(waitUntil([&] { return server.openStreams() == 1; }));
    server.dropStreams();
    ASSERT_TRUE(waitForDelays(3));
    clock.advance(4s);
    // The event must have arrived before the drop, since its delivery is what resets the delay.
    ASSERT_TRUE(waitUntil([&] { return events.size() == 1 && server.openStreams() == 1; }));
    server.dropStreams();
    ASSERT_TRUE(waitForDelays(4));

    EXPECT_EQ(delays(), (QStringList {"1000ms", "2000ms", "4000ms", "1000ms"}));
    // A stream that opened and was then lost counts as an error too, just like a refused one.
    EXPECT_EQ(errors.size(), 4u);
}

TEST_F(SseClientTest, ServerRetry_IsUsedForOneReconnectOnly)
{
    server.enqueue("/sse/market", ScriptedResponse::stream({"retry: 5000\n\n"}));
    server.enqueue("/sse/market", unavailable());

    client->start();
    // The suggestion has to be read before the connection is dropped, or the normal first delay of
    // 1000 ms would be used.
    ASSERT_TRUE(waitUntil([&] { return log.lines.contains(tag + "server suggested retry: 5000ms"); }));
    server.dropStreams();
    ASSERT_TRUE(waitForDelays(1));
    EXPECT_EQ(delays(), QStringList {"5000ms"});

    clock.advance(4999ms);
    test::settle();
    EXPECT_EQ(attempts(), 1);
    clock.advance(1ms);
    ASSERT_TRUE(waitForDelays(2));
    // The suggestion stands in for the first delay of 1000 ms but still uses up that step, so the
    // next failure waits 2000 ms, not 1000 or 5000.
    EXPECT_EQ(delays(), (QStringList {"5000ms", "2000ms"}));
}

TEST_F(SseClientTest, ServerRetry_BeyondTheBackoffCeiling_WaitsThirtySecondsAndStillReconnects)
{
    // 2^31 ms once reached the timer as a negative interval: no reconnect, ever.
    server.enqueue("/sse/market", ScriptedResponse::stream({"retry: 2147483648\n\n"}));

    client->start();
    ASSERT_TRUE(waitUntil([&] { return log.lines.contains(tag + "server suggested retry: 2147483648ms"); }));
    server.dropStreams();
    ASSERT_TRUE(waitForDelays(1));
    // The log above repeats the number as sent; the cap applies to the wait alone.
    EXPECT_EQ(delays(), QStringList {"30000ms"});

    clock.advance(29999ms);
    test::settle(30ms);
    EXPECT_EQ(attempts(), 1);
    clock.advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return attempts() == 2; }));
}

TEST_F(SseClientTest, OversizedLineOrEvent_DropsTheConnectionWithAnErrorAndReconnects)
{
    // A line that never ends, and data lines that are never ended by a blank
    // line: each once grew without bound.
    const qsizetype limit = 64 * 1024;
    // One and a half times the limit, 98304 bytes, so both streams clearly pass 65536.
    const qsizetype past = limit * 3 / 2;
    QByteArray endless = "event: live-stocks\ndata: ";
    endless += QByteArray(past, 'x');
    QByteArray unended = "event: live-stocks\n";
    // A line of 4103 bytes is far below the limit, so this stream can fail only if the size is
    // summed over the lines of an unfinished event.
    const QByteArray line = "data: " + QByteArray(4 * 1024, 'y') + "\n";
    while (unended.size() < past)
        unended += line;
    const QByteArray streams[] = {endless, unended};

    for (const QByteArray &hostile : streams) {
        SCOPED_TRACE(hostile.left(30).toStdString());
        test::ScriptedHttpServer hostileServer;
        makeClient(hostileServer.baseUrl());
        // Set anew each round, as makeClient() has just built a client with the default limit.
        client->setMaxEventSize(limit);
        // Without this, the delay logged in the first round would satisfy waitForDelays(1) in the
        // second at once.
        log.lines.clear();
        log.errors.clear();
        events.clear();
        errors.clear();
        hostileServer.enqueue("/sse/market", ScriptedResponse::stream({hostile}));
        // The largest event allowed still goes through.
        const QByteArray half(limit / 2, 'z');
        // The two data lines are joined by a newline, which counts: 32768 + 1 + 32767 gives
        // exactly 65536, the largest size allowed.
        const QByteArray rest(limit - 1 - half.size(), 'w');
        hostileServer.enqueue(
            "/sse/market", ScriptedResponse::stream({"data: " + half + "\ndata: " + rest + "\n\ndata: fine\n\n"}));

        client->start();
        ASSERT_TRUE(waitForDelays(1));
        ASSERT_EQ(log.errors.size(), 1);
        EXPECT_TRUE(log.errors[0].startsWith(tag + "event too large | ")) << log.errors[0].toStdString();
        EXPECT_EQ(delays(), QStringList {"1000ms"});
        EXPECT_EQ(errors.size(), 1u);
        // The client must close the connection itself, not merely stop reading it.
        ASSERT_TRUE(waitUntil([&] { return hostileServer.openStreams() == 0; }));

        clock.advance(1s);
        // Both events arrive on the second connection, so nothing of the rejected event is left
        // over in the parser.
        ASSERT_TRUE(waitUntil([&] { return events.size() == 2; }));
        EXPECT_EQ(events[0].data.size(), limit);
        EXPECT_EQ(events[1].data, "fine");
        // The server is local to this round, so its client has to be gone before the scope ends.
        client.reset();
        test::settle(50ms);
    }
}

// A connection that ends no event and no heartbeat for a minute has stalled,
// however it keeps quiet: it fails with a clear error and reconnects by the
// back-off, as after any other failure.
TEST_F(SseClientTest, AStreamWithoutEventsOrHeartbeats_StallsAfterAMinuteAndReconnects)
{
    ScriptedResponse silent;
    silent.silent = true;
    const struct {
        const char *name;
        ScriptedResponse response;
        QByteArray drip; // pushed every 3 s
    } cases[] = {
        {"no head", silent, {}},
        {"a head, then nothing", ScriptedResponse::stream(), {}},
        {"an event line that never ends", ScriptedResponse::stream({"event: live-stocks\ndata: ["}), "1,"},
        {"data lines never ended by a blank line", ScriptedResponse::stream({"data: 1\n"}), "data: 2\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedHttpServer quiet;
        makeClient(quiet.baseUrl());
        log.lines.clear();
        log.errors.clear();
        errors.clear();
        quiet.enqueue("/sse/market", c.response);
        quiet.enqueue("/sse/market", ScriptedResponse::stream({"data: back\n\n"}));
        // Moves the clock in steps of 3 seconds and gives the pushed bytes real time to arrive
        // between steps. One big jump would pass the minute without showing that the drip fails to
        // hold the stall off.
        const auto dripFor = [&](std::chrono::seconds total) {
            for (std::chrono::seconds left = total; left.count() > 0; left -= 3s) {
                clock.advance(3s);
                if (!c.drip.isEmpty())
                    quiet.push(c.drip);
                test::settle(20ms);
            }
        };

        client->start();
        // The request is what can be awaited in all four cases, since one of them never gets a
        // reply head.
        ASSERT_TRUE(waitUntil([&] { return quiet.requestCount("/sse/market") == 1; }));
        // Lets the head and first bytes arrive before the clock moves, so the minute starts from a
        // settled connection.
        test::settle(50ms);
        dripFor(57s);
        EXPECT_TRUE(errors.empty()) << "less than a minute";
        // Brings the total to 57 + 3 = 60 seconds, the point at which the stream counts as
        // stalled.
        dripFor(3s);

        ASSERT_TRUE(waitForDelays(1));
        ASSERT_EQ(log.errors.size(), 1);
        EXPECT_EQ(log.errors[0], tag + "stream stalled | no event or heartbeat came for 60 seconds");
        ASSERT_EQ(errors.size(), 1u);
        // A stall takes the ordinary first step of the back-off.
        EXPECT_EQ(delays(), QStringList {"1000ms"});
        clock.advance(1s);
        ASSERT_TRUE(waitUntil([&] { return !events.empty() && events.back().data == "back"; }));
        EXPECT_EQ(attempts(), 2);
        client.reset();
        quiet.dropStreams();
        test::settle(50ms);
    }
}

TEST_F(SseClientTest, HeartbeatsAndEvents_KeepAQuietStreamAlive)
{
    server.enqueue("/sse/market", ScriptedResponse::stream({": heartbeat\n\n"}));
    client->start();
    ASSERT_TRUE(waitUntil([&] { return server.openStreams() == 1; }));
    // Three minutes of heartbeats every 15 s, an event among them.
    for (int beat = 1; beat <= 12; ++beat) {
        // The clock moves before the push, so 15 seconds of silence precede each beat. Twelve
        // beats make 180 seconds, three times the limit, which the stream outlives only if each
        // beat restarts the minute.
        clock.advance(15s);
        server.push(beat == 6 ? QByteArray("data: x\n\n") : QByteArray(": heartbeat\n\n"));
        test::settle(20ms);
    }
    ASSERT_TRUE(waitUntil([&] { return events.size() == 1; }));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(attempts(), 1);
    clock.advance(59s);
    test::settle(20ms);
    EXPECT_TRUE(errors.empty()) << "the minute counts from the last heartbeat";
    clock.advance(1s);
    ASSERT_TRUE(waitForDelays(1));
    EXPECT_EQ(errors.size(), 1u);
}

// A sender that floods one endless line as fast as the connection takes it:
// the reply buffers little, the parser at most its largest event, and the
// connection fails as too large and reconnects.
TEST_F(SseClientTest, AFloodOfOneEndlessLine_IsCutAtTheLargestEventWithLittleMemory)
{
    constexpr qint64 MiB = test::FloodHttpServer::Chunk;
    test::FloodHttpServer::Reply endless;
    endless.headers = {{"Content-Type", "text/event-stream"}};
    test::FloodHttpServer flood(endless);
    makeClient(flood.baseUrl());
    // Taken before start(), so that the growth covers the whole flood.
    const test::PeakMemory peak;

    client->start();
    ASSERT_TRUE(waitForDelays(1));
    ASSERT_EQ(log.errors.size(), 1);
    EXPECT_TRUE(log.errors[0].startsWith(tag + "event too large | ")) << log.errors[0].toStdString();
    // The default limit, as this test sets none. With the fallback buffer sizes the bound below
    // comes to 8 + 10 + 8 = 26 MiB.
    EXPECT_EQ(client->maxEventSize(), 8 * MiB);
    // Past the largest event, what the socket buffers and Qt's network
    // thread hold while the cut travels; an uncut stream would run to the
    // sender's limit of 256 MiB.
    EXPECT_LT(flood.bytesSent(), 8 * MiB + socketBuffersInFlight() + 8 * MiB)
        << "the client took little past its largest event";
    // The growth may be unavailable, and then this check is skipped; the bound on bytes sent still
    // holds the client to its limit.
    if (const auto growth = peak.growth()) {
        EXPECT_LT(*growth, 32 * MiB);
    }
    client.reset();
    test::settle(50ms);
}

TEST_F(SseClientTest, Pause_CancelsPendingReconnectUntilReconnect)
{
    server.enqueue("/sse/market", unavailable());
    server.enqueue("/sse/market", ScriptedResponse::stream({"data: back\n\n"}));
    client->start();
    ASSERT_TRUE(waitForDelays(1));

    client->pause();
    client->start(); // still started: does not resume
    // The waiting reconnect is cancelled outright, not left to fire and be ignored.
    EXPECT_EQ(clock.pendingTimers(), 0);
    clock.advance(60s);
    test::settle();
    EXPECT_EQ(attempts(), 1);

    // Connects at once: the clock is not advanced again before the event arrives.
    client->reconnect();
    ASSERT_TRUE(waitUntil([&] { return events.size() == 1; }));
    EXPECT_EQ(attempts(), 2);
    // The whole log in order. The start() made while paused leaves no line, and there is no second
    // delay before the last attempt.
    EXPECT_EQ(log.withPrefix(tag),
        (QStringList {"connecting to " + client->address().toString(), "unexpected status 503",
            "reconnecting in 1000ms", "pause()", "reconnect()", "connecting to " + client->address().toString()}));
}

TEST_F(SseClientTest, Pause_WhileStreaming_ClosesTheConnection)
{
    server.enqueue("/sse/market", ScriptedResponse::stream({"data: a\n\n"}));
    client->start();
    ASSERT_TRUE(waitUntil([&] { return events.size() == 1; }));

    client->pause();
    ASSERT_TRUE(waitUntil([&] { return server.openStreams() == 0; }));
    test::settle();
    EXPECT_EQ(attempts(), 1);
    // Closing on request is not a failure, so no error is published and no reconnect is planned.
    // The timer count below also covers the watch for stalled streams.
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(SseClientTest, Dispose_DuringPendingAttempt_PublishesNothingMore)
{
    server.enqueue("/sse/market", ScriptedResponse::stream({"data: late\n\n"}));
    // Holds the reply back so that dispose() falls while the request is under way, a moment that
    // could not be hit reliably otherwise.
    test::HeldReply late = server.hold("/sse/market");
    client->start();
    test::waitOrFail([&] { return late.isWaiting(); });

    client->dispose();
    // The reply now arrives for a disposed client and must be dropped without an event or an
    // error.
    late.release();
    test::settle();
    client->start();
    test::settle();

    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(errors.empty());
    // Exactly one closed signal, even though start() is called again after dispose().
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(clock.pendingTimers(), 0);
    EXPECT_EQ(attempts(), 1);
    EXPECT_TRUE(log.warnings.contains(tag + "start() after dispose() — ignoring"));
}

TEST_F(SseClientTest, Dispose_FromAListener_StopsDeliveryAtOnce)
{
    server.enqueue("/sse/market", ScriptedResponse::stream({"data: 1\n\ndata: 2\n\n"}));
    // Connected after the recorder in makeClient(), and Qt calls slots in the order of connection,
    // so the first event is recorded before the client is destroyed. Both events come in one
    // chunk, so the client is deleted in the middle of its own delivery loop and must not touch
    // itself afterwards.
    QObject::connect(client.get(), &SseClient::eventReceived, [this] { client.reset(); });

    SseClient *raw = client.get();
    raw->start();
    ASSERT_TRUE(waitUntil([&] { return !events.empty(); }));
    test::settle();

    // The second event was already received but must not be delivered.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SseClientTest, RefusedConnection_LogsErrorPublishesItAndReconnects)
{
    QUrl closedBase;
    {
        // The server lives just for this block. Its port was free a moment ago and has no listener
        // afterwards, so connecting to it is refused.
        test::ScriptedHttpServer gone;
        closedBase = gone.baseUrl();
    }
    makeClient(closedBase);

    client->start();
    ASSERT_TRUE(waitForDelays(1));

    ASSERT_EQ(log.errors.size(), 1);
    // A connection that never came about is logged as an error with its own text, unlike a bad
    // status, which is logged as a warning.
    EXPECT_TRUE(log.errors[0].startsWith(tag + "connect failed | ")) << log.errors[0].toStdString();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].kind(), AppExceptionKind::noInternet);
}

TEST_F(SseClientTest, Redirect_IsFollowedToTheStream)
{
    ScriptedResponse moved = ScriptedResponse::text(302, "see /sse/v2/market");
    // The target is a path without a host, so it has to be resolved against the address of the
    // first request.
    moved.headers.append(qMakePair(QByteArray("Location"), QByteArray("/sse/v2/market")));
    server.enqueue("/sse/market", moved);
    server.enqueue("/sse/v2/market", ScriptedResponse::stream({"data: moved\n\n"}));

    client->start();
    // Waits for an error as well, so that a redirect treated as a failure ends the wait and shows
    // in the checks below.
    ASSERT_TRUE(waitUntil([&] { return !events.empty() || !errors.empty(); }));

    // An event without a name is delivered as "message", the default name in the SSE standard.
    EXPECT_EQ(events, (std::vector<SseEvent> {{"message", "moved", {}}}));
    EXPECT_TRUE(errors.empty());
}
