import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Auth
import Tessaron.SnackBar

// Asks a user whose account has no e-mail for one. Only its own buttons close
// it: true once the verification link was sent, false when skipped for today.
AuthSheet {
    id: sheet
    objectName: "addEmailSheet"

    property QtObject emailController: QtObject { property string text }
    property bool saving: false

    function submit() {
        if (!emailField.validate())
            return
        sheet.forceActiveFocus()
        saving = true
        capture.save(emailController.text.trim())
    }

    dismissible: false

    AddEmailCapture {
        id: capture
        onSaved: {
            sheet.saving = false
            const host = sheet.parent
            sheet.closeWith(true)
            SnackBar.showSuccessSnackBar(host, "Verification link sent. Your email is added once you follow it.")
        }
        onFailed: message => {
            sheet.saving = false
            AppDialogs.showError(sheet.parent, message, "Could not save email")
        }
        onSkipped: sheet.closeWith(false)
    }

    AuthSheetHeader {
        anchors.horizontalCenter: parent.horizontalCenter
        icon: "at-sign"
        title: "Add your email"
    }

    AppText {
        width: parent.width - parent.leftPadding - parent.rightPadding
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "Your account doesn’t have an email yet. Add one so you can recover your account and get important updates from Tessaron."
        style: AppTextStyle.text13Regular.poppins.textSecondary
    }

    CustomFormField {
        id: emailField
        objectName: "addEmailField"
        width: parent.width - parent.leftPadding - parent.rightPadding
        label: "Email"
        hintText: "Enter your email address"
        type: CustomFieldType.Email
        controller: sheet.emailController
        textInputAction: CustomFormField.Done
        prefixIcon: Component { AppIcon { name: "mail"; size: 18; color: AppColors.textTertiary } }
        // Checked only when sent.
        validatesOnEdit: false
        validators: [t => AuthValidators.email(t.trim())]
    }

    CustomButton {
        objectName: "saveEmail"
        width: parent.width - parent.leftPadding - parent.rightPadding
        height: 48
        radius: 12
        label: "Save email"
        textStyle: AppTextStyle.text14SemiBold.poppins.white
        isLoading: sheet.saving
        onPressed: sheet.submit()
    }

    AppText {
        objectName: "skipEmail"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Skip for now"
        style: AppTextStyle.text14Medium.poppins.textSecondary
        opacity: sheet.saving ? 0.4 : 1

        TapHandler {
            enabled: !sheet.saving
            cursorShape: Qt.PointingHandCursor
            onTapped: capture.skip()
        }
    }
}
