#include "host/engineviewcontroller.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

#include <vector>

Q_LOGGING_CATEGORY(lcEngine, "tessaron.host.engine")

namespace tessaron {

EngineViewController::EngineViewController(int width, int height, const EngineProject &project)
{
    m_messenger.pairWith(m_applicationMessenger);
    if (!QGuiApplication::primaryScreen()) {
        qCWarning(lcEngine) << "no screen to show a view on";
        return;
    }
    m_view = std::make_unique<QQuickWindow>();
    const qreal ratio = m_view->devicePixelRatio();
    m_view->resize(qRound(width / ratio), qRound(height / ratio));

    m_engine = std::make_unique<QQmlEngine>();
    if (!runApplicationModule(project))
        m_engine.reset();
}

EngineViewController::~EngineViewController() = default;

bool EngineViewController::runApplicationModule(const EngineProject &project)
{
    // The module stays loaded for the life of the process: code of it may
    // still run while its objects are torn down.
    QLibrary module(project.applicationModulePath());
    const QString entryName
        = project.entryPoint.isEmpty() ? QString::fromLatin1(AppEntryPointName) : project.entryPoint;
    const auto entry = reinterpret_cast<AppEntryPoint>(module.resolve(entryName.toLatin1().constData()));
    if (!entry) {
        qCWarning(lcEngine) << "cannot start the application module:" << module.errorString();
        return false;
    }
    std::vector<const char *> argv;
    argv.reserve(project.entryPointArguments.size() + 1);
    for (const QByteArray &argument : project.entryPointArguments)
        argv.push_back(argument.constData());
    argv.push_back(nullptr);
    const int status = entry(this, int(project.entryPointArguments.size()), argv.data());
    if (status != 0) {
        qCWarning(lcEngine) << "the application module's entry point failed with" << status;
        return false;
    }
    return true;
}

PluginRegistrar EngineViewController::registrarForPlugin(const QString &name)
{
    m_registeredPlugins.append(name);
    return PluginRegistrar {name, this};
}

void EngineViewController::setNextFrameCallback(std::function<void()> callback)
{
    if (!m_view)
        return;
    // frameSwapped may come from the render thread; the view as context
    // brings the call to the GUI thread and drops it with the view.
    QObject::connect(
        m_view.get(), &QQuickWindow::frameSwapped, m_view.get(), [callback = std::move(callback)] { callback(); },
        Qt::SingleShotConnection);
}

void EngineViewController::forceRedraw()
{
    if (m_view)
        m_view->update();
}

#ifdef Q_OS_WIN
std::optional<LRESULT> EngineViewController::HandleTopLevelWindowProc(HWND, UINT, WPARAM, LPARAM)
{
    return std::nullopt;
}

void EngineViewController::reloadSystemFonts()
{
    // The view is a child window and does not get the broadcast itself; Qt's
    // own window procedure refreshes its font database on this message.
    if (m_view)
        SendMessageW(reinterpret_cast<HWND>(m_view->winId()), WM_FONTCHANGE, 0, 0);
}
#endif

} // namespace tessaron
