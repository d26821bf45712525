import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

TestCase {
    id: testCase
    name: "DeskFormField"
    when: windowShown
    visible: true
    width: 520
    height: 420

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    property var calls: []
    function record(value) { calls = calls.concat([value]) }

    function init() {
        calls = []
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function type(text) {
        for (const c of text)
            keyClick(c)
    }

    // A small journal form: two one-line fields and a note.
    Component {
        id: formComponent
        DeskFormGroup {
            id: form
            property alias title: title
            property alias price: price
            property alias note: note
            width: 440
            DeskFormRow {
                label: "Title"
                DeskFormField {
                    id: title
                    hint: "Title"
                    changeAction: (text) => testCase.record("title:" + text)
                    submitAction: (text) => testCase.record("submit:" + text)
                }
            }
            DeskFormRow {
                label: "Price"
                DeskFormField {
                    id: price
                    hint: "0.00"
                    numeric: true
                    decimal: true
                    horizontalAlignment: Text.AlignRight
                    changeAction: (text) => testCase.record("price:" + text)
                }
            }
            DeskFormRow {
                label: "Note"
                topAligned: true
                DeskFormField {
                    id: note
                    hint: "Note"
                    minimumLines: 3
                    changeAction: (text) => testCase.record("note")
                }
            }
        }
    }

    function makeForm() {
        return createTemporaryObject(formComponent, testCase.parent)
    }

    function outlineOf(field) {
        return findChild(field, "deskFormFieldOutline")
    }

    function test_typingReportsEveryEditAndHidesTheHint() {
        const form = makeForm()
        const hint = findChild(form.title, "deskFormFieldHint")
        verify(hint.visible)
        form.title.input.forceActiveFocus()
        type("Hi")
        compare(calls, ["title:H", "title:Hi"])
        compare(form.title.text, "Hi")
        verify(!hint.visible)
        form.title.text = "Set by the page"
        compare(form.title.input.text, "Set by the page", "the text flows in")
        compare(calls.length, 2, "only edits report")
    }

    function test_enterSubmitsAndMovesToTheNextField() {
        const form = makeForm()
        form.title.input.forceActiveFocus()
        type("Gap up")
        calls = []
        keyClick(Qt.Key_Return)
        compare(calls, ["submit:Gap up"])
        verify(form.price.input.activeFocus, "the next field takes the focus")
        verify(!form.title.focused)
    }

    function test_tabAndEnterWalkTheFields() {
        const form = makeForm()
        form.title.input.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(form.price.focused)
        keyClick(Qt.Key_Tab)
        verify(form.note.focused, "Tab leaves a multi-line field's text alone and moves on")
        compare(form.note.text, "")
        keyClick(Qt.Key_Backtab)
        verify(form.price.focused)
        keyClick(Qt.Key_Return)
        verify(form.note.focused)
        compare(calls, [], "no submitAction given, nothing reported")
    }

    function test_numericFieldDropsOtherCharacters_data() {
        return [
            { tag: "decimal", decimal: true, typed: "1a2.5-", text: "12.5" },
            { tag: "integer", decimal: false, typed: "1a2.5-", text: "125" },
        ]
    }

    function test_numericFieldDropsOtherCharacters(data) {
        const form = makeForm()
        form.price.decimal = data.decimal
        form.price.input.forceActiveFocus()
        type(data.typed)
        compare(form.price.text, data.text)
        compare(calls[calls.length - 1], "price:" + data.text)
        compare(calls.length, data.text.length, "a dropped character reports nothing")
        compare(form.price.input.font.family, DeskText.number.font.family)
        compare(form.price.input.horizontalAlignment, Text.AlignRight)
    }

    function test_outlineFollowsFocusAndError() {
        const form = makeForm()
        const outline = outlineOf(form.title)
        compare(outline.borderWidth, 0, "no outline at rest")
        compare(outline.color, DeskControls.neutralFill)
        compare(outline.radius, 7)
        form.title.input.forceActiveFocus()
        compare(outline.borderWidth, 2)
        compare(outline.borderColor, DeskPalette.focusRing)
        const error = findChild(form.title, "deskFormFieldError")
        verify(!error.visible)
        const box = findChild(form.title, "deskFormFieldBox")
        const plainHeight = form.title.height
        compare(plainHeight, box.height)
        form.title.errorText = "Add a title"
        verify(error.visible)
        compare(error.text, "Add a title")
        compare(error.color, DeskPalette.loss)
        tryCompare(error, "y", box.height + 5)
        compare(outline.borderWidth, 2, "an error outranks focus, thicker while focused")
        compare(outline.borderColor, DeskPalette.loss)
        form.price.input.forceActiveFocus()
        compare(outline.borderWidth, 1)
        compare(outline.borderColor, DeskPalette.loss, "the error stays without focus")
        form.title.errorText = ""
        compare(outline.borderWidth, 0)
        tryCompare(form.title, "height", plainHeight)
    }

    function test_multiLineEnterAddsALineAndGrows() {
        const form = makeForm()
        const box = findChild(form.note, "deskFormFieldBox")
        const minimum = box.height
        compare(form.note.lineHeight, 13 * 1.4, "the body style's line height")
        compare(minimum, 3 * form.note.lineHeight + 18, "three lines and the insets")
        form.note.input.forceActiveFocus()
        type("one")
        for (let i = 0; i < 4; ++i) {
            keyClick(Qt.Key_Return)
            type("x")
        }
        compare(form.note.text.split("\n").length, 5, "Enter adds a line")
        verify(form.note.input.activeFocus, "and keeps the focus")
        verify(box.height > minimum, "five lines grow the box")
        compare(box.height, form.note.input.height + 18)
        fuzzyCompare(form.note.input.contentHeight, 5 * form.note.lineHeight, 1, "every line at the style's height")
        const row = form.note.parent.parent
        compare(row.height, form.note.height + 16, "the row follows the growing field")
        form.note.text = "a\nb\nc\nd\ne\nf"
        fuzzyCompare(form.note.input.contentHeight, 6 * form.note.lineHeight, 1, "also for a text from code")
        compare(calls.filter((c) => c === "note").length, 3 + 4 * 2, "a text from code does not report")
    }

    function test_prefixAndTrailingInsideTheBox() {
        const field = createTemporaryObject(prefixed, testCase.parent)
        const input = field.input
        const trailing = findChild(field, "trailingChip")
        const prefix = findChild(field, "deskFormFieldPrefix")
        const box = findChild(field, "deskFormFieldBox")
        verify(trailing)
        compare(input.mapToItem(box, 0, 0).x, 10 + prefix.implicitWidth + 6)
        compare(trailing.mapToItem(box, trailing.width, 0).x, box.width - 10)
        compare(input.mapToItem(box, input.width, 0).x, trailing.mapToItem(box, 0, 0).x - 6)
    }

    Component {
        id: prefixed
        DeskFormField {
            width: 240
            prefix: "Rs"
            numeric: true
            trailing: Component { AppText { objectName: "trailingChip"; text: "per share"; style: DeskText.caption } }
        }
    }

    // ---- Trade tools ----------------------------------------------------------

    // A tool page that stores every reported number and hands it back.
    Component {
        id: toolPage
        DeskToolFormRow {
            id: page
            property var stored: null
            property var reports: []
            property alias field: field
            width: 400
            label: "Entry price"
            DeskToolFormField {
                id: field
                decimal: true
                suffix: "Rs"
                value: page.stored
                changeAction: (v) => {
                    page.reports = page.reports.concat([v])
                    page.stored = v
                }
            }
        }
    }

    function test_toolField_textOfTheValue_data() {
        return [
            { tag: "whole in a decimal box", decimal: true, value: 25, text: "25" },
            { tag: "real", decimal: true, value: 0.0015, text: "0.0015" },
            { tag: "thirds", decimal: true, value: 0.33, text: "0.33" },
            { tag: "none", decimal: true, value: null, text: "" },
            { tag: "whole", decimal: false, value: 1200, text: "1200" },
        ]
    }

    function test_toolField_textOfTheValue(data) {
        const page = createTemporaryObject(toolPage, testCase.parent, { stored: data.value })
        compare(page.field.text, data.text)
        const hint = findChild(page.field, "deskToolFormFieldHint")
        compare(hint.visible, data.text.length === 0)
        compare(hint.text, "0")
    }

    function test_toolField_echoKeepsTextOutsideValueRewrites() {
        const page = createTemporaryObject(toolPage, testCase.parent)
        page.field.input.forceActiveFocus()
        type("1.50")
        compare(page.reports, [1, 1, 1.5, 1.5])
        compare(page.field.text, "1.50", "the echo of typing leaves the text")
        type(".")
        compare(page.reports[page.reports.length - 1], null, "two points read as none")
        page.stored = 40
        compare(page.field.text, "40")
        page.stored = null
        compare(page.field.text, "")
    }

    function test_toolField_looks() {
        const page = createTemporaryObject(toolPage, testCase.parent, { stored: 512 })
        const field = page.field
        compare(field.width, 156)
        compare(field.height, 30)
        compare(field.input.horizontalAlignment, TextInput.AlignRight)
        compare(field.input.font.pixelSize, DeskText.number.size(13.5).font.pixelSize)
        const outline = findChild(field, "deskToolFormFieldOutline")
        compare(outline.borderWidth, 0)
        field.input.forceActiveFocus()
        compare(outline.borderWidth, 2)
        tryCompare(outline, "borderColor", DeskPalette.focusRing)
        const suffix = findChild(field, "deskToolFormFieldSuffix")
        compare(suffix.mapToItem(field, suffix.width, 0).x, 156 - 10)
        verify(field.input.mapToItem(field, field.input.width, 0).x <= suffix.mapToItem(field, 0, 0).x)
    }

    Component {
        id: detailComponent
        AppText { objectName: "detail"; text: "per share, before fees"; style: DeskText.caption }
    }

    function test_toolRow_layout() {
        const page = createTemporaryObject(toolPage, testCase.parent)
        compare(page.height, 46)
        const field = page.field
        compare(field.mapToItem(page, field.width, 0).x, 400 - 14, "the control at the right")
        compare(field.mapToItem(page, 0, field.height / 2).y, 23)
        const label = findChild(page, "deskToolFormRowLabel")
        compare(label.mapToItem(page, 0, 0).x, 14)
        compare(label.mapToItem(page, label.width, 0).x, 400 - 14 - 156 - 12)
        page.label = "A label far too long to fit beside the number box of the row"
        verify(label.truncated)
        page.detail = createTemporaryObject(detailComponent, testCase)
        const detail = page.detail
        waitForItemPolished(detail.parent.parent)
        compare(detail.mapToItem(page, 0, 0).y, label.mapToItem(page, 0, label.height + 1).y, "1 under the label")
        verify(page.height >= 46)
    }
}
