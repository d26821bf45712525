import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme

// The card that opens a kind's advanced sheet, with a one-line summary.
MarketScanPanel {
    id: trigger

    property string summary

    signal tapped()

    Row {
        width: (parent ? parent.width : 0)
        spacing: DesignMetrics.w(10)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "sliders-horizontal"
            size: DesignMetrics.sp(18)
            color: AppColors.brandGreen
        }
        Column {
            width: (parent ? parent.width : 0) - DesignMetrics.w(18) - DesignMetrics.w(16) - 2 * (parent ? parent.spacing : 0)
            AppText {
                text: "Advanced"
                style: AppTextStyle.text13SemiBold.textPrimary
            }
            AppText {
                objectName: "advancedSummary"
                width: (parent ? parent.width : 0)
                text: trigger.summary
                elide: Text.ElideRight
                maximumLineCount: 1
                style: AppTextStyle.base.size(11).textTertiary
            }
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-right"
            size: DesignMetrics.sp(16)
            color: AppColors.textTertiary
        }
    }
    TapHandler { onTapped: trigger.tapped() }
}
