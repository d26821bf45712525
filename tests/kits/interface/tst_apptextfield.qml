import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "AppTextField"
    when: windowShown
    width: 360
    height: 400

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: fieldComponent
        AppTextField { width: 300; hint: "Target price" }
    }

    Component {
        id: prefixComponent
        AppText { text: "RS. "; style: AppTextStyle.text16Regular.textSecondary }
    }

    Component {
        id: sheetComponent
        Rectangle {
            width: 332
            height: col.implicitHeight + 32
            color: AppColors.background
            property alias focused: focusedField
            Column {
                id: col
                x: 16; y: 16
                spacing: 12
                AppTextField { width: 300; hint: "Enter alert value" }
                AppTextField { id: focusedField; width: 300; text: "1,250.50"; prefix: prefixComponent }
                AppTextField { width: 300; hint: "Disabled"; enabled: false }
                AppTextField {
                    width: 300; text: "abc"
                    errorText: "Enter a number greater than zero. The value must be a price the market allows."
                }
            }
        }
    }

    SignalSpy { id: edits; signalName: "textEdited" }

    function box(field) { return findChild(field, "appTextFieldBox") }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
        edits.clear()
    }

    function test_outlineByState_data() {
        return [
            { tag: "enabled", props: {}, colour: "#4d9ca3af", width: 1 },
            { tag: "focused", props: {}, focus: true, colour: "#009e72", width: 1.5 },
            { tag: "disabled", props: { enabled: false }, colour: "#1a9ca3af", width: 1 },
            { tag: "error", props: { errorText: "Required" }, colour: "#ff6f61", width: 1 },
            { tag: "focused with error", props: { errorText: "Required" }, focus: true, colour: "#ff6f61", width: 1.5 },
        ]
    }

    function test_outlineByState(data) {
        const field = createTemporaryObject(fieldComponent, testCase.parent, data.props)
        if (data.focus) {
            field.field.forceActiveFocus()
            verify(field.field.activeFocus)
        }
        compare(String(box(field).border.color), data.colour)
        compare(box(field).border.width, data.width)
        verify(Qt.colorEqual(box(field).color, AppColors.card), "the fill stays in every state")
        compare(findChild(field, "appTextFieldError").visible, data.props.errorText !== undefined)
    }

    function test_typingReportsEachText_AndDisabledTakesNoInput() {
        const field = createTemporaryObject(fieldComponent, testCase.parent)
        edits.target = field
        mouseClick(field.field)
        verify(field.field.activeFocus)
        keyClick(Qt.Key_4)
        keyClick(Qt.Key_2)
        compare(edits.count, 2)
        compare(edits.signalArguments[1][0], "42")
        compare(field.text, "42")

        const disabled = createTemporaryObject(fieldComponent, testCase.parent, { enabled: false, y: 100 })
        mouseClick(disabled.field)
        verify(!disabled.field.activeFocus)
    }

    function test_prefixSitsBeforeTheText() {
        const field = createTemporaryObject(fieldComponent, testCase.parent, { prefix: prefixComponent, text: "100" })
        const prefix = findChild(field, "appTextFieldPrefix")
        verify(prefix.item, "the prefix is shown")
        compare(prefix.x, 12)
        compare(field.field.leftPadding, 12 + prefix.width, "the text starts right after the prefix")
    }

    function test_renders_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.mode === testCase.darkMode)
        const sheet = createTemporaryObject(sheetComponent, testCase.parent)
        sheet.focused.field.forceActiveFocus()
        verify(kitRenders.save(sheet, "AppTextField-states-" + data.tag))
    }
}
