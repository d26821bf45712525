import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A status pill tinted by the colour that carries its meaning.
//   SmPill { label: "Net buying"; color: DeskPalette.gain }
Item {
    id: pill

    property string label
    property color color: DeskPalette.neutral

    implicitWidth: 6 + 6 + caption.implicitWidth + 16
    implicitHeight: 22
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(pill.color.r, pill.color.g, pill.color.b, DeskPalette.isDark ? 0.15 : 0.10)
    }

    Rectangle {
        id: dot
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 6
        height: 6
        radius: 3
        color: pill.color
    }
    AppText {
            id: caption
            anchors.left: dot.right
            anchors.leftMargin: 6
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: pill.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            style: DeskText.caption.weight(600).color(pill.color)
    }
}
