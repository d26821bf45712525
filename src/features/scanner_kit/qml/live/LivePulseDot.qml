import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme

// The mark of live data: a dot in the rise colour whose opacity pulses
// between 0.35 and 1, 1400 ms each way, for as long as it is shown.
Rectangle {
    id: dot

    property real size: 6

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: AppColors.gain

    // Eight steps a cycle on the beat every live dot shares, not one a frame:
    // the window stays idle between steps, and dots shown together redraw it
    // once a step. Still while hidden or while the window is not shown.
    DeskPulseBeat {
        active: dot.visible && dot.Window.visibility !== Window.Hidden
                && dot.Window.visibility !== Window.Minimized
        onStepped: {
            const u = 1 - Math.abs(1 - 2 * (count % 8) / 8)
            dot.opacity = 1 - 0.65 * (u < 0.5 ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u))
        }
    }
}
