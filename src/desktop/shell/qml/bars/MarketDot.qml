import QtQuick
import Tessaron.Desk

// The market's state as a dot: the pulsing live dot while the market is open,
// else a still muted dot in the same 13.2-pixel box.
Item {
    id: dot

    property bool live: false

    implicitWidth: 6 * 2.2
    implicitHeight: 6 * 2.2

    DeskLiveDot {
        objectName: "marketLiveDot"
        anchors.centerIn: parent
        visible: dot.live
        animate: dot.live
        color: DeskPalette.gain
        size: 6
    }

    Rectangle {
        objectName: "marketStillDot"
        anchors.centerIn: parent
        visible: !dot.live
        width: 6
        height: 6
        radius: 3
        color: DeskPalette.textMuted
    }
}
