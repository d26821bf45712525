#pragma once

#include "core/di/providercontainer.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QQuickWindow;
Q_MOC_INCLUDE(<QQuickWindow>)

namespace tessaron {

class Clock;
class ClockTimer;

// The start-up cover's life: present and held over the splash page and over
// home until the home screen is mounted (at most four seconds after home was
// first matched), then fading, then gone for the rest of the run.
class DeskSplashHold {
public:
    static constexpr std::chrono::milliseconds LongestHomeWait {4000};

    // recheck: called when the home wait runs out, to decide again. A cover
    // made after the run's first one let go starts gone.
    DeskSplashHold(Clock &clock, std::function<void()> recheck, bool runReleased = false);
    ~DeskSplashHold();

    // Decides for the current stack and home flag; starts the fade once it
    // no longer holds.
    void decide(const QStringList &stack, bool homeMounted);
    bool holding() const { return m_holding; }
    bool present() const { return m_present; }
    bool fading() const { return m_fading; }
    // True once the cover has let go (the host program is told then, once).
    bool released() const { return m_released; }
    // The fade ended: the cover goes for good.
    void fadeEnded();

private:
    bool shouldHold(const QStringList &stack, bool homeMounted);

    Clock &m_clock;
    std::function<void()> m_recheck;
    bool m_present = true;
    bool m_fading = false;
    bool m_holding = true;
    bool m_released = false;
    std::optional<QDateTime> m_holdStart;
    std::unique_ptr<ClockTimer> m_timer;
};

// Whether this run's start-up cover has let go: a shell host built later (a
// theme switch builds it anew) shows none.
struct DeskSplashRun {
    bool released = false;
};
inline const Provider<DeskSplashRun> deskSplashRunProvider {
    "deskSplashRunProvider", [](Ref &) { return std::make_shared<DeskSplashRun>(); }, ProviderLifetime::KeepAlive};

// The splash logo for a dark or a light background.
QString deskSplashLogo(bool dark);

// The cover for QML: give it the stack, the home flag and the window; it says
// whether it is present, fading, and once, after the window's first frame
// and its release, asks to tell the host program (hostReleased).
class DeskSplashCover : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QStringList stack READ stack WRITE setStack NOTIFY stackChanged)
    Q_PROPERTY(bool homeMounted READ homeMounted WRITE setHomeMounted NOTIFY homeMountedChanged)
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool present READ present NOTIFY stateChanged)
    Q_PROPERTY(bool fading READ fading NOTIFY stateChanged)
    Q_PROPERTY(bool platformDark READ platformDark CONSTANT)
    Q_PROPERTY(QString logo READ logo CONSTANT)

public:
    explicit DeskSplashCover(QObject *parent = nullptr);
    // With a given clock, run and platform brightness (tests).
    DeskSplashCover(Clock &clock, std::shared_ptr<DeskSplashRun> run, bool platformDark, QObject *parent = nullptr);
    ~DeskSplashCover() override;

    QStringList stack() const { return m_stack; }
    void setStack(const QStringList &stack);
    bool homeMounted() const { return m_homeMounted; }
    void setHomeMounted(bool mounted);
    QQuickWindow *window() const;
    void setWindow(QQuickWindow *window);
    bool present() const;
    bool fading() const;
    bool platformDark() const { return m_platformDark; }
    QString logo() const { return deskSplashLogo(m_platformDark); }
    // The start page's own logo, in the application's theme.
    Q_INVOKABLE QString logoFor(bool dark) const { return deskSplashLogo(dark); }

    void classBegin() override { }
    void componentComplete() override;

    Q_INVOKABLE void fadeEnded();
    // The window showed a frame (open to tests).
    void frameShown();

Q_SIGNALS:
    void stackChanged();
    void homeMountedChanged();
    void windowChanged();
    void stateChanged();
    void hostReleased();

private:
    void decide();
    void ensureHold();
    void tellHostWhenDue();

    Clock *m_clock = nullptr;
    std::shared_ptr<Clock> m_heldClock;
    std::shared_ptr<DeskSplashRun> m_run;
    std::unique_ptr<DeskSplashHold> m_hold;
    QStringList m_stack;
    bool m_homeMounted = false;
    bool m_platformDark = false;
    bool m_framed = false;
    bool m_hostTold = false;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frameHook;
};

} // namespace tessaron
