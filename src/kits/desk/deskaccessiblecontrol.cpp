#include "kits/desk/deskaccessiblecontrol.h"

#include <QtQuick/private/qquickaccessibleattached_p.h>

namespace tessaron {

DeskAccessibleControl::DeskAccessibleControl(QQuickItem *parent) : QQuickControl(parent) { }

#if QT_CONFIG(accessibility)
QAccessible::Role DeskAccessibleControl::accessibleRole() const
{
    const QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(this);
    return attached ? attached->role() : QAccessible::NoRole;
}
#endif

} // namespace tessaron
