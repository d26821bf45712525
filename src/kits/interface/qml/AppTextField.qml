import QtQuick
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The kit's single-line input: a card-coloured box with corner radius 12 and
// 16 of padding whose outline shows the state (faint grey, green while
// focused, fainter when disabled, coral in error), the hint in soft grey, an
// optional prefix (for example a currency label) before the text. The caller
// owns the text (bind `text`, listen to textEdited). A hosting form marks the
// field in error by setting errorText (shown below, at most two lines).
//   AppTextField { hint: "Target price"; prefix: Component { AppText { text: "RS. " } }
//                  inputMethodHints: Qt.ImhFormattedNumbersOnly; onTextEdited: (text) => ... }
Column {
    id: root

    property alias text: field.text
    property string hint
    property string accessibleName: hint // what a reader hears: the hint, its only label
    property alias inputMethodHints: field.inputMethodHints
    property int enterKeyType: Qt.EnterKeyDone
    property bool obscured: false
    property bool autofocus: false
    property alias validator: field.validator
    property Component prefix
    property string errorText
    property real radius: 12
    property real contentPadding: 16
    readonly property alias field: field
    readonly property bool hasError: errorText !== ""

    // Every change the user makes, with the new text.
    signal textEdited(string text)

    spacing: 6
    width: 280
    Component.onCompleted: if (autofocus) field.forceActiveFocus()

    T.TextField {
        id: field
        objectName: "appTextFieldInput"
        width: root.width
        implicitHeight: contentHeight + topPadding + bottomPadding
        leftPadding: prefixLoader.item ? prefixLoader.x + prefixLoader.width : root.contentPadding
        rightPadding: root.contentPadding
        topPadding: root.contentPadding
        bottomPadding: root.contentPadding
        verticalAlignment: TextInput.AlignVCenter

        font: AppTextStyle.text16Regular.font
        color: AppColors.textPrimary
        selectionColor: AppColors.withOpacityFactor(AppColors.brandGreen, 0.4)
        selectedTextColor: AppColors.textPrimary
        echoMode: root.obscured ? TextInput.Password : TextInput.Normal
        EnterKey.type: root.enterKeyType
        Accessible.name: root.accessibleName

        onTextEdited: root.textEdited(text)

        cursorDelegate: Rectangle {
            id: cursor
            width: 2
            color: AppColors.brandGreen
            visible: field.activeFocus && !field.readOnly && field.selectionStart === field.selectionEnd
            Timer {
                interval: 500
                repeat: true
                running: cursor.visible
                onRunningChanged: cursor.opacity = 1
                onTriggered: cursor.opacity = cursor.opacity > 0 ? 0 : 1
            }
            Connections {
                target: field
                function onCursorPositionChanged() { cursor.opacity = 1 }
            }
        }

        background: Rectangle {
            objectName: "appTextFieldBox"
            radius: root.radius
            color: AppColors.card
            border.width: field.activeFocus && field.enabled ? 1.5 : 1
            border.color: root.hasError ? AppColors.coral
                        : !field.enabled ? AppColors.withOpacityFactor(AppColors.softGray, 0.1)
                        : field.activeFocus ? AppColors.brandGreen
                        : AppColors.withOpacityFactor(AppColors.softGray, 0.3)
            antialiasing: true
        }

        Loader {
            id: prefixLoader
            objectName: "appTextFieldPrefix"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.prefix
        }

        AppText {
            x: field.leftPadding
            width: field.width - field.leftPadding - field.rightPadding
            anchors.verticalCenter: parent.verticalCenter
            visible: field.length === 0 && field.preeditText === ""
            elide: Text.ElideRight
            text: root.hint
            style: AppTextStyle.text16Regular.color(AppColors.withOpacityFactor(AppColors.softGray, 0.7))
        }
    }

    AppText {
        objectName: "appTextFieldError"
        visible: root.hasError
        x: root.contentPadding
        width: root.width - 2 * root.contentPadding
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        text: root.errorText
        style: AppTextStyle.text12Regular.color(AppTheme.error)
    }
}
