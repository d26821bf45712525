import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Auth

// The new-password form of a reset link; it checks its fields only when
// submitted.
Flickable {
    id: form

    property string email
    property bool submitting: false
    signal submitted(string password)

    property QtObject passwordController: QtObject { property string text }
    property QtObject confirmController: QtObject { property string text }

    function submit() {
        const ok = [password.validate(), confirm.validate()].every(v => v)
        if (!ok)
            return
        form.forceActiveFocus()
        submitted(passwordController.text)
    }

    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 2 * DesignMetrics.w(24))
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column
        width: Math.min(form.width - 2 * DesignMetrics.w(24), 440)
        x: (form.width - width) / 2
        y: Math.max(DesignMetrics.w(24), (form.height - implicitHeight) / 2)
        spacing: DesignMetrics.w(16)

        AuthSheetHeader {
            anchors.horizontalCenter: parent.horizontalCenter
            icon: "rotate-ccw-key"
            title: "Set a new password"
        }
        AppText {
            objectName: "resetFor"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: form.email !== "" ? "Choose a new password for " + form.email + "."
                                    : "Choose a new password for your account."
            style: AppTextStyle.text13Regular.poppins.textSecondary
        }
        AuthMobileField {
            id: password
            objectName: "newPassword"
            label: "New password"; hintText: "Enter new password"; icon: "lock"
            type: CustomFieldType.Password
            controller: form.passwordController
            textInputAction: CustomFormField.Next
            validatesOnEdit: false
            validators: [t => AuthValidators.newPassword(t)]
        }
        AuthMobileField {
            id: confirm
            objectName: "confirmPassword"
            label: "Confirm password"; hintText: "Re-enter new password"; icon: "lock"
            type: CustomFieldType.Password
            controller: form.confirmController
            textInputAction: CustomFormField.Done
            validatesOnEdit: false
            validators: [t => AuthValidators.confirmPassword(t, form.passwordController.text)]
        }
        CustomButton {
            objectName: "updatePassword"
            width: parent.width
            height: DesignMetrics.w(48)
            radius: 12
            label: "Update Password"
            textStyle: AppTextStyle.text14SemiBold.poppins.white
            isLoading: form.submitting
            onPressed: form.submit()
        }
    }
}
