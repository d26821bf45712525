import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// Days left before a dividend's deadline, in the deadline's urgency colour,
// with the dividend at the right and the countdown under it.
Column {
    id: row

    property int days: 0
    property var totalDividendPct: null

    readonly property string toneRole: StrategyCharts.deadlineTone(days)
    readonly property color tone: toneRole === "loss" ? AppColors.loss : toneRole === "gain" ? AppColors.gain : "#C98F0A"

    spacing: DesignMetrics.w(6)

    Item {
        width: row.width
        implicitHeight: Math.max(left.implicitHeight, dividend.implicitHeight)
        Row {
            id: left
            spacing: DesignMetrics.w(6)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "calendar-clock"; size: DesignMetrics.sp(14); color: row.tone }
            AppText {
                objectName: "deadlineText"
                anchors.verticalCenter: parent.verticalCenter
                text: AlphaWords.deadline(row.days)
                style: AppTextStyle.text12SemiBold.color(row.tone)
            }
        }
        AppText {
            id: dividend
            objectName: "deadlineDividend"
            anchors.right: parent.right
            visible: row.totalDividendPct !== null
            text: visible ? row.totalDividendPct.toFixed(1) + "% dividend" : ""
            style: AppTextStyle.text12Regular.textSecondary
        }
    }
    CountdownBar {
        objectName: "countdown"
        width: row.width
        daysLeft: row.days
        totalDays: 7
    }
}
