#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)

namespace tessaron {

// The desktop's modal dialogs, opened from QML in the overlay of the window of
// a given item over a dimmed window. Every call returns a Promise that
// settles once the dialog is gone: with the value given to closeWith(value),
// or undefined when it is dismissed (close button, a click on the dimmed
// area, Escape).
//
// Bodies and actions are Components; an instance that declares
// `property var dialog` gets the open dialog there, to call closeWith.
//
//   DeskDialogs.showDeskDialog(page, bodyComponent, "Rename list",
//                              { actions: [cancelButton, saveButton], maxWidth: 480, subtitle: "" })
//   DeskDialogs.showDeskConfirm(page, "Delete", "Delete this alert?", "Delete alert",
//                               { destructive: true })            -> true or false, never undefined
//   DeskDialogs.showDeskSheetDialog(page, bodyComponent,
//                                   { fixedHeight: false, heightFactor: 0.86, maxWidth: 560 })
//
// The context menu opens at a global point (a pointer press) with entries
// {label, icon, action, destructive} (DeskMenuEntry objects or plain
// objects), null for a divider; it settles with the chosen index, or -1,
// after the chosen entry's action has been started.
//   DeskDialogs.showDeskContextMenu(page, [{ label: "Rename", icon: "pencil", action: rename }, null,
//                                          { label: "Delete", icon: "trash-2", action: drop, destructive: true }],
//                                   item.mapToGlobal(x, y))
class DeskDialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit DeskDialogs(QQmlEngine &engine, QObject *parent = nullptr);
    static DeskDialogs *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE QJSValue showDeskDialog(
        QQuickItem *context, const QJSValue &builder, const QString &title, const QJSValue &options = {});
    Q_INVOKABLE QJSValue showDeskConfirm(QQuickItem *context, const QString &confirmLabel, const QString &message,
        const QString &title, const QJSValue &options = {});
    Q_INVOKABLE QJSValue showDeskSheetDialog(
        QQuickItem *context, const QJSValue &builder, const QJSValue &options = {});
    Q_INVOKABLE QJSValue showDeskContextMenu(QQuickItem *context, const QJSValue &entries, QPointF globalPosition);

private:
    // Creates the dialog over the context's window and calls one of its
    // present functions with the arguments.
    QJSValue present(QQuickItem *context, const char *function, const QVariantList &arguments);

    QPointer<QQmlEngine> m_engine;
};

} // namespace tessaron
