import QtQuick
import QtQuick.Controls
import Tessaron.SnackBar

// Draws the application's snack bar in the window's overlay, 16 from the
// sides and 12 below the top, above pages and sheets. The root view holds
// the one host; pages show messages with the SnackBar operations.
Popup {
    id: host

    readonly property var bar: SnackBar.bar
    readonly property real restY: 12

    parent: Overlay.overlay
    x: 16
    y: restY
    width: parent ? parent.width - 32 : 0
    z: 1000
    padding: 0
    modal: false
    dim: false
    focus: false
    closePolicy: Popup.NoAutoClose
    background: null
    // A new message opens the popup anew, so every bar has its entrance.
    visible: bar !== null && bar.showing

    enter: !bar ? null : bar.entrance === "fade" ? fadeIn : bar.entrance === "slide" ? slideIn : null
    exit: null

    Transition {
        id: fadeIn
        NumberAnimation {
            property: "opacity"; from: 0; to: 1
            duration: host.bar ? host.bar.entranceDurationMs : 0; easing.type: Easing.OutQuad
        }
    }
    Transition {
        id: slideIn
        NumberAnimation {
            property: "y"; from: host.restY - 1.5 * host.height; to: host.restY
            duration: host.bar ? host.bar.entranceDurationMs : 0; easing.type: Easing.OutCubic
        }
    }

    contentItem: SnackBarCard {
        objectName: "snackBarCard"
        message: host.bar ? host.bar.message : ""
        backgroundColor: host.bar ? host.bar.backgroundColor : "transparent"
        iconName: host.bar ? host.bar.iconName : ""
        radius: host.bar ? host.bar.cornerRadius : 0
        onCloseClicked: host.bar.dismiss()
    }
}
