import QtQuick
import Tessaron.Core
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.Auth

// E-mail sign-in and account creation ("/login", "/signup"): one page whose
// toggle switches the mode in place. It owns the mode, the four fields' texts,
// the submit and the reactions to every sign-in result; the desktop layout
// draws it as DeskAuthView, the phone layout as AuthMobileForm.
Item {
    id: page
    objectName: "authPage"

    required property string mode
    property Router router

    // "login" or "signup"; the address stays as it was.
    property string currentMode: mode === "signup" ? "signup" : "login"
    readonly property bool isLogin: currentMode === "login"
    // While the notifier of the current mode runs, its button waits.
    readonly property bool loading: isLogin ? (login.value ? login.value.loading : false)
                                            : (signup.value ? signup.value.loading : false)

    property QtObject nameController: QtObject { property string text }
    property QtObject emailController: QtObject { property string text }
    property QtObject passwordController: QtObject { property string text }
    property QtObject confirmPasswordController: QtObject { property string text }

    function changeMode(next) {
        if (next === currentMode)
            return
        page.forceActiveFocus()
        currentMode = next
    }

    // Checks the shown fields, then starts the mode's command; the outcome
    // arrives through the listeners below.
    function submit() {
        if (!layout.item || !layout.item.validateForm())
            return
        page.forceActiveFocus()
        if (isLogin)
            login.value.run(emailController.text.trim(), passwordController.text)
        else
            signup.value.run(emailController.text.trim(), nameController.text.trim(), passwordController.text)
    }

    function openForgotPassword() {
        AuthSheets.openForgotPassword(page, emailController.text.trim())
    }

    LoginWatch { id: login }
    SignupWatch { id: signup }
    OAuthWatch { id: google; type: "google" }
    OAuthWatch { id: apple; type: "apple" }

    Connections {
        target: login.value
        function onStateChanged() { navigation.react(login.value.state, false, false) }
    }
    Connections {
        target: signup.value
        function onStateChanged() { navigation.react(signup.value.state, true, false) }
    }
    Connections {
        target: google.value
        function onStateChanged() { navigation.react(google.value.state, false, true) }
    }
    Connections {
        target: apple.value
        function onStateChanged() { navigation.react(apple.value.state, false, true) }
    }

    AuthNavigation {
        id: navigation
        // The welcome shows over the page that replaces this one.
        property Item welcomeHost: null
        onGoHome: {
            welcomeHost = page.Window.window ? page.Window.window.contentItem : null
            if (page.router)
                page.router.go("/home")
        }
        onWelcome: text => {
            const host = welcomeHost
            const window = page.Window.window
            if (!host || !window)
                return
            const show = () => { window.frameSwapped.disconnect(show); SnackBar.showSuccessSnackBar(host, text) }
            window.frameSwapped.connect(show)
            window.update()
        }
        onFailed: message => AppDialogs.showError(page, message, "Error")
        onAddEmailDue: AuthSheets.openAddEmail(page)
    }

    Loader {
        id: layout
        anchors.fill: parent
        sourceComponent: page.DesktopLayout.isActive ? deskView : mobileForm
    }

    Component {
        id: deskView
        DeskAuthView { host: page }
    }

    Component {
        id: mobileForm
        AuthMobileForm { host: page }
    }
}
