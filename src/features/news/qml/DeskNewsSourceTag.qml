import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A headline's publisher: a dot in its colour and its label; with the pill,
// in a badge tinted with that colour. Given less than it wants, the label
// is cut with an ellipsis.
Rectangle {
    id: tag
    objectName: "deskNewsSourceTag"
    property var item: null
    property bool pill: false
    readonly property color tint: item ? item.sourceColor : DeskPalette.textMuted
    readonly property real inset: pill ? 8 : 0

    implicitWidth: inset * 2 + 12 + label.implicitWidth
    implicitHeight: label.implicitHeight + (pill ? 6 : 0)
    radius: height / 2
    color: pill ? Qt.rgba(tint.r, tint.g, tint.b, 0.14) : "transparent"
    Rectangle {
        x: tag.inset
        anchors.verticalCenter: parent.verticalCenter
        width: 6
        height: 6
        radius: 3
        color: tag.tint
    }
    AppText {
        id: label
        objectName: "deskNewsSourceLabel"
        x: tag.inset + 12
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, tag.width - x - tag.inset)
        text: tag.item ? tag.item.sourceLabel : ""
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        style: DeskText.caption.weight(600).color(tag.pill ? DeskPalette.text : DeskPalette.textSecondary)
    }
}
