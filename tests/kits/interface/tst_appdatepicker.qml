import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "AppDatePicker"
    when: windowShown
    visible: true // items under test take input
    width: 390
    height: 760

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property var pending: ({})

    ThemeWatch { id: theme }

    Rectangle {
        id: page
        anchors.fill: parent
        color: AppColors.background
    }

    function cleanup() {
        // A sheet a failed test left open goes with Escape.
        if (body())
            keyClick(Qt.Key_Escape)
        tryVerify(() => body() === null, 2000)
        theme.value.setThemeMode(testCase.darkMode)
    }

    function body() {
        return findChild(testCase.Overlay.overlay, "bottomSheetBody")
    }

    function part(name) {
        return findChild(testCase.Overlay.overlay, name)
    }

    // Taps a day once the grid has placed the month's cells.
    function tapDay(key) {
        const cell = part("day-" + key)
        verify(cell !== null, key + " is shown")
        waitForItemPolished(cell.parent)
        mouseClick(cell)
    }

    // Opens the picker and waits until the sheet has risen; `outcome.value`
    // is `pending` until the promise settles.
    function open(first, initial, last, options) {
        const outcome = {value: pending}
        AppPickers.showAppDatePicker(page, first, initial, last, options).then(v => outcome.value = v)
        tryVerify(() => body() !== null)
        tryVerify(() => body().sheet.opened, 2000, "the sheet rises")
        return outcome
    }

    function settled(outcome) {
        tryVerify(() => outcome.value !== pending, 2000, "the picker answers")
        return outcome.value
    }

    function sameDay(date, year, month, day) {
        verify(date instanceof Date, "a date: " + date)
        compare([date.getFullYear(), date.getMonth() + 1, date.getDate(), date.getHours(), date.getMinutes()],
                [year, month, day, 0, 0])
    }

    function test_useThisDateGivesTheInitialDay() {
        const outcome = open(new Date(2025, 0, 1), new Date(2025, 2, 5, 15, 30), new Date(2025, 11, 31))
        compare(part("selectedDate").text, "Wed, 5 Mar")
        mouseClick(part("useThisDate"))
        sameDay(settled(outcome), 2025, 3, 5)
        tryVerify(() => body() === null, 2000, "the sheet closes")
    }

    function test_initialDayIsClampedIntoTheRange_data() {
        return [
            {tag: "after the last", initial: new Date(2026, 0, 9), shown: "Wed, 31 Dec", day: [2025, 12, 31]},
            {tag: "before the first", initial: new Date(2024, 5, 1), shown: "Sat, 1 Feb", day: [2025, 2, 1]},
        ]
    }

    function test_initialDayIsClampedIntoTheRange(data) {
        const outcome = open(new Date(2025, 1, 1), data.initial, new Date(2025, 11, 31))
        compare(part("selectedDate").text, data.shown)
        mouseClick(part("useThisDate"))
        sameDay(settled(outcome), data.day[0], data.day[1], data.day[2])
    }

    function test_rejectedInitialDayIsReturnedUnchanged() {
        // 7 June 2025 is a Saturday, which the test turns away.
        const outcome = open(new Date(2025, 0, 1), new Date(2025, 5, 7), new Date(2025, 11, 31),
                             {title: "Select trading day", isDayEnabled: d => d.getDay() !== 6})
        compare(part("selectedDate").text, "Sat, 7 Jun")
        tapDay("2025-06-14") // another Saturday: ignored
        compare(part("selectedDate").text, "Sat, 7 Jun")
        mouseClick(part("useThisDate"))
        sameDay(settled(outcome), 2025, 6, 7)
    }

    function test_tappedDayIsReturned() {
        const outcome = open(new Date(2025, 0, 1), new Date(2025, 5, 7), new Date(2025, 11, 31),
                             {isDayEnabled: d => d.getDay() !== 6})
        tapDay("2025-06-13")
        compare(part("selectedDate").text, "Fri, 13 Jun")
        mouseClick(part("nextMonth"))
        tapDay("2025-07-02")
        compare(part("selectedDate").text, "Wed, 2 Jul")
        mouseClick(part("useThisDate"))
        sameDay(settled(outcome), 2025, 7, 2)
    }

    function test_dismissingGivesNothing_data() {
        return [{tag: "Cancel"}, {tag: "Escape"}, {tag: "tap outside"}, {tag: "drag down"}]
    }

    function test_dismissingGivesNothing(data) {
        const outcome = open(new Date(2025, 0, 1), new Date(2025, 2, 5), new Date(2025, 11, 31))
        tapDay("2025-03-12")
        if (data.tag === "Cancel") {
            mouseClick(part("cancel"))
        } else if (data.tag === "Escape") {
            keyClick(Qt.Key_Escape)
        } else if (data.tag === "tap outside") {
            mouseClick(page, page.width / 2, 10)
        } else {
            const sheet = body().parent
            mouseDrag(sheet, sheet.width / 2, 6, 0, 200)
        }
        compare(settled(outcome), undefined)
    }

    function test_arrowsStopAtTheMonthsOfTheRange() {
        open(new Date(2025, 0, 31), new Date(2025, 1, 14), new Date(2025, 2, 1))
        verify(part("previousMonth").active)
        mouseClick(part("previousMonth"))
        verify(part("day-2025-01-31") !== null, "January is shown")
        verify(!part("previousMonth").active)
        mouseClick(part("previousMonth")) // inert
        verify(part("day-2025-01-31") !== null, "still January")
        mouseClick(part("nextMonth"))
        mouseClick(part("nextMonth"))
        verify(part("day-2025-03-01") !== null, "March is shown")
        verify(!part("nextMonth").active)
        compare(part("selectedDate").text, "Fri, 14 Feb")
    }

    function test_todayChipStandsForAnEarlierLastDay() {
        const outcome = open(new Date(2020, 0, 1), new Date(2020, 0, 1), new Date(2020, 5, 30))
        verify(part("shortcut-Today") !== null)
        mouseClick(part("shortcut-Today"))
        compare(part("selectedDate").text, "Tue, 30 Jun")
        mouseClick(part("shortcut-1 month ago"))
        compare(part("selectedDate").text, "Sat, 30 May")
        mouseClick(part("useThisDate"))
        sameDay(settled(outcome), 2020, 5, 30)
    }

    function test_noSelectableShortcutLeavesNoRow() {
        open(new Date(2020, 0, 1), new Date(2020, 0, 1), new Date(2020, 5, 30), {isDayEnabled: d => d.getDate() === 15})
        const shortcuts = part("shortcuts")
        compare(shortcuts.count, 0)
        compare(shortcuts.height, 0)
    }

    function test_badDatesAreRefused() {
        let thrown = ""
        try {
            AppPickers.showAppDatePicker(page, "2025-01-01", new Date(), new Date())
        } catch (e) {
            thrown = e.message
        }
        verify(thrown.indexOf("must be dates") >= 0, thrown)
        verify(body() === null)
    }

    function test_failingDayTestIsTheCallersError() {
        let thrown = ""
        try {
            AppPickers.showAppDatePicker(page, new Date(2025, 0, 1), new Date(2025, 0, 1), new Date(2025, 11, 31),
                                         {isDayEnabled: d => { throw new Error("no calendar for " + d.getFullYear()) }})
        } catch (e) {
            thrown = e.message
        }
        compare(thrown, "no calendar for 2025")
        verify(body() === null, "no sheet opened")
    }

    function test_sheetRenders_data() {
        return [{tag: "light", mode: lightMode, dark: false}, {tag: "dark", mode: darkMode, dark: true}]
    }

    function test_sheetRenders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.dark)
        // Two days back, so today shows its ring; Saturdays are disabled.
        const today = AppPickers.today()
        const first = new Date(today.getFullYear() - 1, today.getMonth(), today.getDate())
        const initial = new Date(today.getFullYear(), today.getMonth(), today.getDate() - 2)
        open(first, initial, today, {isDayEnabled: d => d.getDay() !== 6})
        verify(kitRenders.save(testCase.Overlay.overlay.parent, "AppDatePicker-sheet-" + data.tag))
    }

    function test_timeSheetRenders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.dark)
        AppPickers.showAppTimePicker(page, {hour: 9, minute: 5})
        tryVerify(() => body() !== null && body().sheet.opened, 2000, "the sheet rises")
        compare(part("selectedTime").text, FormFieldText.timeText(9, 5))
        verify(kitRenders.save(testCase.Overlay.overlay.parent, "AppTimePicker-sheet-" + data.tag))
    }

    function test_timeSheetRenders_data() {
        return test_sheetRenders_data()
    }
}
