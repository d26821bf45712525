import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Routing
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.Auth

// The page of an e-mail action link ("/auth/action"): checks the link, asks
// for a new password for a reset, reports the outcome, then leads home or to
// the sign-in page.
Rectangle {
    id: page
    objectName: "authActionPage"

    required property string mode
    required property string actionCode
    property Router router

    property bool successHandled: false
    readonly property int status: action.value ? action.value.status : AuthActionStatus.Verifying

    color: AppColors.background

    AuthActionWatch { id: action }
    UserWatch { id: user }

    Component.onCompleted: Qt.callLater(() => { if (action.value) action.value.start(page.mode, page.actionCode) })

    Connections {
        target: action.value
        function onStateChanged(previous) {
            const status = action.value.status
            if (status === AuthActionStatus.Success)
                page.onSuccess()
            else if (status === AuthActionStatus.Error && previous === AuthActionStatus.Submitting
                     && action.value.message !== "")
                SnackBar.showErrorSnackBar(page, action.value.message)
        }
    }

    function onSuccess() {
        if (successHandled)
            return
        successHandled = true
        const signedIn = action.value.signedIn || (user.value !== null && user.value.hasUser)
        const message = action.value.message
        const window = page.Window.window
        const go = () => {
            window.frameSwapped.disconnect(go)
            if (!page.router || !page.Window.window)
                return
            if (signedIn) {
                page.router.go("/home")
            } else {
                const host = window.contentItem
                page.router.go("/login")
                if (message !== "")
                    SnackBar.showSuccessSnackBar(host, message)
            }
        }
        if (!window)
            return
        window.frameSwapped.connect(go)
        window.update()
    }

    function requestNewLink() {
        const window = page.Window.window
        if (!window || !page.router)
            return
        const host = window.contentItem
        if (page.mode === "resetPassword") {
            page.router.go("/login")
            AuthSheets.openForgotPassword(host, "")
            return
        }
        resend.send()
    }

    ResendVerification {
        id: resend
        onSent: {
            SnackBar.showSuccessSnackBar(page, "A new verification link has been sent.")
            if (page.router) page.router.go("/login")
        }
        onFailed: {
            SnackBar.showErrorSnackBar(page, "Could not send a new link. Please try again.")
            if (page.router) page.router.go("/login")
        }
    }

    Column {
        objectName: "verifying"
        anchors.centerIn: parent
        visible: page.status === AuthActionStatus.Verifying
        spacing: DesignMetrics.w(14)
        ProgressRing {
            anchors.horizontalCenter: parent.horizontalCenter
            width: DesignMetrics.w(28); height: width
            color: AppColors.brandGreen
        }
        AppText {
            text: "Verifying your link…"
            style: AppTextStyle.text14Medium.poppins.textSecondary
        }
    }

    AuthResetForm {
        anchors.fill: parent
        visible: page.status === AuthActionStatus.ResetForm || page.status === AuthActionStatus.Submitting
        email: action.value ? action.value.email : ""
        submitting: page.status === AuthActionStatus.Submitting
        onSubmitted: password => action.value.submit(password, page.actionCode)
    }

    AuthActionResult {
        anchors.fill: parent
        visible: page.status === AuthActionStatus.Success || page.status === AuthActionStatus.Error
        success: page.status === AuthActionStatus.Success
        title: !success ? "Something went wrong"
               : page.mode === "resetPassword" ? "Password updated"
               : page.mode === "verifyEmail" || page.mode === "recoverEmail" ? "Email verified"
               : "You’re all set"
        message: action.value && action.value.message !== "" ? action.value.message
                 : success ? "All done." : "This link is no longer valid."
        buttonLabel: success ? "Continue" : "Request a new link"
        onActivated: success ? page.onSuccess() : page.requestNewLink()
    }
}
