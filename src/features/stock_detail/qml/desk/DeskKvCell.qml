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
    // A colour, or a tone a list made in C++ names.
    readonly property var valueColor: entry === null ? null : entry.valueColor ? entry.valueColor : toneColor(entry.tone)
    readonly property var iconColor: entry === null ? null : entry.iconColor ? entry.iconColor : toneColor(entry.iconTone)

    function toneColor(tone) {
        return tone === "gain" ? DeskPalette.gain : tone === "loss" ? DeskPalette.loss
             : tone === "neutral" ? DeskPalette.neutral : tone === "amber" ? DeskPalette.amber : null
    }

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
        // No glyph to lay out for the many lines without an icon.
        name: visible ? cell.entry.icon : ""
        size: 12
        color: cell.iconColor ? cell.iconColor : DeskPalette.textMuted
    }
    AppText {
        id: value
        objectName: "deskKvValue"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: cell.entry ? cell.entry.value : ""
        style: cell.valueColor ? DeskText.number.color(cell.valueColor) : DeskText.number
        maximumLineCount: 1
    }

    // Few lines have a tooltip: the others make no pointer watch for one.
    Loader {
        anchors.fill: parent
        active: cell.hasTooltip
        sourceComponent: Item {
            HoverHandler { id: hover }
            ToolTip.text: cell.entry ? cell.entry.tooltip : ""
            ToolTip.visible: hover.hovered
        }
    }
}
