import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A figure that moves from the value shown before to the new one; `format`
// words each value on the way.
AppText {
    id: amount
    property real value: 0
    property int duration: 420
    property var format: v => String(v)
    property real shown: value

    text: format(shown)
    Behavior on shown { NumberAnimation { duration: amount.duration; easing.type: Easing.OutCubic } }
}
