import QtQuick
import QtQuick.Templates as T
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit

TestCase {
    id: testCase
    name: "DeskTradingDayCalendar"
    when: windowShown
    visible: true
    width: 720
    height: 620

    readonly property Item overlay: T.Overlay.overlay

    Component {
        id: pageComponent
        Rectangle { width: testCase.width; height: testCase.height; color: DeskPalette.background }
    }

    // March 2025 opened on Friday the 7th, as the trading-day dialog shows it.
    Component {
        id: marchCalendar
        DeskTradingDayCalendar {
            range: ({ earliest: "2023-03-10", latest: "2025-03-10", initial: "2025-03-07" })
        }
    }

    property var settled: ({ done: false, value: "unset" })

    function track(promise) {
        settled = { done: false, value: "unset" }
        const record = settled
        promise.then(value => { record.done = true; record.value = value })
        return record
    }

    // The open dialog, once it has faded in.
    function openedDialog() {
        const children = testCase.overlay.children
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child.visible && child.opacity === 1 && findChild(child, "deskDialogPanel"))
                return child
        }
        return null
    }

    function shownCell(key) {
        let found = null
        tryVerify(() => {
            found = findChild(testCase.overlay, "day-" + key)
            return found !== null && found.visible && found.width > 0 && found.height > 0 && openedDialog() !== null
        }, 2000, key + " shows")
        return found
    }

    function cleanup() {
        if (findChild(testCase.overlay, "deskDialogPanel") !== null)
            keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(testCase.overlay, "deskDialogPanel") === null, 2000, "the dialog is gone")
    }

    // Every day of the month has a cell of its own, in its weekday's column,
    // a week a row, inside the dialog.
    function test_daysAreLaidOutInWeeks_data() {
        return [
            { tag: "same week", a: "2025-03-03", b: "2025-03-04", sameRow: true },
            { tag: "next week", a: "2025-03-03", b: "2025-03-10", sameRow: false },
            { tag: "last row", a: "2025-03-02", b: "2025-03-30", sameRow: false },
        ]
    }

    function test_daysAreLaidOutInWeeks(data) {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        track(DeskDialogs.showDeskDialog(page, marchCalendar, "Trading day", { maxWidth: 360 }))
        const a = shownCell(data.a)
        const b = shownCell(data.b)
        const pa = a.mapToItem(null, 0, 0)
        const pb = b.mapToItem(null, 0, 0)
        if (data.sameRow) {
            compare(pb.y, pa.y)
            verify(pb.x >= pa.x + a.width, "the next day is right of the day before")
        } else {
            verify(pb.y >= pa.y + a.height, "a later week is a row lower")
        }
        const panel = findChild(testCase.overlay, "deskDialogPanel")
        const bottom = panel.mapToItem(null, 0, panel.height).y
        verify(pb.y + b.height <= bottom, "the cell is inside the dialog")
        keyClick(Qt.Key_Escape)
    }

    // A click on a Friday picks it; a Saturday cannot be picked.
    function test_clickPicksATradingDay() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const result = track(DeskDialogs.showDeskDialog(page, marchCalendar, "Trading day", { maxWidth: 360 }))
        mouseClick(shownCell("2025-03-08"))
        mouseClick(shownCell("2025-03-07"))
        tryVerify(() => result.done, 2000, "the dialog closes with the day")
        compare(result.value, "2025-03-07")
    }
}
