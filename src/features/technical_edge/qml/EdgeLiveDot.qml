import QtQuick
import Tessaron.Core
import Tessaron.Kit

// An 8-unit dot breathing in and out over 2.2 s; it stops where it is when
// the platform asks for no animations (at 0 it is drawn fully opaque).
Rectangle {
    id: dot
    property real phase: 0
    readonly property bool pulsing: pulse.running

    width: DesignMetrics.w(8)
    height: width
    radius: width / 2
    opacity: !pulse.running && phase === 0 ? 1 : 0.35 + 0.65 * phase

    // Eleven steps a cycle, not one a frame: the window stays idle between
    // steps. Still while hidden or while the window is not shown.
    property int beat: 0
    Timer {
        id: pulse
        interval: 200
        repeat: true
        running: !ReducedMotion.enabled && dot.visible && dot.Window.visibility !== Window.Hidden
                 && dot.Window.visibility !== Window.Minimized
        onTriggered: {
            dot.beat = (dot.beat + 1) % 11
            dot.phase = 1 - Math.abs(1 - 2 * dot.beat / 11)
        }
    }
}
