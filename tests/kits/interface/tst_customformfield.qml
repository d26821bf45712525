import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "CustomFormField"
    when: windowShown
    visible: true // items under test take input
    width: 390
    height: 760

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Rectangle {
        id: page
        anchors.fill: parent
        color: AppColors.background
    }

    Component {
        id: controllerComponent
        QtObject { property string text }
    }

    Component {
        id: fieldComponent
        CustomFormField { x: 16; y: 16; width: 320; label: "Label"; hintText: "Hint" }
    }

    Component {
        id: spyComponent
        SignalSpy { signalName: "changed" }
    }

    // Copies a text to the clipboard through a text edit of its own.
    TextEdit { id: clipboardHelper; visible: false }

    function cleanup() {
        if (findChild(testCase.Overlay.overlay, "bottomSheetBody"))
            keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(testCase.Overlay.overlay, "bottomSheetBody") === null, 2000)
        theme.value.setThemeMode(testCase.darkMode)
    }

    function make(properties) {
        const field = createTemporaryObject(fieldComponent, page, properties || {})
        verify(field)
        const spy = createTemporaryObject(spyComponent, testCase, {target: field})
        return {field: field, input: findChild(field, "input"), spy: spy}
    }

    function copy(text) {
        clipboardHelper.text = text
        clipboardHelper.selectAll()
        clipboardHelper.copy()
    }

    function sheetPart(name) {
        return findChild(testCase.Overlay.overlay, name)
    }

    function waitForSheet() {
        tryVerify(() => sheetPart("bottomSheetBody") !== null)
        tryVerify(() => sheetPart("bottomSheetBody").sheet.opened, 2000, "the sheet rises")
    }

    function test_emailDropsWhitespaceFromTypingAndPasting() {
        const f = make({type: CustomFieldType.Email})
        f.input.forceActiveFocus()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_B)
        compare(f.field.text, "ab")
        copy(" r\tam @x.\ncom ")
        keySequence(StandardKey.Paste)
        compare(f.field.text, "abram@x.com")
        compare(f.input.cursorPosition, f.field.text.length)
        compare(f.spy.signalArguments[f.spy.count - 1][0], "abram@x.com")

        // Pasted in the middle, the cursor stays after the pasted part.
        f.input.cursorPosition = 2
        copy("1 2")
        keySequence(StandardKey.Paste)
        compare(f.field.text, "ab12ram@x.com")
        compare(f.input.cursorPosition, 4)
    }

    function test_otherTypesKeepWhitespace() {
        const f = make({type: CustomFieldType.Number})
        f.input.forceActiveFocus()
        copy("1, 2")
        keySequence(StandardKey.Paste)
        compare(f.field.text, "1, 2")
    }

    function test_multilineOpensAtItsLinesAndGrows() {
        const three = make({type: CustomFieldType.Multiline})
        const five = make({type: CustomFieldType.Multiline, visibleLines: 5.0, y: 200})
        const line = (five.input.height - three.input.height) / 2
        verify(line > 10, "a line is " + line)
        fuzzyCompare(three.input.height - 16, 3 * line, 1)
        fuzzyCompare(five.input.height - 16, 5 * line, 1)

        five.input.forceActiveFocus()
        for (let i = 0; i < 7; ++i) {
            keyClick(Qt.Key_X)
            keyClick(Qt.Key_Return)
        }
        fuzzyCompare(five.input.height - 16, 8 * line, 1)
    }

    function test_oneLineTypesKeepOneLine() {
        const f = make({type: CustomFieldType.Text})
        f.input.forceActiveFocus()
        keyClick(Qt.Key_X)
        keyClick(Qt.Key_Return)
        compare(f.field.text, "x")
    }

    function test_eyeShowsAndHidesThePassword() {
        const f = make({type: CustomFieldType.Password})
        const eye = findChild(f.field, "suffixIcon")
        compare(f.input.echoMode, TextInput.Password)
        compare(eye.name, "eye")
        mouseClick(eye)
        compare(f.input.echoMode, TextInput.Normal)
        compare(eye.name, "eye-off")
        mouseClick(eye)
        compare(f.input.echoMode, TextInput.Password)
        compare(eye.name, "eye")
    }

    function test_validationStartsWithTheFirstEdit() {
        const f = make({validators: [t => t === "" ? "Required" : null, t => t.length < 3 ? "Too short" : undefined]})
        const error = findChild(f.field, "error")
        verify(!error.visible, "no error before the first edit, even empty")
        compare(f.field.errorText, "")

        f.input.forceActiveFocus()
        keyClick(Qt.Key_A)
        compare(f.field.errorText, "Too short")
        verify(error.visible)
        compare(error.text, "Too short")
        verify(Qt.colorEqual(f.input.background.border.color, AppColors.loss))
        keyClick(Qt.Key_Backspace)
        compare(f.field.errorText, "Required") // the first failing validator wins
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_C)
        compare(f.field.errorText, "")
        verify(!error.visible)
        verify(Qt.colorEqual(f.input.background.border.color, AppColors.border))
    }

    function test_aFieldCheckedOnlyWhenSent_staysQuietWhileTyped() {
        const f = make({validatesOnEdit: false, validators: [t => t.length < 3 ? "Too short" : null]})
        f.input.forceActiveFocus()
        keyClick(Qt.Key_A)
        compare(f.field.errorText, "", "typing does not check it")
        verify(!f.field.validate())
        compare(f.field.errorText, "Too short")
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_C)
        compare(f.field.errorText, "Too short", "the message stands until the next check")
        verify(f.field.validate())
    }

    function test_explicitValidationShowsTheErrorAtOnce() {
        const f = make({validators: [t => t === "" ? "Required" : null]})
        verify(!f.field.validate())
        compare(f.field.errorText, "Required")
        verify(findChild(f.field, "error").visible)
        const valid = make({y: 200})
        verify(valid.field.validate())
    }

    function test_editsReachTheControllerAndOnChanged() {
        const controller = createTemporaryObject(controllerComponent, testCase, {text: "seed"})
        const f = make({controller: controller})
        compare(f.field.text, "seed")
        f.input.forceActiveFocus()
        f.input.cursorPosition = 4
        keyClick(Qt.Key_S)
        compare(controller.text, "seeds")
        compare(f.spy.count, 1)
        compare(f.spy.signalArguments[0][0], "seeds")
        verify(f.field.hasChanged)

        // The controller's own changes are shown but are no edits.
        const other = make({controller: controllerComponent.createObject(testCase, {text: ""}), y: 200})
        other.field.controller.text = "written"
        compare(other.field.text, "written")
        compare(other.spy.count, 0)
        verify(!other.field.hasChanged)
        other.field.controller.destroy()
    }

    function test_datePickerWritesTheChosenDayIntoTheController() {
        const controller = createTemporaryObject(controllerComponent, testCase)
        const f = make({type: CustomFieldType.DatePicker, controller: controller})
        verify(f.input.readOnly)
        compare(findChild(f.field, "suffixIcon").name, "calendar")
        mouseClick(f.input)
        waitForSheet()
        compare(findChild(testCase.Overlay.overlay, "selectedDate").text.length > 0, true)
        mouseClick(sheetPart("useThisDate"))
        tryCompare(controller, "text", FormFieldText.dateText(AppPickers.today()))
        compare(f.field.text, controller.text)
        compare(f.spy.count, 0) // a picked date is no edit
        verify(!f.field.hasChanged)
    }

    function test_datePickerWithoutControllerShowsNothing() {
        const f = make({type: CustomFieldType.DatePicker})
        mouseClick(f.input)
        waitForSheet()
        mouseClick(sheetPart("useThisDate"))
        tryVerify(() => sheetPart("bottomSheetBody") === null, 2000)
        compare(f.field.text, "")
    }

    function test_tapActionReplacesThePicker() {
        let taps = 0
        const f = make({type: CustomFieldType.DatePicker, tapAction: () => ++taps})
        mouseClick(f.input)
        compare(taps, 1)
        mouseClick(findChild(f.field, "suffixIcon"))
        compare(taps, 2)
        verify(sheetPart("bottomSheetBody") === null, "no picker opened")
    }

    function test_timePickerWritesTheChosenTime() {
        const controller = createTemporaryObject(controllerComponent, testCase)
        const f = make({type: CustomFieldType.TimePicker, controller: controller})
        compare(findChild(f.field, "suffixIcon").name, "clock-4")
        mouseClick(f.input)
        waitForSheet()
        sheetPart("minutes").currentIndex = 7
        if (FormFieldText.twelveHourClock) {
            sheetPart("hours").currentIndex = 1
            sheetPart("meridiem").currentIndex = 1
        } else {
            sheetPart("hours").currentIndex = 13
        }
        const written = FormFieldText.timeText(13, 7)
        compare(sheetPart("selectedTime").text, written)
        mouseClick(sheetPart("ok"))
        tryCompare(controller, "text", written)
        compare(f.spy.count, 0)
    }

    function test_timePickerCancelChangesNothing() {
        const controller = createTemporaryObject(controllerComponent, testCase, {text: "09:00"})
        const f = make({type: CustomFieldType.TimePicker, controller: controller})
        mouseClick(f.input)
        waitForSheet()
        mouseClick(sheetPart("cancel"))
        tryVerify(() => sheetPart("bottomSheetBody") === null, 2000)
        compare(controller.text, "09:00")
    }

    function test_nextActionMovesToTheNextField() {
        const first = make({textInputAction: CustomFormField.Next})
        const second = make({y: 200})
        first.input.forceActiveFocus()
        keyClick(Qt.Key_Return)
        verify(second.input.activeFocus)
    }

    function test_fieldsRender_data() {
        const rows = []
        const types = [
            {name: "text", type: CustomFieldType.Text, text: "NABIL"},
            {name: "password", type: CustomFieldType.Password, text: "secret"},
            {name: "email", type: CustomFieldType.Email, text: "ram@example.com"},
            {name: "number", type: CustomFieldType.Number, text: "500000", prefix: true},
            {name: "decimal", type: CustomFieldType.Decimal, text: ""},
            {name: "multiline", type: CustomFieldType.Multiline, text: "First line\nSecond line"},
            {name: "datePicker", type: CustomFieldType.DatePicker, text: "05/03/2025"},
            {name: "timePicker", type: CustomFieldType.TimePicker, text: ""},
            {name: "error", type: CustomFieldType.Text, text: "", error: true},
        ]
        for (const mode of [{tag: "light", mode: lightMode, dark: false}, {tag: "dark", mode: darkMode, dark: true}]) {
            for (const t of types)
                rows.push(Object.assign({tag: t.name + "-" + mode.tag, theme: mode.tag}, t, mode))
        }
        return rows
    }

    Component {
        id: npr
        AppText { text: "NPR"; style: AppTextStyle.text12SemiBold.textSecondary }
    }

    Component {
        id: framed
        Rectangle {
            width: 352
            height: field.y + field.height + 16
            color: AppColors.background
            property alias field: field
            CustomFormField { id: field; x: 16; y: 16; width: 320; label: "Label"; hintText: "Hint text" }
        }
    }

    function test_fieldsRender(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.dark)
        const controller = createTemporaryObject(controllerComponent, testCase, {text: data.text})
        const frame = createTemporaryObject(framed, page)
        const field = frame.field
        field.type = data.type
        field.label = data.name
        field.controller = controller
        if (data.prefix)
            field.prefixIcon = npr
        if (data.error) {
            field.validators = [t => "This field is required"]
            field.validate()
        }
        verify(frames.drawn(frame))
        verify(kitRenders.save(frame, "CustomFormField-" + data.name + "-" + data.theme))
    }
}
