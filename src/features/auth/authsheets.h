#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)

namespace tessaron {

// Opens the sign-in pages' bottom sheets over the window of a given item (the
// sheet lives with that item). Each returns a Promise:
//   AuthSheets.openForgotPassword(page, "a@b.co")  -> undefined once closed
//   AuthSheets.openAddEmail(page)                  -> true saved, false skipped
class AuthSheets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit AuthSheets(QQmlEngine &engine, QObject *parent = nullptr);
    static AuthSheets *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE QJSValue openForgotPassword(QQuickItem *context, const QString &initialEmail);
    Q_INVOKABLE QJSValue openAddEmail(QQuickItem *context);

private:
    QPointer<QQmlEngine> m_engine;
};

} // namespace tessaron
