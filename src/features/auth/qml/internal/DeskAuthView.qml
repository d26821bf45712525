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
    id: view

    required property Item host
    property bool resetting: false

    function validateForm() {
        return signIn.item ? signIn.item.validateAll() : false
    }

    function openReset() {
        view.forceActiveFocus()
        resetting = true
    }

    function setMode(next) {
        resetting = false
        host.onModeChanged(next)
    }

    function sendReset() {
        if (!resetForm.item || !resetForm.item.validateAll())
            return
        view.forceActiveFocus()
        reset.value.run(host.emailController.text.trim())
    }

    ForgotPasswordWatch { id: reset }

    Connections {
        target: reset.value
        function onStateChanged() {
            const state = reset.value.state
            if (state.isAuthenticated) {
                view.resetting = false
                SnackBar.showSuccessSnackBar(view, "Reset link sent. Check your email.")
            } else if (state.isError) {
                SnackBar.showErrorSnackBar(view, state.message)
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: DeskPalette.background
        gradient: null
    }

    // A soft brand-green glow above the centre.
    Rectangle {
        x: (view.width - width) / 2
        y: view.height * 0.3 - height / 2
        width: Math.min(view.width, 720)
        height: width
        radius: width / 2
        opacity: DeskPalette.isDark ? 0.16 : 0.10
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 0.5; color: DeskPalette.brandGreen }
            GradientStop { position: 1.0; color: "transparent" }
        }
        layer.enabled: true
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, card.height + 48)
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Rectangle {
            id: card
            objectName: "deskAuthCard"
            x: (parent.width - width) / 2
            y: Math.max(24, (view.height - height) / 2)
            width: Math.min(440, view.width - 48)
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
                height: view.resetting ? resetForm.implicitHeight : signIn.implicitHeight
                clip: true

                FadeSlide {
                    width: parent.width
                    height: parent.height
                    key: view.resetting
                    duration: 220

                    Loader {
                        id: signIn
                        width: parent.width
                        active: !view.resetting
                        visible: active
                        sourceComponent: DeskAuthSignIn { host: view.host; view: view }
                    }
                    Loader {
                        id: resetForm
                        width: parent.width
                        active: view.resetting
                        visible: active
                        sourceComponent: DeskAuthReset { host: view.host; view: view; sending: reset.value ? reset.value.loading : false }
                    }
                }
            }
        }
    }
}
