import QtQuick

// Press feedback of every touchable portfolio element: the child shrinks to
// `pressedScale` while a finger is down. A tap gives a selection click, then
// runs `tapAction`; a long press, only with `longPressAction`, gives a medium
// impact and runs it. Without either action it shows its child and reacts
// to nothing.
Item {
    id: pressable

    default property alias content: holder.data
    property var tapAction: null
    property var longPressAction: null
    property real pressedScale: 0.97
    readonly property bool active: typeof tapAction === "function" || typeof longPressAction === "function"
    readonly property bool pressed: active && tap.pressed

    // Haptics where the platform has them.
    signal selectionClick()
    signal mediumImpact()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    // Named here: the default property above takes the user's children.
    data: [
    Item {
        id: holder
        anchors.fill: parent
        transformOrigin: Item.Center
        scale: pressable.pressed ? pressable.pressedScale : 1
        Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
    },

    // Over the child, so the whole area takes touches.
    TapHandler {
        id: tap
        enabled: pressable.active
        gesturePolicy: TapHandler.ReleaseWithinBounds
        // Without a long-press action a long hold still counts as a tap.
        longPressThreshold: typeof pressable.longPressAction === "function" ? 0.5 : 3600
        // A release after a long press is no tap.
        property bool longPressedNow: false
        onPressedChanged: if (pressed) longPressedNow = false
        onTapped: {
            if (longPressedNow)
                return
            pressable.selectionClick()
            if (typeof pressable.tapAction === "function")
                pressable.tapAction()
        }
        onLongPressed: {
            if (typeof pressable.longPressAction !== "function")
                return
            longPressedNow = true
            pressable.mediumImpact()
            pressable.longPressAction()
        }
    }
    ]
}
