/*
 * Opens a page from inside a popup by handing the opening to that popup's own openPage function,
 * whose result it returns. Where holder finds no popup around the item, the opening is called
 * directly.
 */
#include "kits/interface/popuppages.h"

#include <QJSEngine>
#include <QQuickItem>
#include <QtQml/qqml.h>

namespace tessaron {

namespace {
// The name under which a kit popup's content item points back at its popup.
constexpr const char *HeldBy = "heldBy";
} // namespace

QObject *PopupPages::holder(const QQuickItem *item)
{
    // The walk follows visual parents and starts at the item itself, so with nested popups the
    // innermost one is found.
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (QObject *popup = at->property(HeldBy).value<QObject *>())
            return popup;
    }
    return nullptr;
}

QJSValue PopupPages::open(QQuickItem *from, const QJSValue &opening, QObject *router, bool comesBack)
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine || !opening.isCallable())
        return {};
    QObject *popup = holder(from);
    if (!popup)
        return opening.call();
    QJSValue openPage = engine->toScriptValue(popup).property(QStringLiteral("openPage"));
    // Without a router, openPage receives undefined in its place.
    const QJSValueList arguments {opening, router ? engine->toScriptValue(router) : QJSValue(), comesBack};
    return openPage.callWithInstance(engine->toScriptValue(popup), arguments);
}

} // namespace tessaron

#include "moc_popuppages.cpp"
