import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "TimespanSelectionSheet"
    when: windowShown
    width: 420
    height: 640

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property var periods: [
        { value: 0, label: "1 Day" }, { value: 1, label: "3 Days" }, { value: 2, label: "1 Week" },
        { value: 3, label: "1 Month" }, { value: 4, label: "3 Months" }, { value: 5, label: "6 Months" },
        { value: 6, label: "1 Year" },
    ]

    ThemeWatch { id: theme }

    Component {
        id: pageComponent
        Rectangle { color: AppColors.background }
    }

    // The page lies in the window itself: the test case's own items are not drawn.
    property Item page: null

    function init() {
        page = createTemporaryObject(pageComponent, testCase.parent, { width: testCase.width, height: testCase.height })
    }

    Component {
        id: detachedItem
        Item {}
    }

    function cleanup() {
        const sheet = findChild(page, "timespanSheet")
        if (sheet)
            sheet.close()
        tryVerify(() => findChild(page, "timespanSheet") === null, 2000, "the sheet is gone")
        theme.value.setThemeMode(testCase.lightMode)
        tryCompare(AppColors, "isDark", false)
    }

    // Opens the sheet; `outcome.value` holds the result once it came.
    function open(current, options) {
        const outcome = { settled: false, value: "none yet" }
        TimespanSelectionSheet.show(page, current, options).then(value => {
            outcome.settled = true
            outcome.value = value
        })
        const sheet = findChild(page, "timespanSheet")
        verify(sheet, "the sheet opens")
        tryCompare(sheet, "opened", true)
        return { sheet: sheet, outcome: outcome }
    }

    function rows(sheet) {
        const found = []
        for (let i = 0; ; ++i) {
            const row = findChild(sheet.contentItem, "timespanRow_" + i)
            if (!row)
                return found
            found.push(row)
        }
    }

    function test_listsTheOptionsInOrderWithTheCurrentMarked() {
        const opened = open(2, testCase.periods)
        const listed = rows(opened.sheet)
        compare(listed.length, 7)
        compare(findChild(opened.sheet.contentItem, "timespanTitle").text, "Select Timespan")
        for (let i = 0; i < listed.length; ++i) {
            const label = findChild(listed[i], "timespanLabel")
            compare(label.text, testCase.periods[i].label)
            compare(findChild(listed[i], "timespanCheck").visible, i === 2, "check on row " + i)
            verify(Qt.colorEqual(label.color, i === 2 ? AppColors.brandGreen : AppColors.textPrimary), "colour of row " + i)
        }
        // A bottom sheet: full width up to 640, resting on the window's bottom edge.
        compare(opened.sheet.width, testCase.width)
        compare(opened.sheet.y + opened.sheet.height, testCase.height)
        verify(opened.sheet.height < testCase.height)
    }

    function test_currentValueNotAmongTheOptionsMarksNoRow() {
        const opened = open(6, testCase.periods.slice(0, 3))
        const listed = rows(opened.sheet)
        compare(listed.length, 3)
        for (const row of listed)
            verify(!findChild(row, "timespanCheck").visible)
    }

    function test_tapGivesTheTappedValue_data() {
        return [
            { tag: "another period", current: 0, tapped: 4 },
            { tag: "the current period", current: 3, tapped: 3 },
        ]
    }

    function test_tapGivesTheTappedValue(data) {
        const opened = open(data.current, testCase.periods)
        mouseClick(rows(opened.sheet)[data.tapped])
        tryVerify(() => opened.outcome.settled, 2000, "the promise settles")
        compare(opened.outcome.value, data.tapped)
        tryVerify(() => findChild(page, "timespanSheet") === null, 2000, "the sheet is gone")
    }

    function test_closingOtherwiseGivesUndefined_data() {
        return [
            { tag: "close button" },
            { tag: "tap outside" },
            { tag: "escape" },
            { tag: "drag down" },
        ]
    }

    function test_closingOtherwiseGivesUndefined(data) {
        const opened = open(1, testCase.periods)
        const sheet = opened.sheet
        if (data.tag === "close button") {
            mouseClick(findChild(sheet.contentItem, "timespanClose"))
        } else if (data.tag === "tap outside") {
            mouseClick(page, page.width / 2, 10)
        } else if (data.tag === "escape") {
            keyClick(Qt.Key_Escape)
        } else {
            const title = findChild(sheet.contentItem, "timespanTitle")
            mouseDrag(title, 5, 5, 0, sheet.height / 2)
        }
        tryVerify(() => opened.outcome.settled, 2000, "the promise settles")
        compare(opened.outcome.value, undefined)
    }

    function test_shortDragSnapsBack() {
        const opened = open(1, testCase.periods)
        const restY = opened.sheet.y
        mouseDrag(findChild(opened.sheet.contentItem, "timespanTitle"), 5, 5, 0, 30)
        verify(opened.sheet.opened)
        compare(opened.sheet.y, restY)
    }

    function test_badInputIsAClearError_data() {
        return [
            { tag: "no item", item: "none", options: testCase.periods, message: "shown in a window" },
            { tag: "item in no window", item: "detached", options: testCase.periods, message: "shown in a window" },
            { tag: "no options", item: "page", options: undefined, message: "options must be" },
            { tag: "empty options", item: "page", options: [], message: "options must be" },
            { tag: "plain values", item: "page", options: [0, 1], message: "options must be" },
        ]
    }

    function test_badInputIsAClearError(data) {
        const item = data.item === "page" ? page : data.item === "detached" ? createTemporaryObject(detachedItem, null) : null
        let thrown = ""
        try {
            TimespanSelectionSheet.show(item, 0, data.options)
        } catch (e) {
            thrown = e.message
        }
        verify(thrown.indexOf("TimespanSelectionSheet.show") === 0 && thrown.indexOf(data.message) > 0, thrown)
        compare(findChild(page, "timespanSheet"), null)
    }

    function test_renders() {
        for (const mode of [testCase.lightMode, testCase.darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === testCase.darkMode)
            const opened = open(3, testCase.periods)
            const suffix = mode === testCase.darkMode ? "dark" : "light"
            verify(kitRenders.save(testCase.Window.window.contentItem, "TimespanSelectionSheet-default-" + suffix))
            opened.sheet.close()
            tryVerify(() => opened.outcome.settled, 2000, "the sheet closes")
            tryVerify(() => findChild(page, "timespanSheet") === null, 2000, "the sheet is gone")
        }
    }
}
