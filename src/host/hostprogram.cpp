#include "host/hostprogram.h"

#include "core/base/appfolders.h"
#include "core/base/clock.h"
#include "host/commandline.h"
#include "host/engineproject.h"
#include "host/hostwindow.h"
#include "host/nativelog.h"
#include "host/processsetup.h"
#include "host/scenegraphchoice.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#ifdef TESSARON_HAVE_QT_WIDGETS
#include <QApplication>
#endif

#include <cstdio>
#include <cstdlib>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tessaron {

namespace {

const QString WindowTitle = QStringLiteral("Tessaron");
constexpr QPoint WindowOrigin(10, 10);
constexpr QSize WindowSize(1280, 720);

QtMessageHandler s_previousHandler = nullptr;

// Qt ends the process when it cannot reach the windowing system; the native
// log still gets its failure line and the exit code stays 1.
void failStartOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (s_previousHandler)
            s_previousHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
    AppendNativeLog("HostWindow.Create failed");
    std::_Exit(1);
}

// The web engine's library (Chromium, some 20 MB resident once loaded) comes
// with the first web view's QML import, not at start: what the engine needs
// before the application object is set here instead. Where Qt Quick draws
// with OpenGL, contexts are shared with the engine's; where the scene graph
// picks its software renderer, nothing makes an OpenGL context (the shared
// one alone would load the CPU's rasteriser and its compiler) and the
// engine composes its pages in software. Chromium refuses to run its sandbox
// as root, so only then is the sandbox turned off.
bool prepareWebEngine(const QByteArrayList &arguments)
{
#ifdef Q_OS_UNIX
    PrepareWebEngineSandbox(geteuid() == 0);
#endif
    if (chooseSceneGraphBackend(arguments))
        return true;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    return false;
}

std::unique_ptr<QGuiApplication> makeApplication(int &argc, char **argv)
{
    const bool softwareScene = prepareWebEngine(CollectArguments(argc, argv));
    s_previousHandler = qInstallMessageHandler(failStartOnFatal);
#ifdef TESSARON_HAVE_QT_WIDGETS
    // The tray icon's menu is a widget menu.
    auto application = std::unique_ptr<QGuiApplication>(new QApplication(argc, argv));
#else
    auto application = std::make_unique<QGuiApplication>(argc, argv);
#endif
    qInstallMessageHandler(s_previousHandler);
    if (softwareScene)
        provideUnusedSharedContext();
    // The installed menu entry's name, by which a desktop matches the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.tessaron.Tessaron"));
    // Read by the app's web views: without it they show no page.
    application->setProperty("tessaronWebEngineStarted", true);
    return application;
}

int printed(const QByteArray &text)
{
    PrepareConsole();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
    return 0;
}

} // namespace

HostProgram::HostProgram(int &argc, char **argv, QString baseDirectory)
    : m_argc(argc), m_argv(argv), m_baseDirectory(std::move(baseDirectory))
{
}

int HostProgram::run()
{
    // Answered before anything starts: no window, display or log needed.
    switch (ReadCommandLineRequest(CollectArguments(m_argc, m_argv))) {
    case CommandLineRequest::Help: return printed(UsageText());
    case CommandLineRequest::Version: return printed(VersionText());
    case CommandLineRequest::Run: break;
    }
    AppendNativeLog("wWinMain entered");
    PrepareAllocator();
    PrepareConsole();
    const long comResult = InitializeCom();
    AppendNativeLog(QByteArray("CoInitializeEx result: ") + QByteArray::number(qint64(comResult)));

    EngineProject project;
    project.baseDirectory = m_baseDirectory;
    AppendNativeLog("EngineProject created with data directory");
    // Read before Qt takes its own options out of argv.
    project.entryPointArguments = CollectArguments(m_argc, m_argv);

    // Declared before the window so that it outlives it.
    std::unique_ptr<QGuiApplication> ownApplication;
    HostWindow window(project);

    AppendNativeLog("Creating HostWindow");
    if (!QCoreApplication::instance())
        ownApplication = makeApplication(m_argc, m_argv);
    // Owner-only before the engine or the application caches anything there.
    appDataFolder();
    appCacheFolder();

    if (!window.Create(WindowTitle, WindowOrigin, WindowSize)) {
        AppendNativeLog("HostWindow.Create failed");
        return 1;
    }
    AppendNativeLog("HostWindow.Create succeeded");
    window.EndAppOnClose(true);

    const SystemClock clock;
    if (qEnvironmentVariableIsSet(StartupTraceVariable)) {
        QObject::connect(&window, &HostWindow::firstFrameShown, &window, [&clock] {
            std::fprintf(stderr, "tessaron-startup first-frame-epoch-ms %lld\n",
                static_cast<long long>(clock.now().toMSecsSinceEpoch()));
            std::fflush(stderr);
        });
    }

    // Qt's event loop pumps the thread's window messages as well, and ends
    // on the quit message that the window posts when it is destroyed.
    AppendNativeLog("Entering Windows message loop");
    QGuiApplication::exec();
    AppendNativeLog("Message loop exited");
    UninitializeCom();
    return 0;
}

} // namespace tessaron
