import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "NepaliDatePicker"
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

    function tapDay(key) {
        const cell = part("day-" + key)
        verify(cell !== null, key + " is shown")
        waitForItemPolished(cell.parent)
        mouseClick(cell)
    }

    function open(first, initial, last) {
        const outcome = {value: pending}
        AppPickers.showNepaliDatePicker(page, first, initial, last).then(v => outcome.value = v)
        tryVerify(() => body() !== null)
        tryVerify(() => body().sheet.opened, 2000, "the sheet rises")
        return outcome
    }

    function settled(outcome) {
        tryVerify(() => outcome.value !== pending, 2000, "the picker answers")
        return outcome.value
    }

    function test_pickedDayComesBackAsItsText() {
        const outcome = open("2070-01-01", "2081-05-07", "2081-12-30")
        compare(part("selectedDate").text, "7 Bhadra 2081")
        compare(part("monthTitle").text, "Bhadra 2081")
        tapDay("2081-05-20")
        compare(part("selectedDate").text, "20 Bhadra 2081")
        mouseClick(part("useThisDate"))
        compare(settled(outcome), "2081-05-20")
    }

    function test_monthsStopAtTheRange() {
        open("2081-04-10", "2081-05-07", "2081-05-15")
        tapDay("2081-05-16") // past the last day: nothing changes
        compare(part("selectedDate").text, "7 Bhadra 2081")
        mouseClick(part("nextMonth"))
        compare(part("monthTitle").text, "Bhadra 2081")
        mouseClick(part("previousMonth"))
        compare(part("monthTitle").text, "Shrawan 2081")
        verify(part("day-2081-04-09") !== null)
        tapDay("2081-04-09") // before the first day
        compare(part("selectedDate").text, "7 Bhadra 2081")
        mouseClick(part("previousMonth"))
        compare(part("monthTitle").text, "Shrawan 2081")
    }

    function test_cancelGivesNothing() {
        const outcome = open("2070-01-01", "2081-05-07", "2081-12-30")
        mouseClick(part("cancel"))
        compare(settled(outcome), undefined)
    }

    function test_badDaysAreRefused() {
        let thrown = ""
        try {
            AppPickers.showNepaliDatePicker(page, "2069-12-30", "2081-01-01", "2081-02-01")
        } catch (e) {
            thrown = e.message
        }
        verify(thrown.indexOf("Bikram Sambat") >= 0, thrown)
        verify(body() === null)
    }

    function test_gregorianOfANepaliDay() {
        const day = AppPickers.nepaliToGregorian("2081-10-01")
        compare([day.getFullYear(), day.getMonth() + 1, day.getDate()], [2025, 1, 14])
        compare(AppPickers.nepaliToGregorian("2081-13-01"), undefined)
        verify(/^\d{4}-\d{2}-\d{2}$/.test(AppPickers.nepaliToday()))
    }

    function test_sheetRenders_data() {
        return [{tag: "light", mode: lightMode, dark: false}, {tag: "dark", mode: darkMode, dark: true}]
    }

    function test_sheetRenders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.dark)
        const today = AppPickers.nepaliToday()
        open("2070-01-01", today, today)
        verify(kitRenders.save(testCase.Overlay.overlay.parent, "NepaliDatePicker-sheet-" + data.tag))
    }
}
