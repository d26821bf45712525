import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ComparableStock

// One line of the peer sheet: the label, the picked stock's value, an arrow
// and the peer's value with its caption; under it, for a comparable figure,
// the closeness bar.
Rectangle {
    id: row
    objectName: "comparableCompareRow"

    property string label
    property bool strongLabel: false
    property string leftText
    property string rightText
    property string caption
    property color captionColor: AppColors.textSecondary
    property bool showsCloseness: false
    property real closeness: 0

    readonly property color closenessColor: ComparableKit.toneColor(ComparableKit.closenessTone(closeness), AppColors.gain,
                                                                    AppColors.loss, AppColors.textPrimary)
    readonly property real valueWidth: (width - DesignMetrics.w(24) - DesignMetrics.w(42) - DesignMetrics.w(28)) / 2

    implicitHeight: column.implicitHeight + DesignMetrics.w(20)
    height: implicitHeight + DesignMetrics.w(8)
    color: "transparent"

    Rectangle {
        width: parent.width
        height: parent.height - DesignMetrics.w(8)
        radius: DesignMetrics.w(12)
        color: AppColors.card
        border.color: AppColors.border
    }
    Column {
        id: column
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(10)
        width: row.width - DesignMetrics.w(24)
        spacing: DesignMetrics.w(9)
        Row {
            width: parent.width
            AppText {
                width: DesignMetrics.w(42)
                anchors.verticalCenter: parent.verticalCenter
                text: row.label
                style: row.strongLabel ? AppTextStyle.text12SemiBold.textPrimary : AppTextStyle.text11Medium.textTertiary
            }
            AppText {
                objectName: "comparableCompareLeft"
                width: row.valueWidth
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: row.leftText
                style: AppTextStyle.text13SemiBold.textSecondary
            }
            AppIcon {
                width: DesignMetrics.w(28)
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow-right"; size: DesignMetrics.sp(13); color: AppColors.textTertiary
            }
            Column {
                width: row.valueWidth
                anchors.verticalCenter: parent.verticalCenter
                AppText {
                    objectName: "comparableCompareRight"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: row.rightText
                    style: AppTextStyle.text13SemiBold.textPrimary
                }
                AppText {
                    objectName: "comparableCompareCaption"
                    visible: row.caption.length > 0
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: row.caption
                    style: AppTextStyle.text10Medium.size(9).weight(600).color(row.captionColor)
                }
            }
        }
        Row {
            objectName: "comparableCloseness"
            visible: row.showsCloseness
            width: parent.width
            spacing: DesignMetrics.w(8)
            AppText {
                id: word
                anchors.verticalCenter: parent.verticalCenter
                text: "closeness"
                style: AppTextStyle.text10Regular.size(8).textTertiary
            }
            ComparableBar {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - word.implicitWidth - percent.implicitWidth - 2 * DesignMetrics.w(8)
                height: DesignMetrics.w(4)
                fill: row.closenessColor
                fraction: row.closeness
            }
            AppText {
                id: percent
                objectName: "comparableClosenessText"
                anchors.verticalCenter: parent.verticalCenter
                text: (row.closeness * 100).toFixed(0) + "%"
                style: AppTextStyle.text10Bold.size(9).color(row.closenessColor)
            }
        }
    }
}
