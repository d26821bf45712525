import QtQuick
import Tessaron.Desk

// A tiny proportion bar: the fraction (clamped to 0..1) of a faint track.
Rectangle {
    id: bar
    objectName: "deskMiniBar"

    property real fraction: 0
    property color tone: DeskPalette.gain
    readonly property real shown: isFinite(fraction) ? Math.min(Math.max(fraction, 0), 1) : 0

    implicitWidth: 90
    implicitHeight: 6
    width: 90
    height: 6
    radius: 3
    color: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"

    Rectangle {
        objectName: "deskMiniBarFill"
        width: parent.width * bar.shown
        height: parent.height
        radius: 3
        color: Qt.rgba(bar.tone.r, bar.tone.g, bar.tone.b, 0.75)
    }
}
