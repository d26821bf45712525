#pragma once

#include "core/di/providercontainer.h"

#include <QObject>
#include <QWindow>

#include <functional>

namespace tessaron {

// Turns the platform's application and window states into the lifecycle the
// root view reacts to: the live stream is paused in the background and
// reconnected, with a fresh market summary, on return. The one watcher of
// the run (appLifecycleProvider); others follow it through stateChanged.
class AppLifecycle : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(const QString &state, bool closing)> logBackgrounded;
        std::function<void(const QString &state)> logForegrounded;
        std::function<void()> pauseLive;
        std::function<void()> reconnectLive;
        std::function<void()> refreshMarketSummary;
        std::function<void()> brightnessChanged;
    };

    explicit AppLifecycle(Hooks hooks = {}, QObject *parent = nullptr);

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    // Follows the application's state, the window's visibility and palette
    // changes. The owner reports "detached" when the application quits.
    void attach(QWindow *window);

    // One of "resumed", "inactive", "hidden", "paused", "detached".
    void handleState(const QString &state);
    void handleBrightnessChange();

    static QString stateName(Qt::ApplicationState state);
    static QString stateName(QWindow::Visibility visibility);

Q_SIGNALS:
    // Each change of state (a repeated report is none), after the hooks ran;
    // the start's own "resumed" is none either.
    void stateChanged(const QString &state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Hooks m_hooks;
    QString m_last;
};

// The application's lifecycle watcher: the start-up attaches it to the
// window and gives it the root view's hooks.
extern const Provider<AppLifecycle> appLifecycleProvider;

} // namespace tessaron
