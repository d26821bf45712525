import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Kit

// An 8-unit dot breathing in and out over 2.1 s; it stops where it is when
// the platform asks for no animations (at 0 it is drawn fully opaque).
Rectangle {
    id: dot
    property real phase: 0
    readonly property bool pulsing: pulse.active

    width: DesignMetrics.w(8)
    height: width
    radius: width / 2
    opacity: !pulse.active && phase === 0 ? 1 : 0.35 + 0.65 * phase

    // Six steps a cycle on the beat every live dot shares, not one a frame:
    // the window stays idle between steps, and dots shown together redraw it
    // once a step. Still while hidden or while the window is not shown.
    DeskPulseBeat {
        id: pulse
        active: !ReducedMotion.enabled && dot.visible && dot.Window.visibility !== Window.Hidden
                && dot.Window.visibility !== Window.Minimized
        onStepped: dot.phase = active ? 1 - Math.abs(1 - 2 * (count % 6) / 6) : 0
    }
}
