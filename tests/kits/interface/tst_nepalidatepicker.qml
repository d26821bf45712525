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

    function focused() {
        return testCase.Window.activeFocusItem
    }

    // The sheet from the keyboard alone: it is a dialog named by its title,
    // the focus starts on the chosen day, the arrows move it a day or a week
    // (into the month before at the edge), Home and End go to the month's
    // ends, Tab goes round the arrows, the month and the buttons, Space
    // presses a button and Return in the month uses the day.
    function test_keyboardWalksTheSheet() {
        const outcome = open("2070-01-01", "2081-05-07", "2081-12-30")
        // The pop-up's page title: its name once a reader is there.
        compare(body().sheet.contentItem.parent.title, "Select date")
        tryVerify(() => focused() === part("dayGrid"), 2000, "the focus starts on the month")
        compare(part("dayGrid").Accessible.role, Accessible.Table)
        compare(part("dayGrid").Accessible.name, "Bhadra 2081, 7 Bhadra 2081")
        verify(part("day-2081-05-07").ringed, "the chosen day wears the ring")
        keyClick(Qt.Key_Right)
        compare(part("selectedDate").text, "8 Bhadra 2081")
        keyClick(Qt.Key_Down)
        compare(part("selectedDate").text, "15 Bhadra 2081")
        keyClick(Qt.Key_Left)
        compare(part("selectedDate").text, "14 Bhadra 2081")
        keyClick(Qt.Key_Up)
        compare(part("selectedDate").text, "7 Bhadra 2081")
        keyClick(Qt.Key_Up)
        compare(part("monthTitle").text, "Shrawan 2081", "the week before is in the month before")
        keyClick(Qt.Key_Home)
        compare(part("selectedDate").text, "1 Shrawan 2081")
        keyClick(Qt.Key_End)
        verify(part("selectedDate").text.endsWith(" Shrawan 2081"))
        verify(!part("selectedDate").text.startsWith("1 "))
        const chosen = part("selectedDate").text

        const round = []
        for (let i = 0; i < 5; ++i) {
            keyClick(Qt.Key_Tab)
            round.push(focused() ? focused().objectName : "")
        }
        compare(round, ["cancel", "useThisDate", "previousMonth", "nextMonth", "dayGrid"])
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        compare(focused().objectName, "nextMonth")
        keyClick(Qt.Key_Space)
        compare(part("monthTitle").text, "Bhadra 2081")
        compare(part("selectedDate").text, chosen, "turning the month chooses nothing")
        keyClick(Qt.Key_Tab)
        compare(focused().objectName, "dayGrid")
        keyClick(Qt.Key_Right)
        compare(part("selectedDate").text, "1 Bhadra 2081", "the shown month's first day")
        keyClick(Qt.Key_Return)
        compare(settled(outcome), "2081-05-01")
    }

    function test_spaceOnCancelGivesNothing() {
        const outcome = open("2070-01-01", "2081-05-07", "2081-12-30")
        tryVerify(() => focused() === part("dayGrid"), 2000)
        keyClick(Qt.Key_Tab)
        compare(focused().objectName, "cancel")
        keyClick(Qt.Key_Space)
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
