/*
 * Decides where the splash page leads and when the native splash is let go. start() subscribes to
 * the user notifier and schedules the load; the first state that is not loading then picks login
 * or home, once. The way home first waits a limited time for the device-session warm-up, then arms
 * the timers for the e-mail offer and the held app link. Both ways emit their navigation signal
 * before they release the splash.
 */
#include "features/auth/splashflow.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/base/timelimit.h"
#include "core/di/providerwatch.h"
#include "core/errors/timeouterror.h"
#include "features/auth/applinkproviders.h"
#include "features/auth/authproviders.h"
#include "features/auth/usermodel.h"
#include "features/auth/usernotifier.h"
#include "features/device_sessions/devicesessiongatememory.h"

#include <QQuickWindow>
#include <QtQml/qqml.h>

namespace tessaron {

namespace {

// One flag for the whole process, whichever window asks; nothing here clears it.
bool nativeSplashReleased = false;

QCoro::Task<> waitForWarmUp(std::shared_ptr<DeviceSessionPrewarm> warmUp)
{
    co_await warmUp->wait();
}

} // namespace

void NativeSplash::releaseAfterNextFrame(QQuickWindow *window)
{
    if (!window) {
        release();
        return;
    }
    // The handler must disconnect itself, but its handle exists only once connect() has returned,
    // hence the shared holder. The window as context ends the connection with the window and runs
    // the handler in its thread, though a threaded render loop emits the signal elsewhere.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [connection] {
        QObject::disconnect(*connection);
        release();
    });
    // An idle scene draws nothing, so a frame is requested; otherwise the signal might not come.
    window->update();
}

void NativeSplash::release()
{
    if (nativeSplashReleased)
        return;
    nativeSplashReleased = true;
    AppLogger::i(QStringLiteral("Native splash released"));
}

bool NativeSplash::released()
{
    return nativeSplashReleased;
}

SplashFlow::SplashFlow(QObject *parent) : QObject(parent) { }

SplashFlow::SplashFlow(std::shared_ptr<UserNotifier> user, std::shared_ptr<AddEmailPromptGate> gate,
    std::shared_ptr<Clock> clock, Prewarm prewarm, std::shared_ptr<const SplashHold> hold, QObject *parent)
    : QObject(parent),
      m_user(std::move(user)),
      m_gate(std::move(gate)),
      m_clock(std::move(clock)),
      m_prewarm(std::move(prewarm)),
      m_hold(std::move(hold))
{
}

SplashFlow::~SplashFlow() = default;

void SplashFlow::componentComplete()
{
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    if (!container)
        return;
    m_user = container->read(userProvider);
    m_gate = container->read(addEmailPromptGateProvider);
    m_clock = container->read(clockProvider);
    // Not a coroutine itself: waitForWarmUp's frame holds the warm-up, so the returned task no
    // longer needs this closure if the page goes while waiting.
    m_prewarm = [container] { return waitForWarmUp(DeviceSessionGate::prewarm(*container)); };
    m_hold = container->read(splashHoldProvider);
    m_replayAppLinks = [links = container->read(appLinkNavigatorProvider)] { links->processPending(); };
    // Last, because start() gives up when the user or the clock is not yet set.
    start();
}

QQuickWindow *SplashFlow::window() const
{
    return m_window;
}

void SplashFlow::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    m_window = window;
    Q_EMIT windowChanged();
}

void SplashFlow::start()
{
    // A refused call leaves m_started false, so start() can be called again once the hold is
    // lifted.
    if (m_started || !m_user || !m_clock || (m_hold && m_hold->held))
        return;
    m_started = true;
    // Only states after this one count.
    connect(m_user.get(), &UserNotifier::stateChanged, this, &SplashFlow::onUserState);
    // Connected first, loaded second, so no state of this load is missed. The callback captures
    // the notifier and not this.
    m_fetchTimer = m_clock->singleShot(
        std::chrono::milliseconds(0), [user = m_user] { startDetached(user->fetchCurrentUser()); });
}

void SplashFlow::onUserState()
{
    if (m_user->loading()) {
        AppLogger::i(QStringLiteral("User state is loading"));
        return;
    }
    // One decision per splash; later changes of the user are not ours.
    if (m_decided)
        return;
    m_decided = true;
    if (const auto &user = m_user->user()) {
        AppLogger::i(QStringLiteral("User state is loaded: UserModel(uid: ") + user->uid + QLatin1Char(')'));
        // Settled before the warm-up wait and carried along by value; without a gate there is no
        // offer.
        const bool offerEmail = m_gate && AddEmailOffer::isDue(*m_gate, user);
        startDetached(goHomeAfterPrewarm(offerEmail));
        return;
    }
    AppLogger::i(QStringLiteral("User state is not authenticated"));
    Q_EMIT goLogin();
    releaseSplash();
}

QCoro::Task<> SplashFlow::goHomeAfterPrewarm(bool offerEmail)
{
    QPointer<SplashFlow> self(this);
    std::shared_ptr<Clock> clock = m_clock;
    if (m_prewarm) {
        try {
            co_await withTimeLimit(*clock, PrewarmLimit, m_prewarm());
        } catch (const TimeoutError &) {
            // The warm-up goes on; the gate on "/home" takes it over.
        } catch (const std::exception &error) {
            AppLogger::w(QStringLiteral("Device session warm-up failed"), QString::fromUtf8(error.what()));
        }
    }
    if (!self)
        co_return;
    // A handler may destroy the page, and this object with it, during the emit, hence the second
    // check of self.
    Q_EMIT goHome();
    if (!self)
        co_return;
    releaseSplash();
    if (offerEmail)
        m_offer.schedule(*clock, [this] { Q_EMIT addEmailDue(); });
    // If the warm-up uses its full 3 s, the link opens at about 3.3 s. Capturing this is sound
    // because the timer is a member and ends with the object.
    m_replayTimer = clock->singleShot(AppLinkDelay, [this] {
        if (m_replayAppLinks)
            m_replayAppLinks();
    });
}

void SplashFlow::releaseSplash()
{
    // m_window is a QPointer: unset or destroyed it reads as null, and the splash is released at
    // once.
    NativeSplash::releaseAfterNextFrame(m_window);
}

} // namespace tessaron

#include "moc_splashflow.cpp"
