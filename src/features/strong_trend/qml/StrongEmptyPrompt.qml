import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.StrongTrend

// No rows in the class on view; under a proximity filter it offers to clear it.
ScannerPanel {
    id: prompt
    property string cls: "strongUptrend"
    property var proximity: null
    property var clearAction: null

    inset: DesignMetrics.w(20)
    Column {
        width: parent.width
        spacing: DesignMetrics.w(8)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: prompt.proximity !== null ? "crosshair" : prompt.cls === "strongUptrend" ? "trending-up" : prompt.cls === "strongDowntrend" ? "trending-down" : "minus"
            size: DesignMetrics.sp(26)
            color: AppColors.textTertiary
        }
        AppText {
            objectName: "strongEmptyTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: StrongKit.emptyTitle(prompt.cls, prompt.proximity)
            style: AppTextStyle.text14SemiBold.textPrimary
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: StrongKit.emptyMessage(prompt.proximity)
            style: AppTextStyle.text12Regular.textSecondary
        }
        Rectangle {
            objectName: "strongClearProximity"
            visible: prompt.proximity !== null
            anchors.horizontalCenter: parent.horizontalCenter
            width: clearText.implicitWidth + DesignMetrics.w(24)
            height: DesignMetrics.w(32)
            radius: height / 2
            color: AppColors.brandGreen
            AppText { id: clearText; anchors.centerIn: parent; text: "Clear proximity"; style: AppTextStyle.text12SemiBold.color("white") }
            TapHandler { onTapped: if (typeof prompt.clearAction === "function") prompt.clearAction() }
        }
    }
}
