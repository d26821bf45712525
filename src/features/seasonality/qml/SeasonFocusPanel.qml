import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.Seasonality

// The month in focus: its names, grade, headline, hit rate, years and squares.
ScannerPanel {
    id: focusPanel

    property var month: undefined
    property bool isToday: false

    signal openDetail()

    SeasonTone { id: tone }

    Column {
        width: parent.width
        spacing: DesignMetrics.w(10)

        Item {
            width: parent.width
            height: Math.max(titleRow.implicitHeight, badge.implicitHeight)
            Row {
                id: titleRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(6)
                AppText {
                    objectName: "seasonFocusName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: focusPanel.month ? focusPanel.month.monthName : ""
                    style: AppTextStyle.text16Bold
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text.length > 0
                    text: focusPanel.month ? focusPanel.month.monthNameNe : ""
                    style: AppTextStyle.text13Medium
                    color: AppColors.textTertiary
                }
                SeasonNotePill {
                    objectName: "seasonThisMonth"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: focusPanel.isToday
                    text: "This month"
                    icon: "calendar-check"
                    tint: AppColors.brandGreen
                }
            }
            SeasonBadge {
                id: badge
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                grade: focusPanel.month ? focusPanel.month.reliabilityRaw : ""
                years: focusPanel.month ? focusPanel.month.years : 0
            }
        }
        Row {
            width: parent.width
            readonly property real share: (width - 2) / 3
            SeasonStat {
                objectName: "seasonFocusHeadline"
                width: parent.share
                label: focusPanel.month && focusPanel.month.headlineIsMedian ? "MEDIAN" : "AVERAGE"
                value: SeasonKit.pctSigned(focusPanel.month ? focusPanel.month.headlinePct : undefined)
                valueColor: tone.of(SeasonKit.pctTone(focusPanel.month ? focusPanel.month.headlinePct : undefined))
            }
            Rectangle { width: 1; height: DesignMetrics.w(30); color: AppColors.border }
            SeasonStat {
                objectName: "seasonFocusHit"
                width: parent.share
                label: "FINISHED UP"
                value: SeasonKit.pctPlain(focusPanel.month ? focusPanel.month.hitRatePct : undefined, 0)
            }
            Rectangle { width: 1; height: DesignMetrics.w(30); color: AppColors.border }
            SeasonStat {
                objectName: "seasonFocusYears"
                width: parent.share
                label: "YEARS"
                value: focusPanel.month ? String(focusPanel.month.years) : "0"
            }
        }
        Row {
            objectName: "seasonDivergence"
            width: parent.width
            spacing: DesignMetrics.w(6)
            visible: focusPanel.month !== undefined && focusPanel.month.medianDivergence
            AppIcon { name: "alert-triangle"; size: DesignMetrics.sp(13); color: tone.amber }
            AppText {
                width: parent.width - DesignMetrics.sp(13) - DesignMetrics.w(6)
                text: "One unusual year is pulling the average. The median is shown instead."
                style: AppTextStyle.text11Medium
                color: tone.amber
                wrapMode: Text.WordWrap
            }
        }
        AppText {
            text: "Each square is one year"
            style: AppTextStyle.text10Medium
            color: AppColors.textTertiary
        }
        SeasonOutcomeDots {
            width: parent.width
            years: focusPanel.month ? focusPanel.month.years : 0
            hitRatePct: focusPanel.month ? focusPanel.month.hitRatePct : undefined
        }
        Item {
            objectName: "seasonFullDetail"
            width: parent.width
            height: DesignMetrics.w(28)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(4)
                AppText { text: "Full detail"; style: AppTextStyle.text12SemiBold; color: AppColors.brandGreen }
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow-right"; size: DesignMetrics.sp(13); color: AppColors.brandGreen }
            }
            TapHandler { onTapped: focusPanel.openDetail() }
        }
    }
}
