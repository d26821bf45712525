import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small label over a value, optionally with an icon before the value.
Column {
    id: stat
    property string label
    property string value
    property color valueColor: AppColors.textPrimary
    property string icon
    property color iconColor: AppColors.textPrimary
    property bool alignEnd: false

    spacing: DesignMetrics.w(2)
    AppText {
        width: stat.width
        horizontalAlignment: stat.alignEnd ? Text.AlignRight : Text.AlignLeft
        style: AppTextStyle.text10Medium.poppins
        color: AppColors.textTertiary
        text: stat.label
    }
    Row {
        anchors.right: stat.alignEnd ? parent.right : undefined
        spacing: DesignMetrics.w(2)
        AppIcon {
            visible: stat.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: stat.icon
            size: DesignMetrics.w(12)
            color: stat.iconColor
        }
        AppText {
            objectName: "statValue"
            width: Math.min(implicitWidth, stat.width - (stat.icon !== "" ? DesignMetrics.w(14) : 0))
            elide: Text.ElideRight
            style: AppTextStyle.text12Medium.poppins
            color: stat.valueColor
            text: stat.value
        }
    }
}
