import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Auth

// The password-reset content of the desktop card ("desk-reset"); its e-mail is
// the sign-in form's.
Column {
    id: reset
    objectName: "desk-reset"

    required property Item host
    required property Item view
    property bool sending: false

    function validateAll() {
        return email.validate()
    }

    spacing: 16

    AuthLogo { anchors.horizontalCenter: parent.horizontalCenter; surface: DeskPalette.isDark ? DeskPalette.surface : "white" }

    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Reset Password"
        style: AppTextStyle.text18Bold.spaceGrotesk.color(DeskPalette.text)
    }

    DeskAuthField {
        id: email
        objectName: "desk-reset-email"
        label: "Email"; hint: "Enter your email"; icon: "mail"
        controller: reset.host.emailController
        autofocus: true
        emailKeyboard: true
        submitAction: () => reset.view.sendReset()
        validator: t => AuthValidators.email(t)
    }

    DeskAuthButton {
        objectName: "desk-send-reset"
        width: parent.width
        primary: true
        label: "Send Reset Link"
        loading: reset.sending
        action: () => reset.view.sendReset()
    }

    DeskLink {
        objectName: "desk-back"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Back to Login"
        action: () => { reset.view.resetting = false }
    }
}
