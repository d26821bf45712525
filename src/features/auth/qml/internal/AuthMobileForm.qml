import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Auth

// The phone layout of the sign-in page: one centred column that scrolls when
// it does not fit. The fields of each mode are made anew on every switch.
Flickable {
    id: form

    required property Item host

    // Checks every shown field; true when all pass.
    function validateForm() {
        return fields.item ? fields.item.validateAll() : false
    }

    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 2 * DesignMetrics.w(24))
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    Rectangle {
        width: form.width
        height: form.contentHeight
        color: AppColors.background
    }

    Column {
        id: column
        x: DesignMetrics.w(24)
        width: form.width - 2 * DesignMetrics.w(24)
        y: Math.max(DesignMetrics.w(24), (form.height - implicitHeight) / 2)
        spacing: DesignMetrics.w(20)

        AuthLogo { anchors.horizontalCenter: parent.horizontalCenter }

        AuthHeader {
            anchors.horizontalCenter: parent.horizontalCenter
            isLogin: form.host.isLogin
        }

        AuthSegmentedToggle {
            width: parent.width
            mode: form.host.currentMode
            onModeRequested: next => form.host.changeMode(next)
        }

        Item {
            objectName: "fieldsBox"
            width: parent.width
            height: fields.implicitHeight
            clip: true
            Behavior on height { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }

            FadeSwap {
                id: fields
                width: parent.width
                showFirst: form.host.isLogin
                duration: 320
                first: loginFields
                second: signupFields
            }
        }

        CustomButton {
            objectName: "submit"
            width: parent.width
            height: DesignMetrics.w(48)
            radius: DesignMetrics.w(12)
            label: form.host.isLogin ? "Login" : "Create Account"
            textStyle: AppTextStyle.text14SemiBold.poppins.white
            isLoading: form.host.loading
            onPressed: form.host.submit()
        }

        AuthDivider { width: parent.width; text: "OR" }

        SocialAuthButtons { width: parent.width }

        AuthSwitchPrompt {
            anchors.horizontalCenter: parent.horizontalCenter
            isLogin: form.host.isLogin
            onSwitchRequested: form.host.changeMode(form.host.isLogin ? "signup" : "login")
        }
    }

    Component {
        id: loginFields
        Column {
            objectName: "login_fields"
            spacing: DesignMetrics.w(14)
            function validateAll() { return [email.validate(), password.validate()].every(ok => ok) }

            AuthMobileField {
                id: email
                objectName: "email"
                label: "Email"; hintText: "Enter your email"; icon: "mail"
                type: CustomFieldType.Email
                controller: form.host.emailController
                textInputAction: CustomFormField.Next
                validators: [t => AuthValidators.email(t)]
            }
            AuthMobileField {
                id: password
                objectName: "password"
                label: "Password"; hintText: "Enter your password"; icon: "lock"
                type: CustomFieldType.Password
                controller: form.host.passwordController
                textInputAction: CustomFormField.Done
                validators: [t => AuthValidators.password(t)]
            }
            AppText {
                objectName: "forgotPassword"
                anchors.right: parent.right
                text: "Forgot Password?"
                style: AppTextStyle.text13SemiBold.poppins.color(AppColors.brandGreen)
                TapHandler {
                    cursorShape: Qt.PointingHandCursor
                    onTapped: form.host.openForgotPassword()
                }
            }
        }
    }

    Component {
        id: signupFields
        Column {
            objectName: "signup_fields"
            spacing: DesignMetrics.w(14)
            function validateAll() {
                return [name.validate(), email.validate(), password.validate(), confirm.validate()].every(ok => ok)
            }

            AuthMobileField {
                id: name
                objectName: "name"
                label: "Full Name"; hintText: "Enter your full name"; icon: "user"
                controller: form.host.nameController
                textCapitalization: CustomFormField.Words
                textInputAction: CustomFormField.Next
                validators: [t => AuthValidators.fullName(t)]
            }
            AuthMobileField {
                id: email
                objectName: "email"
                label: "Email"; hintText: "Enter your email"; icon: "mail"
                type: CustomFieldType.Email
                controller: form.host.emailController
                textInputAction: CustomFormField.Next
                validators: [t => AuthValidators.email(t)]
            }
            AuthMobileField {
                id: password
                objectName: "password"
                label: "Password"; hintText: "Create a password"; icon: "lock"
                type: CustomFieldType.Password
                controller: form.host.passwordController
                textInputAction: CustomFormField.Next
                validators: [t => AuthValidators.password(t)]
            }
            AuthMobileField {
                id: confirm
                objectName: "confirm"
                label: "Confirm Password"; hintText: "Confirm your password"; icon: "lock"
                type: CustomFieldType.Password
                controller: form.host.confirmPasswordController
                textInputAction: CustomFormField.Done
                validators: [t => AuthValidators.confirmPassword(t, form.host.passwordController.text)]
            }
        }
    }
}
