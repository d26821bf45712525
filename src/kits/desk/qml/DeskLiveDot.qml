import QtQuick
import Tessaron.Desk

// Marks live data: a solid dot with a halo that grows to 2.2 times its size
// and fades out, every 1400 ms while animate is on and it is shown.
Item {
    id: root

    property color color: DeskPalette.gain
    property real size: 6
    property bool animate: true

    // 0 to 1 over one cycle.
    property real pulse: 0
    readonly property bool pulsing: wave.active

    implicitWidth: size * 2.2
    implicitHeight: size * 2.2

    // Laid out at its largest and scaled down: a step then changes only the
    // halo's own transform and opacity, and its round shape, drawn once, is
    // not made anew at every size.
    Rectangle {
        objectName: "halo"
        anchors.centerIn: parent
        width: root.size * 2.2
        height: width
        radius: width / 2
        scale: (1 + 1.2 * root.pulse) / 2.2
        color: root.color
        opacity: 0.35 * (1 - root.pulse)
        visible: root.animate
    }

    Rectangle {
        anchors.centerIn: parent
        width: root.size
        height: width
        radius: width / 2
        color: root.color
    }

    // Four steps a cycle, not one a frame, on the beat every live dot shares:
    // the window stays idle between steps, and dots shown together redraw it
    // once a step. Still while hidden (a covered page) or while the window is
    // not shown.
    DeskPulseBeat {
        id: wave
        active: root.animate && root.visible && root.Window.visibility !== Window.Hidden
                && root.Window.visibility !== Window.Minimized
        onStepped: root.pulse = phase
    }
}
