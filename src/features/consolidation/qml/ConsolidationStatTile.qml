import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A quality figure: its label, the value in the tile's colour and a caption;
// children, when given, take the value's and caption's place.
Rectangle {
    id: tile
    property string label
    property string value
    property string caption
    property color tint: AppColors.textPrimary
    default property alias extra: holder.data

    implicitHeight: column.implicitHeight + DesignMetrics.w(20)
    radius: DesignMetrics.w(11)
    color: AppColors.surface

    Column {
        id: column
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(10)
        width: tile.width - DesignMetrics.w(24)
        spacing: DesignMetrics.w(3)
        AppText { text: tile.label; style: AppTextStyle.text11Regular.textTertiary }
        AppText { objectName: "coilTileValue"; visible: holder.children.length === 0; text: tile.value; style: AppTextStyle.text18Bold.color(tile.tint) }
        AppText { visible: holder.children.length === 0; text: tile.caption; style: AppTextStyle.text10Regular.textTertiary }
        Item { id: holder; width: parent.width; height: childrenRect.height; visible: children.length > 0 }
    }
}
