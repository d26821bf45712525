import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A status dot and its word: "Watching" (gain), "Hit" (amber), "Off" (muted),
// with an optional note after a space ("Hit 2:15 PM"); one line, elided.
//   DeskAlertStatusTag { status: row.status; note: row.when }
Item {
    id: tag
    objectName: "deskAlertStatusTag"

    property string status: "all"
    property string note: ""
    readonly property string word: status === "active" ? "Watching"
                                   : status === "triggered" ? "Hit" : status === "off" ? "Off" : ""
    readonly property string text: note !== "" && word !== "" ? word + " " + note : word
    readonly property color dot: status === "active" ? DeskPalette.gain
                                 : status === "triggered" ? DeskPalette.amber : DeskPalette.textMuted

    implicitWidth: 12 + label.implicitWidth
    implicitHeight: Math.max(label.implicitHeight, 6)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 6
        height: 6
        radius: 3
        color: tag.dot
    }
    AppText {
        id: label
        objectName: "deskAlertStatusWord"
        x: 12
        width: Math.max(0, tag.width - 12)
        anchors.verticalCenter: parent.verticalCenter
        text: tag.text
        elide: Text.ElideRight
        maximumLineCount: 1
        style: tag.status === "off" ? DeskText.label.color(DeskPalette.textMuted) : DeskText.label
    }
}
