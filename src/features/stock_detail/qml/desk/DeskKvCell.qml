import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// One line of the key-value grid: the label takes the free width, then the
// entry's icon and its value.
Item {
    id: cell
    objectName: "deskKvCell"

    // One DeskKv entry (see DeskKeyValueGrid).
    property var entry: null
    readonly property bool hasTooltip: entry !== null && !!entry.tooltip
    readonly property bool hasIcon: entry !== null && !!entry.icon

    AppText {
        id: label
        objectName: "deskKvLabel"
        anchors.left: parent.left
        anchors.right: icon.visible ? icon.left : value.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: cell.entry ? cell.entry.label : ""
        style: DeskText.label
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    AppIcon {
        id: icon
        objectName: "deskKvIcon"
        visible: cell.hasIcon
        anchors.right: value.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        name: visible ? cell.entry.icon : "circle"
        size: 12
        color: cell.entry && cell.entry.iconColor ? cell.entry.iconColor : DeskPalette.textMuted
    }
    AppText {
        id: value
        objectName: "deskKvValue"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: cell.entry ? cell.entry.value : ""
        style: cell.entry && cell.entry.valueColor ? DeskText.number.color(cell.entry.valueColor) : DeskText.number
        maximumLineCount: 1
    }

    HoverHandler { id: hover; enabled: cell.hasTooltip }
    ToolTip.text: hasTooltip ? entry.tooltip : ""
    ToolTip.visible: hasTooltip && hover.hovered
}
