import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// A notice above the desktop results: an amber icon and at most two lines.
Rectangle {
    id: notice

    property string icon: "info"
    property string text

    width: parent ? parent.width : 300
    implicitHeight: row.implicitHeight + 16
    radius: 8
    color: Qt.rgba(DeskPalette.amber.r, DeskPalette.amber.g, DeskPalette.amber.b, DeskPalette.isDark ? 0.10 : 0.08)

    Row {
        id: row
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 24
        spacing: 9
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: notice.icon; size: 15; color: DeskPalette.amber }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 15 - parent.spacing
            text: notice.text
            style: DeskText.label
            elide: Text.ElideRight
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }
    }
}
