import QtQuick
import Tessaron.Kit
import Tessaron.ScannerKit

// A bar or gauge that grows to `value`: it rests during `delay`, then eases
// out over `duration`; a new value grows from the one on screen. Bind the
// content to `current`. With reduced motion `current` is `value` at once.
Item {
    id: grow

    default property alias content: holder.data
    property real value: 0
    property int duration: 900
    property int delay: 0
    // The number to draw now.
    readonly property real current: ReducedMotion.enabled ? value : from + (to - from) * ScannerMotion.delayedCurve(progress, delay / Math.max(1, duration + delay))

    property real from: 0
    property real to: 0
    property real progress: 1

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    function restart() {
        const shown = current
        run.stop()
        from = shown
        to = value
        progress = 0
        run.start()
    }

    Item {
        id: holder
        anchors.fill: parent
    }
    NumberAnimation {
        id: run
        target: grow
        property: "progress"
        from: 0
        to: 1
        duration: Math.max(1, grow.duration + grow.delay)
    }
    onValueChanged: if (!ReducedMotion.enabled) restart()
    Component.onCompleted: {
        from = 0
        to = value
        if (!ReducedMotion.enabled) {
            progress = 0
            run.start()
        }
    }
}
