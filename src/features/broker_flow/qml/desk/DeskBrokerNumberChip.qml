import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A broker's member number on a small chip of the faint tint; nothing
// without a number.
//   DeskBrokerNumberChip { number: row.brokerId }
Rectangle {
    id: chip
    objectName: "deskBrokerNumberChip"

    property string number
    property var tint: null

    visible: number !== ""
    implicitWidth: number !== "" ? Math.max(28, label.implicitWidth + 12) : 0
    implicitHeight: 20
    radius: 5
    color: tint !== null && tint !== undefined ? Qt.alpha(tint, 0.16) : DeskControls.neutralFill
    AppText {
        id: label
        anchors.centerIn: parent
        text: chip.number
        textFormat: Text.PlainText
        style: DeskText.numberSmall.size(11.5).weight(600).color(
            chip.tint !== null && chip.tint !== undefined ? chip.tint : DeskPalette.text)
    }
}
