import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A label and its value on one flat row; stock information sections stack
// these.
CustomContainer {
    id: tile

    property string label
    property string value
    property color backgroundColor: AppColors.card
    property color labelColor: AppColors.textSecondary
    property color valueColor: AppColors.textPrimary

    implicitHeight: DesignMetrics.w(45)
    horizontalPadding: DesignMetrics.w(12)
    verticalPadding: DesignMetrics.w(12)
    radius: 0
    color: backgroundColor
    borderColor: "transparent"
    borderWidth: 1

    Item {
        implicitWidth: labelText.implicitWidth + 12 + valueText.implicitWidth
        implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)

        AppText {
            id: labelText
            objectName: "label"
            anchors {
                left: parent.left
                right: valueText.left
                rightMargin: 12
                verticalCenter: parent.verticalCenter
            }
            text: tile.label
            textFormat: Text.PlainText
            style: AppTextStyle.text13SemiBold.poppins.color(tile.labelColor)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppText {
            id: valueText
            objectName: "value"
            anchors {
                right: parent.right
                verticalCenter: parent.verticalCenter
            }
            text: tile.value
            textFormat: Text.PlainText
            style: AppTextStyle.text14SemiBold.poppins.color(tile.valueColor)
        }
    }
}
