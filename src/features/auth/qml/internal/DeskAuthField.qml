import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// A field of the desktop sign-in card: label, filled box with an icon, the
// error under it. It checks itself while typing only once an error shows;
// Enter runs submitAction when given, else moves on.
Column {
    id: field

    property string label
    property string hint
    property string icon
    property QtObject controller: null
    property bool obscure: false
    property bool autofocus: false
    property bool emailKeyboard: false
    property bool capitalizeWords: false
    property var submitAction: null
    property var validator: null

    property bool hidden: obscure
    property string errorText: ""
    readonly property alias input: input

    function validate() {
        errorText = validator ? (validator(input.text) || "") : ""
        return errorText === ""
    }

    spacing: 6
    Component.onCompleted: if (autofocus) input.forceActiveFocus()
    width: parent ? parent.width : 320

    AppText {
        text: field.label
        style: DeskText.label.weight(600)
    }

    Rectangle {
        id: box
        width: field.width
        height: 44
        radius: 10
        color: DeskPalette.isDark ? DeskPalette.background : "#F3F5F7"
        border.width: input.activeFocus ? 2 : 1
        border.color: field.errorText !== "" ? DeskPalette.loss
                      : input.activeFocus ? DeskPalette.brandGreen
                      : DeskPalette.isDark ? DeskPalette.borderStrong : DeskPalette.border

        AppIcon {
            id: prefix
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            name: field.icon
            size: 17
            color: DeskPalette.textMuted
        }

        TextInput {
            id: input
            objectName: "input"
            anchors.left: prefix.right
            anchors.leftMargin: 10
            anchors.right: eye.visible ? eye.left : parent.right
            anchors.rightMargin: eye.visible ? 4 : 12
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            focus: field.autofocus
            activeFocusOnTab: true
            font: DeskText.body.font
            color: DeskPalette.text
            selectionColor: DeskPalette.selected
            cursorDelegate: Rectangle { width: 1.5; color: DeskPalette.brandGreen; visible: input.cursorVisible }
            echoMode: field.obscure && field.hidden ? TextInput.Password : TextInput.Normal
            inputMethodHints: (field.emailKeyboard ? Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase : 0)
                              | (field.obscure ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText : 0)
            text: field.controller ? field.controller.text : ""
            onTextEdited: {
                if (field.emailKeyboard && /\s/.test(text)) {
                    text = text.replace(/\s/g, "")
                    return
                }
                if (field.controller)
                    field.controller.text = text
                if (field.errorText !== "")
                    field.validate()
            }
            Keys.onReturnPressed: field.enterPressed()
            Keys.onEnterPressed: field.enterPressed()
            Accessible.role: Accessible.EditableText
            Accessible.name: field.label

            AppText {
                anchors.verticalCenter: parent.verticalCenter
                visible: input.text === ""
                text: field.hint
                style: DeskText.body.color(DeskPalette.textMuted)
            }
        }

        // A Tab stop of its own between the input and the next control.
        DeskHover {
            id: eye
            objectName: "eye"
            visible: field.obscure
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: 8
            tooltip: field.hidden ? "Show" : "Hide"
            accessibleName: field.hidden ? "Show password" : "Hide password"
            tapAction: () => field.hidden = !field.hidden

            Item {
                AppIcon {
                    anchors.centerIn: parent
                    name: field.hidden ? "eye" : "eye-off"
                    size: 16
                    color: DeskPalette.textMuted
                }
            }
        }
    }

    AppText {
        objectName: "error"
        visible: field.errorText !== ""
        width: field.width
        wrapMode: Text.Wrap
        text: field.errorText
        style: DeskText.caption.color(DeskPalette.loss)
    }

    function enterPressed() {
        if (typeof submitAction === "function") {
            submitAction()
            return
        }
        const next = input.nextItemInFocusChain(true)
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason)
    }
}
