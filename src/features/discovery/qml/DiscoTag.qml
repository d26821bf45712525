import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A small tinted pill with an optional icon.
Rectangle {
    id: tag

    property string label
    property color tint: DeskPalette.textSecondary
    property string icon: ""

    implicitWidth: row.implicitWidth + 12
    implicitHeight: 20
    radius: 5
    color: Qt.rgba(tint.r, tint.g, tint.b, DeskPalette.isDark ? 0.16 : 0.11)

    Row {
        id: row
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, tag.width - 12)
        spacing: 4
        AppIcon {
            visible: tag.icon.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: tag.icon
            size: 11
            color: tag.tint
        }
        AppText {
            textFormat: Text.PlainText
            objectName: "discoTagLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, row.width - (tag.icon.length > 0 ? 15 : 0))
            text: tag.label
            style: DeskText.caption.weight(600).color(tag.tint)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
