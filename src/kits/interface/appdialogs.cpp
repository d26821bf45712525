/*
 * Opens the standard dialog from QML: each public call picks a function of the dialog and its
 * arguments, and present() passes them to presentPopup() with the dialog's URL.
 */
#include "kits/interface/appdialogs.h"

#include "kits/interface/popuppresenter.h"

#include <QQmlEngine>

namespace tessaron {

namespace {
const QUrl DialogUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Kit/qml/internal/AppDialog.qml"));
}

AppDialogs::AppDialogs(QQmlEngine &engine, QObject *parent) : QObject(parent), m_engine(&engine) { }

AppDialogs *AppDialogs::create(QQmlEngine *engine, QJSEngine *)
{
    // Made without a parent, since the QML engine takes ownership of the singleton it gets from
    // here.
    return new AppDialogs(*engine);
}

QJSValue AppDialogs::show(QQuickItem *context, const QJSValue &options)
{
    // The options travel as one script value, so callbacks such as onPrimary go along with the
    // texts.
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
    // The QPointer turns null once the engine is destroyed; the caller then gets undefined instead
    // of a promise.
    if (!m_engine)
        return {};
    return presentPopup(*m_engine, context, DialogUrl, function, arguments, u"AppDialogs");
}

} // namespace tessaron

#include "moc_appdialogs.cpp"
