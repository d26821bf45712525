import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The input of a multiline CustomFormField: at least `lines` lines high,
// growing with its text without limit.
TextArea {
    id: input

    required property Item owner // the CustomFormField
    required property int lines

    objectName: "input"
    readOnly: owner.effectiveReadOnly
    inputMethodHints: owner.inputHints
    wrapMode: TextEdit.Wrap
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
    implicitHeight: Math.max(contentHeight, lines * metrics.height) + topPadding + bottomPadding
    background: FormFieldFrame { error: input.owner.errorText !== "" }

    FontMetrics {
        id: metrics
        font: input.font
    }

    onTextChanged: owner._edited(input)
    onReleased: owner._handleTap()
}
