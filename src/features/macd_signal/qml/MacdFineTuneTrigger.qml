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
            objectName: "fineTuneIcon"
            anchors.verticalCenter: parent.verticalCenter
            name: "sliders-horizontal"
            size: DesignMetrics.sp(18)
            color: AppColors.textSecondary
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
                AppText { text: "More options"; style: AppTextStyle.text13SemiBold.textPrimary }
                Rectangle {
                    objectName: "fineTuneActive"
                    anchors.verticalCenter: parent.verticalCenter
                    width: activeText.implicitWidth + DesignMetrics.w(10)
                    height: activeText.implicitHeight + DesignMetrics.w(4)
                    radius: 5
                    color: Qt.alpha(trigger.tone, 0.16)
                    AppText { id: activeText; anchors.centerIn: parent; text: "ACTIVE"; font.letterSpacing: 0.4
                              style: AppTextStyle.base.size(9).weight(700).color(trigger.tone) }
                }
            }
            AppText {
                objectName: "fineTuneLine"
                width: parent.width
                elide: Text.ElideRight
                maximumLineCount: 1
                text: trigger.n ? MacdWords.fineTuneLine(trigger.n.signalName(trigger.n.signalKey), trigger.n.divergenceKey) : ""
                style: AppTextStyle.text11Regular.textTertiary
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
