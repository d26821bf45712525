import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A square tinted with `color` holding its icon, or the item placed inside
// instead. `size` and `radius` are design units.
Item {
    id: tile

    property string icon
    property color color: AppColors.brandGreen
    property real size: 44
    property real radius: 12
    default property alias content: holder.data

    implicitWidth: DesignMetrics.w(size)
    implicitHeight: DesignMetrics.w(size)

    Rectangle {
        objectName: "iconTileFill"
        anchors.fill: parent
        radius: DesignMetrics.w(tile.radius)
        color: AppColors.withOpacityFactor(tile.color, 0.14)
    }
    AppIcon {
        objectName: "iconTileIcon"
        anchors.centerIn: parent
        visible: holder.children.length === 0
        name: tile.icon
        size: DesignMetrics.sp(0.42 * tile.size)
        color: tile.color
    }
    Item {
        id: holder
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
