import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Kit
import Tessaron.ScannerKit

// The phone's trading-day selector over each form of day a page may hold:
// a Date, a "yyyy-MM-dd" text (a server scan's days, which the device's zone
// must not move: the tests run in New York) or null; and the picker opening
// on that day and answering in the form the page asked for.
TestCase {
    id: testCase
    name: "ScannerDateSelector"
    when: windowShown
    visible: true
    width: 420
    height: 900

    Component { id: selectorComponent; ScannerDateSelector {} }

    function dayKey(date) {
        const two = n => (n < 10 ? "0" : "") + n
        return date.getFullYear() + "-" + two(date.getMonth() + 1) + "-" + two(date.getDate())
    }

    function test_labelOfEachDayForm_data() {
        return [
            { tag: "a Date", date: new Date(2025, 0, 5), label: "5th Jan", clear: true },
            { tag: "a text", date: "2025-01-05", label: "5th Jan", clear: true },
            { tag: "a text on a month's first", date: "2025-03-01", label: "1st Mar", clear: true },
            { tag: "a Saturday's text", date: "2025-03-22", label: "22nd Mar", clear: true },
            { tag: "a Saturday's Date", date: new Date(2025, 2, 22), label: "22nd Mar", clear: true },
            { tag: "null", date: null, label: "Latest", clear: false },
            { tag: "a text that is no day", date: "soon", label: "Latest", clear: false },
        ]
    }

    function test_labelOfEachDayForm(data) {
        const selector = createTemporaryObject(selectorComponent, testCase, { date: data.date, isLatest: false })
        compare(findChild(selector, "dateSelectorLabel").text, data.label)
        compare(findChild(selector, "dateSelectorClear").visible, data.clear)
    }

    // A Wednesday one to two weeks back: always pickable, whatever today is.
    function recentWednesday() {
        const day = AppPickers.today()
        day.setDate(day.getDate() - 7 - (day.getDay() + 4) % 7)
        return day
    }

    function test_pickOpensOnTheGivenDay_andAnswersInThePagesForm_data() {
        const wednesday = recentWednesday()
        const saturday = new Date(wednesday)
        saturday.setDate(wednesday.getDate() - 4)
        const friday = new Date(wednesday)
        friday.setDate(wednesday.getDate() - 5)
        return [
            { tag: "a Date, answered as a Date", picksText: false, selected: wednesday, day: dayKey(wednesday) },
            { tag: "a text, answered as a text", picksText: true, selected: dayKey(wednesday), day: dayKey(wednesday) },
            { tag: "a Saturday's text opens on the Friday", picksText: true, selected: dayKey(saturday), day: dayKey(friday) },
        ]
    }

    function test_pickOpensOnTheGivenDay_andAnswersInThePagesForm(data) {
        const selector = createTemporaryObject(selectorComponent, testCase, { picksText: data.picksText })
        const outcome = { value: "pending" }
        selector.pickDate(data.selected).then(day => outcome.value = day)
        const part = name => findChild(testCase.Overlay.overlay, name)
        tryVerify(() => part("bottomSheetBody") !== null && part("bottomSheetBody").sheet.opened, 2000)
        const cell = part("day-" + data.day)
        verify(cell !== null && cell.isSelected, "opens on " + data.day)
        mouseClick(part("useThisDate"))
        tryVerify(() => outcome.value !== "pending", 2000)
        if (data.picksText) {
            compare(outcome.value, data.day)
        } else {
            verify(outcome.value instanceof Date, "a Date: " + outcome.value)
            compare(dayKey(outcome.value), data.day)
        }
        tryVerify(() => part("bottomSheetBody") === null, 2000)
    }
}
