import QtQuick
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Theme

// A field of the profile edit sheet: the label, an outlined filled box with
// the leading icon, and the note or the error below it. `validate()` shows
// the validator's message; nothing is checked while typing.
Column {
    id: root

    property string label
    property string icon
    property alias text: input.text
    property bool readOnly: false
    property string note
    property var validator: null // text -> message, empty when valid
    property alias inputValidator: input.validator
    property alias maximumLength: input.maximumLength
    property alias inputMethodHints: input.inputMethodHints
    property string errorText
    readonly property alias field: input

    signal accepted()

    function validate() {
        errorText = validator ? validator(input.text) : ""
        return errorText === ""
    }

    spacing: 6

    AppText {
        text: root.label
        style: AppTextStyle.base.text12.semiBold.textSecondary.poppins
    }

    Rectangle {
        width: parent.width
        height: 48
        radius: 12
        color: root.readOnly ? AppColors.muted : AppColors.background
        border.width: input.activeFocus ? 1.3 : 1
        border.color: root.errorText !== "" ? AppColors.loss : input.activeFocus ? AppColors.brandGreen : AppColors.border

        AppIcon {
            id: leading
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 19
            color: AppColors.brandGreen
        }

        T.TextField {
            id: input
            objectName: "input"
            anchors.left: leading.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 14
            // The templates field has no height of its own and draws no text without one.
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            verticalAlignment: TextInput.AlignVCenter
            readOnly: root.readOnly
            color: root.readOnly ? AppColors.textSecondary : AppColors.textPrimary
            selectionColor: AppColors.withOpacityFactor(AppColors.brandGreen, 0.3)
            selectedTextColor: AppColors.textPrimary
            font: AppTextStyle.base.text14.weight(600).poppins.font
            cursorDelegate: Rectangle {
                width: 2
                color: AppColors.brandGreen
                visible: input.cursorVisible
            }
            onAccepted: root.accepted()
        }
    }

    AppText {
        objectName: "fieldMessage"
        width: parent.width
        visible: text !== ""
        text: root.errorText !== "" ? root.errorText : root.note
        wrapMode: Text.Wrap
        maximumLineCount: 2
        style: root.errorText !== "" ? AppTextStyle.base.text11.regular.poppins.color(AppColors.loss)
                                     : AppTextStyle.base.text11.regular.textTertiary.poppins
    }
}
