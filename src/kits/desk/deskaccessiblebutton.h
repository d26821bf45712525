#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>

namespace tessaron {

// The template of the kit's DeskAccessibleButton: an AbstractButton that
// reports the role its Accessible.role names (a tab, a column header, a chip)
// and, while not checkable itself, the checked state its Accessible.checked
// gives. Qt 6.4's AbstractButton reports "button" (or "check box" when
// checkable) whatever the QML set, and writes its own unchecked state over
// the attached one when a reader arrives.
class DeskAccessibleButton : public QQuickAbstractButton {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeskAccessibleButtonTemplate)

public:
    explicit DeskAccessibleButton(QQuickItem *parent = nullptr);

protected:
#if QT_CONFIG(accessibility)
    QAccessible::Role accessibleRole() const override;
    void accessibilityActiveChanged(bool active) override;
#endif
};

} // namespace tessaron
