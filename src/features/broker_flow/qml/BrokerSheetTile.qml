import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A bordered figure of the entry sheet: a small label over its value.
Rectangle {
    id: tile

    property string label
    property string value
    property color valueColor: AppColors.textPrimary

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(10)
    radius: DesignMetrics.w(10)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Column {
        id: column
        x: DesignMetrics.w(10)
        y: DesignMetrics.w(10)
        width: tile.width - 2 * DesignMetrics.w(10)
        spacing: DesignMetrics.w(2)
        AppText {
            text: tile.label
            style: AppTextStyle.base.size(11).weight(500).textTertiary
        }
        AppText {
            objectName: "tile-" + tile.label
            width: parent.width
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            text: tile.value
            style: AppTextStyle.base.size(14).weight(700).color(tile.valueColor)
        }
    }
}
