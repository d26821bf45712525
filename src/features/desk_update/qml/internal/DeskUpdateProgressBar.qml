import QtQuick
import Tessaron.Desk

// The download's bar: 6 high on the neutral track, filled to `value` (0 to 1)
// in the brand green; while `value` is below 0 a segment sweeps across it.
Rectangle {
    id: bar

    property real value: -1
    readonly property bool indeterminate: value < 0

    implicitHeight: 6
    radius: 4
    color: DeskControls.neutralFill
    clip: true

    Rectangle {
        objectName: "deskUpdateProgressFill"
        visible: !bar.indeterminate
        width: bar.width * Math.max(0, Math.min(1, bar.value))
        height: bar.height
        radius: bar.radius
        color: DeskPalette.brandGreen
        Behavior on width { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
    }

    Rectangle {
        id: sweep
        objectName: "deskUpdateProgressSweep"
        visible: bar.indeterminate
        width: bar.width * 0.3
        height: bar.height
        radius: bar.radius
        color: DeskPalette.brandGreen

        NumberAnimation on x {
            running: sweep.visible && bar.width > 0 && sweep.Window.visibility !== Window.Hidden && sweep.Window.visibility !== Window.Minimized
            from: -sweep.width
            to: bar.width
            duration: 1200
            loops: Animation.Infinite
            easing.type: Easing.InOutCubic
        }
    }
}
