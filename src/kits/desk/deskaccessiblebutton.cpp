/*
 * Lets the attached Accessible values win over the button template's own, both when the role is
 * asked for and when accessibility turns on.
 */
#include "kits/desk/deskaccessiblebutton.h"

#include <QtQuick/private/qquickaccessibleattached_p.h>

namespace tessaron {

DeskAccessibleButton::DeskAccessibleButton(QQuickItem *parent) : QQuickAbstractButton(parent) { }

#if QT_CONFIG(accessibility)
QAccessible::Role DeskAccessibleButton::accessibleRole() const
{
    const QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(this);
    // With nothing attached, or NoRole, the template's own choice stands.
    if (attached && attached->role() != QAccessible::NoRole)
        return attached->role();
    return QQuickAbstractButton::accessibleRole();
}

void DeskAccessibleButton::accessibilityActiveChanged(bool active)
{
    // A checkable button owns its checked state, so the base may write it.
    if (isCheckable()) {
        QQuickAbstractButton::accessibilityActiveChanged(active);
        return;
    }
    // What the base does, less writing checked and checkable over the QML's.
    QQuickControl::accessibilityActiveChanged(active);
    if (active) {
        maybeSetAccessibleName(text());
        setAccessibleProperty("pressed", isPressed());
    }
}
#endif

} // namespace tessaron
