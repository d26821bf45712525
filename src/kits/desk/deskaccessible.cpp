#include "kits/desk/deskaccessible.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>

namespace tessaron {

void setDeskAccessible(QQuickItem &item, int role, const QString &name)
{
    writeAttached(item, QStringLiteral("Accessible.role"), role);
    writeAttached(item, QStringLiteral("Accessible.name"), name);
}

void writeAttached(QQuickItem &item, const QString &property, const QVariant &value)
{
    QQmlContext *context = qmlContext(&item);
    if (!context || !context->isValid())
        return;
    // The attached types are Qt's own: only the file's imports name them.
    QQmlProperty(&item, property, context).write(value);
}

} // namespace tessaron
