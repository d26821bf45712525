import QtQuick
import Tessaron.Kit
import Tessaron.Theme

// A small pulsing green dot; still under reduced motion.
Rectangle {
    id: dot
    readonly property bool still: ReducedMotion.enabled
    property real phase: 1

    width: 9
    height: 9
    radius: 4.5
    color: AppColors.brandGreen
    opacity: 0.35 + 0.65 * phase
    scale: 0.85 + 0.15 * phase

    SequentialAnimation on phase {
        running: !dot.still && dot.visible && dot.Window.visibility !== Window.Hidden && dot.Window.visibility !== Window.Minimized
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 1100; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1; to: 0; duration: 1100; easing.type: Easing.InOutQuad }
    }
}
