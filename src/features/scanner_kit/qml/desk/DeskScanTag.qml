import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A small tag chip in its colour's soft tint: DeskScanTag { text: "Oversold"; color: "#00FF88" }.
// Application colours are drawn in the desk palette's tones.
Item {
    id: tag

    property string text
    property color color: DeskPalette.textSecondary
    property string icon: ""
    property bool mapped: true
    property real iconGap: 4

    readonly property color tone: mapped ? DeskPalette.fromApp(color) : color
    readonly property real iconRoom: icon.length > 0 ? 11 + iconGap : 0

    implicitWidth: 14 + iconRoom + label.implicitWidth
    implicitHeight: label.implicitHeight + 6

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Qt.rgba(tag.tone.r, tag.tone.g, tag.tone.b, DeskPalette.isDark ? 0.16 : 0.11)
    }

    Row {
        id: content
        x: 7
        y: 3
        spacing: tag.icon.length > 0 ? tag.iconGap : 0
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: tag.icon.length > 0
            width: visible ? 11 : 0
            name: tag.icon
            size: 11
            color: tag.tone
        }
        AppText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, tag.width - 14 - tag.iconRoom))
            text: tag.text
            style: DeskText.caption.size(11.5).weight(600).color(tag.tone)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
