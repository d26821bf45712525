import QtQuick
import Tessaron.Desk

// The keyboard focus ring of every desk control: a thin brand-green outline
// over its target. Controls of the kit draw it themselves; a page's own
// focusable item fills it over itself.
//   DeskFocusRing { anchors.fill: parent; radius: 8; shown: item.activeFocus }
Rectangle {
    property bool shown: false

    color: "transparent"
    border.width: 1
    border.color: shown ? DeskPalette.focusRing : "transparent"

    Behavior on border.color { ColorAnimation { duration: 120; easing.type: Easing.OutCubic } }
}
