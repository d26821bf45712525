#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)

namespace tessaron {

struct DesktopUpdateInfo;

// The update offer as the dialog reads it: a DesktopUpdateInfo, or a map
// with its field names; missing fields are empty.
DesktopUpdateInfo deskUpdateInfo(const QVariant &info);

// Opens the update dialog over the window of an item (a dimmed window; a
// click outside or Escape closes it) and returns a Promise that settles with
// undefined once the dialog is gone:
//   DeskUpdate.showDeskUpdateDialog(page, info)
// `info` is the DesktopUpdateInfo of the update check (or a map of its fields).
class DeskUpdate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit DeskUpdate(QQmlEngine &engine, QObject *parent = nullptr);
    static DeskUpdate *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE QJSValue showDeskUpdateDialog(QQuickItem *context, const QVariant &info);

private:
    QPointer<QQmlEngine> m_engine;
};

} // namespace tessaron
