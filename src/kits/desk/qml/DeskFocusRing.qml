import QtQuick
import Tessaron.Desk

// The keyboard focus ring of every desk control: a 2 px brand-green outline
// over its target, 3:1 on every surface of the theme (DeskPalette.focusRing).
// Controls of the kit draw it themselves; a page's own focusable item fills
// it over itself.
//   DeskFocusRing { anchors.fill: parent; radius: 8; shown: item.activeFocus }
Rectangle {
    property bool shown: false

    color: "transparent"
    border.width: 2
    border.color: shown ? DeskPalette.focusRing : "transparent"

    Behavior on border.color { ColorAnimation { duration: 120; easing.type: Easing.OutCubic } }
}
