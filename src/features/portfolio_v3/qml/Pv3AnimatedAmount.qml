import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A figure that moves from the value shown before to the new one; `format`
// words each value on the way. The first figure shows as it is: counting up
// from the 0 held before it arrived would show sums the portfolio never had.
AppText {
    id: amount
    property real value: 0
    property int duration: 420
    property var format: v => String(v)
    property real shown: value
    property bool hasShown: false

    text: format(shown)
    onShownChanged: if (shown !== 0) hasShown = true
    Behavior on shown {
        enabled: amount.hasShown
        NumberAnimation { duration: amount.duration; easing.type: Easing.OutCubic }
    }
}
