import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A small numeric input: digits only (and a point when decimal), so no sign
// can be typed. Every edit reports the parsed number, or null, to
// changeAction; the page stores it and hands it back as value. Text the user
// typed stays while it still reads as the value ("1." for 1); any other value
// from the page rewrites it.
//   DeskNumberField { label: "Min"; hint: "Any"; value: page.min; decimal: true
//                     changeAction: (v) => page.min = v }
Column {
    id: root

    property string label: ""
    property string hint: ""
    property var value: null
    property var changeAction: null
    property bool decimal: false
    property string suffix: ""
    readonly property alias text: input.text
    readonly property alias input: input

    property var _shownValue: null

    spacing: 4
    width: 120

    function _show(text) {
        input.text = text
        input.reported = text
    }

    Component.onCompleted: {
        _show(DeskNumberText.of(value, decimal))
        _shownValue = value
    }
    onValueChanged: {
        const next = DeskNumberText.synced(input.text, _shownValue, value, decimal)
        if (next !== input.text)
            _show(next)
        _shownValue = value
    }

    AppText {
        visible: root.label.length > 0
        text: root.label
        style: DeskText.caption
    }

    Item {
        width: root.width
        height: 32

        DeskShape {
            anchors.fill: parent
            radius: 7
            color: DeskControls.neutralFill
        }

        Row {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: root.suffix.length > 0 ? 4 : 0

            TextInput {
                id: input
                width: parent.width - parent.spacing - (suffixText.visible ? suffixText.width : 0)
                height: parent.height
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                selectByMouse: true
                font: DeskText.number.font
                color: DeskText.number.textColor
                selectionColor: Qt.rgba(DeskPalette.brandGreen.r, DeskPalette.brandGreen.g, DeskPalette.brandGreen.b,
                                        0.4)
                selectedTextColor: DeskPalette.text
                inputMethodHints: root.decimal ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly

                // The text last reported: a dropped character changes nothing.
                property string reported: ""

                // Drops every character the field does not take, typed or
                // pasted, and keeps the cursor after what was kept.
                onTextEdited: {
                    const kept = DeskNumberText.filter(text, root.decimal)
                    if (kept !== text) {
                        const caret = DeskNumberText.filter(text.slice(0, cursorPosition), root.decimal).length
                        text = kept
                        cursorPosition = caret
                    }
                    if (text === reported)
                        return
                    reported = text
                    if (typeof root.changeAction === "function")
                        root.changeAction(DeskNumberText.parse(text))
                }

                cursorDelegate: Rectangle {
                    width: 1.5
                    color: DeskPalette.brandGreen
                    visible: input.activeFocus && input.selectionStart === input.selectionEnd
                }

                AppText {
                    objectName: "hint"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: input.text.length === 0 && root.hint.length > 0
                    text: root.hint
                    style: DeskText.body.color(DeskPalette.textMuted)
                }
            }

            AppText {
                id: suffixText
                anchors.verticalCenter: parent.verticalCenter
                visible: root.suffix.length > 0
                text: root.suffix
                style: DeskText.caption
            }
        }
    }
}
