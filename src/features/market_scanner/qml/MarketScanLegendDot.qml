import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Desk

// A coloured dot and its label.
Row {
    property color colour
    property string label

    spacing: 5

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 7
        height: 7
        radius: 3.5
        color: parent.colour
    }
    AppText {
        anchors.verticalCenter: parent.verticalCenter
        text: parent.label
        style: DeskText.caption
    }
}
