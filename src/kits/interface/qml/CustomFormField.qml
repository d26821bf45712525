import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The labelled text field of the forms. `type` (CustomFieldType) chooses the
// keyboard, the e-mail filter (every whitespace character is dropped from
// typed and pasted text), obscuring with an eye toggle, the lines of a
// multiline field, and for date and time fields a read-only text that opens
// the picker on a tap.
//   CustomFormField { label: "Email"; type: CustomFieldType.Email; controller: email
//                     validators: [t => t === "" ? "Required" : null]; onChanged: t => ... }
// `controller` is any object with a string `text` property (a QtObject will
// do): the field shows and edits its text, and picked dates and times are
// written into it; without one a picked value is shown nowhere. `tapAction`,
// a function, replaces the type's own tap behaviour. `validators` are
// functions of the text returning an error text (or nothing); the first error
// is shown under the field once the user has edited it (unless
// `validatesOnEdit` is false), or after validate().
Item {
    id: field

    enum TextCapitalization { None, Words, Sentences, Characters }
    enum TextInputAction { Unspecified, Next, Done }

    property string label
    property string hintText
    // Lines a multiline field shows at least (3 when 0).
    property real visibleLines: 0
    property QtObject controller: null
    property var validators: []
    property int type: CustomFieldType.Text
    property bool readOnly: false
    property var tapAction: null
    // An icon name; replaces the type's own suffix.
    property string suffixIcon
    // Shown before the text (an icon, or a small label such as "NPR").
    property Component prefixIcon
    // Carried for the caller; the field does not read it.
    property var config
    property int textCapitalization: CustomFormField.None
    property int textInputAction: CustomFormField.Unspecified
    // Keyboard hints added to the type's own (an e-mail or phone keyboard
    // without the type's filtering).
    property int extraInputHints: Qt.ImhNone
    // False for a form that checks its fields only when it is sent.
    property bool validatesOnEdit: true
    signal changed(string text)

    readonly property string text: _currentText()
    readonly property string errorText: _error
    readonly property bool passwordVisible: _passwordVisible
    readonly property bool hasChanged: _hasChanged

    readonly property bool effectiveReadOnly: readOnly || type === CustomFieldType.DatePicker
                                              || type === CustomFieldType.TimePicker
    readonly property int inputHints: _keyboardHints() | _capitalizationHints() | extraInputHints
    readonly property real startPadding: 12 + (prefix.item ? prefix.item.width + 8 : 0)
    readonly property real endPadding: suffix.visible ? suffix.width : 12

    property string _error
    property bool _passwordVisible: false
    property bool _hasChanged: false
    property bool _writing: false

    // Runs the validators and shows the first error; true when there is none.
    function validate() {
        _error = _firstError()
        return _error === ""
    }

    // The input's text as it is now (handlers of its change run before the
    // bindings that read it are updated).
    function _currentText() {
        return input.item ? input.item.text : ""
    }

    function _firstError() {
        const current = _currentText()
        for (const check of validators || []) {
            const error = check(current)
            if (error)
                return String(error)
        }
        return ""
    }

    function _keyboardHints() {
        switch (type) {
        case CustomFieldType.Email: return Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        case CustomFieldType.Password: return Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        case CustomFieldType.Number: return Qt.ImhDigitsOnly
        case CustomFieldType.Decimal: return Qt.ImhFormattedNumbersOnly
        case CustomFieldType.Multiline: return Qt.ImhMultiLine
        default: return Qt.ImhNone
        }
    }

    function _capitalizationHints() {
        switch (textCapitalization) {
        case CustomFormField.None: return Qt.ImhNoAutoUppercase
        case CustomFormField.Characters: return Qt.ImhPreferUppercase
        default: return Qt.ImhNone
        }
    }

    function _write(target, value) {
        _writing = true
        target.text = value
        _writing = false
    }

    // A change of the input's text: the user's edits (typing, pasting) are
    // filtered, reported and validated; text written from the controller is not.
    function _edited(editor) {
        if (_writing)
            return
        if (type === CustomFieldType.Email) {
            const kept = FormFieldText.withoutWhitespace(editor.text)
            if (kept !== editor.text) {
                const cursor = FormFieldText.withoutWhitespace(editor.text.slice(0, editor.cursorPosition)).length
                _write(editor, kept)
                editor.cursorPosition = cursor
            }
        }
        if (controller && controller.text !== editor.text)
            _write(controller, editor.text)
        _hasChanged = true
        changed(editor.text)
        if (validatesOnEdit)
            validate()
    }

    function _pullControllerText() {
        if (!controller || !input.item || input.item.text === controller.text)
            return
        _write(input.item, controller.text)
        if (_hasChanged && validatesOnEdit)
            validate()
    }

    function _handleTap() {
        if (tapAction) {
            tapAction()
        } else if (type === CustomFieldType.DatePicker) {
            const target = controller
            AppPickers.showAppDatePicker(field, new Date(1900, 0, 1), AppPickers.today(), new Date(2100, 0, 1),
                                         {title: "Select date"})
                .then(day => { if (day !== undefined && target) target.text = FormFieldText.dateText(day) })
        } else if (type === CustomFieldType.TimePicker) {
            const target = controller
            AppPickers.showAppTimePicker(field)
                .then(time => { if (time !== undefined && target) target.text = FormFieldText.timeText(time.hour, time.minute) })
        }
    }

    function _act() {
        if (textInputAction === CustomFormField.Next)
            input.item.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
        else if (textInputAction === CustomFormField.Done)
            input.item.focus = false
    }

    onControllerChanged: _pullControllerText()

    Connections {
        target: field.controller
        ignoreUnknownSignals: true
        function onTextChanged() { field._pullControllerText() }
    }

    implicitWidth: 280
    implicitHeight: errorLine.visible ? errorLine.y + errorLine.height : box.y + box.height

    AppText {
        id: labelText
        width: field.width
        height: field.label !== "" ? implicitHeight : 0
        visible: field.label !== ""
        wrapMode: Text.Wrap
        text: field.label
        style: AppTextStyle.text12Medium.poppins.textTertiary
    }

    Item {
        id: box
        y: labelText.height + DesignMetrics.w(4)
        width: field.width
        height: input.height

        Loader {
            id: input
            width: parent.width
            sourceComponent: field.type === CustomFieldType.Multiline ? areaInput : lineInput
            onLoaded: field._pullControllerText()
        }

        Loader {
            id: prefix
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: field.prefixIcon
        }

        FormFieldSuffix {
            id: suffix
            anchors.right: parent.right
            height: parent.height
            owner: field
        }
    }

    AppText {
        id: errorLine
        objectName: "error"
        x: 12
        y: box.y + box.height + 4
        width: field.width - 24
        visible: field.errorText !== ""
        wrapMode: Text.Wrap
        text: field.errorText
        style: AppTextStyle.text10Regular.loss
    }

    Component {
        id: lineInput
        FormFieldLine { owner: field }
    }

    Component {
        id: areaInput
        FormFieldArea {
            owner: field
            lines: field.visibleLines > 0 ? Math.floor(field.visibleLines) : 3
        }
    }
}
