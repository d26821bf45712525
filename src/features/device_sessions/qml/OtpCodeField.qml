import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// Six boxes for the e-mailed device code. Only digits are kept, whatever is
// typed or pasted, cut to six; at six digits `completed` fires with them and
// the field lets the keyboard focus go. A secondary click or a long press
// offers "Paste".
Item {
    id: field
    objectName: "device-otp-field"

    property string text
    property int length: 6
    property bool autoFocus: true
    property bool errorLook: false
    signal completed(string code)

    // The digits of any text, in order, at most `length` of them.
    function filtered(value) {
        return String(value).replace(/[^0-9]/g, "").slice(0, field.length)
    }

    readonly property real boxWidth: {
        const available = isFinite(width) && width > 0 ? width : 6 * 48 + 40
        return Math.max(0, Math.min(48, (available - 8 * (length - 1)) / length))
    }
    readonly property real boxHeight: Math.max(0, Math.min(58, 58 * boxWidth / 48))
    readonly property bool focusedField: input.activeFocus

    implicitWidth: 6 * 48 + 40
    implicitHeight: boxHeight
    activeFocusOnTab: enabled

    onTextChanged: if (input.text !== text) input.text = text
    onEnabledChanged: if (!enabled) input.focus = false
    Component.onCompleted: if (autoFocus && enabled) input.forceActiveFocus()

    TextInput {
        id: input
        objectName: "otpInput"
        anchors.fill: parent
        opacity: 0
        enabled: field.enabled
        focus: true
        maximumLength: 64
        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        cursorVisible: false
        selectByMouse: false
        onTextChanged: {
            const digits = field.filtered(text)
            if (digits !== text) {
                text = digits
                return
            }
            if (field.text !== digits) {
                field.text = digits
                if (digits.length === field.length) {
                    field.completed(digits)
                    input.focus = false
                }
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Repeater {
            model: field.length
            Rectangle {
                id: box
                objectName: "otpBox" + index
                required property int index
                readonly property string digit: index < field.text.length ? field.text.charAt(index) : ""
                readonly property bool focusedBox: field.enabled && field.focusedField
                    && index === Math.min(field.text.length, field.length - 1)

                width: field.boxWidth
                height: field.boxHeight
                radius: 14
                color: AppColors.surface
                border.width: !field.enabled || field.errorLook ? 1.2 : focusedBox ? 2.0 : 1.2
                border.color: !field.enabled ? AppColors.border
                    : field.errorLook ? AppColors.loss
                    : focusedBox ? AppColors.brandGreen
                    : digit !== "" ? Qt.rgba(0, 0.62, 0.447, 0.45)
                    : AppColors.border
                Behavior on border.color { ColorAnimation { duration: 180; easing.type: Easing.InQuad } }

                Rectangle {
                    visible: box.focusedBox && !field.errorLook
                    anchors.fill: parent
                    anchors.margins: -3
                    radius: 16
                    color: "transparent"
                    border.width: 3
                    border.color: Qt.rgba(0, 0.62, 0.447, 0.18)
                }

                AppText {
                    id: digitText
                    anchors.centerIn: parent
                    text: box.digit
                    style: AppTextStyle.text24Bold.spaceGrotesk
                    color: field.enabled ? AppColors.textPrimary : AppColors.textTertiary
                    scale: text === "" ? 0.6 : 1
                    Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.InQuad } }
                }

                Rectangle {
                    id: caret
                    objectName: "otpCaret"
                    // In a full field the focused box is the last one: the
                    // cursor stands after its digit.
                    visible: box.focusedBox
                    anchors.verticalCenter: parent.verticalCenter
                    x: box.digit === "" ? (parent.width - width) / 2
                        : Math.min(parent.width - width - 4, (parent.width + digitText.contentWidth) / 2 + 2)
                    width: 2
                    height: parent.height * 0.42
                    color: AppColors.brandGreen
                    SequentialAnimation on opacity {
                        running: caret.visible && caret.Window.visibility !== Window.Hidden && caret.Window.visibility !== Window.Minimized
                        loops: Animation.Infinite
                        NumberAnimation { from: 1; to: 0; duration: 500 }
                        NumberAnimation { from: 0; to: 1; duration: 500 }
                    }
                }
            }
        }
    }

    function offerPaste(x, y) {
        input.forceActiveFocus()
        DeskDialogs.showDeskContextMenu(field, [{ label: "Paste", icon: "clipboard", action: () => input.paste() }],
                                        field.mapToGlobal(x, y))
    }

    MouseArea {
        objectName: "otpPointer"
        anchors.fill: parent
        enabled: field.enabled
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: Qt.IBeamCursor
        onClicked: event => {
            if (event.button === Qt.RightButton)
                field.offerPaste(event.x, event.y)
            else
                input.forceActiveFocus()
        }
        onPressAndHold: event => field.offerPaste(event.x, event.y)
    }
}
