import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme

// A number that counts up to `value` over `duration` on an ease-out, shown
// through `format` on every frame; a new value counts on from the number on
// screen. With reduced motion it shows format(value) at once.
AppText {
    id: count

    property real value: 0
    property var format: n => Math.round(n).toString()
    property int duration: 900
    property real shown: 0

    text: count.format(ReducedMotion.enabled ? value : shown)

    NumberAnimation {
        id: run
        target: count
        property: "shown"
        duration: count.duration
        easing.type: Easing.OutCubic
    }
    function restart() {
        run.stop()
        run.from = shown
        run.to = value
        run.start()
    }
    onValueChanged: if (!ReducedMotion.enabled) restart()
    Component.onCompleted: {
        if (ReducedMotion.enabled)
            shown = value
        else
            restart()
    }
}
