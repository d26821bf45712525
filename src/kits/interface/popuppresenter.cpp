/*
 * Creates a popup from QML, ties its lifetime to the item it was opened for and calls a function
 * on it whose promise goes back to the caller. presentSheet only changes the visual parent and
 * leaves the rest to presentPopup. Errors are thrown into the QML engine, and an undefined value
 * is returned.
 */
#include "kits/interface/popuppresenter.h"

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <array>

namespace tessaron {

QJSValue presentPopup(QQmlEngine &engine, QQuickItem *context, const QUrl &url, const char *function,
    const QVariantList &arguments, QStringView owner, const QVariantMap &properties)
{
    const QString prefix = owner.toString() + QStringLiteral(": ");
    QVariantMap initial = properties;
    QList<QObject *> handed;
    for (const QVariant &value : std::as_const(initial)) {
        QObject *object = value.value<QObject *>();
        // Only objects without a parent are taken over; the others stay with their owner.
        if (object && !object->parent())
            handed << object;
    }
    if (!context || !context->window()) {
        // Ownerless objects are taken over even when opening fails, here and after a failed
        // creation, so the caller must not use them once an error was raised.
        qDeleteAll(handed);
        engine.throwError(prefix + QStringLiteral("the dialog needs an item that is shown in a window"));
        return {};
    }
    if (!initial.contains(QStringLiteral("parent")))
        initial.insert(QStringLiteral("parent"), QVariant::fromValue(context));
    QQmlComponent component(&engine, url);
    // The popup lives with the item it was opened for and goes once closed.
    QObject *popup = component.createWithInitialProperties(initial);
    if (!popup) {
        qDeleteAll(handed);
        engine.throwError(prefix + component.errorString());
        return {};
    }
    popup->setParent(context);
    // Only the QObject parent decides when the popup goes; the JavaScript garbage collector must
    // not delete it while it is open.
    QQmlEngine::setObjectOwnership(popup, QQmlEngine::CppOwnership);
    for (QObject *object : std::as_const(handed)) {
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        object->setParent(popup);
    }
    // A popup that may close only for a while (stepping aside for a page it
    // opened) says when it has closed for good.
    const QMetaObject *type = popup->metaObject();
    // indexOfSignal gives -1 for a popup that has no such signal, and its plain closed signal is
    // used instead.
    const int forGood = type->indexOfSignal("closedForGood()");
    const QMetaMethod closed = type->method(forGood >= 0 ? forGood : type->indexOfSignal("closed()"));
    // Deletion is deferred because the popup is still emitting its signal when this slot is
    // called.
    QObject::connect(popup, closed, popup, type->method(type->indexOfSlot("deleteLater()")));

    QVariant promise;
    // Entries left empty are not passed on, and arguments after the fourth are dropped. Q_ARG
    // keeps a pointer into the arguments list, which lives until the call returns.
    std::array<QGenericArgument, 4> args;
    for (qsizetype i = 0; i < arguments.size() && i < qsizetype(args.size()); ++i)
        args[i] = Q_ARG(QVariant, arguments[i]);
    QMetaObject::invokeMethod(popup, function, Q_RETURN_ARG(QVariant, promise), args[0], args[1], args[2], args[3]);
    return promise.value<QJSValue>();
}

QJSValue presentSheet(QQmlEngine &engine, QQuickItem *context, const QUrl &url, const char *function,
    const QVariantList &arguments, QStringView owner, QVariantMap properties)
{
    // This replaces any parent the caller named. The context item remains the owner, so the sheet
    // still goes with it, and a missing window is left for presentPopup to report.
    if (context && context->window())
        properties.insert(QStringLiteral("parent"), QVariant::fromValue(context->window()->contentItem()));
    return presentPopup(engine, context, url, function, arguments, owner, properties);
}

} // namespace tessaron
