import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// "Good to know": two fixed lines about the plan and the small print.
Rectangle {
    id: footer
    objectName: "notesFooter"

    readonly property real pad: DesignMetrics.w(14)

    implicitHeight: column.implicitHeight + 2 * pad
    radius: DesignMetrics.w(14)
    color: AppColors.withOpacityFactor(AppColors.info, 0.08)
    border.width: 1
    border.color: AppColors.withOpacityFactor(AppColors.info, 0.2)

    Column {
        id: column
        x: footer.pad
        y: footer.pad
        width: footer.width - 2 * footer.pad
        spacing: DesignMetrics.w(8)
        Row {
            spacing: DesignMetrics.w(6)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "lightbulb"; size: DesignMetrics.sp(15); color: AppColors.info }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: "Good to know"; style: AppTextStyle.text13SemiBold.color(AppColors.info) }
        }
        Repeater {
            model: ["This plan mixes short dividend trades with steady stocks, and holds cash when the market looks risky.",
                    "It follows a set of tested rules, so you do not have to guess."]
            delegate: Item {
                required property string modelData
                width: column.width
                implicitHeight: line.implicitHeight
                Rectangle {
                    y: DesignMetrics.w(6)
                    width: DesignMetrics.w(5)
                    height: width
                    radius: width / 2
                    color: AppColors.textTertiary
                }
                AppText {
                    id: line
                    x: DesignMetrics.w(13)
                    width: parent.width - x
                    text: modelData
                    wrapMode: Text.WordWrap
                    style: AppTextStyle.text12Regular.textSecondary
                }
            }
        }
        AppText {
            width: parent.width
            text: "This is a guide, not a promise. Past results do not guarantee future returns. This is not personal investment advice."
            wrapMode: Text.WordWrap
            style: AppTextStyle.text11Regular.textTertiary
        }
    }
}
