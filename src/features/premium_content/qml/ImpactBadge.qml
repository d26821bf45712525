import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A news item's expected impact: its trend icon and label on a tint of its
// colour.
Rectangle {
    id: badge

    // "positive", "negative" or "neutral"
    property string impact: "neutral"

    function iconOf(kind) {
        return kind === "positive" ? "trending-up" : kind === "negative" ? "trending-down" : "minus"
    }
    readonly property color tone: impact === "positive" ? AppColors.gain : impact === "negative" ? AppColors.loss : AppColors.textSecondary
    readonly property string label: impact === "positive" ? "Positive" : impact === "negative" ? "Negative" : "Neutral"

    implicitWidth: row.implicitWidth + DesignMetrics.w(12)
    implicitHeight: row.implicitHeight + DesignMetrics.w(6)
    width: implicitWidth
    height: implicitHeight
    radius: 4
    color: Qt.alpha(tone, 0.15)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: badge.iconOf(badge.impact); size: 12; color: badge.tone }
        AppText { objectName: "impactLabel"; anchors.verticalCenter: parent.verticalCenter; text: badge.label; style: AppTextStyle.base.size(10).weight(600).color(badge.tone) }
    }
}
