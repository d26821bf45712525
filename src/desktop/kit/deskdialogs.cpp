/*
 * Opens desk dialogs for QML. The three show functions differ just in the QML function they name
 * and the arguments they pack; present() creates the dialog, calls that function on it and hands
 * its result back as a JS value. Errors are thrown into the JS engine.
 */
#include "desktop/kit/deskdialogs.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <array>

namespace tessaron {

namespace {
const QUrl DialogUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Desk/qml/internal/DeskDialog.qml"));
}

DeskDialogs::DeskDialogs(QQmlEngine &engine, QObject *parent) : QObject(parent), m_engine(&engine) { }

DeskDialogs *DeskDialogs::create(QQmlEngine *engine, QJSEngine *)
{
    return new DeskDialogs(*engine);
}

QJSValue DeskDialogs::showDeskDialog(
    QQuickItem *context, const QJSValue &builder, const QString &title, const QJSValue &options)
{
    // The list's order is the parameter order of the QML function named here, which is looked up
    // by name at run time, so a mismatch does not show when compiling.
    return present(context, "presentDialog", {QVariant::fromValue(builder), title, QVariant::fromValue(options)});
}

QJSValue DeskDialogs::showDeskConfirm(QQuickItem *context, const QString &confirmLabel, const QString &message,
    const QString &title, const QJSValue &options)
{
    return present(context, "presentConfirm", {confirmLabel, message, title, QVariant::fromValue(options)});
}

QJSValue DeskDialogs::showDeskSheetDialog(QQuickItem *context, const QJSValue &builder, const QJSValue &options)
{
    return present(context, "presentSheet", {QVariant::fromValue(builder), QVariant::fromValue(options)});
}

QJSValue DeskDialogs::present(QQuickItem *context, const char *function, const QVariantList &arguments)
{
    // Without an engine there is nowhere to throw, so the caller just gets undefined.
    if (!m_engine)
        return {};
    if (!context || !context->window()) {
        // throwError only records the JS exception and C++ runs on, hence the return after it.
        m_engine->throwError(QStringLiteral("DeskDialogs: the dialog needs an item that is shown in a window"));
        return {};
    }
    QQmlComponent component(m_engine, DialogUrl);
    // The dialog lives with the item it was opened for and goes once closed.
    QObject *dialog = component.createWithInitialProperties({{QStringLiteral("parent"), QVariant::fromValue(context)}});
    if (!dialog) {
        m_engine->throwError(QStringLiteral("DeskDialogs: ") + component.errorString());
        return {};
    }
    // The created object belongs to the caller; this makes the context item its owner.
    dialog->setParent(context);
    // closed() is looked up by name because the dialog's type exists in QML, not in C++.
    connect(dialog, SIGNAL(closed()), dialog, SLOT(deleteLater()));

    QVariant promise;
    // Slots left empty are ignored by invokeMethod, so one call serves two to four arguments.
    // Q_ARG stores a pointer to the list's element, which must live until the call returns.
    std::array<QGenericArgument, 4> args;
    for (qsizetype i = 0; i < arguments.size() && i < qsizetype(args.size()); ++i)
        args[i] = Q_ARG(QVariant, arguments[i]);
    QMetaObject::invokeMethod(dialog, function, Q_RETURN_ARG(QVariant, promise), args[0], args[1], args[2], args[3]);
    return promise.value<QJSValue>();
}

} // namespace tessaron
