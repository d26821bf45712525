#include "kits/desk/deskdialogs.h"

#include "kits/interface/popuppresenter.h"

#include <QQmlEngine>

namespace tessaron {

namespace {
const QUrl DialogUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Desk/qml/internal/DeskDialog.qml"));
const QUrl MenuUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Desk/qml/internal/DeskContextMenu.qml"));
} // namespace

DeskDialogs::DeskDialogs(QQmlEngine &engine, QObject *parent) : QObject(parent), m_engine(&engine) { }

DeskDialogs *DeskDialogs::create(QQmlEngine *engine, QJSEngine *)
{
    return new DeskDialogs(*engine);
}

QJSValue DeskDialogs::showDeskDialog(
    QQuickItem *context, const QJSValue &builder, const QString &title, const QJSValue &options)
{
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

QJSValue DeskDialogs::showDeskContextMenu(QQuickItem *context, const QJSValue &entries, QPointF globalPosition)
{
    if (!m_engine)
        return {};
    return presentPopup(*m_engine, context, MenuUrl, "presentMenu",
        {QVariant::fromValue(entries), QVariant::fromValue(globalPosition)}, u"DeskDialogs");
}

QJSValue DeskDialogs::present(QQuickItem *context, const char *function, const QVariantList &arguments)
{
    if (!m_engine)
        return {};
    return presentPopup(*m_engine, context, DialogUrl, function, arguments, u"DeskDialogs");
}

} // namespace tessaron

#include "moc_deskdialogs.cpp"
