import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// A row's icon action: the icon alone, a ring while it has the keyboard, and
// its name for the tooltip and screen readers.
ToolButton {
    id: control
    property string iconName
    property color tint: AppColors.textSecondary
    property string name

    implicitWidth: 36
    implicitHeight: 36
    focusPolicy: Qt.StrongFocus
    Accessible.name: name
    ToolTip.visible: hovered && name !== ""
    ToolTip.text: name
    ToolTip.delay: 500
    background: Rectangle {
        radius: 8
        color: control.hovered ? Qt.rgba(control.tint.r, control.tint.g, control.tint.b, 0.1) : "transparent"
        border.width: control.visualFocus ? 2 : 0
        border.color: AppColors.brandGreen
    }
    contentItem: Item {
        AppIcon {
            anchors.centerIn: parent
            name: control.iconName
            size: 18
            color: control.enabled ? control.tint : AppColors.border
        }
    }
}
