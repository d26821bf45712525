import QtQuick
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

    SequentialAnimation on phase {
        running: !dot.still
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 1100; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1; to: 0; duration: 1100; easing.type: Easing.InOutQuad }
    }
}
