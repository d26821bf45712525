/*
 * Sends method calls between two channels that share one messenger and one channel name, and
 * checks what the caller gets back. The callee's handler answers through a reply function, and the
 * caller's task completes once the event loop has run, which the wait helpers take care of. Some
 * tests talk to the messenger directly to put undecodable bytes on either side or to count raw
 * replies. Each test gets a new fixture, so handlers do not carry over.
 */
#include "asynctesting.h"
#include "core/platform/localbinarymessenger.h"
#include "core/platform/methodchannel.h"
#include "core/platform/standardmethodcodec.h"

#include <QCoreApplication>
#include <QUrl>

#include <gtest/gtest.h>

#include <qcorotask.h>

using namespace tessaron;

namespace {

const QString Channel = QStringLiteral("tessaron/test");

// Sends raw bytes and waits for the raw reply.
QByteArray sendRaw(BinaryMessenger &messenger, const QByteArray &message)
{
    // The optional tells "no reply yet" from an empty reply, which is a real answer that the tests
    // check for.
    std::optional<QByteArray> reply;
    messenger.send(Channel, message, [&](const QByteArray &bytes) { reply = bytes; });
    test::waitOrFail([&] { return reply.has_value(); });
    return *reply;
}

class MethodChannelTest : public ::testing::Test {
protected:
    // Declared first so that it is destroyed last: the channels refer to it and take their
    // handlers out of it when they go. Both channels use the same name, so a call from m_caller
    // reaches the handler set on m_callee.
    LocalBinaryMessenger m_messenger;
    MethodChannel m_callee {m_messenger, Channel};
    MethodChannel m_caller {m_messenger, Channel};
};

} // namespace

TEST_F(MethodChannelTest, Invoke_AnswersEachKindOfResult)
{
    // The method name picks the outcome. "echo" sends the arguments back, so they have to survive
    // encoding in both directions.
    m_callee.setMethodCallHandler([](const MethodCall &call, const MethodChannel::Reply &reply) {
        if (call.method == QLatin1String("echo"))
            reply(MethodResult::success(call.arguments));
        else if (call.method == QLatin1String("fail"))
            reply(MethodResult::error(QStringLiteral("bad"), QStringLiteral("went wrong"), 42));
        else
            reply(MethodResult::notImplemented());
    });

    const QVariant arguments = QVariantMap {{QStringLiteral("symbol"), QStringLiteral("NABIL")}};
    const MethodResult echoed = test::waitFor(m_caller.invokeMethod(QStringLiteral("echo"), arguments));
    EXPECT_TRUE(echoed.isSuccess());
    EXPECT_EQ(echoed.value, arguments);

    const MethodResult failed = test::waitFor(m_caller.invokeMethod(QStringLiteral("fail")));
    EXPECT_TRUE(failed.isError());
    EXPECT_EQ(failed.errorCode, QStringLiteral("bad"));
    EXPECT_EQ(failed.errorMessage, QStringLiteral("went wrong"));
    EXPECT_EQ(failed.errorDetails, 42);

    EXPECT_TRUE(test::waitFor(m_caller.invokeMethod(QStringLiteral("other"))).isNotImplemented());
}

TEST_F(MethodChannelTest, Invoke_ChannelWithoutHandler_IsNotImplemented)
{
    // No handler is set, yet the task must still complete, or the wait would have nothing to end
    // on.
    EXPECT_TRUE(test::waitFor(m_caller.invokeMethod(QStringLiteral("focus"))).isNotImplemented());
}

TEST_F(MethodChannelTest, Send_DeliversOnALaterTurnOfTheEventLoop)
{
    bool called = false;
    m_callee.setMethodCallHandler([&](const MethodCall &, const MethodChannel::Reply &reply) {
        called = true;
        reply(MethodResult::success());
    });
    auto task = m_caller.invokeMethod(QStringLiteral("focus"));
    // The event loop has not run since invokeMethod(), so a handler called by now would have run
    // inside that call.
    EXPECT_FALSE(called);
    EXPECT_TRUE(test::waitFor(std::move(task)).isSuccess());
    EXPECT_TRUE(called);
}

TEST_F(MethodChannelTest, Handler_UndecodableCall_GetsTheEmptyReplyWithoutReachingTheHandler)
{
    bool called = false;
    m_callee.setMethodCallHandler([&](const MethodCall &, const MethodChannel::Reply &reply) {
        called = true;
        reply(MethodResult::success());
    });
    // The first message announces a huge list and then stops, and the second has no bytes at all;
    // neither is a method call. Sending them raw shows the empty reply itself, before a channel
    // turns it into a result.
    EXPECT_TRUE(sendRaw(m_messenger, QByteArray::fromHex("0c ff ffffffff")).isEmpty());
    EXPECT_TRUE(sendRaw(m_messenger, QByteArray()).isEmpty());
    EXPECT_FALSE(called);
}

TEST_F(MethodChannelTest, Handler_ReplyingTwice_SendsOnlyTheFirst)
{
    m_callee.setMethodCallHandler([](const MethodCall &, const MethodChannel::Reply &reply) {
        reply(MethodResult::success(1));
        reply(MethodResult::success(2));
    });
    // Counts replies at the messenger, because a task completes once and would hide a second
    // reply.
    int replies = 0;
    m_messenger.send(Channel, StandardMethodCodec::encodeMethodCall({QStringLiteral("m"), {}}).value(),
        [&](const QByteArray &) { ++replies; });
    // Delivery waits for the event loop, so the handler and both of its replies run inside this
    // call.
    QCoreApplication::processEvents();
    EXPECT_EQ(replies, 1);
}

TEST_F(MethodChannelTest, Handler_UnencodableResult_RepliesWithAnEncodingError)
{
    m_callee.setMethodCallHandler([](const MethodCall &, const MethodChannel::Reply &reply) {
        // The codec has no form for a QUrl. The caller has to learn of that through an error
        // result, or it would wait without end.
        reply(MethodResult::success(QUrl(QStringLiteral("https://example.com"))));
    });
    const MethodResult result = test::waitFor(m_caller.invokeMethod(QStringLiteral("m")));
    EXPECT_TRUE(result.isError());
    EXPECT_EQ(result.errorCode, QString::fromLatin1(MethodChannel::EncodingErrorCode));
}

TEST_F(MethodChannelTest, Invoke_UnencodableArgumentsOrGarbageReply_CompleteWithAnError)
{
    // Here the arguments fail on the caller's side. With no handler set, a call that had been sent
    // would come back as not implemented, so the encoding error shows that it was not.
    const MethodResult unsent = test::waitFor(m_caller.invokeMethod(QStringLiteral("m"), QUrl()));
    EXPECT_EQ(unsent.errorCode, QString::fromLatin1(MethodChannel::EncodingErrorCode));

    // Set on the messenger itself, this handler answers with bytes that do not form a valid reply,
    // which a handler on a MethodChannel could not do.
    m_messenger.setMessageHandler(
        Channel, [](const QByteArray &, const BinaryMessenger::Reply &reply) { reply(QByteArray("\x07\x09", 2)); });
    const MethodResult garbled = test::waitFor(m_caller.invokeMethod(QStringLiteral("m")));
    EXPECT_EQ(garbled.errorCode, QString::fromLatin1(MethodChannel::InvalidReplyCode));
}

TEST_F(MethodChannelTest, DestroyingTheChannel_RemovesItsHandler)
{
    {
        // The inner block ends the channel's life while the messenger lives on. A handler left
        // behind would outlast its channel.
        MethodChannel scoped(m_messenger, QStringLiteral("tessaron/scoped"));
        scoped.setMethodCallHandler([](const MethodCall &, const MethodChannel::Reply &) {});
        EXPECT_TRUE(m_messenger.hasHandler(QStringLiteral("tessaron/scoped")));
    }
    EXPECT_FALSE(m_messenger.hasHandler(QStringLiteral("tessaron/scoped")));
}

TEST_F(MethodChannelTest, CallerTaskDestroyedBeforeTheReply_LateReplyIsHarmless)
{
    // Holds copies of the reply functions after the handler has returned, so the test decides when
    // and in what order the calls are answered.
    QList<MethodChannel::Reply> held;
    m_callee.setMethodCallHandler([&](const MethodCall &, const MethodChannel::Reply &reply) { held.append(reply); });
    {
        auto abandoned = m_caller.invokeMethod(QStringLiteral("slow"));
        // Waits until the handler has the call, so the task is destroyed after delivery but before
        // the reply.
        test::waitOrFail([&] { return held.size() == 1; });
    }
    auto next = m_caller.invokeMethod(QStringLiteral("next"));
    test::waitOrFail([&] { return held.size() == 2; });

    // The late reply belongs to the abandoned call alone: the call still
    // waiting is not answered by it.
    held[0](MethodResult::success(QStringLiteral("late")));
    // Gives the late reply time to arrive; without this the next check could pass merely because
    // nothing had been processed yet.
    QCoreApplication::processEvents();
    EXPECT_FALSE(next.isReady());
    held[1](MethodResult::success(QStringLiteral("fresh")));
    EXPECT_EQ(test::waitFor(std::move(next)).value, QStringLiteral("fresh"));
}
