import QtQuick
import Tessaron.Desk

// STAND-IN until the status bar lands: a plain bar of its height.
Rectangle {
    implicitHeight: 30
    color: DeskPalette.chrome

    Rectangle {
        width: parent.width
        height: 1
        color: DeskPalette.border
    }
}
