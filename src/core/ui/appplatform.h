#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The name users know the platform the application runs on by ("Windows",
// "macOS", "Linux"), for the words that name it: "Linux notifications".
QString platformName();

// platformName() for QML: AppPlatform.name.
class AppPlatform : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString name READ name CONSTANT)
public:
    static AppPlatform *create(QQmlEngine *, QJSEngine *) { return new AppPlatform; }
    QString name() const { return platformName(); }
};

} // namespace tessaron
