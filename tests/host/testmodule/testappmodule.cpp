#include "core/platform/enginehost.h"

#include <QByteArrayList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

// A stand-in application module: records the arguments it was started with
// and, as told by them, fails its start or closes the window once the first
// frame is on screen.
namespace {
QByteArrayList s_arguments;
}

extern "C" Q_DECL_EXPORT const QByteArrayList *testModuleArguments()
{
    return &s_arguments;
}

extern "C" Q_DECL_EXPORT int tessaronAppMain(tessaron::EngineHost *host, int argc, const char *const *argv)
{
    s_arguments.clear();
    for (int i = 0; i < argc; ++i)
        s_arguments.append(QByteArray(argv[i]));
    if (s_arguments.contains("--fail"))
        return 1;

    QQuickWindow &window = host->window();
    auto *root = new QQuickItem(window.contentItem());
    root->setSize(window.size());
    if (s_arguments.contains("--close-after-first-frame")) {
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [&window] { QTimer::singleShot(0, &window, [&window] { window.close(); }); }, Qt::SingleShotConnection);
    }
    return 0;
}
