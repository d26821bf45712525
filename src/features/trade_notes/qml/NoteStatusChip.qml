import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// "Completed" or "Active"; `solid` is the detail sheet's look (white on the
// gain colour). A tap reports, the owner decides.
Rectangle {
    id: chip
    property bool completed: false
    property bool solid: false
    signal tapped()

    readonly property color ink: completed ? (solid ? "white" : AppColors.gain) : AppColors.textTertiary
    implicitWidth: row.implicitWidth + DesignMetrics.w(16)
    implicitHeight: row.implicitHeight + DesignMetrics.w(8)
    radius: height / 2
    color: completed ? (solid ? AppColors.gain : Qt.alpha(AppColors.gain, 0.14)) : AppColors.container

    Accessible.role: Accessible.Button
    Accessible.name: completed ? "Completed" : "Active"

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(4)
        AppIcon { name: chip.completed ? "check-circle" : "circle"; size: DesignMetrics.sp(14); color: chip.ink }
        AppText { text: chip.completed ? "Completed" : "Active"; style: AppTextStyle.text11SemiBold; color: chip.ink }
    }
    ExclusiveTap { onTapped: chip.tapped() }
}
