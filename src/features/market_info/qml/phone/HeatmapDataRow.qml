import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A label on the left, its figure on the right.
Item {
    property string label
    property string value
    property color valueColor: AppColors.textPrimary

    width: parent ? parent.width : 0
    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)
    AppText {
        id: labelText
        text: parent.label
        style: AppTextStyle.text12Regular.textSecondary
    }
    AppText {
        id: valueText
        anchors.right: parent.right
        text: parent.value
        style: AppTextStyle.text12Medium
        color: parent.valueColor
    }
}
