#pragma once

#include <QList>
#include <QUrl>

#include <memory>
#include <vector>

class QQmlComponent;
class QQmlEngine;

namespace tessaron {

// Reads and compiles QML files on the engine's loader thread ahead of their
// first use, and holds them so that no cache trim drops them meanwhile. A
// later load of one of them waits only for what the loader has not done yet.
class QmlWarmUp {
public:
    QmlWarmUp(QQmlEngine &engine, const QList<QUrl> &files);
    ~QmlWarmUp();
    QmlWarmUp(const QmlWarmUp &) = delete;
    QmlWarmUp &operator=(const QmlWarmUp &) = delete;

    // The files still loading; reported in the log when one fails.
    int loading() const;

private:
    std::vector<std::unique_ptr<QQmlComponent>> m_components;
};

// The files a signed-in desktop start loads by address on its way to home's
// first frame, in the order it asks for them: the device check, the home
// frame and page, the announcement host, the desktop chrome and the panels in
// the first view.
QList<QUrl> desktopHomeWayFiles();

} // namespace tessaron
