#include "host/scenegraphchoice.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSGRendererInterface>

Q_LOGGING_CATEGORY(lcSceneGraph, "tessaron.host.scenegraph")

namespace tessaron {

bool openGlDrawsOnCpu(const QByteArray &alwaysSoftware, bool hasGpuDevice)
{
    const QByteArray told = alwaysSoftware.trimmed().toLower();
    if (told == "1" || told == "true" || told == "yes" || told == "y")
        return true;
    return !hasGpuDevice;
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

void chooseSceneGraphBackend()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // Direct3D and Metal by default: no OpenGL to weigh.
    return;
#else
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return;
    if (!openGlDrawsOnCpu(qgetenv("LIBGL_ALWAYS_SOFTWARE"), hasGpuDevice()))
        return;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qCInfo(lcSceneGraph) << "OpenGL would draw on the CPU: Qt Quick's software renderer instead";
#endif
}

} // namespace tessaron
