/*
 * Passes a sheet's QML address and the engine received in create to presentSheet, and hands its
 * result back to QML.
 */
#include "features/auth/authsheets.h"

#include "kits/interface/popuppresenter.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace tessaron {

namespace {
const QUrl ForgotPasswordUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Auth/qml/ForgotPasswordSheet.qml"));
const QUrl AddEmailUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Auth/qml/AddEmailSheet.qml"));
} // namespace

AuthSheets::AuthSheets(QQmlEngine &engine, QObject *parent) : QObject(parent), m_engine(&engine) { }

AuthSheets *AuthSheets::create(QQmlEngine *engine, QJSEngine *)
{
    // No parent is given because the QML engine takes ownership of the singleton.
    return new AuthSheets(*engine);
}

QJSValue AuthSheets::openForgotPassword(QQuickItem *context, const QString &initialEmail)
{
    // The QPointer reads null once the engine is destroyed; the caller then gets undefined, not a
    // promise.
    if (!m_engine)
        return {};
    return presentSheet(*m_engine, context, ForgotPasswordUrl, "presentFor", {initialEmail}, u"AuthSheets");
}

QJSValue AuthSheets::openAddEmail(QQuickItem *context)
{
    if (!m_engine)
        return {};
    return presentSheet(*m_engine, context, AddEmailUrl, "present", {}, u"AuthSheets");
}

} // namespace tessaron

#include "moc_authsheets.cpp"
