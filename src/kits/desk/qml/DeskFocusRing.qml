import QtQuick
import Tessaron.Desk

// The keyboard focus ring of every desk control: a 2 px outline over its
// target, 3:1 on every surface of the theme, brand green unless the target's
// fill (backdrop) is as strong, then the ink that stands out from both.
// Controls of the kit draw it themselves; a page's own focusable item fills
// it over itself.
//   DeskFocusRing { anchors.fill: parent; radius: 8; shown: item.activeFocus }
Rectangle {
    property bool shown: false
    // What the ring is drawn over; clear for a ring around its target.
    property color backdrop: "transparent"

    color: "transparent"
    border.width: 2
    border.color: shown ? DeskControls.ringOn(backdrop, DeskPalette.isDark) : "transparent"

    Behavior on border.color { ColorAnimation { duration: 120; easing.type: Easing.OutCubic } }
}
