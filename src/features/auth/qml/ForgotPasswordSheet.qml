import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.Auth

// Asks for a password-reset e-mail. Opened with the address typed on the
// sign-in page (or none); each opening starts afresh.
AuthSheet {
    id: sheet
    objectName: "forgotPasswordSheet"

    property QtObject emailController: QtObject { property string text }
    readonly property bool sending: reset.value ? reset.value.loading : false

    function presentFor(initialEmail) {
        emailController.text = initialEmail || ""
        return present()
    }

    function submit() {
        if (!emailField.validate())
            return
        sheet.forceActiveFocus()
        reset.value.run(emailController.text.trim())
    }

    ForgotPasswordWatch { id: reset }

    Connections {
        target: reset.value
        function onStateChanged() {
            const state = reset.value.state
            if (state.isAuthenticated) {
                const host = sheet.parent
                sheet.closeWith(undefined)
                SnackBar.showSuccessSnackBar(host, "Password reset link sent. Please check your email.")
            } else if (state.isError) {
                SnackBar.showErrorSnackBar(sheet.parent, state.message)
            }
        }
    }

    AuthSheetHeader {
        anchors.horizontalCenter: parent.horizontalCenter
        icon: "rotate-ccw-key"
        title: "Reset Password"
    }

    AppText {
        width: parent.width - parent.leftPadding - parent.rightPadding
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "Enter your email and we'll send you a link to reset your password."
        style: AppTextStyle.text13Regular.poppins.textSecondary
    }

    CustomFormField {
        id: emailField
        objectName: "forgotEmail"
        width: parent.width - parent.leftPadding - parent.rightPadding
        label: "Email"
        hintText: "Enter your email address"
        type: CustomFieldType.Email
        controller: sheet.emailController
        textInputAction: CustomFormField.Done
        prefixIcon: Component { AppIcon { name: "mail"; size: 18; color: AppColors.textTertiary } }
        // Checked only when sent.
        validatesOnEdit: false
        validators: [t => AuthValidators.email(t)]
    }

    CustomButton {
        objectName: "sendResetLink"
        width: parent.width - parent.leftPadding - parent.rightPadding
        height: 48
        radius: 12
        label: "Send Reset Link"
        textStyle: AppTextStyle.text14SemiBold.poppins.white
        isLoading: sheet.sending
        onPressed: sheet.submit()
    }
}
