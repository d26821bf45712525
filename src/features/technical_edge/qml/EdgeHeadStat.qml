import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One stat of the summary header: a small label over its value.
Column {
    id: stat
    property string label
    property string value
    property color tone: AppColors.textPrimary

    spacing: DesignMetrics.w(4)
    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: stat.label
        style: AppTextStyle.base.size(9).weight(500).letterSpacing(0.5).textTertiary
    }
    AppText {
        objectName: "value"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, stat.width)
        elide: Text.ElideRight
        text: stat.value
        style: AppTextStyle.base.size(14).weight(700).color(stat.tone)
    }
}
