import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A small label above a figure, with an optional hint under it.
Column {
    id: stat
    property string label
    property string value
    property color color: AppColors.textPrimary
    property bool large: false
    property bool alignEnd: false
    property string hint

    spacing: DesignMetrics.w(2)
    AppText {
        anchors.right: stat.alignEnd ? parent.right : undefined
        style: AppTextStyle.text11Regular.poppins
        color: AppColors.textTertiary
        text: stat.label
    }
    AppText {
        objectName: "statValue"
        anchors.right: stat.alignEnd ? parent.right : undefined
        style: stat.large ? AppTextStyle.text18Bold.poppins : AppTextStyle.text14SemiBold.poppins
        color: stat.color
        text: stat.value
    }
    AppText {
        visible: stat.hint !== ""
        anchors.right: stat.alignEnd ? parent.right : undefined
        style: AppTextStyle.text11Regular.poppins
        color: AppColors.textTertiary
        text: stat.hint
    }
}
