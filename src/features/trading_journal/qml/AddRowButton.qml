import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The full-width button that adds an entry or a target; faded and inert
// when disabled.
Rectangle {
    id: button
    property string label
    property bool active: true
    signal tapped()
    implicitHeight: DesignMetrics.w(50)
    radius: DesignMetrics.w(12)
    color: AppColors.surface
    border.color: active ? AppColors.border : Qt.alpha(AppColors.border, 0.4)
    AppText { anchors.centerIn: parent; text: button.label; style: AppTextStyle.text14SemiBold; color: button.active ? AppColors.textPrimary : AppColors.textTertiary }
    TapHandler { enabled: button.active; onTapped: button.tapped() }
}
