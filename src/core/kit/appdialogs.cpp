/*
 * Opens a QML dialog from C++ and gives the script the result of one of the dialog's functions.
 * The public show methods differ in the function name and arguments they pass to present, which
 * creates the dialog, ties its life to the context item and makes the call. Failures to open it
 * become QML errors in the caller's script.
 */
#include "core/kit/appdialogs.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace tessaron {

namespace {
const QUrl DialogUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Kit/qml/internal/AppDialog.qml"));
}

AppDialogs::AppDialogs(QQmlEngine &engine, QObject *parent) : QObject(parent), m_engine(&engine) { }

AppDialogs *AppDialogs::create(QQmlEngine *engine, QJSEngine *)
{
    return new AppDialogs(*engine);
}

QJSValue AppDialogs::show(QQuickItem *context, const QJSValue &options)
{
    return present(context, "present", {QVariant::fromValue(options)});
}

QJSValue AppDialogs::showError(QQuickItem *context, const QString &message, const QString &title)
{
    return present(context, "presentError", {message, title});
}

QJSValue AppDialogs::showDeleteConfirmation(QQuickItem *context, const QString &message, const QString &title)
{
    return present(context, "presentDeleteConfirmation", {message, title});
}

QJSValue AppDialogs::present(QQuickItem *context, const char *function, const QVariantList &arguments)
{
    // With no engine there is nowhere to raise an error, so the caller just gets undefined.
    if (!m_engine)
        return {};
    if (!context || !context->window()) {
        m_engine->throwError(QStringLiteral("AppDialogs: the dialog needs an item that is shown in a window"));
        return {};
    }
    QQmlComponent component(m_engine, DialogUrl);
    // The dialog lives with the item it was opened for and goes once closed.
    QObject *dialog = component.createWithInitialProperties({{QStringLiteral("parent"), QVariant::fromValue(context)}});
    if (!dialog) {
        m_engine->throwError(QStringLiteral("AppDialogs: ") + component.errorString());
        return {};
    }
    // The initial property set the visual parent; this sets the QObject parent, which decides who
    // deletes the dialog.
    dialog->setParent(context);
    connect(dialog, SIGNAL(closed()), dialog, SLOT(deleteLater()));

    QVariant promise;
    // Holds at most two arguments, so a dialog function with more needs a larger array. A slot
    // left empty, as for show, is ignored by the call.
    QGenericArgument args[2];
    for (qsizetype i = 0; i < arguments.size(); ++i)
        args[i] = Q_ARG(QVariant, arguments[i]);
    // The dialog's function is found by name at run time. If it cannot be called, promise stays
    // empty and the result is undefined.
    QMetaObject::invokeMethod(dialog, function, Q_RETURN_ARG(QVariant, promise), args[0], args[1]);
    return promise.value<QJSValue>();
}

} // namespace tessaron
