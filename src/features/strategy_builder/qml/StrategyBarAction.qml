import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// An icon action of the phone app bar, with its tooltip as its name.
AbstractButton {
    id: action

    property string iconName
    property string tooltip

    width: 44
    height: 44
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: tooltip
    ToolTip.text: tooltip
    ToolTip.visible: hovered && tooltip.length > 0
    ToolTip.delay: 500
    hoverEnabled: true
    background: Rectangle {
        radius: width / 2
        color: action.visualFocus || action.pressed ? Qt.rgba(0.5, 0.5, 0.5, 0.16) : "transparent"
    }
    contentItem: AppIcon { name: action.iconName; size: DesignMetrics.sp(19); color: AppColors.textSecondary }
}
