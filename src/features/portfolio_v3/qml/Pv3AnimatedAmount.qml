import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme

// A figure that moves from the value shown before to the new one; `format`
// words each value on the way. The first figure shows as it is: counting up
// from the 0 held before it arrived would show sums the portfolio never had.
// The count steps on the beat the live dots share, so it redraws the window
// only when the dots do; a figure not seen (hidden, its tab or window out of
// sight) or worded as before takes the new value at once, without a count.
AppText {
    id: amount
    property real value: 0
    // Beat steps from the figure shown to the new one.
    property int steps: 2
    property var format: v => String(v)
    property bool seen: true
    property real shown: 0
    property bool hasShown: false
    readonly property bool counting: beat.active

    property real countFrom: 0
    // The beat's count when the count began; -1 until its first step is read.
    property int countStart: -1

    readonly property bool inSight: amount.seen && amount.visible && amount.Window.visibility !== Window.Hidden
                                    && amount.Window.visibility !== Window.Minimized

    text: format(shown)
    Component.onCompleted: shown = value
    onShownChanged: if (shown !== 0) hasShown = true
    onValueChanged: {
        if (!hasShown || !inSight || format(value) === format(shown)) {
            beat.active = false
            shown = value
            return
        }
        countFrom = shown
        countStart = -1
        beat.active = false
        beat.active = true
    }
    onInSightChanged: if (!inSight && beat.active) {
        beat.active = false
        shown = value
    }

    DeskPulseBeat {
        id: beat
        objectName: "amountBeat"
        onStepped: {
            if (!active)
                return
            if (amount.countStart < 0) {
                amount.countStart = count
                return
            }
            const done = Math.min(1, (count - amount.countStart) / Math.max(1, amount.steps))
            if (done <= 0)
                return
            const eased = 1 - Math.pow(1 - done, 3)
            amount.shown = done >= 1 ? amount.value : amount.countFrom + (amount.value - amount.countFrom) * eased
            if (done >= 1)
                active = false
        }
    }
}
