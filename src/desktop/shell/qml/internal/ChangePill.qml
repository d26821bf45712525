import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A compact percent-change pill with its trend arrow, in the colour of the
// change's sign.
Rectangle {
    id: pill

    property real value: 0
    readonly property color tone: DeskPalette.change(value)

    width: line.implicitWidth + 12
    height: line.implicitHeight + 4
    radius: 6
    color: DeskPalette.changeSoft(value)

    Row {
        id: line
        anchors.centerIn: parent
        spacing: 4

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: pill.value !== 0
            name: pill.value > 0 ? "arrow-up" : "arrow-down"
            size: 11
            color: pill.tone
        }

        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: DeskFormat.percent(pill.value)
            style: DeskText.numberSmall.color(pill.tone).size(11.5).weight(600)
        }
    }
}
