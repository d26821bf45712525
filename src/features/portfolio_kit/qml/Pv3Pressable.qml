import QtQuick
import Tessaron.Desk

// Press feedback of every touchable portfolio element: the child shrinks to
// `pressedScale` while a finger is down. A tap gives a selection click, then
// runs `tapAction`; a long press, only with `longPressAction`, gives a medium
// impact and runs it. Without either action it shows its child and reacts
// to nothing.
// With a tapAction it is a Tab stop: Space or Enter taps it, the desk focus
// ring shows the focus, and a reader hears `accessibleName` in its role (a
// chip of a choice sets checkable and checked).
Item {
    id: pressable

    default property alias content: holder.data
    property var tapAction: null
    property var longPressAction: null
    property real pressedScale: 0.97
    readonly property bool active: typeof tapAction === "function" || typeof longPressAction === "function"
    readonly property bool pressed: active && tap.pressed
    readonly property bool tappable: typeof tapAction === "function"
    property string accessibleName
    property int accessibleRole: Accessible.Button
    property bool checkable: false
    property bool checked: false
    // The ring's corners: the child's own.
    property real focusRadius: 8

    // Haptics where the platform has them.
    signal selectionClick()
    signal mediumImpact()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    // Without a name of its own a reader hears the texts it shows; icons
    // (marked Accessible.ignored) say nothing.
    function shownTexts(item) {
        let out = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible)
                continue
            if (typeof child.text === "string" && child.textFormat !== undefined) {
                if (!child.Accessible.ignored && child.text !== "")
                    out.push(child.text)
            } else {
                out = out.concat(shownTexts(child))
            }
        }
        return out
    }

    function tapNow() {
        pressable.selectionClick()
        pressable.tapAction()
    }

    activeFocusOnTab: activeFocus || tappable
    Keys.onPressed: (event) => {
        if (!pressable.tappable)
            return
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            pressable.tapNow()
        }
    }

    Accessible.role: accessibleRole
    Accessible.name: accessibleName !== "" ? accessibleName : tappable ? shownTexts(holder).join(" ") : ""
    Accessible.focusable: tappable
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.onPressAction: if (tappable) tapNow()

    // Named here: the default property above takes the user's children.
    data: [
    Item {
        id: holder
        anchors.fill: parent
        transformOrigin: Item.Center
        scale: pressable.pressed ? pressable.pressedScale : 1
        Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
    },

    // Just outside the child, so it keeps clear of the child's own outline.
    DeskFocusRing {
        objectName: "pv3FocusRing"
        anchors.fill: parent
        anchors.margins: -3
        radius: pressable.focusRadius + 3
        shown: pressable.activeFocus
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
            if (pressable.tappable)
                pressable.tapNow()
            else
                pressable.selectionClick()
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
