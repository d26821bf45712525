import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A label over its value, centred in its share of a row.
Column {
    id: stat

    property string label
    property string value
    property color valueColor: AppColors.textPrimary

    spacing: DesignMetrics.w(2)

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: stat.label
        font.pixelSize: DesignMetrics.sp(9)
        font.weight: Font.Medium
        font.letterSpacing: 0.9
        color: AppColors.textTertiary
    }
    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, stat.width)
        text: stat.value
        style: AppTextStyle.text16Bold
        color: stat.valueColor
        elide: Text.ElideRight
    }
}
