import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

TestCase {
    id: testCase
    name: "DeskNumberField"
    when: windowShown
    visible: true
    width: 420
    height: 240

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    // A page that stores every reported number (optionally rounded to one
    // decimal) and hands it back as the field's value.
    Component {
        id: pageComponent
        Rectangle {
            id: page
            property var stored: null
            property bool rounds: false
            property var reports: []
            property alias field: field
            property alias decimal: field.decimal
            width: 200
            height: 80
            color: DeskPalette.background
            DeskNumberField {
                id: field
                x: 10; y: 10
                width: 160
                label: "Min"
                hint: "Any"
                value: page.stored
                changeAction: (v) => {
                    page.reports = page.reports.concat([v])
                    page.stored = page.rounds && v !== null ? Math.round(v * 10) / 10 : v
                }
            }
        }
    }

    function init() {
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
    }

    function makePage(props) {
        const page = createTemporaryObject(pageComponent, testCase.parent, props || {})
        page.field.input.forceActiveFocus()
        return page
    }

    function type(text) {
        for (const c of text)
            keyClick(c)
    }

    function test_typingKeepsOnlyTakenCharacters_data() {
        return [
            { tag: "letters dropped", decimal: false, typed: "12a3", text: "123", last: 123 },
            { tag: "minus never entered", decimal: false, typed: "-45", text: "45", last: 45 },
            { tag: "point dropped in integer field", decimal: false, typed: "1.5", text: "15", last: 15 },
            { tag: "several points report null", decimal: true, typed: "1.2.3", text: "1.2.3", last: null },
            { tag: "lone point reports null", decimal: true, typed: ".", text: ".", last: null },
            { tag: "typed decimals kept", decimal: true, typed: "1.50", text: "1.50", last: 1.5 },
        ]
    }

    function test_typingKeepsOnlyTakenCharacters(data) {
        const page = makePage({ decimal: data.decimal })
        type(data.typed)
        compare(page.field.text, data.text)
        compare(page.reports[page.reports.length - 1], data.last)
        // No report for a dropped character.
        compare(page.reports.length, data.text.length)
    }

    function test_clearingReportsNullAndStaysEmpty() {
        const page = makePage({ stored: 12 })
        compare(page.field.text, "12")
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Backspace)
        compare(page.reports, [1, null])
        compare(page.stored, null)
        compare(page.field.text, "")
    }

    function test_pageRoundingRewritesTheText() {
        const page = makePage({ decimal: true, rounds: true })
        type("1.25")
        compare(page.reports, [1, 1, 1.2, 1.25])
        compare(page.stored, 1.3)
        compare(page.field.text, "1.3")
    }

    function test_pageValueFlowsBack() {
        const page = makePage({ decimal: true, stored: 5 })
        compare(page.field.text, "5.0")
        type("1.")
        compare(page.field.text, "5.01.")
        compare(page.stored, null)
        page.stored = 3 // the page sets a value of its own
        compare(page.field.text, "3.0")
        page.stored = null // a reset of the filters
        compare(page.field.text, "")
        // Typed "1." while the page holds 1: the text is not rewritten.
        type("1.")
        compare(page.stored, 1)
        compare(page.field.text, "1.")
        page.stored = 0.1
        compare(page.field.text, "0.1")
    }

    function test_hintShowsOnlyWhileEmpty() {
        const page = makePage()
        const hint = findChild(page.field, "hint")
        verify(hint.visible)
        type("7")
        verify(!hint.visible)
    }

    Component {
        id: gallery
        Rectangle {
            width: 420
            height: 90
            color: DeskPalette.background
            Row {
                x: 12; y: 12
                spacing: 12
                DeskNumberField { width: 110; label: "Min price"; hint: "Any" }
                DeskNumberField { width: 110; label: "Threshold"; value: 2.5; decimal: true; suffix: "%" }
                DeskNumberField { width: 110; hint: "Broker"; value: 58 }
            }
        }
    }

    function test_rendersInBothThemes() {
        for (const mode of [testCase.lightMode, testCase.darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === testCase.darkMode)
            const item = createTemporaryObject(gallery, testCase.parent)
            verify(kitRenders.save(item, "DeskNumberField-variants-" + (mode === testCase.darkMode ? "dark" : "light")))
        }
    }
}
