import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The icon at the end of a CustomFormField: the caller's icon, else the eye
// of a password field (which shows and hides the text), the calendar of a
// date field or the clock of a time field (a tap on those is a tap on the
// field, which opens the picker).
Item {
    id: suffix

    required property Item owner // the CustomFormField

    readonly property bool isEye: owner.suffixIcon === "" && owner.type === CustomFieldType.Password
    readonly property string icon: owner.suffixIcon !== "" ? owner.suffixIcon
                                 : isEye ? (owner.passwordVisible ? "eye-off" : "eye")
                                 : owner.type === CustomFieldType.DatePicker ? "calendar"
                                 : owner.type === CustomFieldType.TimePicker ? "clock-4" : ""

    visible: icon !== ""
    width: 40

    Accessible.role: isEye ? Accessible.Button : Accessible.NoRole
    Accessible.name: isEye ? (owner.passwordVisible ? "Hide password" : "Show password") : ""
    Accessible.onPressAction: if (suffix.isEye) suffix.owner._passwordVisible = !suffix.owner._passwordVisible

    AppIcon {
        objectName: "suffixIcon"
        anchors.centerIn: parent
        name: suffix.icon
        size: 20
        color: AppColors.textSecondary
    }

    // Only the eye takes its taps; over the other icons a tap is the field's.
    MouseArea {
        anchors.fill: parent
        enabled: suffix.isEye
        onClicked: suffix.owner._passwordVisible = !suffix.owner._passwordVisible
    }
}
