/*
 * Decides how long the start-up cover stays over the window and when the host program is told that
 * it let go. DeskSplashCover takes the stack, home flag and window from QML; its decide() passes
 * the first two to DeskSplashHold and emits stateChanged when present or fading moved. Nothing is
 * decided before a hold exists, and a hold needs a clock, given to the constructor or looked up in
 * componentComplete(). The release is copied into the shared DeskSplashRun, so a cover built later
 * with the same run starts gone.
 */
#include "desktop/shell/desksplash.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/theme/platformbrightness.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace tessaron {

DeskSplashHold::DeskSplashHold(Clock &clock, std::function<void()> recheck, bool runReleased)
    : m_clock(clock),
      m_recheck(std::move(recheck)),
      m_present(!runReleased),
      m_holding(!runReleased),
      m_released(runReleased)
{
}

DeskSplashHold::~DeskSplashHold() = default;

// Not a pure query: the first call that finds home alone and unmounted records the start time and
// arms the timer.
bool DeskSplashHold::shouldHold(const QStringList &stack, bool homeMounted)
{
    if (!m_present || m_fading)
        return false;
    if (stack.isEmpty() || stack.last() == QLatin1String("/splash"))
        return true;
    // A page on top of home, or any other page, ends the hold without waiting.
    if (stack != QStringList {QStringLiteral("/home")} || homeMounted)
        return false;
    // Home is matched but its screen is not up yet (the device check runs).
    const QDateTime now = m_clock.now();
    if (!m_holdStart)
        m_holdStart = now;
    // Measured from the first match of home, not from this call: 1500 ms later 2500 ms remain, and
    // from 4000 ms on the cover lets go.
    const std::chrono::milliseconds remaining = LongestHomeWait - std::chrono::milliseconds(m_holdStart->msecsTo(now));
    if (remaining <= std::chrono::milliseconds(0))
        return false;
    // Armed once, since m_holdStart never moves and so neither does the deadline.
    if (!m_timer)
        m_timer = m_clock.singleShot(remaining, [this] { m_recheck(); });
    return true;
}

void DeskSplashHold::decide(const QStringList &stack, bool homeMounted)
{
    m_holding = shouldHold(stack, homeMounted);
    if (m_holding)
        return;
    // A hold that started released is not present, so it never enters the fade.
    if (m_present && !m_fading)
        m_fading = true;
    m_released = true;
}

void DeskSplashHold::fadeEnded()
{
    // An end reported before any fade began is ignored. m_fading stays set afterwards, so whether
    // the cover is gone is read from present().
    if (m_fading)
        m_present = false;
}

QString deskSplashLogo(bool dark)
{
    return dark ? QStringLiteral("qrc:/qt/qml/Tessaron/Shell/assets/images/tessaron_native_splash_logo_dark.png")
                : QStringLiteral("qrc:/qt/qml/Tessaron/Shell/assets/images/tessaron_native_splash_logo.png");
}

// Leaves m_clock null, so values that QML sets before componentComplete() are only stored; the
// first decision then sees them together.
DeskSplashCover::DeskSplashCover(QObject *parent) : QObject(parent), m_platformDark(platformPrefersDark()) { }

DeskSplashCover::DeskSplashCover(Clock &clock, std::shared_ptr<DeskSplashRun> run, bool platformDark, QObject *parent)
    : QObject(parent), m_clock(&clock), m_run(std::move(run)), m_platformDark(platformDark)
{
    ensureHold();
}

DeskSplashCover::~DeskSplashCover() = default;

void DeskSplashCover::componentComplete()
{
    if (!m_clock) {
        // A bare engine (no providers) runs on the system clock.
        ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
        // The hold keeps a bare reference to the clock, so this shared pointer must outlive it;
        // the member order in the class sees to that.
        m_heldClock = container ? container->read(clockProvider) : SystemClock::shared();
        m_clock = m_heldClock.get();
        m_run = container ? container->read(deskSplashRunProvider) : std::make_shared<DeskSplashRun>();
    }
    ensureHold();
}

void DeskSplashCover::ensureHold()
{
    if (m_hold || !m_clock)
        return;
    if (!m_run)
        m_run = std::make_shared<DeskSplashRun>();
    m_hold = std::make_unique<DeskSplashHold>(
        *m_clock, [this] { decide(); }, m_run->released);
    decide();
    // Until now it read as present and not fading.
    if (!present() || fading())
        Q_EMIT stateChanged();
}

void DeskSplashCover::setStack(const QStringList &stack)
{
    if (m_stack == stack)
        return;
    m_stack = stack;
    Q_EMIT stackChanged();
    decide();
}

void DeskSplashCover::setHomeMounted(bool mounted)
{
    if (m_homeMounted == mounted)
        return;
    m_homeMounted = mounted;
    Q_EMIT homeMountedChanged();
    decide();
}

QQuickWindow *DeskSplashCover::window() const
{
    return m_window;
}

void DeskSplashCover::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    // Frames of the former window must not count for the new one.
    disconnect(m_frameHook);
    m_window = window;
    if (m_window && !m_framed)
        m_frameHook = connect(m_window, &QQuickWindow::frameSwapped, this, &DeskSplashCover::frameShown);
    Q_EMIT windowChanged();
    tellHostWhenDue();
}

bool DeskSplashCover::present() const
{
    // Without a hold the cover reads as present, so nothing shows through before the first
    // decision.
    return !m_hold || m_hold->present();
}

bool DeskSplashCover::fading() const
{
    return m_hold && m_hold->fading();
}

void DeskSplashCover::decide()
{
    if (!m_hold)
        return;
    const bool wasPresent = present();
    const bool wasFading = fading();
    m_hold->decide(m_stack, m_homeMounted);
    if (m_hold->released())
        m_run->released = true;
    if (present() != wasPresent || fading() != wasFading)
        Q_EMIT stateChanged();
    tellHostWhenDue();
}

void DeskSplashCover::fadeEnded()
{
    if (!m_hold || !present())
        return;
    m_hold->fadeEnded();
    if (!present())
        Q_EMIT stateChanged();
}

void DeskSplashCover::frameShown()
{
    disconnect(m_frameHook);
    m_framed = true;
    tellHostWhenDue();
}

// Frame, window and release can arrive in any order, so each of them ends here and the last one
// due emits the signal. A requested frame comes back through frameShown().
void DeskSplashCover::tellHostWhenDue()
{
    if (m_hostTold || !m_hold || !m_hold->released())
        return;
    if (!m_framed) {
        // Make sure a frame follows.
        if (m_window)
            m_window->update();
        return;
    }
    m_hostTold = true;
    Q_EMIT hostReleased();
}

} // namespace tessaron

#include "moc_desksplash.cpp"
