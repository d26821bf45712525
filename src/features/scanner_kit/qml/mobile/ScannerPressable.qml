import QtQuick
import Tessaron.Kit

// A card or button that shrinks to `pressedScale` under the finger (90 ms
// in, 220 ms back with a small overshoot) and reports a completed tap. With
// reduced motion it never scales but still taps. The whole box is the target.
Item {
    id: pressable

    default property alias content: holder.data
    property real pressedScale: 0.975
    readonly property bool pressed: tap.pressed

    signal tapped()
    signal lightImpact()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        objectName: "pressableContent"
        anchors.fill: parent
        scale: pressable.pressed && !ReducedMotion.enabled ? pressable.pressedScale : 1
        Behavior on scale {
            NumberAnimation {
                duration: pressable.pressed ? 90 : 220
                easing.type: pressable.pressed ? Easing.OutQuad : Easing.OutBack
            }
        }
    }
    TapHandler {
        id: tap
        onTapped: {
            pressable.lightImpact()
            pressable.tapped()
        }
    }
}
