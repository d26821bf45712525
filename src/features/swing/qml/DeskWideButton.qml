import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A full-width button of the desk inspector: icon and label centred on a
// faint surface that strengthens under the pointer.
DeskHover {
    id: button

    property string label
    property string icon
    property var pressAction: null

    readonly property color ink: DeskPalette.isDark ? "white" : "#0F172A"

    height: 34
    radius: 8
    color: Qt.alpha(ink, DeskPalette.isDark ? 0.08 : 0.05)
    hoverColor: Qt.alpha(ink, DeskPalette.isDark ? 0.12 : 0.09)
    tapAction: pressAction
    Accessible.name: label

    Item {
        Row {
            anchors.centerIn: parent
            spacing: 7
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: button.icon
                size: 14
                color: DeskPalette.text
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: button.label
                style: DeskText.label.size(13).weight(600).color(DeskPalette.text)
            }
        }
    }
}
