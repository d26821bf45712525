import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The filter tile of the broker pages: a leading icon, the label and a
// trailing item in a 40-high box. It takes no taps itself; its user wraps it.
//   CustomTile { leading: AppIcon { name: "calendar" }; label: "Select Date"; trailing: AppIcon { name: "chevron-down" } }
Rectangle {
    id: tile

    property Item leading: null
    property Item trailing: null
    property string label

    implicitHeight: DesignMetrics.w(40)
    radius: DesignMetrics.w(4)
    color: "transparent"
    border.width: 1
    border.color: "transparent"

    onLeadingChanged: if (leading) leading.parent = leadingBox
    onTrailingChanged: if (trailing) trailing.parent = trailingBox

    Item {
        id: leadingBox
        x: DesignMetrics.w(10)
        anchors.verticalCenter: parent.verticalCenter
        width: DesignMetrics.w(14)
        height: width
    }
    AppText {
        objectName: "tileLabel"
        anchors.left: leadingBox.right
        anchors.leftMargin: DesignMetrics.w(10)
        anchors.right: trailingBox.left
        anchors.rightMargin: DesignMetrics.w(8)
        anchors.verticalCenter: parent.verticalCenter
        maximumLineCount: 1
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: tile.label
        style: AppTextStyle.base.size(12).weight(700).textTertiary
    }
    Item {
        id: trailingBox
        anchors.right: parent.right
        anchors.rightMargin: DesignMetrics.w(10)
        anchors.verticalCenter: parent.verticalCenter
        width: tile.trailing ? tile.trailing.width : 0
        height: tile.trailing ? tile.trailing.height : 0
    }
}
