#pragma once

#include <QObject>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <string_view>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// In the desktop layout a routed page fills the content area when its route's
// path pattern is one of these (exact comparison: "/notes/edit" is listed
// beside "/notes"); every other page is centred in a column.
extern const std::array<std::string_view, 84> DeskFullWidthPaths;

// The widest the column of a framed page gets, in logical pixels.
inline constexpr double DeskFrameWidth = 960.0;
// The sign-in flows' own pages ("/splash", "/auth/action") get a narrower one.
inline constexpr double DeskNarrowFrameWidth = 520.0;

bool isDeskFullWidthPath(QStringView path);
// The column's largest width for a page outside the full-width set.
double deskFrameMaxWidth(QStringView path);

// QML: DeskFramePaths.isFullWidth(path), DeskFramePaths.maxWidth(path).
class DeskFramePaths : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static DeskFramePaths *create(QQmlEngine *, QJSEngine *) { return new DeskFramePaths; }

    Q_INVOKABLE bool isFullWidth(const QString &path) const { return isDeskFullWidthPath(path); }
    Q_INVOKABLE double maxWidth(const QString &path) const { return deskFrameMaxWidth(path); }
};

} // namespace tessaron
