import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.SnackBar
import Tessaron.Auth

// The desktop sign-in page: one card centred on a soft green glow, holding the
// sign-in and sign-up form or, in place, the password-reset form. Everything
// but the reset stays with the host page.
Item {
    id: root

    required property Item host
    property bool resetting: false

    function validateForm() {
        return !resetting && swap.firstItem ? swap.firstItem.validateAll() : false
    }

    function openReset() {
        root.forceActiveFocus()
        resetting = true
    }

    function setMode(next) {
        resetting = false
        host.changeMode(next)
    }

    function sendReset() {
        if (!resetting || !swap.secondItem || !swap.secondItem.validateAll())
            return
        root.forceActiveFocus()
        reset.value.run(host.emailController.text.trim())
    }

    ForgotPasswordWatch { id: reset }

    Connections {
        target: reset.value
        function onStateChanged() {
            const state = reset.value.state
            if (state.isAuthenticated) {
                root.resetting = false
                SnackBar.showSuccessSnackBar(root, "Reset link sent. Check your email.")
            } else if (state.isError) {
                SnackBar.showErrorSnackBar(root, state.message)
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: DeskPalette.background
        gradient: null
    }

    // A soft brand-green glow above the centre: faint discs, denser towards the middle.
    Repeater {
        model: 10
        Rectangle {
            required property int index
            readonly property real size: Math.min(root.width, 760) * (1 - index * 0.09)
            x: (root.width - size) / 2
            y: root.height * 0.32 - size / 2
            width: size
            height: size
            radius: size / 2
            color: DeskPalette.brandGreen
            opacity: DeskPalette.isDark ? 0.018 : 0.012
        }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, card.height + 48)
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Repeater {
            objectName: "deskAuthCardShadow"
            model: Desk.shadow(DeskPalette.isDark, 1)
            BoxShadow {
                required property var modelData
                x: card.x
                y: card.y
                width: card.width
                height: card.height
                radius: card.radius
                color: modelData.color
                blur: modelData.blur
                spread: modelData.spread
                offsetX: modelData.offsetX
                offsetY: modelData.offsetY
            }
        }

        Rectangle {
            id: card
            objectName: "deskAuthCard"
            x: (parent.width - width) / 2
            y: Math.max(24, (root.height - height) / 2)
            width: Math.min(440, root.width - 48)
            height: content.height + 2 * 32
            radius: 22
            color: DeskPalette.isDark ? DeskPalette.surface : "white"
            border.width: 1
            border.color: DeskPalette.border
            Behavior on height { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }

            Item {
                id: content
                x: 32
                y: 32
                width: card.width - 64
                height: swap.implicitHeight
                clip: true

                FadeSwap {
                    id: swap
                    width: parent.width
                    showFirst: !root.resetting
                    duration: 220
                    first: DeskAuthSignIn { host: root.host; view: root }
                    second: DeskAuthReset { host: root.host; view: root; sending: reset.value ? reset.value.loading : false }
                }
            }
        }
    }
}
