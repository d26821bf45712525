/*
 * Checks both directions of the "tessaron/window" channel: what DeskWindowChrome asks of the host,
 * and what the host asks of it once listen() was called. The host is a MethodChannel on a local
 * messenger whose handler notes the method names and replies as told. Calls to the host have to
 * end without an exception whatever the reply, even with no handler or no messenger. The requests
 * from the host get messengers of their own, as a second handler on the same one would displace
 * the first.
 */
#include "kits/frame/deskwindowchrome.h"

#include "asynctesting.h"

#include "core/platform/localbinarymessenger.h"
#include "core/platform/methodchannel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The host's end of the channel, answering as the test says and noting each call.
class WindowChromeTest : public ::testing::Test {
protected:
    // Notes the method before replying, so a caller that has its reply also finds its entry in
    // calls. The answer is copied into the handler and stays valid after this function returns;
    // another call replaces the handler.
    void answerWith(std::function<MethodResult(const QString &)> answer)
    {
        host.setMethodCallHandler([this, answer](const MethodCall &call, const MethodChannel::Reply &reply) {
            calls << call.method;
            reply(answer(call.method));
        });
    }

    // The messenger comes first because the host and the chrome both use it, and members are
    // destroyed in reverse order.
    LocalBinaryMessenger messenger;
    MethodChannel host {messenger, QStringLiteral("tessaron/window")};
    QStringList calls;
    DeskWindowChrome chrome {&messenger};
};

TEST_F(WindowChromeTest, EveryReplyOfTheHostEndsQuietly)
{
    const std::pair<const char *, MethodResult> replies[] {
        {"success", MethodResult::success()},
        {"not implemented", MethodResult::notImplemented()},
        {"error", MethodResult::error(QStringLiteral("boom"), QStringLiteral("no window"))},
    };
    for (const auto &[what, result] : replies) {
        calls.clear();
        // The result is captured by copy, since the handler stays installed after this round's
        // variable is gone.
        answerWith([result](const QString &) { return result; });
        for (const char *method : {"focus", "zoom", "startDrag"})
            EXPECT_NO_THROW(test::waitFor(chrome.call(QString::fromLatin1(method)))) << what << " " << method;
        EXPECT_EQ(calls, QStringList({"focus", "zoom", "startDrag"})) << what;
    }
}

TEST_F(WindowChromeTest, AHostWithoutTheChannelOrNoMessengerIsSilence)
{
    // An empty handler takes the host off the channel, so the call goes out and nobody answers it.
    host.setMethodCallHandler({});
    EXPECT_NO_THROW(test::waitFor(chrome.call(QStringLiteral("focus"))));
    DeskWindowChrome detached(nullptr);
    EXPECT_NO_THROW(test::waitFor(detached.call(QStringLiteral("focus"))));
    detached.listen();
    EXPECT_EQ(detached.titlebarHeight(), 0) << "the window keeps its native title bar";
}

TEST_F(WindowChromeTest, FireAndForgetCallsAndTheSplashOnce)
{
    answerWith([](const QString &method) {
        return method == QLatin1String("focus") ? MethodResult::success() : MethodResult::notImplemented();
    });
    chrome.hideSplash();
    chrome.focus();
    chrome.hideSplash();
    chrome.zoom();
    chrome.startDrag();
    // Five calls are made and four may arrive. Waiting for the fourth and then settling gives a
    // second "hideSplash" the time to show up and spoil the list.
    test::waitOrFail([&] { return calls.size() >= 4; });
    test::settle();
    EXPECT_EQ(calls, QStringList({"hideSplash", "focus", "zoom", "startDrag"}));
}

TEST(WindowChromeRequests, AreAnsweredWithSuccessAndOpenSettingsIsActedOn)
{
    // The host's requests come in on a messenger of their own: one channel
    // name has one handler per messenger.
    LocalBinaryMessenger requests;
    DeskWindowChrome chrome(&requests);
    MethodChannel host(requests, QStringLiteral("tessaron/window"));
    chrome.listen();
    chrome.listen(); // installing again replaces, never doubles
    QSignalSpy settings(&chrome, &DeskWindowChrome::openSettingsRequested);
    // The number is how often openSettingsRequested must be emitted. Unknown requests get the same
    // empty success, so the host cannot tell from the answer whether anything was done.
    const std::pair<const char *, int> cases[] {{"openSettings", 1}, {"somethingElse", 0}, {"focus", 0}};
    for (const auto &[method, opened] : cases) {
        settings.clear();
        const MethodResult answer = test::waitFor(host.invokeMethod(QString::fromLatin1(method)));
        EXPECT_TRUE(answer.isSuccess()) << method;
        EXPECT_FALSE(answer.value.isValid()) << method;
        EXPECT_EQ(settings.count(), opened) << method;
    }
}

TEST(WindowChromeRequests, BothEndsOfTheWindowChannelAnswer_AsInTheRunningProgram)
{
    // The host and the application each have their end of one messenger, as
    // the engine gives them: the application listening for the host's
    // requests must not take the host's "focus" away.
    LocalBinaryMessenger hostEnd;
    LocalBinaryMessenger applicationEnd;
    // After pairing, what is sent on one end reaches the handler on the other, so both sides can
    // hold a handler under the same channel name.
    hostEnd.pairWith(applicationEnd);
    MethodChannel host(hostEnd, QStringLiteral("tessaron/window"));
    QStringList focused;
    // Notes every method and not just "focus". If the host's own "openSettings" came back to it,
    // the name would appear in this list and fail the last check.
    host.setMethodCallHandler([&](const MethodCall &call, const MethodChannel::Reply &reply) {
        focused << call.method;
        reply(call.method == QLatin1String("focus") ? MethodResult::success() : MethodResult::notImplemented());
    });
    DeskWindowChrome chrome(&applicationEnd);
    chrome.listen();
    QSignalSpy settings(&chrome, &DeskWindowChrome::openSettingsRequested);

    chrome.focus();
    // focus() gives nothing to wait for, so its arrival is polled.
    test::waitOrFail([&] { return !focused.isEmpty(); });
    EXPECT_EQ(focused, QStringList({"focus"}));
    EXPECT_TRUE(test::waitFor(host.invokeMethod(QStringLiteral("openSettings"))).isSuccess());
    EXPECT_EQ(settings.count(), 1);
    EXPECT_EQ(focused, QStringList({"focus"})) << "the host's request went to the application only";
}

} // namespace
