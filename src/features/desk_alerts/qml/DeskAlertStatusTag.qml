import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A status dot and its word: "Watching" (gain), "Hit" (amber), "Off" (muted),
// with an optional note after a space ("Hit 2:15 PM").
//   DeskAlertStatusTag { status: row.status; note: row.when }
Row {
    id: tag
    objectName: "deskAlertStatusTag"

    property string status: "all"
    property string note: ""
    readonly property string word: status === "active" ? "Watching"
                                   : status === "triggered" ? "Hit" : status === "off" ? "Off" : ""
    readonly property string text: note !== "" && word !== "" ? word + " " + note : word
    readonly property color dot: status === "active" ? DeskPalette.gain
                                 : status === "triggered" ? DeskPalette.amber : DeskPalette.textMuted

    spacing: 6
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
        objectName: "deskAlertStatusWord"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, Math.max(0, tag.width - 12))
        text: tag.text
        elide: Text.ElideRight
        maximumLineCount: 1
        style: tag.status === "off" ? DeskText.label.color(DeskPalette.textMuted) : DeskText.label
    }
}
