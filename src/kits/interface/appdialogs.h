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

// The application's standard dialog, opened from QML over the window of a
// given item (in its overlay, modal). Every call returns a Promise:
//
//   AppDialogs.show(page, { title: "Delete Note", message: "Are you sure ...?",
//                           type: DialogType.Warning,
//                           primaryText: "Delete", onPrimary: dialog => dialog.closeWith(true),
//                           secondaryText: "Cancel", onSecondary: dialog => dialog.closeWith(false) })
//       .then(answer => { if (answer === true) ... })
//
// A button does not close the dialog by itself: its action receives the
// dialog and calls closeWith(value); the promise then resolves with that
// value. A tap outside the dialog or Escape resolves it with undefined. A
// button whose text is given without an action shows disabled.
//
// A page whose dialog has a look of its own may also give: surface (the
// dialog's colour), radius (its corners), icon: false (no kind icon),
// primaryColor (the confirming button's fill) and secondaryType (a ButtonType).
//
//   AppDialogs.showError(page, message, title)              -> undefined, once closed ("OK")
//   AppDialogs.showDeleteConfirmation(page, message, title) -> true for "Delete", false otherwise
class AppDialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit AppDialogs(QQmlEngine &engine, QObject *parent = nullptr);
    static AppDialogs *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE QJSValue show(QQuickItem *context, const QJSValue &options);
    Q_INVOKABLE QJSValue showError(QQuickItem *context, const QString &message, const QString &title);
    Q_INVOKABLE QJSValue showDeleteConfirmation(QQuickItem *context, const QString &message, const QString &title);

private:
    // Creates the dialog over the context's window and calls one of its
    // present functions with the arguments.
    QJSValue present(QQuickItem *context, const char *function, const QVariantList &arguments);

    QPointer<QQmlEngine> m_engine;
};

} // namespace tessaron
