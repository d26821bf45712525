import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// A flat icon button of the portfolio screens: the icon alone, a soft press
// background, the focus ring and a tooltip from its accessible name.
AbstractButton {
    id: button

    property string glyph
    property color iconColor: AppColors.textPrimary
    property real iconSize: 20
    property string tip

    Accessible.role: Accessible.Button
    Accessible.name: tip
    focusPolicy: Qt.StrongFocus
    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    ToolTip.visible: hovered && tip !== ""
    ToolTip.text: tip
    ToolTip.delay: 600

    background: Rectangle {
        radius: width / 2
        color: button.down ? Qt.rgba(AppColors.textPrimary.r, AppColors.textPrimary.g, AppColors.textPrimary.b, 0.12)
             : button.hovered ? Qt.rgba(AppColors.textPrimary.r, AppColors.textPrimary.g, AppColors.textPrimary.b, 0.06)
             : "transparent"
        border.width: button.visualFocus ? 2 : 0
        border.color: AppColors.brandGreen
    }
    contentItem: AppIcon {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        name: button.glyph
        size: button.iconSize
        color: button.iconColor
    }
}
