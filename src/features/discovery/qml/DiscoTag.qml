import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A small tinted pill with an optional icon; given less than its width, the
// label is cut with an ellipsis.
Rectangle {
    id: tag

    property string label
    property color tint: DeskPalette.textSecondary
    property string icon: ""

    readonly property real iconSpace: icon.length > 0 ? 15 : 0

    implicitWidth: iconSpace + text.implicitWidth + 12
    implicitHeight: 20
    radius: 5
    color: Qt.rgba(tint.r, tint.g, tint.b, DeskPalette.isDark ? 0.16 : 0.11)

    AppIcon {
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        visible: tag.icon.length > 0
        name: tag.icon.length > 0 ? tag.icon : "circle"
        size: 11
        color: tag.tint
    }
    AppText {
        id: text
        objectName: "discoTagLabel"
        textFormat: Text.PlainText
        x: 6 + tag.iconSpace
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, tag.width - 12 - tag.iconSpace))
        text: tag.label
        style: DeskText.caption.weight(600).color(tag.tint)
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
