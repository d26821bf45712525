import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The app bar's "What is this?" button.
ToolButton {
    id: button
    focusPolicy: Qt.StrongFocus
    Accessible.name: "What is this?"
    ToolTip.visible: hovered || visualFocus
    ToolTip.text: "What is this?"
    ToolTip.delay: 500
    contentItem: AppIcon { name: "circle-help"; size: DesignMetrics.sp(20); color: AppColors.textSecondary }
}
