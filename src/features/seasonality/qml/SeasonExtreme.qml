import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A year at one end of the spread: its icon, label and move in the box's colour.
Rectangle {
    id: extreme

    property string label
    property string value
    property string icon
    property color tint: AppColors.textPrimary

    height: column.implicitHeight + 2 * DesignMetrics.w(10)
    radius: DesignMetrics.w(10)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Column {
        id: column
        x: DesignMetrics.w(10)
        y: DesignMetrics.w(10)
        spacing: DesignMetrics.w(2)
        AppIcon { name: extreme.icon; size: DesignMetrics.sp(14); color: extreme.tint }
        AppText { text: extreme.label; style: AppTextStyle.text11Medium; color: AppColors.textTertiary }
        AppText { objectName: "seasonExtremeValue"; text: extreme.value; style: AppTextStyle.text15Bold; color: extreme.tint }
    }
}
