import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A small tinted pill with one line of text.
Item {
    id: pill
    property string text
    property color color: DeskPalette.textSecondary

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    Rectangle { anchors.fill: parent; radius: 6; color: Qt.alpha(pill.color, DeskPalette.isDark ? 0.16 : 0.10) }
    AppText {
        id: label
        anchors.centerIn: parent
        text: pill.text
        textFormat: Text.PlainText
        style: DeskText.caption.weight(600).height(1.2).color(pill.color)
    }
}
