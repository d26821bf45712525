#include "kits/desk/deskaccessiblecontrol.h"

#include <QAccessible>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace tessaron {

#if QT_CONFIG(accessibility)
namespace {

// Qt 6.4 reports no item as disabled: a muted control (a button with nothing
// to do yet) would be heard as one that does nothing when pressed.
class ControlInterface final : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled()) {
            state.disabled = true;
            state.focusable = false;
        }
        return state;
    }
};

// Asked for each class of an object, the most derived first: this class
// comes before the item's, which Qt Quick answers.
QAccessibleInterface *controlFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("tessaron::DeskAccessibleControl"))
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new ControlInterface(item);
}

} // namespace
#endif

DeskAccessibleControl::DeskAccessibleControl(QQuickItem *parent) : QQuickControl(parent)
{
#if QT_CONFIG(accessibility)
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    (void)installed;
#endif
}

#if QT_CONFIG(accessibility)
QAccessible::Role DeskAccessibleControl::accessibleRole() const
{
    const QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(this);
    return attached ? attached->role() : QAccessible::NoRole;
}
#endif

} // namespace tessaron
