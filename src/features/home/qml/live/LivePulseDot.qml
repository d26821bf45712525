import QtQuick
import Tessaron.Desk
import Tessaron.Kit
import Tessaron.Theme

// A small pulsing green dot beside live data; still under reduced motion.
Rectangle {
    id: dot

    property real size: 6
    property real phase: 1
    readonly property bool still: ReducedMotion.enabled

    width: size
    height: size
    radius: size / 2
    color: AppColors.brandGreen
    opacity: 0.35 + 0.65 * phase
    scale: 0.85 + 0.15 * phase

    // Six steps a cycle on the beat every live dot shares, not one a frame:
    // the window stays idle between steps, and dots shown together redraw it
    // once a step. Still while hidden or while the window is not shown.
    DeskPulseBeat {
        active: !dot.still && dot.visible && dot.Window.visibility !== Window.Hidden
                && dot.Window.visibility !== Window.Minimized
        onStepped: {
            if (!active) {
                dot.phase = 1
                return
            }
            const u = 1 - Math.abs(1 - 2 * (count % 6) / 6)
            dot.phase = u < 0.5 ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u)
        }
    }
}
