/*
 * Builds the engine inside the top-level window and takes it down in a fixed order. OnCreate runs
 * its steps in sequence and returns false at the first that fails; the window is shown only from
 * the next-frame callback it leaves with the controller. Calls from the application module reach
 * WindowChannelHandler through the channel, which uses a messenger owned by the controller, so
 * teardown releases the channel first.
 */
#include "host/hostwindow.h"

#include "host/nativelog.h"

#include <QPointer>
#include <QQuickWindow>

namespace tessaron {

// The project is copied here and read in OnCreate, so it must be complete when the window is
// constructed.
HostWindow::HostWindow(const EngineProject &project) : m_project(project) { }

// Covers a window that goes without OnDestroy; after OnDestroy both resets do nothing. The base
// destructor can no longer reach this class's overrides.
HostWindow::~HostWindow()
{
    m_windowChannel.reset();
    m_controller.reset();
}

bool HostWindow::OnCreate()
{
    AppendNativeLog("HostWindow::OnCreate entered");
    if (!TopLevelWindow::OnCreate()) {
        AppendNativeLog("Win32Window::OnCreate failed");
        return false;
    }

    const QRect frame = ClientAreaRect();
    AppendNativeLog(
        QByteArray("Client area: ") + QByteArray::number(frame.width()) + 'x' + QByteArray::number(frame.height()));

    m_controller.reset();
    // The controller divides this physical size by the view's pixel ratio: 1280 x 720 at 1.5
    // becomes 853 x 480.
    m_controller = std::make_unique<EngineViewController>(frame.width(), frame.height(), m_project);
    AppendNativeLog("EngineViewController constructed");
    // The constructor reports failure only through a missing engine or view. The check must
    // precede the plug-ins, since qmlEngine() and window() dereference both unchecked.
    if (!m_controller->engine() || !m_controller->view()) {
        AppendNativeLog("EngineViewController engine/view missing");
        return false;
    }
    AppendNativeLog("EngineViewController engine and view ready");

    AppendNativeLog("RegisterPlugins starting");
    RegisterPlugins(*m_controller);
    AppendNativeLog("RegisterPlugins completed");

    m_windowChannel.reset();
    // The module's entry point has already returned from the controller's constructor, so this
    // handler is not yet installed while it runs.
    m_windowChannel
        = std::make_unique<MethodChannel>(m_controller->hostMessenger(), QString::fromLatin1(WindowChannelName));
    m_windowChannel->setMethodCallHandler(
        [this](const MethodCall &call, const MethodChannel::Reply &reply) { WindowChannelHandler(call, reply); });

    AttachChildContent(m_controller->view());
    AppendNativeLog("Engine child content attached");

    // Set before the redraw is requested, so that frame finds the callback in place. The QPointer
    // turns it into a no-op once this window is gone.
    m_controller->setNextFrameCallback([self = QPointer<HostWindow>(this)] {
        if (!self)
            return;
        AppendNativeLog("First engine frame callback fired; showing window");
        self->ShowHostWindow();
        Q_EMIT self->firstFrameShown();
    });

    m_controller->forceRedraw();
    AppendNativeLog("ForceRedraw requested");
    return true;
}

void HostWindow::OnDestroy()
{
    AppendNativeLog("HostWindow::OnDestroy entered");
    // The base class comes last, after the attached view has gone with the controller.
    m_windowChannel.reset();
    m_controller.reset();
    TopLevelWindow::OnDestroy();
}

void HostWindow::RegisterPlugins(EngineViewController &engine)
{
    for (const PluginRegistration &plugin : PluginRegistrations()) {
        PluginRegistrar registrar = engine.registrarForPlugin(QString::fromLatin1(plugin.name));
        plugin.registerWith(registrar);
    }
}

void HostWindow::WindowChannelHandler(const MethodCall &call, const MethodChannel::Reply &reply)
{
    if (call.method == QLatin1String("focus")) {
        // Without a window there is nothing to raise, yet the caller still gets success.
        if (hasWindow())
            bringToFront();
        reply(MethodResult::success());
        return;
    }
    reply(MethodResult::notImplemented());
}

#ifdef Q_OS_WIN
LRESULT HostWindow::HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Messages also arrive before the controller exists and after its release; they then go
    // straight to the base class.
    if (m_controller) {
        if (const auto result = m_controller->HandleTopLevelWindowProc(window, message, wparam, lparam))
            return *result;
    }
    if (message == WM_FONTCHANGE && m_controller)
        m_controller->reloadSystemFonts();
    return TopLevelWindow::HandleWindowMessage(window, message, wparam, lparam);
}
#endif
// Elsewhere there is no system message for installed or removed fonts to
// react to, so fonts are not reloaded while the program runs.

} // namespace tessaron

#include "moc_hostwindow.cpp"
