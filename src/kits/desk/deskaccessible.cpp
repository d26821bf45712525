#include "kits/desk/deskaccessible.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>

namespace tessaron {

void setDeskAccessible(QQuickItem &item, int role, const QString &name)
{
    QQmlContext *context = qmlContext(&item);
    // An invalidated context (the loader that made the item, or the engine,
    // being destroyed) reaches no attached property: the look-up crashes.
    if (!context || !context->isValid())
        return;
    // The attached properties by their QML names: their type is Qt's own.
    QQmlProperty(&item, QStringLiteral("Accessible.role"), context).write(role);
    QQmlProperty(&item, QStringLiteral("Accessible.name"), context).write(name);
}

} // namespace tessaron
