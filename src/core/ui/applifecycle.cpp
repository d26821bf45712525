/*
 * Feeds the application's state changes and, when a window is given, its visibility changes into
 * one handler as state names. That handler drops repeats, remembers the latest name, runs the
 * hooks for going to the background or coming back, and then emits stateChanged. A hook may be
 * left empty, so each is tested before its call. Palette changes take a separate path, through an
 * event filter on the application object.
 */
#include "core/ui/applifecycle.h"

#include "core/base/applogger.h"

#include <QEvent>
#include <QGuiApplication>

namespace tessaron {

AppLifecycle::AppLifecycle(Hooks hooks, QObject *parent) : QObject(parent), m_hooks(std::move(hooks)) { }

const Provider<AppLifecycle> appLifecycleProvider {
    "appLifecycleProvider", [](Ref &) { return std::make_shared<AppLifecycle>(); }, ProviderLifetime::KeepAlive};

void AppLifecycle::attach(QWindow *window)
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { handleState(stateName(state)); });
        app->installEventFilter(this);
    }
    if (window) {
        connect(window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility v) {
            const QString name = stateName(v);
            // A visibility value that stateName() does not know gives an empty name and must not
            // replace the last state.
            if (!name.isEmpty())
                handleState(name);
        });
    }
}

QString AppLifecycle::stateName(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive: return QStringLiteral("resumed");
    case Qt::ApplicationInactive: return QStringLiteral("inactive");
    case Qt::ApplicationHidden: return QStringLiteral("hidden");
    case Qt::ApplicationSuspended: return QStringLiteral("paused");
    }
    return QStringLiteral("inactive");
}

QString AppLifecycle::stateName(QWindow::Visibility visibility)
{
    // Desktop platforms report no application-wide hiding: a minimised or
    // hidden window is the application going to the background.
    switch (visibility) {
    case QWindow::Minimized:
    case QWindow::Hidden: return QStringLiteral("hidden");
    case QWindow::Windowed:
    case QWindow::Maximized:
    case QWindow::FullScreen:
    case QWindow::AutomaticVisibility: return QStringLiteral("resumed");
    }
    return {};
}

void AppLifecycle::handleState(const QString &state)
{
    // A repeated report of the same state (window and application both
    // saying "resumed") is one change.
    if (state == m_last)
        return;
    // Only a "resumed" that is the very first report is swallowed. A start reported as "inactive"
    // and then "resumed" runs the foreground hooks.
    const bool firstResume = m_last.isEmpty() && state == QLatin1String("resumed");
    // Stored before the hooks run, so a hook that reports the same state again returns at the
    // check above.
    m_last = state;
    if (firstResume)
        return;

    // "hidden" followed by "paused" counts as two changes, so pauseLive runs for both.
    if (state == QLatin1String("hidden") || state == QLatin1String("paused")) {
        if (m_hooks.logBackgrounded)
            m_hooks.logBackgrounded(state, false);
        try {
            if (m_hooks.pauseLive)
                m_hooks.pauseLive();
        } catch (const std::exception &error) {
            AppLogger::e(QStringLiteral("main: SSE pause on background failed"), QString::fromUtf8(error.what()));
        }
    } else if (state == QLatin1String("resumed")) {
        if (m_hooks.logForegrounded)
            m_hooks.logForegrounded(state);
        // Both calls share one try: if reconnectLive throws, the market summary is not refreshed,
        // but stateChanged is still emitted.
        try {
            if (m_hooks.reconnectLive)
                m_hooks.reconnectLive();
            if (m_hooks.refreshMarketSummary)
                m_hooks.refreshMarketSummary();
        } catch (const std::exception &error) {
            AppLogger::e(QStringLiteral("main: SSE reconnect on foreground failed"), QString::fromUtf8(error.what()));
        }
    } else if (state == QLatin1String("detached")) {
        if (m_hooks.logBackgrounded)
            m_hooks.logBackgrounded(state, true);
    }
    Q_EMIT stateChanged(state);
}

void AppLifecycle::handleBrightnessChange()
{
    if (m_hooks.brightnessChanged)
        m_hooks.brightnessChanged();
}

bool AppLifecycle::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object also sees events meant for other objects, so the receiver
    // is checked as well as the type.
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())
        handleBrightnessChange();
    return QObject::eventFilter(watched, event);
}

} // namespace tessaron

#include "moc_applifecycle.cpp"
