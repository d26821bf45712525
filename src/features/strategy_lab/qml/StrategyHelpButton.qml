import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The app bar's "What is this?" button.
AbstractButton {
    id: button
    implicitWidth: 48
    implicitHeight: 48
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: "What is this?"
    ToolTip.visible: hovered || visualFocus
    ToolTip.text: "What is this?"
    ToolTip.delay: 500
    background: Rectangle {
        anchors.centerIn: parent
        width: 36
        height: 36
        radius: 18
        color: button.down || button.hovered ? AppColors.withOpacityFactor(AppColors.textSecondary, 0.12) : "transparent"
        border.width: button.visualFocus ? 1 : 0
        border.color: AppColors.brandGreen
    }
    contentItem: Item {
        AppIcon { anchors.centerIn: parent; name: "circle-help"; size: DesignMetrics.sp(20); color: AppColors.textSecondary }
    }
}
