/*
 * Drives ReplyWatchdog against real QNetworkReply objects from a local scripted server, while its
 * time-outs run on a fake clock. A test starts a request, attaches a watchdog, lets the network
 * settle in real time and then advances the clock to just before and exactly onto a limit. It then
 * looks at the reply's state, at expired() and often at the number of pending timers.
 * Parameterized suites at the end run the same scripts over several watchdog modes.
 */
#include "core/network/replywatchdog.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "scriptedhttpserver.h"

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <qcoronetworkreply.h>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;
using std::chrono::milliseconds;
using test::ScriptedResponse;
using Timeout = ReplyWatchdog::Timeout;

namespace {

// The parameter of the suites below; watch() maps each value to the factory of the same name.
enum class Mode { overall, idle, connectThenIdle };

// The watchdog of a mode; the receive time-out is for the two-phase form only.
ReplyWatchdog watch(Mode mode, QNetworkReply *reply, Clock &clock, milliseconds timeout, milliseconds receive = 0ms)
{
    // The last mode breaks out to the return below the switch, so the function ends in a return on
    // every path and a newly added mode can still draw a compiler warning here.
    switch (mode) {
    case Mode::overall: return ReplyWatchdog::overall(reply, clock, timeout);
    case Mode::idle: return ReplyWatchdog::idle(reply, clock, timeout);
    case Mode::connectThenIdle: break;
    }
    return ReplyWatchdog::connectThenIdle(reply, clock, timeout, receive);
}

// An upload body that never ends, so the request never goes out.
class EndlessBody final : public QIODevice {
public:
    // QNetworkAccessManager reads an upload from a device that is already open, so the constructor
    // opens it.
    EndlessBody() { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    // Returning 0 means no data for now, whereas -1 would mean the end. As the device is
    // sequential and pendingPost() gives no length, Qt collects the body before sending, and that
    // collecting never completes.
    qint64 readData(char *, qint64) override { return 0; }
    qint64 writeData(const char *, qint64) override { return -1; }
};

class ReplyWatchdogTest : public ::testing::Test {
protected:
    QUrl url(const QString &path) const
    {
        QUrl address = server.baseUrl();
        address.setPath(path);
        return address;
    }

    // A GET the server reads and never answers.
    QNetworkReply *getSilent()
    {
        // Replies are scripted per path. waitUntilSent() expects exactly one request on "/silent",
        // so a test can call this once.
        ScriptedResponse silent;
        silent.silent = true;
        server.enqueue("/silent", silent);
        return network.get(QNetworkRequest(url(QStringLiteral("/silent"))));
    }
    void waitUntilSent()
    {
        // The fake clock stands still here, so however long the wait takes in real time, no
        // time-out comes closer.
        EXPECT_TRUE(test::waitUntil([&] { return server.requestCount("/silent") == 1; }));
        // Lets the reply see its request out.
        test::settle(std::chrono::milliseconds(50));
    }

    // A GET answered with an open stream, fed by push().
    QNetworkReply *getStream()
    {
        server.enqueue("/stream", ScriptedResponse::stream({"first"}));
        return network.get(QNetworkRequest(url(QStringLiteral("/stream"))));
    }
    static void waitForData(QNetworkReply *reply)
    {
        EXPECT_TRUE(test::waitUntil([&] { return reply->bytesAvailable() > 0; }));
    }

    // Sends more of the stream and waits until the reply has it.
    void push(QNetworkReply *reply)
    {
        // Taken before the server sends, so that the growth measured below is due to this push.
        // Without the wait, a test could advance the clock before the bytes had arrived and its
        // result would depend on timing.
        const qint64 before = reply->bytesAvailable();
        server.push("more");
        EXPECT_TRUE(test::waitUntil([&] { return reply->bytesAvailable() > before; }));
    }

    // A POST whose body never ends: nothing reaches the server.
    QNetworkReply *pendingPost()
    {
        QNetworkRequest request(url(QStringLiteral("/upload")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        // The reply keeps reading from body without owning it, which is why body is a fixture
        // member and not a local.
        return network.post(request, &body);
    }

    // Ended by the watchdog: finished, as cancelled.
    static bool aborted(QNetworkReply *reply)
    {
        // OperationCanceledError is what QNetworkReply::abort() leaves, so a reply that ended by
        // itself or by a transport error does not count.
        return reply->isFinished() && reply->error() == QNetworkReply::OperationCanceledError;
    }

    // Members are destroyed in reverse order: the network manager goes first and takes its replies
    // along, then the body they may still read, then the server and the clock. Watchdogs are
    // locals of the tests or of a coroutine, and the clock they were given outlives them.
    test::FakeClock clock;
    test::ScriptedHttpServer server;
    EndlessBody body;
    QNetworkAccessManager network;
};

TEST_F(ReplyWatchdogTest, Overall_SilentServer_AbortsAtTheDeadline)
{
    QNetworkReply *reply = getSilent();
    const ReplyWatchdog watchdog = ReplyWatchdog::overall(reply, clock, 5s);
    waitUntilSent();

    // 4999 ms is the last moment before the 5 s limit; the next millisecond reaches it, so a limit
    // that fires early or late by one step is caught.
    clock.advance(4999ms);
    EXPECT_FALSE(reply->isFinished());
    EXPECT_FALSE(watchdog.expired());

    clock.advance(1ms);
    EXPECT_TRUE(aborted(reply));
    EXPECT_EQ(watchdog.expired(), Timeout::overall);
}

TEST_F(ReplyWatchdogTest, Overall_TricklingBody_IsAbortedAnyway)
{
    QNetworkReply *reply = getStream();
    const ReplyWatchdog watchdog = ReplyWatchdog::overall(reply, clock, 5s);
    waitForData(reply);

    clock.advance(2s);
    push(reply);
    clock.advance(2s);
    push(reply);
    EXPECT_FALSE(reply->isFinished());

    // 2 s + 2 s + 1 s makes 5 s since the watchdog was made, although the last bytes came just 1 s
    // ago. Arriving data does not move the overall deadline.
    clock.advance(1s);
    EXPECT_TRUE(aborted(reply));
    EXPECT_EQ(watchdog.expired(), Timeout::overall);
}

TEST_F(ReplyWatchdogTest, ConnectThenIdle_RequestNeverOut_ExpiresAsConnect)
{
    QNetworkReply *reply = pendingPost();
    // The two limits lie far apart, so an abort at 3 s can only come from the connect phase and
    // not from the 30 s receive limit.
    const ReplyWatchdog watchdog = ReplyWatchdog::connectThenIdle(reply, clock, 3s, 30s);
    test::settle(std::chrono::milliseconds(50));

    clock.advance(2999ms);
    EXPECT_FALSE(reply->isFinished());

    clock.advance(1ms);
    EXPECT_TRUE(aborted(reply));
    EXPECT_EQ(watchdog.expired(), Timeout::connect);
    // Confirms the premise: the endless body kept the request from reaching the server.
    EXPECT_EQ(server.requests().size(), 0);
}

TEST_F(ReplyWatchdogTest, ConnectThenIdle_RequestOut_ReceiveTimeoutTakesOver)
{
    QNetworkReply *reply = getSilent();
    // Here the connect limit is the longer one. An abort after 3 s, reported as idle, shows that
    // the phase changed when the request went out.
    const ReplyWatchdog watchdog = ReplyWatchdog::connectThenIdle(reply, clock, 10s, 3s);
    waitUntilSent();

    // The request went out: the shorter receive time-out now applies.
    clock.advance(2999ms);
    EXPECT_FALSE(reply->isFinished());
    clock.advance(1ms);
    EXPECT_TRUE(aborted(reply));
    EXPECT_EQ(watchdog.expired(), Timeout::idle);
}

TEST_F(ReplyWatchdogTest, ConnectThenIdle_ZeroConnectTimeout_WaitsForTheRequestWithoutLimit)
{
    QNetworkReply *reply = pendingPost();
    const ReplyWatchdog watchdog = ReplyWatchdog::connectThenIdle(reply, clock, 0ms, 3s);
    test::settle(std::chrono::milliseconds(50));

    // Zero sets no connect timer, and the 3 s receive timer must not start either while the
    // request is still waiting for its body.
    EXPECT_EQ(clock.pendingTimers(), 0);
    clock.advance(24h);
    EXPECT_FALSE(reply->isFinished());
    EXPECT_FALSE(watchdog.expired());
}

TEST_F(ReplyWatchdogTest, FinishedReply_IsNeverReportedAndDropsItsTimer)
{
    server.enqueue("/quick", ScriptedResponse::json(200, "{}"));
    QNetworkReply *reply = network.get(QNetworkRequest(url(QStringLiteral("/quick"))));
    const ReplyWatchdog watchdog = ReplyWatchdog::idle(reply, clock, 5s);
    // Fatal on purpose: were the reply still running, the hour below would abort it and blur the
    // result.
    ASSERT_TRUE(test::waitUntil([&] { return reply->isFinished(); }));

    EXPECT_EQ(clock.pendingTimers(), 0);
    clock.advance(1h);
    EXPECT_FALSE(watchdog.expired());
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
}

TEST_F(ReplyWatchdogTest, DestroyedWatchdog_LeavesTheReplyAlone)
{
    QNetworkReply *reply = getSilent();
    {
        // The inner scope ends the watchdog while the reply is still running. Its destructor has
        // to drop the 5 s timer, or the hour below would abort a reply nobody watches any more.
        const ReplyWatchdog watchdog = ReplyWatchdog::overall(reply, clock, 5s);
    }
    waitUntilSent();
    EXPECT_EQ(clock.pendingTimers(), 0);
    clock.advance(1h);
    EXPECT_FALSE(reply->isFinished());
}

// The watchdog lives in the coroutine's frame and dies when the coroutine ends, so its result is
// copied out first. The caller's expired and done are held by reference and must outlive the
// coroutine.
QCoro::Task<> awaitReply(QNetworkReply *reply, Clock &clock, std::optional<Timeout> &expired, bool &done)
{
    const ReplyWatchdog watchdog = ReplyWatchdog::idle(reply, clock, 5s);
    co_await reply;
    expired = watchdog.expired();
    done = true;
}

TEST_F(ReplyWatchdogTest, Expiry_EndsTheOwningCoroutineFromWithinTheTimer)
{
    QNetworkReply *reply = getSilent();
    std::optional<Timeout> expired;
    bool done = false;
    // A QCoro::Task starts at once, so the watchdog is already set when this call returns at the
    // co_await.
    auto task = awaitReply(reply, clock, expired, done);
    waitUntilSent();
    EXPECT_FALSE(done);

    // The abort resumes the coroutine, which ends and drops the watchdog
    // while its timer is still running.
    clock.advance(5s);
    // No event loop runs between advance() and this check, so the coroutine must have been resumed
    // and finished inside the timer's own callback. The watchdog therefore has to bear being
    // destroyed there.
    EXPECT_TRUE(done);
    EXPECT_EQ(expired, Timeout::idle);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

// Every mode, driven through the same script.
class ReplyWatchdogModeTest : public ReplyWatchdogTest, public ::testing::WithParamInterface<Mode> { };

TEST_P(ReplyWatchdogModeTest, ZeroTimeout_NeverAborts)
{
    QNetworkReply *reply = getSilent();
    const ReplyWatchdog watchdog = watch(GetParam(), reply, clock, 0ms, 0ms);
    waitUntilSent();

    // Zero must mean no timer at all, not one that is due at once.
    EXPECT_EQ(clock.pendingTimers(), 0);
    clock.advance(24h);
    EXPECT_FALSE(reply->isFinished());
    EXPECT_FALSE(watchdog.expired());
}

TEST_P(ReplyWatchdogModeTest, ReplyDestroyedBeforeTheTimer_NothingFires)
{
    QNetworkReply *reply = getSilent();
    const ReplyWatchdog watchdog = watch(GetParam(), reply, clock, 5s, 5s);
    waitUntilSent();

    // A plain delete, so the reply is gone before the clock moves. The watchdog has to notice this
    // by itself: a timer left at 5 s would work on a dead object, and a destroyed reply is not an
    // expired one.
    delete reply;
    clock.advance(1h);
    EXPECT_FALSE(watchdog.expired());
}

// GoogleTest wants unique names of letters, digits and underscores here; the names show up in the
// test list in place of bare indexes.
INSTANTIATE_TEST_SUITE_P(Modes, ReplyWatchdogModeTest,
    ::testing::Values(Mode::overall, Mode::idle, Mode::connectThenIdle), [](const auto &info) {
        switch (info.param) {
        case Mode::overall: return std::string("Overall");
        case Mode::idle: return std::string("Idle");
        case Mode::connectThenIdle: break;
        }
        return std::string("ConnectThenIdle");
    });

// The modes that watch for progress.
class ReplyWatchdogIdleTest : public ReplyWatchdogTest, public ::testing::WithParamInterface<Mode> { };

TEST_P(ReplyWatchdogIdleTest, Progress_ReadsResetTheQuietPeriod_BytesLeftUnreadDoNot)
{
    QNetworkReply *reply = getStream();
    // Not const, unlike in the other tests, because noteRead() changes the watchdog.
    ReplyWatchdog watchdog = watch(GetParam(), reply, clock, 5s, 5s);
    waitForData(reply);

    // Twenty seconds in all, never five without reading.
    for (int i = 0; i < 5; ++i) {
        // Five rounds of 4 s make 20 s, four times the limit. Each round reads and then reports
        // the read with noteRead(), so the quiet period starts again 1 s before it would run out.
        clock.advance(4s);
        push(reply);
        reply->readAll();
        watchdog.noteRead();
    }
    EXPECT_FALSE(reply->isFinished());

    // Bytes that arrive but are not read are no progress.
    clock.advance(4s);
    push(reply);
    // The bytes came at 4 s, but the count runs from the last noted read: 4 s + 999 ms is still
    // inside the 5 s, and one more millisecond ends it.
    clock.advance(999ms);
    EXPECT_FALSE(reply->isFinished());
    clock.advance(1ms);
    EXPECT_TRUE(aborted(reply));
    EXPECT_EQ(watchdog.expired(), Timeout::idle);
}

// The overall mode is left out, since reading does not extend its deadline and the 20 s loop would
// overrun it.
INSTANTIATE_TEST_SUITE_P(Modes, ReplyWatchdogIdleTest, ::testing::Values(Mode::idle, Mode::connectThenIdle),
    [](const auto &info) { return std::string(info.param == Mode::idle ? "Idle" : "ConnectThenIdle"); });

} // namespace
