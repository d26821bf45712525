import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Kit

TestCase {
    id: testCase
    name: "AppBottomSheet"
    when: windowShown
    visible: true // items under test take input
    width: 390
    height: 800

    readonly property var pending: ({})

    Component {
        id: sheetComponent
        AppBottomSheet {
            objectName: "sheetUnderTest"
            destroyOnClose: true
            property int taps: 0
            property real rowHeight: 100
            property int rowCount: 3
            Repeater {
                model: rowCount
                Rectangle {
                    objectName: "row" + index
                    width: 390
                    height: rowHeight
                    color: index % 2 ? "#ddd" : "#bbb"
                    TapHandler { onTapped: taps++ }
                }
            }
        }
    }

    // A sized sheet over controls that take the mouse themselves.
    Component {
        id: controlsSheet
        AppBottomSheet {
            objectName: "sheetUnderTest"
            destroyOnClose: true
            initialSize: 0.6
            minSize: 0.4
            maxSize: 0.9
            property int areaClicks: 0
            Rectangle {
                objectName: "areaRow"
                width: 390
                height: 100
                color: "#bbb"
                MouseArea { anchors.fill: parent; onClicked: areaClicks++ }
            }
            CheckBox { objectName: "check"; text: "Remember" }
        }
    }

    // Content with a pinned header over a list of its own, as presentWith()
    // puts it under the handle.
    Component {
        id: listContent
        Item {
            property var dialog: null
            height: dialog ? dialog.roomHeight : 0
            onDialogChanged: if (dialog) dialog.scroller = list
            Rectangle { id: header; width: parent.width; height: 60; color: "#999" }
            Flickable {
                id: list
                objectName: "ownList"
                anchors.top: header.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                contentHeight: 2000
            }
        }
    }

    // A router as a sheet sees one: a push ends when its page goes, with
    // the value it was popped with, or null when the stack is replaced.
    Component {
        id: routerComponent
        QtObject {
            property int depth: 1
            property string currentLocation: "/list"
            property var ends: []
            function pushLocation(location) {
                ++depth
                currentLocation = location
                return new Promise(resolve => ends.push(resolve))
            }
            function pop(value) {
                --depth
                currentLocation = "/list"
                ends.pop()(value)
            }
            function go(location) {
                const left = ends
                ends = []
                depth = 1
                currentLocation = location
                left.forEach(end => end(null))
            }
        }
    }

    function cleanup() {
        const sheet = findChild(testCase.Overlay.overlay, "sheetUnderTest")
        if (sheet)
            sheet.close()
        tryVerify(() => findChild(testCase.Overlay.overlay, "sheetUnderTest") === null, 2000, "the sheet is gone")
    }

    // Opens a sheet and waits until it has risen; `outcome.value` is `pending`
    // until its promise settles.
    function open(properties) {
        const sheet = sheetComponent.createObject(testCase, properties)
        const outcome = { sheet: sheet, value: pending }
        sheet.present().then(v => outcome.value = v)
        tryVerify(() => sheet.opened, 2000, "the sheet rises")
        return outcome
    }

    function body(sheet) {
        return findChild(sheet.contentItem, "bottomSheetBody")
    }

    // A slow drag from the sheet's top part, so its release is no fling. The
    // points are the window's: the sheet moves under the finger.
    function drag(sheet, dy) {
        const start = sheet.contentItem.mapToItem(testCase, sheet.contentItem.width / 2, 40)
        const steps = Math.max(4, Math.ceil(Math.abs(dy) / 8))
        mousePress(testCase, start.x, start.y)
        for (let i = 1; i <= steps; ++i)
            mouseMove(testCase, start.x, start.y + dy * i / steps, 20)
        mouseMove(testCase, start.x, start.y + dy, 60)
        mouseRelease(testCase, start.x, start.y + dy, Qt.LeftButton, Qt.NoModifier, 20)
    }

    function fling(sheet, dy) {
        const start = sheet.contentItem.mapToItem(testCase, sheet.contentItem.width / 2, 40)
        mousePress(testCase, start.x, start.y)
        for (let i = 1; i <= 4; ++i)
            mouseMove(testCase, start.x, start.y + dy * i / 4, 5)
        mouseRelease(testCase, start.x, start.y + dy, Qt.LeftButton, Qt.NoModifier, 5)
    }

    // A sized sheet's drag handler lies behind its content: a MouseArea or
    // a control in it takes a click, and a drag from one still sizes the sheet.
    function test_controlsOfASizedSheetTakeClicksAndDragsFromThemSizeIt() {
        const sheet = controlsSheet.createObject(testCase)
        sheet.present()
        tryVerify(() => sheet.opened, 2000, "the sheet rises")
        mouseClick(findChild(sheet.contentItem, "areaRow"))
        compare(sheet.areaClicks, 1)
        const check = findChild(sheet.contentItem, "check")
        mouseClick(check)
        verify(check.checked, "the box is ticked")
        const before = sheet.size
        drag(sheet, -80)
        tryVerify(() => sheet.size > before + 0.05, 1000, "size " + sheet.size)
        compare(sheet.areaClicks, 1, "the drag is no click")
    }

    function test_opensAtItsInitialSizeWhateverItsContent_data() {
        return [
            { tag: "short content", initial: 0.88, rows: 1 },
            { tag: "content taller than the window", initial: 0.62, rows: 20 },
        ]
    }
    function test_opensAtItsInitialSizeWhateverItsContent(data) {
        const sheet = open({ initialSize: data.initial, minSize: 0.4, maxSize: 0.95, rowCount: data.rows }).sheet
        fuzzyCompare(sheet.height, testCase.height * data.initial, 0.5)
        tryCompare(sheet, "y", testCase.height - sheet.height)
    }

    function test_withoutSizesTheSheetFitsItsContentAndDoesNotResize() {
        const sheet = open({ rowCount: 2, maxHeightRatio: 0.85 }).sheet
        const fitted = sheet.height
        verify(fitted > 200 && fitted < 260, "the height of the rows and the handle: " + fitted)
        drag(sheet, -200)
        compare(sheet.height, fitted)
    }

    // Drags upwards stop at maxSize; downwards a sheet that may not close
    // stops at minSize; within the bounds the sheet follows the finger.
    function test_dragsResizeTheSheetWithinItsBounds_data() {
        return [
            { tag: "up past the maximum", dy: -400, dismissible: true, expected: 0.95 },
            { tag: "up within the bounds", dy: -80, dismissible: true, expected: 0.7 + 80 / 800 },
            { tag: "down within the bounds", dy: 120, dismissible: true, expected: 0.7 - 120 / 800 },
            { tag: "down past the minimum of a sheet that stays", dy: 400, dismissible: false, expected: 0.5 },
        ]
    }
    function test_dragsResizeTheSheetWithinItsBounds(data) {
        const opened = open({ initialSize: 0.7, minSize: 0.5, maxSize: 0.95, dismissible: data.dismissible })
        drag(opened.sheet, data.dy)
        tryVerify(() => Math.abs(opened.sheet.size - data.expected) < 0.01, 1000, "size " + opened.sheet.size)
        fuzzyCompare(opened.sheet.height, testCase.height * opened.sheet.size, 0.5)
        verify(opened.sheet.opened, "the sheet stays open")
        compare(opened.value, pending)
    }

    function test_aDragBelowTheMinimumOrAFlingDownCloses_data() {
        return [
            { tag: "slow drag below the minimum", flung: false, dy: 200 },
            { tag: "fling down", flung: true, dy: 80 },
        ]
    }
    function test_aDragBelowTheMinimumOrAFlingDownCloses(data) {
        const opened = open({ initialSize: 0.6, minSize: 0.45, maxSize: 0.9 })
        if (data.flung)
            fling(opened.sheet, data.dy)
        else
            drag(opened.sheet, data.dy)
        tryVerify(() => opened.value !== pending, 2000, "the sheet closes")
        compare(opened.value, undefined)
    }

    function test_aFlingUpDoesNotClose() {
        const opened = open({ initialSize: 0.6, minSize: 0.45, maxSize: 0.9 })
        fling(opened.sheet, -80)
        wait(300)
        verify(opened.sheet.opened)
        compare(opened.value, pending)
    }

    // Tall content: the sheet grows to its maximum first, the rest of the drag
    // scrolls the content; back down the content returns to its top before
    // the sheet shrinks.
    function test_contentScrollsInsideOnceTheSheetIsAtItsMaximum() {
        const sheet = open({ initialSize: 0.5, minSize: 0.4, maxSize: 0.75, rowCount: 20 }).sheet
        const flick = body(sheet)
        drag(sheet, -300)
        fuzzyCompare(sheet.size, 0.75, 0.005)
        fuzzyCompare(flick.contentY, 300 - 0.25 * 800, 2)
        drag(sheet, 150)
        compare(flick.contentY, 0)
        fuzzyCompare(sheet.size, 0.75 - 50 / 800, 0.005)
    }

    function test_aListHandedOverScrollsOnceTheSheetIsAtItsMaximum() {
        const sheet = sheetComponent.createObject(testCase, { initialSize: 0.5, minSize: 0.4, maxSize: 0.75, rowCount: 0 })
        const outcome = { value: pending }
        sheet.presentWith(listContent).then(v => outcome.value = v)
        tryVerify(() => sheet.opened, 2000, "the sheet rises")
        const list = findChild(sheet.contentItem, "ownList")
        verify(!list.interactive, "drags reach the list through the sheet")
        drag(sheet, -300)
        fuzzyCompare(sheet.size, 0.75, 0.005)
        fuzzyCompare(list.contentY, 100, 2)
        compare(body(sheet).contentY, 0)
        fuzzyCompare(list.parent.height, sheet.roomHeight, 0.5)
    }

    function test_aSnappingSheetSettlesAtTheNearestSize_data() {
        return [
            { tag: "near the snap size", dy: -40, expected: 0.62 },
            { tag: "near the maximum", dy: -200, expected: 0.92 },
            { tag: "near the minimum", dy: 150, expected: 0.4 },
        ]
    }
    function test_aSnappingSheetSettlesAtTheNearestSize(data) {
        const sheet = open({ initialSize: 0.62, minSize: 0.4, maxSize: 0.92, snap: true, snapSizes: [0.62] }).sheet
        drag(sheet, data.dy)
        tryVerify(() => Math.abs(sheet.size - data.expected) < 0.001, 1000, "size " + sheet.size)
        verify(sheet.opened)
    }

    function test_tapsStillReachTheContent() {
        const sheet = open({ initialSize: 0.6, minSize: 0.4, maxSize: 0.9 }).sheet
        mouseClick(findChild(sheet.contentItem, "row1"))
        compare(sheet.taps, 1)
        compare(sheet.size, 0.6)
    }

    function test_reopeningStartsAtTheInitialSizeAgain() {
        const sheet = sheetComponent.createObject(testCase, { destroyOnClose: false, initialSize: 0.6, minSize: 0.4, maxSize: 0.9 })
        sheet.open()
        tryVerify(() => sheet.opened, 2000)
        drag(sheet, -100)
        verify(sheet.size > 0.65)
        sheet.close()
        tryVerify(() => !sheet.visible, 2000)
        sheet.open()
        tryVerify(() => sheet.opened, 2000)
        compare(sheet.size, 0.6)
        sheet.destroy()
    }
    // The body the sheet scrolls is there from the start: opening resets it
    // (a null one threw and left it scrolled), and drags and the wheel reach it.
    function test_theScrolledBodyIsTheSheetsOwnFromItsMaking() {
        const sheet = sheetComponent.createObject(testCase, { destroyOnClose: false, rowCount: 20 })
        const body = findChild(sheet.contentItem, "bottomSheetBody")
        verify(body)
        compare(sheet.scrolled, body, "as soon as made")
        sheet.open()
        tryVerify(() => sheet.opened, 2000)
        body.contentY = 300
        sheet.close()
        tryVerify(() => !sheet.visible, 2000)
        sheet.open()
        tryVerify(() => sheet.opened, 2000)
        compare(sheet.scrolled, body)
        compare(body.contentY, 0, "opening again starts at the top")
        sheet.destroy()
    }

    // Sheets are drawn above every page: one that opens a page closes, and one
    // given the router steps aside and is back, as it was left, when that
    // page goes (but not over a stack that was replaced).
    function test_openPage_data() {
        return [
            { tag: "closes", returns: false, leave: null, back: false, settled: undefined },
            { tag: "back on return", returns: true, leave: r => r.pop("picked"), back: true, settled: pending },
            { tag: "stack replaced", returns: true, leave: r => r.go("/home"), back: false, settled: undefined },
        ]
    }
    function test_openPage(data) {
        const router = createTemporaryObject(routerComponent, testCase)
        const outcome = open({ rowCount: 20, initialSize: 0.6, minSize: 0.4, maxSize: 0.9 })
        const sheet = outcome.sheet
        drag(sheet, -100)
        tryVerify(() => sheet.size > 0.65, 2000)
        body(sheet).contentY = 300
        const size = sheet.size
        const opened = { value: pending }
        const result = sheet.openPage(() => router.pushLocation("/stock"), data.returns ? router : undefined, data.returns)
        Promise.resolve(result).then(v => opened.value = v)
        compare(router.depth, 2)
        if (!data.returns) {
            tryVerify(() => outcome.value === undefined, 2000, "closed as the page opens")
            return
        }
        tryVerify(() => !sheet.visible, 2000, "out of the page's way")
        wait(50)
        compare(outcome.value, pending, "kept while the page is on top")
        data.leave(router)
        if (data.back) {
            tryVerify(() => sheet.opened, 2000, "back on return")
            compare(opened.value, "picked", "with what the page gave")
            compare(sheet.size, size, "at the size it was left")
            compare(body(sheet).contentY, 300, "and where it was scrolled")
            compare(outcome.value, pending)
        } else {
            tryVerify(() => outcome.value === undefined, 2000, "settled, not back over another stack")
            verify(!sheet.visible)
        }
    }

    function test_openPage_thatOpensNothingKeepsTheSheet() {
        const router = createTemporaryObject(routerComponent, testCase)
        const outcome = open()
        compare(outcome.sheet.openPage(() => null, router, true), null)
        wait(50)
        verify(outcome.sheet.opened)
        compare(outcome.value, pending)
    }
}
