import QtQuick
import Tessaron.Desk

// The input of the desk number boxes. It takes digits only (and points when
// decimal), so no sign can be typed: other characters, typed or pasted, are
// dropped and the cursor stays after what was kept. Every change of the kept
// text reports the parsed number, or null, to changeAction; the page stores
// it and hands it back as value. Text the user typed stays while it still
// reads as the value; any other value from the page rewrites it, with a point
// on whole numbers only when pointOnWhole ("5.0").
TextInput {
    id: input

    property var value: null
    property var changeAction: null
    property bool decimal: false
    property bool pointOnWhole: decimal
    property string accessibleName: ""

    activeFocusOnTab: activeFocus || !readOnly

    // The text last reported: a dropped character changes nothing.
    property string reported: ""
    property var _shownValue: null

    function _show(shown) {
        text = shown
        reported = shown
    }

    Component.onCompleted: {
        _show(DeskNumberText.of(value, pointOnWhole))
        _shownValue = value
    }
    onValueChanged: {
        const next = DeskNumberText.synced(text, _shownValue, value, pointOnWhole)
        if (next !== text)
            _show(next)
        _shownValue = value
    }

    Accessible.role: Accessible.EditableText
    Accessible.name: accessibleName

    clip: true
    selectByMouse: true
    selectionColor: Qt.rgba(DeskPalette.brandGreen.r, DeskPalette.brandGreen.g, DeskPalette.brandGreen.b, 0.4)
    selectedTextColor: DeskPalette.text
    inputMethodHints: decimal ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly

    onTextEdited: {
        const kept = DeskNumberText.filter(text, decimal)
        if (kept !== text) {
            const caret = DeskNumberText.filter(text.slice(0, cursorPosition), decimal).length
            text = kept
            cursorPosition = caret
        }
        if (text === reported)
            return
        reported = text
        if (typeof changeAction === "function")
            changeAction(DeskNumberText.parse(text))
    }

    cursorDelegate: Rectangle {
        width: 1.5
        color: DeskPalette.brandGreen
        visible: input.activeFocus && input.selectionStart === input.selectionEnd
    }
}
