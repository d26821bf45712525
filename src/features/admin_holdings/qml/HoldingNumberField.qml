import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// An outlined, labelled number field; "Required" under it once the sheet's
// button was pressed with it empty.
Column {
    id: field
    property alias text: input.text
    property string label
    property bool checked: false
    readonly property bool failing: checked && input.text === ""
    signal textEdited()
    spacing: 4

    TextField {
        id: input
        objectName: "input"
        width: field.width
        height: 48
        placeholderText: field.label
        placeholderTextColor: AppColors.textTertiary
        color: AppColors.textPrimary
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        leftPadding: 12
        rightPadding: 12
        Accessible.name: field.label
        onTextEdited: field.textEdited()
        background: Rectangle {
            radius: 10
            color: AppColors.surface
            border.width: parent.activeFocus || field.failing ? 2 : 1
            border.color: field.failing ? AppColors.loss : parent.activeFocus ? AppColors.brandGreen : AppColors.border
        }
    }
    AppText {
        objectName: "required"
        visible: field.failing
        text: "Required"
        style: AppTextStyle.text12Regular.color(AppColors.loss)
    }
}
