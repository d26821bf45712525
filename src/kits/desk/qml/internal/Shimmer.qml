import QtQuick
import Tessaron.Desk

// The still loading bar a statistic cell shows in place of its value.
Item {
    implicitWidth: 72
    implicitHeight: 14 + 2 * 2

    Rectangle {
        y: 2
        width: 72
        height: 14
        radius: 5
        color: DeskControls.neutralFill
    }
}
