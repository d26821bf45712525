import QtQuick
import Tessaron.Desk

// A loading placeholder: a rounded block pulsing between the palette's
// secondary surface and its border colour, 1100 ms each way. Give it a width,
// or let the layout around it stretch it.
Rectangle {
    id: root

    // 0 at surfaceAlt, 1 at border.
    property real pulse: 0
    readonly property bool pulsing: wave.running && !wave.paused
    // Tells the screen runner a page is not there yet while this shows,
    // pulsing or held still: a live dot pulses too, and is no placeholder.
    // (Not "skeleton": that would hide a caller's own id of that name.)
    readonly property bool skeletonBlock: true

    implicitHeight: 12
    radius: 6
    color: Qt.rgba(mix(DeskPalette.surfaceAlt.r, DeskPalette.border.r), mix(DeskPalette.surfaceAlt.g,
                   DeskPalette.border.g), mix(DeskPalette.surfaceAlt.b, DeskPalette.border.b),
                   mix(DeskPalette.surfaceAlt.a, DeskPalette.border.a))

    function mix(from, to) { return from + (to - from) * pulse }

    SequentialAnimation on pulse {
        id: wave
        loops: Animation.Infinite
        // A hidden page, or a window not shown, holds its placeholders still.
        paused: running && !(root.visible && root.Window.visibility !== Window.Hidden
                             && root.Window.visibility !== Window.Minimized)
        NumberAnimation { from: 0; to: 1; duration: 1100 }
        NumberAnimation { from: 1; to: 0; duration: 1100 }
    }
}
