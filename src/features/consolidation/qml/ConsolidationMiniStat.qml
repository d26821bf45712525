import QtQuick
import Tessaron.Core
import Tessaron.Theme

// An icon and a short figure in one colour, the tertiary text colour unless tinted.
Row {
    id: stat
    property string icon
    property string text
    property var tint: null
    readonly property color tone: tint ?? AppColors.textTertiary
    spacing: DesignMetrics.w(4)
    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: stat.icon; size: DesignMetrics.sp(12); color: stat.tone }
    AppText { objectName: "coilMiniStat"; anchors.verticalCenter: parent.verticalCenter; text: stat.text; style: AppTextStyle.text11Medium.color(stat.tone) }
}
