import QtQuick
import Tessaron.Kit
import Tessaron.Theme

// Three dots that pulse one after the other while the device is checked;
// still at opacity 0.6 under reduced motion.
Row {
    id: dots
    readonly property bool still: ReducedMotion.enabled
    property real t: 0

    spacing: 7

    NumberAnimation on t {
        running: !dots.still && dots.visible && dots.Window.visibility !== Window.Hidden && dots.Window.visibility !== Window.Minimized
        from: 0
        to: 1
        duration: 1400
        loops: Animation.Infinite
    }

    Repeater {
        model: 3
        Rectangle {
            required property int index
            width: 8
            height: 8
            radius: 4
            color: AppColors.brandGreen
            opacity: dots.still ? 0.6 : 0.25 + 0.75 * (0.5 + 0.5 * Math.sin(2 * Math.PI * (dots.t - 0.18 * index)))
        }
    }
}
