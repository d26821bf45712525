#pragma once

#include "core/platform/enginehost.h"
#include "core/platform/localbinarymessenger.h"
#include "host/engineproject.h"
#include "host/pluginregistrant.h"

#include <QStringList>

#include <functional>
#include <memory>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <optional>
#endif

class QQmlEngine;
class QQuickWindow;

namespace tessaron {

// One engine (a QML engine running the application module) and its view (a
// Qt Quick window). Either is missing afterwards when starting it failed: the
// view when no window could be made, the engine when the application module
// could not be loaded or its entry point failed.
class EngineViewController final : public EngineHost {
public:
    // The view's size is in physical pixels.
    EngineViewController(int width, int height, const EngineProject &project);
    ~EngineViewController() override;
    EngineViewController(const EngineViewController &) = delete;
    EngineViewController &operator=(const EngineViewController &) = delete;

    QQmlEngine *engine() const { return m_engine.get(); }
    QQuickWindow *view() const { return m_view.get(); }

    QQmlEngine &qmlEngine() override { return *m_engine; }
    QQuickWindow &window() override { return *m_view; }
    // The application module's end of the channels.
    BinaryMessenger &messenger() override { return m_applicationMessenger; }
    // The host's end: what the host's own channels listen on.
    BinaryMessenger &hostMessenger() { return m_messenger; }

    PluginRegistrar registrarForPlugin(const QString &name);
    // The names asked for so far, in order.
    const QStringList &registeredPlugins() const { return m_registeredPlugins; }

    // Called once, on the GUI thread, after the view has rendered its next frame.
    void setNextFrameCallback(std::function<void()> callback);
    void forceRedraw();

#ifdef Q_OS_WIN
    // Qt needs nothing of the top-level window's messages; nothing is consumed.
    std::optional<LRESULT> HandleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void reloadSystemFonts();
#endif

private:
    bool runApplicationModule(const EngineProject &project);

    // Destroyed in reverse: the view (with the items the module put in it),
    // then the engine, then the two ends of the messenger that their channels use.
    LocalBinaryMessenger m_messenger;
    LocalBinaryMessenger m_applicationMessenger;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_view;
    QStringList m_registeredPlugins;
};

} // namespace tessaron
