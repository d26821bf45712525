import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.TrendContinuation

// One line of the swing structure: the title with the tag's words and the
// move, then the older and the latest price and the day of the latest.
Column {
    id: structureRow

    property string title
    property var tag
    property var older
    property var latest
    property var move
    property var day

    readonly property string tone: TrendKit.seqTone(tag)
    readonly property color toneColor: tone === "gain" ? AppColors.gain : tone === "loss" ? AppColors.loss : AppColors.textTertiary
    readonly property real moveValue: typeof move === "number" ? move : 0

    spacing: DesignMetrics.w(10)

    component PivotPoint: Column {
        property string caption
        property var price
        property color tone: AppColors.textPrimary
        spacing: DesignMetrics.w(2)
        AppText { text: parent.caption; style: AppTextStyle.text10Medium.textTertiary }
        AppText {
            objectName: "trendPivotPrice"
            text: typeof parent.price === "number" ? TrendKit.rs(parent.price) : "\u2014"
            style: AppTextStyle.text13SemiBold.color(parent.tone)
        }
    }

    Item {
        width: parent.width
        height: Math.max(titleLine.implicitHeight, moveText.implicitHeight)
        Row {
            id: titleLine
            spacing: DesignMetrics.w(8)
            AppText { anchors.verticalCenter: parent.verticalCenter; text: structureRow.title; style: AppTextStyle.text13SemiBold.textPrimary }
            Rectangle {
                objectName: "trendStructureBadge"
                readonly property string text: label.text
                anchors.verticalCenter: parent.verticalCenter
                width: label.implicitWidth + DesignMetrics.w(12)
                height: label.implicitHeight + DesignMetrics.w(4)
                radius: height / 2
                color: AppColors.withOpacityFactor(structureRow.toneColor, 0.13)
                AppText { id: label; anchors.centerIn: parent; text: TrendKit.seqLabel(structureRow.tag); style: AppTextStyle.text10Bold.color(structureRow.toneColor) }
            }
        }
        AppText {
            id: moveText
            objectName: "trendStructureMove"
            anchors.right: parent.right
            text: ScanKit.formatPercentage(structureRow.moveValue)
            style: AppTextStyle.text13SemiBold.color(structureRow.toneColor)
        }
    }
    Item {
        width: parent.width
        height: pivots.implicitHeight
        Row {
            id: pivots
            spacing: DesignMetrics.w(10)
            PivotPoint { caption: "Older"; price: structureRow.older }
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow-right"; size: DesignMetrics.sp(14); color: AppColors.textTertiary }
            PivotPoint { caption: "Latest"; price: structureRow.latest; tone: structureRow.toneColor }
        }
        AppText {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: typeof structureRow.day === "string" && structureRow.day.length > 0
            text: visible ? TrendKit.dateLabel(structureRow.day) : ""
            style: AppTextStyle.text11Regular.textTertiary
        }
    }
}
