import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A status pill tinted by the colour that carries its meaning.
//   SmPill { label: "Net buying"; color: DeskPalette.gain }
Item {
    id: pill

    property string label
    property color color: DeskPalette.neutral

    implicitWidth: row.implicitWidth + 16
    implicitHeight: 22
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(pill.color.r, pill.color.g, pill.color.b, DeskPalette.isDark ? 0.15 : 0.10)
    }

    Row {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, pill.width - 16)
        spacing: 6
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            color: pill.color
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, row.width - 12)
            text: pill.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            style: DeskText.caption.weight(600).color(pill.color)
        }
    }
}
