import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The breadth as words: "212 up", "18 flat", "45 down", plain integers.
Item {
    id: counts

    property int up: 0
    property int flat: 0
    property int down: 0

    implicitHeight: upText.implicitHeight

    AppText {
        id: upText
        objectName: "breadthUp"
        anchors.left: parent.left
        text: counts.up + " up"
        style: DeskText.numberSmall.size(11.5).color(DeskPalette.gain)
    }
    AppText {
        objectName: "breadthFlat"
        anchors.horizontalCenter: parent.horizontalCenter
        text: counts.flat + " flat"
        style: DeskText.numberSmall.size(11.5).color(DeskPalette.textMuted)
    }
    AppText {
        objectName: "breadthDown"
        anchors.right: parent.right
        text: counts.down + " down"
        style: DeskText.numberSmall.size(11.5).color(DeskPalette.loss)
    }
}
