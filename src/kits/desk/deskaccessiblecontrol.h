#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuickTemplates2/private/qquickcontrol_p.h>

namespace tessaron {

// A Control that reports the role its Accessible.role names. Qt 6.4's
// Control reports its C++ type's own role instead (none for a bare Control,
// which a reader hears as "filler"), and writes that role over the attached
// one when a reader arrives, whatever the QML file set.
class DeskAccessibleControl : public QQuickControl {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DeskAccessibleControl(QQuickItem *parent = nullptr);

protected:
#if QT_CONFIG(accessibility)
    QAccessible::Role accessibleRole() const override;
#endif
};

} // namespace tessaron
