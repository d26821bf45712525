#include "kits/desk/deskembedding.h"

#include "core/routers/router.h"
#include "core/routers/routerwatch.h"

#include <QQmlContext>
#include <QQuickItem>

namespace tessaron {

namespace {

QObject *embeddingOf(const QObject *item)
{
    Router *router = item ? AppRouterWatch::routerOf(qmlContext(item)) : nullptr;
    return router ? router->embedding() : nullptr;
}

// Popups (dialogs, sheets, menus) show their content in an item of this class.
bool insidePopup(const QObject *from)
{
    for (auto *item = qobject_cast<const QQuickItem *>(from); item; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

} // namespace

bool DeskEmbedded::of(const QObject *item)
{
    return embeddingOf(item) != nullptr;
}

void DeskWorkspaceLink::publish(QObject *from, const QString &symbol)
{
    if (!from || symbol.isEmpty())
        return;
    if (QObject *pane = embeddingOf(from)) {
        QMetaObject::invokeMethod(pane, "publish", Q_ARG(QVariant, symbol));
        return;
    }
    if (m_dialogPublisher.isCallable() && insidePopup(from))
        m_dialogPublisher.call({symbol});
}

void DeskWorkspaceLink::setDialogPublisher(const QJSValue &publisher)
{
    m_dialogPublisher = publisher;
}

void DeskWorkspaceLink::clearDialogPublisher(const QJSValue &publisher)
{
    if (m_dialogPublisher.strictlyEquals(publisher))
        m_dialogPublisher = QJSValue();
}

} // namespace tessaron

#include "moc_deskembedding.cpp"
