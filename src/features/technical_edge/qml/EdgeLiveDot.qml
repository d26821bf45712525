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

    SequentialAnimation on phase {
        id: pulse
        running: !ReducedMotion.enabled
        loops: Animation.Infinite
        NumberAnimation { to: 1; duration: 1100 }
        NumberAnimation { to: 0; duration: 1100 }
    }
}
