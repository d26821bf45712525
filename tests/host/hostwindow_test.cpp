/*
 * Exercises the host window at two levels: its channel handler called directly, with no window
 * made, and the full window with engine, plugins and messenger. Tests of the second kind start
 * with createAndShow, which returns once the first frame has made the window visible. Closing is
 * then checked by what is left: no window, no controller and no view.
 */
#include "host/hostwindow.h"

#include "asynctesting.h"
#include "hosttestsupport.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <qcorotask.h>

using namespace tessaron;

namespace {

// The reply must come during the call: the callback writes to a local variable, which is gone once
// this function returns. If none came, the test fails and an error result stands in, so callers
// can still read it. The argument map is there to show that methods do not depend on it.
MethodResult callHandler(HostWindow &window, const QString &method)
{
    std::optional<MethodResult> answer;
    window.WindowChannelHandler(
        {method, QVariantMap {{QStringLiteral("ignored"), 1}}}, [&](const MethodResult &result) { answer = result; });
    EXPECT_TRUE(answer.has_value());
    return answer.value_or(MethodResult::error(QStringLiteral("no reply")));
}

EngineProject fixtureProject()
{
    EngineProject project;
    project.baseDirectory = test::fixtureDirectory();
    return project;
}

// Members are destroyed in reverse order, so the window goes first and whatever it logs on the way
// out still lands in the temporary folder. Swapping the two would let it write to the real log.
class HostWindowTest : public ::testing::Test {
protected:
    // Creates the window and waits for the first frame to show it.
    void createAndShow()
    {
        // The spy is set up before Create so that a first frame arriving early is not missed.
        QSignalSpy shown(&m_window, &HostWindow::firstFrameShown);
        ASSERT_TRUE(m_window.Create(QStringLiteral("Tessaron"), QPoint(10, 10), QSize(1280, 720)));
        ASSERT_TRUE(shown.wait(5000));
    }

    test::NativeLogCapture m_log;
    HostWindow m_window {fixtureProject()};
};

} // namespace

TEST_F(HostWindowTest, WindowChannel_FocusWithoutAWindow_RepliesSuccessWithNoValue)
{
    const MethodResult result = callHandler(m_window, QStringLiteral("focus"));
    EXPECT_TRUE(result.isSuccess());
    EXPECT_FALSE(result.value.isValid());
}

TEST_F(HostWindowTest, WindowChannel_EveryOtherMethod_IsNotImplemented)
{
    // Names are case-sensitive: "Focus" is refused although "focus" is known. The empty name is
    // refused as well.
    for (const char *method : {"hideSplash", "zoom", "startDrag", "openSettings", "Focus", ""}) {
        SCOPED_TRACE(method);
        EXPECT_TRUE(callHandler(m_window, QString::fromLatin1(method)).isNotImplemented());
    }
}

TEST_F(HostWindowTest, Create_RegistersThePluginsInTheFixedOrderAndShowsTheWindowOnTheFirstFrame)
{
    // A fatal failure inside the helper only leaves the helper; this wrapper ends the test too,
    // before the controller is used.
    ASSERT_NO_FATAL_FAILURE(createAndShow());
    ASSERT_NE(m_window.controller(), nullptr);
    // Lists compare entry by entry, so a plugin added, removed or moved has to be changed here as
    // well.
    EXPECT_EQ(m_window.controller()->registeredPlugins(),
        (QStringList {QStringLiteral("AppLinksPlugin"), QStringLiteral("CloudFirestorePlugin"),
            QStringLiteral("FirebaseAuthPlugin"), QStringLiteral("FirebaseCorePlugin"),
            QStringLiteral("FirebaseRemoteConfigPlugin"), QStringLiteral("FirebaseStoragePlugin"),
            QStringLiteral("WebViewPlugin"), QStringLiteral("SecureStoragePlugin"), QStringLiteral("PermissionsPlugin"),
            QStringLiteral("SharePlugin"), QStringLiteral("TrayPlugin"), QStringLiteral("UrlLauncherPlugin")}));
    QQuickWindow *view = m_window.controller()->view();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->title(), QStringLiteral("Tessaron"));
    EXPECT_EQ(view->size(), QSize(1280, 720));
}

TEST_F(HostWindowTest, WindowChannel_OverTheEngineMessenger_AnswersFocusAndRejectsTheRest)
{
    ASSERT_NO_FATAL_FAILURE(createAndShow());
    BinaryMessenger &messenger = m_window.controller()->messenger();
    MethodChannel channel(messenger, QString::fromLatin1(HostWindow::WindowChannelName));

    const MethodResult focus = test::waitFor(channel.invokeMethod(QStringLiteral("focus")));
    EXPECT_TRUE(focus.isSuccess());
    EXPECT_FALSE(focus.value.isValid());
    EXPECT_TRUE(test::waitFor(channel.invokeMethod(QStringLiteral("hideSplash"))).isNotImplemented());

    // Bytes that are no method call still get a reply, an empty one, so a sender is not left
    // waiting.
    std::optional<QByteArray> garbageReply;
    messenger.send(QString::fromLatin1(HostWindow::WindowChannelName), QByteArray("\x07\xff", 2),
        [&](const QByteArray &reply) { garbageReply = reply; });
    QCoreApplication::processEvents();
    ASSERT_TRUE(garbageReply.has_value());
    EXPECT_TRUE(garbageReply->isEmpty());
}

TEST_F(HostWindowTest, Focus_MinimisedWindow_IsRestored)
{
    ASSERT_NO_FATAL_FAILURE(createAndShow());
    QQuickWindow *view = m_window.controller()->view();
    view->setWindowStates(Qt::WindowMinimized);
    // Makes sure the window really was minimised; otherwise the check after the focus call would
    // prove nothing.
    ASSERT_TRUE(view->windowStates() & Qt::WindowMinimized);

    EXPECT_TRUE(callHandler(m_window, QStringLiteral("focus")).isSuccess());

    EXPECT_FALSE(view->windowStates() & Qt::WindowMinimized);
    EXPECT_TRUE(view->isVisible());
}

TEST_F(HostWindowTest, Close_ReleasesTheChannelAndTheEngine)
{
    ASSERT_NO_FATAL_FAILURE(createAndShow());
    // QPointer turns null when the view is destroyed, which a plain pointer could not show.
    QPointer<QQuickWindow> view = m_window.controller()->view();
    view->close();
    QCoreApplication::processEvents();

    EXPECT_FALSE(m_window.hasWindow());
    EXPECT_EQ(m_window.controller(), nullptr);
    EXPECT_TRUE(view.isNull());
    // One entry comes from creating the window and one from closing it; a third would mean that
    // the teardown ran twice.
    EXPECT_EQ(m_log.messages().count(QStringLiteral("HostWindow::OnDestroy entered")), 2);
}

TEST_F(HostWindowTest, QuitKey_ClosesTheWindowAsItsCloseButtonDoes)
{
    ASSERT_NO_FATAL_FAILURE(createAndShow());
    QPointer<QQuickWindow> view = m_window.controller()->view();
    // Some platforms define no quit key, and first() on an empty list is not allowed, so Ctrl+Q
    // stands in.
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty())
        quitKeys = {QKeySequence(Qt::ControlModifier | Qt::Key_Q)};
    const QKeyCombination quit = quitKeys.first()[0];

    // Q without a modifier must leave the window open, which shows that the later close comes from
    // the full combination.
    QKeyEvent plainQ(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    QCoreApplication::sendEvent(view, &plainQ);
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_window.hasWindow());

    QKeyEvent press(QEvent::KeyPress, quit.key(), quit.keyboardModifiers());
    QCoreApplication::sendEvent(view, &press);
    QCoreApplication::processEvents();

    EXPECT_FALSE(m_window.hasWindow());
    EXPECT_TRUE(view.isNull());
}
