import QtQuick
import Tessaron.Desk

// The card a tool's table or chart sits on: the panel colour, a hairline
// border, corners of 12 and, on the light palette only, a soft shadow.
//   DeskBrokerSurface { anchors.fill: parent; DeskTable { ... } }
DeskSurface {
    radius: 12
    color: DeskPalette.surface
    borderColor: DeskPalette.border
    borderWidth: 1
    shadowStrength: DeskPalette.isDark ? 0 : 0.6
}
