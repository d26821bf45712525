import QtQuick
import Tessaron.Desk

// The panel around a market table: the surface, a 1 px border, radius 12,
// the soft shadow in the light theme only; the child is clipped.
DeskSurface {
    default property alias content: inner.data

    radius: 12
    borderWidth: 1
    shadowStrength: DeskPalette.isDark ? 0 : 0.6
    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: 1
        clip: true
    }
}
