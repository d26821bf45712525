import QtQuick
import Tessaron.Desk

// A 12 px spinning ring while shown notes reload.
Item {
    implicitWidth: 12
    implicitHeight: 12
    Rectangle {
        anchors.fill: parent
        radius: 6
        color: "transparent"
        border.width: 2
        border.color: DeskPalette.border
        Rectangle { width: 4; height: 4; radius: 2; color: DeskPalette.textSecondary; x: 4 }
        RotationAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: parent.visible }
    }
}
