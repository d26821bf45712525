import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.FundamentalScanner

// "More options": the ranking, its direction and the number of range
// filters at a glance; a tap opens the fine-tune sheet.
Rectangle {
    id: trigger

    property var notifier: null

    readonly property int rangeCount: notifier ? notifier.ranges.length : 0

    signal tapped()
    signal selectionClick()

    implicitHeight: row.implicitHeight + 2 * DesignMetrics.w(14)
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.color: AppColors.border
    border.width: 1

    Row {
        id: row
        x: DesignMetrics.w(14)
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 2 * DesignMetrics.w(14)
        spacing: DesignMetrics.w(12)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "sliders-horizontal"
            size: DesignMetrics.sp(18)
            color: AppColors.textSecondary
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - DesignMetrics.sp(18) - DesignMetrics.sp(16) - 2 * parent.spacing
            spacing: DesignMetrics.w(3)
            Row {
                spacing: DesignMetrics.w(8)
                AppText { text: "More options"; style: AppTextStyle.text13SemiBold.textPrimary }
                Rectangle {
                    objectName: "filteredBadge"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: trigger.rangeCount > 0
                    width: badgeText.implicitWidth + DesignMetrics.w(10)
                    height: badgeText.implicitHeight + DesignMetrics.w(4)
                    radius: 5
                    color: Qt.rgba(0xC9 / 255, 0x8F / 255, 0x0A / 255, 0.16)
                    AppText {
                        id: badgeText
                        anchors.centerIn: parent
                        text: "FILTERED"
                        font.letterSpacing: 0.4
                        style: AppTextStyle.base.size(9).weight(700).color("#C98F0A")
                    }
                }
            }
            AppText {
                objectName: "fineTuneSummary"
                width: parent.width
                text: trigger.notifier ? FundamentalWords.fineTuneSummary(trigger.notifier.sort, trigger.notifier.direction,
                                                                           trigger.rangeCount) : ""
                style: AppTextStyle.text11Regular.textTertiary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        AppIcon {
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
