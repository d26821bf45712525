import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The one-line input of a CustomFormField (every type but multiline).
TextField {
    id: input

    required property Item owner // the CustomFormField

    objectName: "input"
    readOnly: owner.effectiveReadOnly
    echoMode: owner.type === CustomFieldType.Password && !owner.passwordVisible ? TextInput.Password : TextInput.Normal
    inputMethodHints: owner.inputHints
    placeholderText: owner.hintText
    placeholderTextColor: AppColors.textSecondary
    Accessible.name: owner.label !== "" ? owner.label : owner.hintText
    font: AppTextStyle.text14Regular.font
    color: AppColors.textPrimary
    selectionColor: AppColors.withOpacityFactor(AppColors.brandGreen, 0.35)
    selectedTextColor: AppColors.textPrimary
    leftPadding: owner.startPadding
    rightPadding: owner.endPadding
    topPadding: 8
    bottomPadding: 8
    background: FormFieldFrame { error: input.owner.errorText !== "" }

    onTextChanged: owner._edited(input)
    onReleased: owner._handleTap()
    onAccepted: owner._act()
}
