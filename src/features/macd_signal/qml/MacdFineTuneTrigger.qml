import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.MacdSignal

// The row that sums up the query's signal and divergence and opens the
// fine-tune sheet.
ScannerPanel {
    id: trigger

    property var notifier: null

    readonly property var n: notifier
    readonly property color tone: n && MacdWords.signalTone(n.signalKey) === "loss" ? AppColors.loss : AppColors.brandGreen

    signal tapped()
    signal selectionClick()

    inset: DesignMetrics.w(14)

    Item {
        width: parent.width
        height: Math.max(DesignMetrics.w(36), textColumn.implicitHeight)
        AppIcon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            name: "sliders-horizontal"
            size: DesignMetrics.sp(18)
            color: AppColors.brandGreen
        }
        Column {
            id: textColumn
            anchors.left: icon.right
            anchors.leftMargin: DesignMetrics.w(12)
            anchors.right: chevron.left
            anchors.rightMargin: DesignMetrics.w(8)
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(3)
            Row {
                spacing: DesignMetrics.w(8)
                AppText { text: "More options"; style: AppTextStyle.text14SemiBold.textPrimary }
                Rectangle {
                    objectName: "fineTuneActive"
                    anchors.verticalCenter: parent.verticalCenter
                    width: activeText.implicitWidth + DesignMetrics.w(12)
                    height: DesignMetrics.w(18)
                    radius: height / 2
                    color: Qt.alpha(trigger.tone, 0.15)
                    AppText { id: activeText; anchors.centerIn: parent; text: "ACTIVE"
                              style: AppTextStyle.text10Bold.color(trigger.tone) }
                }
            }
            AppText {
                objectName: "fineTuneLine"
                width: parent.width
                elide: Text.ElideRight
                maximumLineCount: 1
                text: trigger.n ? MacdWords.fineTuneLine(trigger.n.signalName(trigger.n.signalKey), trigger.n.divergenceKey) : ""
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
        AppIcon {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-right"
            size: DesignMetrics.sp(16)
            color: AppColors.textTertiary
        }
    }
    TapHandler {
        onTapped: {
            trigger.selectionClick()
            trigger.tapped()
        }
    }
}
