#pragma once

#include "core/di/providercontainer.h"
#include "features/auth/authnavigation.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>

#include <qcorotask.h>

class QQuickWindow;
Q_MOC_INCLUDE(<QQuickWindow>)

namespace tessaron {

class AddEmailPromptGate;
class Clock;
class ClockTimer;
class UserNotifier;

// The first frame that start-up holds back; released once, after the next
// frame is drawn, so the window first shows the page the splash chose.
class NativeSplash {
public:
    static void releaseAfterNextFrame(QQuickWindow *window);
    // A second release does nothing.
    static void release();
    static bool released();
};

// While held, a splash page made then stays as everybody first sees it: it
// loads no user and goes nowhere. The screen runner holds it to picture it.
struct SplashHold {
    bool held = false;
};
inline const Provider<SplashHold> splashHoldProvider {
    "splashHoldProvider", [](Ref &) { return std::make_shared<SplashHold>(); }, ProviderLifetime::KeepAlive};

// The splash page's decision: loads the current user, then goes to "/login"
// without one; with one it starts the device-session warm-up, waits for it
// at most 3 s and goes "/home", offering the add-e-mail sheet 400 ms later
// and replaying a held app link 300 ms later. Every timer runs on the clock
// and ends with this object (its page).
class SplashFlow : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
public:
    static constexpr std::chrono::seconds PrewarmLimit {3};
    static constexpr std::chrono::milliseconds AppLinkDelay {300};

    // Completes when the warm-up has its answer (or none); never fails.
    using Prewarm = std::function<QCoro::Task<>()>;

    explicit SplashFlow(QObject *parent = nullptr);
    // Tests give the services directly and call start().
    SplashFlow(std::shared_ptr<UserNotifier> user, std::shared_ptr<AddEmailPromptGate> gate,
        std::shared_ptr<Clock> clock, Prewarm prewarm, std::shared_ptr<const SplashHold> hold = {},
        QObject *parent = nullptr);
    ~SplashFlow() override;

    void classBegin() override { }
    void componentComplete() override;

    // Schedules the user load after the current frame's work (none while held).
    void start();

    QQuickWindow *window() const;
    void setWindow(QQuickWindow *window);

    // Opens a held app link; the page's flow asks the application's
    // navigator, a test gives its own.
    void setAppLinkReplay(std::function<void()> replay) { m_replayAppLinks = std::move(replay); }

Q_SIGNALS:
    void goLogin();
    void goHome();
    void addEmailDue();
    void windowChanged();

private:
    void onUserState();
    QCoro::Task<> goHomeAfterPrewarm(bool offerEmail);
    void releaseSplash();

    std::shared_ptr<UserNotifier> m_user;
    std::shared_ptr<AddEmailPromptGate> m_gate;
    std::shared_ptr<Clock> m_clock;
    Prewarm m_prewarm;
    std::shared_ptr<const SplashHold> m_hold;
    std::function<void()> m_replayAppLinks;
    QPointer<QQuickWindow> m_window;
    std::unique_ptr<ClockTimer> m_fetchTimer;
    std::unique_ptr<ClockTimer> m_replayTimer;
    AddEmailOffer m_offer;
    bool m_started = false;
    bool m_decided = false;
};

} // namespace tessaron
