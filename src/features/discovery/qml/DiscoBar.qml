import QtQuick
import Tessaron.Desk

// A rounded track filled from the left by a fraction (clamped to 0..1; not a
// number fills nothing).
Rectangle {
    id: bar

    property real fraction: 0
    property color fillColor: DeskPalette.brandGreen
    property real barHeight: 5

    readonly property real shown: isNaN(fraction) ? 0 : Math.max(0, Math.min(1, fraction))

    implicitHeight: barHeight
    height: barHeight
    radius: height / 2
    color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.05)

    Rectangle {
        objectName: "discoBarFill"
        width: parent.width * bar.shown
        height: parent.height
        radius: parent.radius
        color: bar.fillColor
        visible: width > 0
    }
}
