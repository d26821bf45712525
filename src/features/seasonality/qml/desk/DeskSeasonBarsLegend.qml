import QtQuick
import Tessaron.Core
import Tessaron.Desk

// What a faded bar and a dot mean.
Row {
    spacing: 12
    Row {
        spacing: 6
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 10; height: 10; radius: 2
            color: Qt.rgba(DeskPalette.gain.r, DeskPalette.gain.g, DeskPalette.gain.b, 0.2)
            border.color: Qt.rgba(DeskPalette.gain.r, DeskPalette.gain.g, DeskPalette.gain.b, 0.55)
        }
        AppText { text: "Weak"; style: DeskText.caption }
    }
    Row {
        spacing: 6
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 6; height: 6; radius: 3; color: "#FF009E72" }
        AppText { text: "Significant"; style: DeskText.caption }
    }
}
