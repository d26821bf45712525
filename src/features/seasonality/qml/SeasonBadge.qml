import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Seasonality

// A month's reliability grade and its years: "Moderate · 11y".
Rectangle {
    id: badge

    property string grade
    property int years: 0

    readonly property color tint: tone.of(SeasonKit.reliabilityTone(grade))

    implicitWidth: row.implicitWidth + DesignMetrics.w(16)
    implicitHeight: row.implicitHeight + DesignMetrics.w(8)
    radius: DesignMetrics.w(6)
    color: Qt.alpha(tint, 0.12)
    border.width: 1
    border.color: Qt.alpha(tint, 0.35)

    SeasonTone { id: tone }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(4)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: SeasonKit.reliabilityIcon(badge.grade); size: DesignMetrics.sp(12); color: badge.tint }
        AppText {
            objectName: "seasonBadgeText"
            anchors.verticalCenter: parent.verticalCenter
            text: SeasonKit.badgeLabel(badge.grade, badge.years)
            style: AppTextStyle.text10Bold
            color: badge.tint
        }
    }
}
