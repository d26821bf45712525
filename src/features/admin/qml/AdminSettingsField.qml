import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// One labelled input of the settings form, with its icon and, when it
// cannot be saved, why. `text` follows the form; typing reports `edited`.
Column {
    id: field
    property string key
    property string label
    property string hint
    property string iconName
    property int lines: 1
    property int inputHints: Qt.ImhNone
    property string text
    property string problem

    signal edited(string value)

    spacing: 6

    AppText {
        text: field.label
        style: AppTextStyle.text13Regular.textSecondary
    }
    Rectangle {
        width: parent.width
        height: field.lines > 1 ? 24 * field.lines + 20 : 48
        radius: 10
        color: AppColors.surface
        border.width: input.activeFocus || area.activeFocus ? 2 : 1
        border.color: field.problem !== "" ? AppColors.loss
            : input.activeFocus || area.activeFocus ? AppColors.brandGreen : AppColors.border

        AppIcon {
            id: icon
            x: 12
            y: field.lines > 1 ? 14 : (parent.height - height) / 2
            name: field.iconName
            size: 18
            color: AppColors.textTertiary
        }
        TextField {
            id: input
            objectName: "setting:" + field.key
            visible: field.lines === 1
            anchors.left: icon.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            background: null
            color: AppColors.textPrimary
            placeholderText: field.hint
            placeholderTextColor: AppColors.textTertiary
            inputMethodHints: field.inputHints
            text: field.text
            Accessible.name: field.label
            onTextEdited: field.edited(text)
        }
        ScrollView {
            visible: field.lines > 1
            anchors.left: icon.right
            anchors.leftMargin: 4
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            TextArea {
                id: area
                objectName: "setting:" + field.key
                background: null
                color: AppColors.textPrimary
                placeholderText: field.hint
                placeholderTextColor: AppColors.textTertiary
                wrapMode: TextArea.Wrap
                text: field.text
                Accessible.name: field.label
                onTextChanged: if (activeFocus && text !== field.text) field.edited(text)
            }
        }
    }
    AppText {
        objectName: "problem:" + field.key
        visible: field.problem !== ""
        width: parent.width
        text: field.problem
        style: AppTextStyle.text12Regular
        color: AppColors.loss
        wrapMode: Text.WordWrap
    }
}
