import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ComparableStock

// A pattern shared by the listed stocks: matched of total, its share and a
// bar; tinted in the side's colour from a share of 60 %.
Rectangle {
    id: card
    objectName: "moversPatternCard"

    property var pattern: null
    property color sideColor: AppColors.gain

    readonly property real fraction: pattern ? pattern.fraction : 0
    readonly property bool strong: fraction >= 0.6

    implicitHeight: column.implicitHeight + DesignMetrics.w(24)
    radius: DesignMetrics.w(14)
    color: strong ? AppColors.withOpacityFactor(sideColor, 0.08) : AppColors.card
    border.color: strong ? AppColors.withOpacityFactor(sideColor, 0.30) : AppColors.border

    Column {
        id: column
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        width: card.width - 2 * DesignMetrics.w(12)
        spacing: DesignMetrics.w(8)
        Item {
            width: parent.width
            height: Math.max(pill.height, share.implicitHeight)
            Rectangle {
                id: pill
                anchors.verticalCenter: parent.verticalCenter
                width: count.implicitWidth + DesignMetrics.w(12)
                height: count.implicitHeight + DesignMetrics.w(4)
                radius: height / 2
                color: AppColors.withOpacityFactor(card.sideColor, 0.14)
                AppText {
                    id: count
                    objectName: "moversPatternCount"
                    anchors.centerIn: parent
                    text: (card.pattern ? card.pattern.matched : 0) + "/" + (card.pattern ? card.pattern.total : 0)
                    style: AppTextStyle.text11Bold.color(card.sideColor)
                }
            }
            AppText {
                anchors.left: pill.right
                anchors.leftMargin: DesignMetrics.w(8)
                anchors.right: share.left
                anchors.rightMargin: DesignMetrics.w(8)
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                text: card.pattern ? card.pattern.label : ""
                style: AppTextStyle.text13SemiBold.textPrimary
            }
            AppText {
                id: share
                objectName: "moversPatternShare"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: Math.round(card.fraction * 100) + "%"
                style: AppTextStyle.text13Bold.color(card.sideColor)
            }
        }
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: card.pattern ? card.pattern.description : ""
            style: AppTextStyle.text12Regular.textSecondary
        }
        ComparableBar {
            width: parent.width
            height: DesignMetrics.w(4)
            fill: card.sideColor
            fraction: card.fraction
        }
    }
}
