import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.Consolidation

// The count of coiling stocks over a line on what they are.
ScannerPanel {
    id: overview
    objectName: "coilOverview"

    property var notifier: null
    readonly property var n: notifier

    inset: DesignMetrics.w(14)
    Row {
        width: parent.width
        spacing: DesignMetrics.w(12)
        Rectangle {
            width: DesignMetrics.w(40); height: width; radius: DesignMetrics.w(12)
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.14)
            AppIcon { anchors.centerIn: parent; name: "box-select"; size: DesignMetrics.sp(20); color: AppColors.brandGreen }
        }
        Column {
            width: parent.width - DesignMetrics.w(52)
            spacing: DesignMetrics.w(4)
            AppText {
                objectName: "coilOverviewTitle"
                width: parent.width
                wrapMode: Text.WordWrap
                text: overview.n ? ConsolidationKit.overviewTitle(overview.n.isScanning, overview.n.hasResponse ? overview.n.total : undefined) : ""
                style: AppTextStyle.text15Bold.textPrimary
            }
            AppText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: "Calm stocks winding up inside a tight range, often the quiet before a bigger move."
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
    }
}
