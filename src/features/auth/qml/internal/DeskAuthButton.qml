import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Kit

// A 46-high button of the desktop sign-in card: brand green (primary) or
// plain, with hover and press tints; while loading a spinner that ignores
// clicks. A Tab stop; Enter or Space runs the action.
Rectangle {
    id: button

    property string label
    property var action: null
    property bool loading: false
    property bool primary: false
    property string image

    readonly property color labelColor: primary ? "white" : DeskPalette.text
    readonly property bool hovered: hover.hovered
    readonly property bool pressed: tap.pressed

    implicitWidth: 320
    implicitHeight: 46
    radius: 12
    color: primary ? DeskPalette.brandGreen : DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.04) : "white"
    border.width: primary ? 0 : 1
    border.color: DeskPalette.isDark ? DeskPalette.borderStrong : DeskPalette.border
    Behavior on color { ColorAnimation { duration: 120 } }

    function activate() {
        if (!loading && typeof action === "function")
            action()
    }

    activeFocusOnTab: true
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            button.activate()
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: activate()

    // The tints show while loading too: only the click is refused then.
    Rectangle {
        objectName: "overlay"
        anchors.fill: parent
        radius: parent.radius
        color: button.pressed ? Qt.rgba(0, 0, 0, 0.1)
               : button.hovered
                 ? (button.primary ? Qt.rgba(1, 1, 1, 0.08)
                                   : DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.05) : Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.04))
                 : "transparent"
        Behavior on color { ColorAnimation { duration: 120 } }
    }

    DeskFocusRing {
        anchors.fill: parent
        radius: parent.radius
        shown: button.activeFocus
        backdrop: button.color
    }

    ProgressRing {
        objectName: "spinner"
        anchors.centerIn: parent
        visible: button.loading
        width: 16
        height: 16
        strokeWidth: 2
        color: button.labelColor
    }

    Row {
        anchors.centerIn: parent
        visible: !button.loading
        spacing: 8

        Image {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.image !== ""
            width: visible ? 18 : 0
            height: 18
            source: button.image
            sourceSize: Qt.size(36, 36)
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            style: DeskText.body.weight(600).color(button.labelColor)
        }
    }

    HoverHandler {
        id: hover
        cursorShape: button.loading ? Qt.ArrowCursor : Qt.PointingHandCursor
    }
    TapHandler {
        id: tap
        enabled: !button.loading
        onTapped: button.activate()
    }
}
