import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Swing

// Why the stock is on the list it was opened from: the setup's title and
// icon in the row's tone over its sentence.
Rectangle {
    id: card

    // A list row (SwingListRow) with the filters in force.
    property var row: null

    readonly property color tint: row ? AppColors[row.tone] : AppColors.brandGreen

    implicitHeight: content.implicitHeight + 2 * DesignMetrics.w(14)
    radius: DesignMetrics.w(14)
    color: AppColors.withOpacityFactor(tint, 0.08)
    border.width: 1
    border.color: AppColors.withOpacityFactor(tint, 0.28)

    Row {
        id: content
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(14)
        width: card.width - 2 * DesignMetrics.w(14)
        spacing: DesignMetrics.w(12)
        Rectangle {
            width: DesignMetrics.w(36)
            height: width
            radius: DesignMetrics.w(10)
            color: AppColors.withOpacityFactor(card.tint, 0.15)
            SwingIcon {
                anchors.centerIn: parent
                code: card.row ? SwingKit.setupIcon(card.row.setup) : 0
                size: DesignMetrics.sp(18)
                color: card.tint
            }
        }
        Column {
            width: content.width - DesignMetrics.w(36) - content.spacing
            spacing: DesignMetrics.w(4)
            AppText {
                objectName: "whyTitle"
                width: parent.width
                text: card.row ? SwingKit.setupTitle(card.row.setup) : ""
                wrapMode: Text.WordWrap
                style: AppTextStyle.text13SemiBold.color(card.tint)
            }
            AppText {
                objectName: "whyLine"
                width: parent.width
                text: card.row ? card.row.why : ""
                wrapMode: Text.WordWrap
                style: AppTextStyle.text12Regular.textSecondary.height(1.45)
            }
        }
    }
}
