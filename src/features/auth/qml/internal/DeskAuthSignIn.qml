import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Auth

// The sign-in content of the desktop card ("desk-sign-in").
Column {
    id: signIn
    objectName: "desk-sign-in"

    required property Item host
    required property Item view

    function validateAll() {
        const checks = [email.validate(), password.validate()]
        if (!host.isLogin)
            checks.push(name.validate(), confirm.validate())
        return checks.every(ok => ok)
    }

    spacing: 16

    // A sign-up field grows in and shrinks away as the mode changes.
    component SignupField: DeskAuthField {
        property bool shown: false
        height: shown ? implicitHeight : 0
        visible: shown || height > 0
        opacity: shown ? 1 : 0
        clip: true
        Behavior on height { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
    }

    AuthLogo { anchors.horizontalCenter: parent.horizontalCenter; surface: DeskPalette.isDark ? DeskPalette.surface : "white" }
    AuthHeader { anchors.horizontalCenter: parent.horizontalCenter; isLogin: signIn.host.isLogin }

    AuthSegmentedToggle {
        objectName: "desk-toggle"
        width: parent.width
        mode: signIn.host.currentMode
        onModeRequested: next => signIn.view.setMode(next)
    }

    SignupField {
        id: name
        objectName: "desk-name"
        shown: !signIn.host.isLogin
        label: "Full Name"; hint: "Enter your full name"; icon: "user"
        controller: signIn.host.nameController
        capitalizeWords: true
        validator: t => AuthValidators.fullName(t)
    }
    DeskAuthField {
        id: email
        objectName: "desk-email"
        label: "Email"; hint: "Enter your email"; icon: "mail"
        controller: signIn.host.emailController
        autofocus: true
        emailKeyboard: true
        validator: t => AuthValidators.email(t)
    }
    DeskAuthField {
        id: password
        objectName: "desk-password"
        label: "Password"; hint: signIn.host.isLogin ? "Enter your password" : "Create a password"; icon: "lock"
        obscure: true
        controller: signIn.host.passwordController
        submitAction: signIn.host.isLogin ? (() => signIn.host.submit()) : null
        validator: t => AuthValidators.password(t)
    }
    DeskLink {
        id: forgot
        objectName: "desk-forgot"
        visible: signIn.host.isLogin
        anchors.right: parent.right
        text: "Forgot Password?"
        action: () => signIn.view.openReset()
    }
    SignupField {
        id: confirm
        objectName: "desk-confirm"
        shown: !signIn.host.isLogin
        label: "Confirm Password"; hint: "Confirm your password"; icon: "lock"
        obscure: true
        controller: signIn.host.confirmPasswordController
        submitAction: () => signIn.host.submit()
        validator: t => AuthValidators.confirmPassword(t, signIn.host.passwordController.text)
    }

    DeskAuthButton {
        id: submit
        objectName: "desk-submit"
        width: parent.width
        primary: true
        label: signIn.host.isLogin ? "Login" : "Create Account"
        loading: signIn.host.loading
        action: () => signIn.host.submit()
    }

    AuthDivider { width: parent.width; text: "OR" }

    OAuthWatch { id: google; type: "google" }
    OAuthWatch { id: apple; type: "apple" }

    DeskAuthButton {
        id: googleButton
        objectName: "desk-google"
        width: parent.width
        label: "Continue with Google"
        image: "qrc:/qt/qml/Tessaron/Auth/assets/images/google.svg"
        loading: google.value ? google.value.loading : false
        action: () => google.value.run()
    }

    AuthSwitchPrompt {
        anchors.horizontalCenter: parent.horizontalCenter
        isLogin: signIn.host.isLogin
        onSwitchRequested: signIn.view.setMode(signIn.host.isLogin ? "signup" : "login")
    }
}
