import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small label over its value, both left-aligned; the value is one line in
// its colour, or the primary text colour when none is given.
Item {
    id: stat

    property string label
    property string value
    property color valueColor: AppColors.textPrimary

    implicitWidth: Math.max(labelText.implicitWidth, valueText.implicitWidth)
    implicitHeight: valueText.y + valueText.implicitHeight

    AppText {
        id: labelText
        width: stat.width
        elide: Text.ElideRight
        text: stat.label
        style: AppTextStyle.text10Medium.textTertiary
    }
    AppText {
        id: valueText
        objectName: "miniStatValue"
        y: labelText.implicitHeight + DesignMetrics.w(2)
        width: stat.width
        maximumLineCount: 1
        elide: Text.ElideRight
        text: stat.value
        style: AppTextStyle.text12SemiBold.color(stat.valueColor)
    }
}
