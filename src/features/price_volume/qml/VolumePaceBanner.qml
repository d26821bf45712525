import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// Live volumes are a projection to the full day: how much of a typical day
// has traded so far.
Rectangle {
    id: banner
    objectName: "volumePaceBanner"

    property real pace: 0
    readonly property color amber: "#C98F0A"

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(12)
    radius: DesignMetrics.w(12)
    color: AppColors.withOpacityFactor(amber, 0.08)
    border.color: AppColors.withOpacityFactor(amber, 0.22)

    Row {
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        width: parent.width - 2 * DesignMetrics.w(12)
        spacing: DesignMetrics.w(10)
        AppIcon { name: "trending-up"; size: DesignMetrics.sp(16); color: banner.amber }
        Column {
            id: column
            width: parent.width - DesignMetrics.w(26)
            spacing: DesignMetrics.w(4)
            AppText { text: "Volume is a projection"; style: AppTextStyle.text12SemiBold.textPrimary }
            AppText {
                objectName: "volumePaceText"
                width: parent.width
                wrapMode: Text.WordWrap
                lineHeight: 1.35
                text: Math.round(banner.pace * 100) + "% of a typical day traded so far. Figures estimate the full day and settle at 3:00 PM."
                style: AppTextStyle.text11Regular.textSecondary
            }
            Rectangle {
                width: parent.width
                height: 3
                radius: 1.5
                color: AppColors.withOpacityFactor(banner.amber, 0.18)
                Rectangle {
                    objectName: "volumePaceBar"
                    width: parent.width * Math.max(0, Math.min(1, banner.pace))
                    height: parent.height
                    radius: parent.radius
                    color: banner.amber
                }
            }
        }
    }
}
