#include "host/scenegraphchoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>

Q_LOGGING_CATEGORY(lcSceneGraph, "tessaron.host.scenegraph")

QT_BEGIN_NAMESPACE
// Qt's own, exported for the web engine; the header has no declaration.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
QT_END_NAMESPACE

namespace tessaron {

bool openGlDrawsOnCpu(const QByteArray &alwaysSoftware, bool hasGpuDevice)
{
    const QByteArray told = alwaysSoftware.trimmed().toLower();
    if (told == "1" || told == "true" || told == "yes" || told == "y")
        return true;
    return !hasGpuDevice;
}

QByteArray namedPlatform(const QByteArrayList &arguments, const QByteArray &platformVariable)
{
    // As Qt reads them: the last "-platform NAME" (or "--platform") wins over
    // the variable; a list is tried in order, options follow a colon.
    QByteArray named = platformVariable;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-platform" || arguments[i] == "--platform")
            named = arguments[++i];
    }
    named = named.trimmed();
    named.truncate(named.indexOf(';') < 0 ? named.size() : named.indexOf(';'));
    named.truncate(named.indexOf(':') < 0 ? named.size() : named.indexOf(':'));
    return named.trimmed();
}

bool platformDrawsThroughOpenGl(const QByteArray &platform)
{
    return platform.isEmpty() || platform == "xcb" || platform.startsWith("wayland");
}

namespace {

// A render or display node of the kernel's graphics drivers, or NVIDIA's own.
bool hasGpuDevice()
{
    const QStringList nodes = QDir(QStringLiteral("/dev/dri"))
                                  .entryList({QStringLiteral("renderD*"), QStringLiteral("card*")}, QDir::System);
    return !nodes.isEmpty() || QFile::exists(QStringLiteral("/dev/nvidia0"));
}

} // namespace

bool chooseSceneGraphBackend(const QByteArrayList &arguments)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // Direct3D and Metal by default: no OpenGL to weigh.
    Q_UNUSED(arguments);
    return false;
#else
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return false;
    if (!platformDrawsThroughOpenGl(namedPlatform(arguments, qgetenv("QT_QPA_PLATFORM"))))
        return false;
    if (!openGlDrawsOnCpu(qgetenv("LIBGL_ALWAYS_SOFTWARE"), hasGpuDevice()))
        return false;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Its probe of a GL configuration alone loads llvmpipe and its compiler.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    qCInfo(lcSceneGraph) << "OpenGL would draw on the CPU: Qt Quick's software renderer instead";
    return true;
#endif
}

void provideUnusedSharedContext()
{
    if (qt_gl_global_share_context())
        return;
    qt_gl_set_global_share_context(new QOpenGLContext);
    qAddPostRoutine([] {
        QOpenGLContext *context = qt_gl_global_share_context();
        qt_gl_set_global_share_context(nullptr);
        delete context;
    });
}

} // namespace tessaron
