import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A headline's publisher: a dot in its colour and its label; with the pill,
// in a badge tinted with that colour.
Rectangle {
    id: tag
    objectName: "deskNewsSourceTag"
    property var item: null
    property bool pill: false
    readonly property color tint: item ? item.sourceColor : DeskPalette.textMuted

    implicitWidth: row.implicitWidth + (pill ? 16 : 0)
    implicitHeight: row.implicitHeight + (pill ? 6 : 0)
    radius: height / 2
    color: pill ? Qt.rgba(tint.r, tint.g, tint.b, 0.14) : "transparent"
    Row {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, tag.width - (tag.pill ? 16 : 0))
        spacing: 6
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            color: tag.tint
        }
        AppText {
            objectName: "deskNewsSourceLabel"
            width: Math.min(implicitWidth, row.width - 12)
            text: tag.item ? tag.item.sourceLabel : ""
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            style: DeskText.caption.weight(600).color(tag.pill ? DeskPalette.text : DeskPalette.textSecondary)
        }
    }
}
