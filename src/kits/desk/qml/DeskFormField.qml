import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme

// The form kit's text field: a borderless input in a filled box, with an
// optional prefix, trailing item and error text under the box. `text` is the
// field's text both ways; changeAction gets every edit. One line by default
// (Enter submits and moves on to the next field); with minimumLines it is a
// multi-line box at least that tall that grows with its text (Enter adds a
// line). Numeric fields take digits only, and points when decimal.
//   DeskFormField { hint: "Title"; errorText: page.titleError; changeAction: (t) => page.title = t }
//   DeskFormField { hint: "Note"; minimumLines: 6; style: DeskText.body.size(14) }
Item {
    id: root

    property string text
    property string hint
    property string prefix
    property Component trailing: null
    property bool numeric: false
    property bool decimal: false
    property int horizontalAlignment: Text.AlignLeft
    property appTextStyle style: numeric ? DeskText.number : DeskText.body
    property int minimumLines: 0
    property string errorText
    property var changeAction: null
    property var submitAction: null
    property bool capitalise: true
    property real fieldHeight: 34
    property string accessibleName: hint

    readonly property bool multiLine: minimumLines > 0
    readonly property bool hasError: errorText.length > 0
    // The focus target.
    readonly property Item input: inputLoader.item
    readonly property bool focused: input !== null && input.activeFocus
    readonly property color textColor: style.hasColor ? style.textColor : DeskPalette.text
    // The style's line height in pixels, else the font's own spacing.
    readonly property real lineHeight: style.lineHeight > 0 ? style.lineHeight * style.font.pixelSize
                                                            : metrics.lineSpacing

    implicitWidth: 200
    implicitHeight: column.implicitHeight

    // Digits (and points) only in numeric fields: other characters, typed or
    // pasted, are dropped and the cursor stays after what was kept. What is
    // kept becomes `text` and is reported once.
    function _edited(editor) {
        if (root.numeric) {
            const kept = DeskNumberText.filter(editor.text, root.decimal)
            if (kept !== editor.text) {
                const caret = DeskNumberText.filter(editor.text.slice(0, editor.cursorPosition), root.decimal).length
                editor.text = kept
                editor.cursorPosition = caret
            }
        }
        if (editor.text === root.text)
            return
        root.text = editor.text
        if (typeof root.changeAction === "function")
            root.changeAction(root.text)
    }

    Column {
        id: column
        width: root.width
        spacing: 5

        Item {
            id: box
            objectName: "deskFormFieldBox"
            width: root.width
            height: root.multiLine ? Math.max(root.minimumLines * root.lineHeight, inputLoader.height) + 18
                                   : root.fieldHeight

            FontMetrics {
                id: metrics
                font: root.style.font
            }

            DeskShape {
                objectName: "deskFormFieldOutline"
                anchors.fill: parent
                radius: 7
                color: DeskControls.neutralFill
                borderColor: DeskFormLook.outlineColor(root.hasError, root.focused, DeskPalette.isDark)
                borderWidth: DeskFormLook.outlineWidth(root.hasError, root.focused)
            }

            // A click anywhere in the box writes in it: below a multi-line
            // field's last line too, where the input itself does not reach.
            MouseArea {
                objectName: "deskFormFieldBoxArea"
                anchors.fill: parent
                cursorShape: Qt.IBeamCursor
                Accessible.ignored: true
                onPressed: mouse => {
                    const input = root.input
                    if (!input)
                        return
                    input.forceActiveFocus(Qt.MouseFocusReason)
                    const at = mapToItem(input, mouse.x, mouse.y)
                    input.cursorPosition = input.positionAt(at.x, at.y)
                }
            }

            AppText {
                id: prefixText
                objectName: "deskFormFieldPrefix"
                x: 10
                y: root.multiLine ? 9 : (box.height - height) / 2
                visible: root.prefix.length > 0
                text: root.prefix
                style: DeskText.label.color(DeskPalette.textMuted)
            }

            Item {
                id: inputArea
                x: 10 + (prefixText.visible ? prefixText.implicitWidth + 6 : 0)
                y: root.multiLine ? 9 : 0
                width: box.width - x - 10 - (trailingLoader.active ? trailingLoader.width + 6 : 0)
                height: root.multiLine ? box.height - 18 : box.height

                AppText {
                    objectName: "deskFormFieldHint"
                    width: parent.width
                    y: root.multiLine ? 0 : (parent.height - height) / 2
                    visible: root.text.length === 0 && root.hint.length > 0
                    text: root.hint
                    style: root.style.weight(400).color(DeskPalette.textMuted)
                    horizontalAlignment: root.horizontalAlignment
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                Loader {
                    id: inputLoader
                    width: parent.width
                    y: root.multiLine ? 0 : (parent.height - height) / 2
                    sourceComponent: root.multiLine ? multiLineInput : singleLineInput
                }
            }

            Loader {
                id: trailingLoader
                x: box.width - 10 - width
                anchors.verticalCenter: parent.verticalCenter
                active: root.trailing !== null
                sourceComponent: root.trailing
            }
        }

        AppText {
            objectName: "deskFormFieldError"
            width: root.width
            visible: root.hasError
            text: root.errorText
            style: DeskText.caption.color(DeskPalette.loss)
            wrapMode: Text.WordWrap
        }
    }

    Component {
        id: singleLineInput

        TextInput {
            id: line
            objectName: "deskFormFieldInput"
            text: root.text
            clip: true
            selectByMouse: true
            activeFocusOnTab: true
            font: root.style.font
            color: root.textColor
            horizontalAlignment: root.horizontalAlignment
            selectionColor: DeskPalette.selected
            selectedTextColor: DeskPalette.text
            inputMethodHints: root.numeric ? (root.decimal ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly)
                                           : (root.capitalise ? Qt.ImhNone : Qt.ImhNoAutoUppercase)
            cursorDelegate: Rectangle {
                width: 1.5
                height: 16
                color: DeskPalette.brandGreen
                visible: line.cursorVisible
            }
            Accessible.role: Accessible.EditableText
            Accessible.name: root.accessibleName
            onTextEdited: root._edited(line)
            // Enter submits and hands the focus on, like a form's next key.
            onAccepted: {
                if (typeof root.submitAction === "function")
                    root.submitAction(text)
                const next = nextItemInFocusChain(true)
                if (next && next !== line)
                    next.forceActiveFocus(Qt.TabFocusReason)
            }
        }
    }

    Component {
        id: multiLineInput

        TextEdit {
            id: lines
            objectName: "deskFormFieldInput"
            text: root.text
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            activeFocusOnTab: true
            font: root.style.font
            color: root.textColor
            horizontalAlignment: root.horizontalAlignment
            selectionColor: DeskPalette.selected
            selectedTextColor: DeskPalette.text
            inputMethodHints: root.numeric ? (root.decimal ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly)
                                           : (root.capitalise ? Qt.ImhMultiLine : Qt.ImhMultiLine | Qt.ImhNoAutoUppercase)
            cursorDelegate: Rectangle {
                width: 1.5
                height: lines.cursorRectangle.height
                color: DeskPalette.brandGreen
                visible: lines.cursorVisible
            }
            Accessible.role: Accessible.EditableText
            Accessible.name: root.accessibleName
            Accessible.multiLine: true
            // Set from the text property, the text equals it: only edits
            // report, and a text from code is laid out in the line height.
            onTextChanged: {
                if (text !== root.text)
                    root._edited(lines)
                else
                    lineHeight.reapply()
            }

            DeskLineHeight {
                id: lineHeight
                document: lines.textDocument
                height: root.lineHeight
            }
        }
    }
}
