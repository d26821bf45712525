import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small label over its value ("Close" over "512.40"). `alignment` is
// Qt.AlignLeft (start) or Qt.AlignHCenter; the value is cut to the width.
Item {
    id: stat

    property string label
    property string value
    property color valueColor: AppColors.textPrimary
    property int alignment: Qt.AlignLeft

    readonly property bool centred: alignment === Qt.AlignHCenter

    implicitWidth: Math.max(labelText.implicitWidth, valueText.implicitWidth)
    implicitHeight: labelText.implicitHeight + DesignMetrics.w(3) + valueText.implicitHeight

    AppText {
        id: labelText
        width: stat.width
        horizontalAlignment: stat.centred ? Text.AlignHCenter : Text.AlignLeft
        elide: Text.ElideRight
        text: stat.label
        style: AppTextStyle.text10Medium.textTertiary
    }
    AppText {
        id: valueText
        objectName: "miniStatValue"
        y: labelText.implicitHeight + DesignMetrics.w(3)
        width: stat.width
        horizontalAlignment: stat.centred ? Text.AlignHCenter : Text.AlignLeft
        maximumLineCount: 1
        elide: Text.ElideRight
        text: stat.value
        style: AppTextStyle.text12SemiBold.color(stat.valueColor)
    }
}
