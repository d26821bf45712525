import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A month arrow: a bordered square with a chevron, dimmed and inert when
// disabled.
Rectangle {
    id: arrow

    property string icon
    property bool active: true
    signal tap()

    width: DesignMetrics.w(36)
    height: width
    radius: DesignMetrics.w(12)
    color: AppColors.surface
    border.width: 1
    border.color: AppColors.border
    antialiasing: true

    Accessible.role: Accessible.Button
    Accessible.onPressAction: if (arrow.active) arrow.tap()

    AppIcon {
        anchors.centerIn: parent
        name: arrow.icon
        size: DesignMetrics.sp(18)
        color: arrow.active ? AppColors.textPrimary : AppColors.withOpacityFactor(AppColors.textTertiary, 0.4)
    }

    ExclusiveTap {
        enabled: arrow.active
        onTapped: arrow.tap()
    }
}
