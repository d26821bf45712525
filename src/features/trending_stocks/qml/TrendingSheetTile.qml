import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A bordered figure: an optional icon and the label over the value.
Rectangle {
    id: tile

    property string icon
    property string label
    property string value
    property color valueColor: AppColors.textPrimary

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(10)
    radius: DesignMetrics.w(12)
    color: AppColors.card
    border.color: AppColors.border

    Column {
        id: column
        x: DesignMetrics.w(10)
        y: DesignMetrics.w(10)
        width: parent.width - 2 * DesignMetrics.w(10)
        spacing: DesignMetrics.w(4)
        Row {
            width: parent.width
            spacing: DesignMetrics.w(4)
            AppIcon { visible: tile.icon !== ""; anchors.verticalCenter: parent.verticalCenter; name: tile.icon; size: DesignMetrics.sp(12); color: AppColors.textTertiary }
            AppText { width: parent.width - (tile.icon !== "" ? DesignMetrics.sp(16) : 0); text: tile.label; elide: Text.ElideRight; maximumLineCount: 1; style: AppTextStyle.text11Medium.textTertiary }
        }
        AppText {
            objectName: "tileValue"
            width: parent.width
            text: tile.value
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            maximumLineCount: 1
            style: AppTextStyle.text14SemiBold.color(tile.valueColor)
        }
    }
}
