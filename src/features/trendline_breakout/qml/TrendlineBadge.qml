import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DowTheory
import Tessaron.TrendlineBreakout

// The signal's pill: an arrow for a break, a crosshair for a near signal.
Rectangle {
    id: badge
    objectName: "trendlineBadge"

    property string type: ""
    readonly property color tone: DowKit.isBullish(type) ? AppColors.gain : AppColors.loss

    implicitWidth: line.implicitWidth + DesignMetrics.w(16)
    implicitHeight: line.implicitHeight + DesignMetrics.w(8)
    radius: height / 2
    color: AppColors.withOpacityFactor(tone, 0.14)

    Row {
        id: line
        anchors.centerIn: parent
        spacing: DesignMetrics.w(4)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: !DowKit.isBreak(badge.type) ? "crosshair" : DowKit.isBullish(badge.type) ? "arrow-big-up" : "arrow-big-down"
            size: DesignMetrics.sp(DowKit.isBreak(badge.type) ? 10 : 9)
            color: badge.tone
        }
        AppText {
            objectName: "trendlineBadgeText"
            anchors.verticalCenter: parent.verticalCenter
            text: TrendlineKit.badge(badge.type)
            style: AppTextStyle.text10Bold.color(badge.tone)
            font.letterSpacing: 0.4
        }
    }
}
