#pragma once

#include <QList>
#include <QUrl>

#include <memory>
#include <vector>

class QQmlComponent;
class QQmlEngine;

namespace tessaron {

// Reads and compiles QML files on the engine's loader thread ahead of their
// first use, one after another in the order given, and holds them so that no
// cache trim drops them meanwhile. A later load of one of them waits only for
// what the loader has not done yet; one at a time, the loader's queue never
// holds more than the file in hand, so a file asked for meanwhile waits for
// that one alone.
class QmlWarmUp {
public:
    QmlWarmUp(QQmlEngine &engine, QList<QUrl> files);
    ~QmlWarmUp();
    QmlWarmUp(const QmlWarmUp &) = delete;
    QmlWarmUp &operator=(const QmlWarmUp &) = delete;

    // The files not read yet; one that fails is reported in the log.
    qsizetype loading() const;

private:
    void next();

    QQmlEngine *m_engine;
    QList<QUrl> m_files;
    std::vector<std::unique_ptr<QQmlComponent>> m_components;
    qsizetype m_done = 0;
};

// The application's root view.
QUrl rootViewUrl();

// The root view and the first page it shows, the start page.
QList<QUrl> rootViewFiles();

// The files a signed-in desktop start loads by address on its way to home's
// first frame, in the order it asks for them: the device check, the home
// frame and page, the announcement host, the desktop chrome and the panels in
// the first view.
QList<QUrl> desktopHomeWayFiles();

} // namespace tessaron
