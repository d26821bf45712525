import QtQuick
import Tessaron.Kit

// An endless progress ring: an arc that turns while it grows and shrinks.
// Runs while it is visible. It turns by repainting, not by rotating the
// item, which would blur the stroke.
ArcStroke {
    id: ring

    implicitWidth: 24
    implicitHeight: 24
    color: "white"
    strokeWidth: 2.5
    spanAngle: 270
    // Whether it turns: what a waiting screen reads as "still loading".
    readonly property bool running: visible && Window.visibility !== Window.Hidden && Window.visibility !== Window.Minimized

    NumberAnimation on startAngle {
        running: ring.running
        from: 0
        to: 360
        duration: 1333
        loops: Animation.Infinite
    }

    SequentialAnimation on spanAngle {
        running: ring.running
        loops: Animation.Infinite
        NumberAnimation { from: 270; to: 30; duration: 666; easing.type: Easing.InOutCubic }
        NumberAnimation { from: 30; to: 270; duration: 666; easing.type: Easing.InOutCubic }
    }
}
