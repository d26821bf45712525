import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Consolidation

// The coil score as a pill: its tier word and the score in the tier's colour.
Rectangle {
    id: badge
    objectName: "coilScoreBadge"

    property int score: 0

    readonly property string tier: ConsolidationKit.tier(score)
    readonly property color tone: tier === "tight" ? AppColors.gain : tier === "good" ? AppColors.brandGreen : "#C98F0A"
    readonly property string text: ConsolidationKit.tierWord(score) + " " + score

    implicitWidth: line.implicitWidth + DesignMetrics.w(12)
    implicitHeight: line.implicitHeight + DesignMetrics.w(4)
    radius: height / 2
    color: AppColors.withOpacityFactor(tone, 0.13)
    border.color: AppColors.withOpacityFactor(tone, 0.30)

    Row {
        id: line
        anchors.centerIn: parent
        spacing: DesignMetrics.w(3)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "gauge"; size: DesignMetrics.sp(10); color: badge.tone }
        AppText { objectName: "coilScoreText"; text: badge.text; style: AppTextStyle.text10Bold.color(badge.tone) }
    }
}
