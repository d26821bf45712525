import QtQuick
import Tessaron.Core
import Tessaron.Theme

// How long ago the averages crossed, tinted in the cross's colour.
Rectangle {
    id: badge

    property string text
    property color tone: AppColors.brandGreen

    implicitWidth: row.implicitWidth + DesignMetrics.w(16)
    implicitHeight: row.implicitHeight + DesignMetrics.w(8)
    radius: height / 2
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.12)
    border.width: 1
    border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.35)
    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(4)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "git-merge"; size: DesignMetrics.sp(11); color: badge.tone }
        AppText { objectName: "badgeText"; text: badge.text; style: AppTextStyle.text11SemiBold.color(badge.tone) }
    }
}
