import QtQuick
import QtTest
import Tessaron.Desk

// The keyboard's focus stays in sight: Tab and Shift+Tab scroll each area
// around the new stop the least that shows it, a row inside a scrolled
// column as well; a click scrolls nothing.
TestCase {
    id: testCase
    name: "DeskFocusInView"
    when: windowShown
    visible: true
    width: 520
    height: 420

    DeskFocusInView { window: testCase.Window.window }

    Component {
        id: columnComponent
        Flickable {
            id: flick
            width: 300
            height: 200
            contentHeight: column.height + 16
            clip: true
            readonly property int count: repeater.count
            function stop(i) { return repeater.itemAt(i) }
            Column {
                id: column
                y: 8
                spacing: 12
                Repeater {
                    id: repeater
                    model: 10
                    DeskButton { required property int index; label: "Stop " + index; pressAction: () => {} }
                }
                // A row of stops wider than the column, scrolled on its own.
                Flickable {
                    objectName: "row"
                    readonly property int count: wide.count
                    width: 300
                    height: 40
                    contentWidth: wideRow.width
                    clip: true
                    Row {
                        id: wideRow
                        spacing: 12
                        Repeater {
                            id: wide
                            model: 6
                            DeskButton { required property int index; width: 120; label: "Wide " + index; pressAction: () => {} }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: fieldComponent
        Flickable {
            width: 300
            height: 200
            contentHeight: 400
            clip: true
            // Half below the edge.
            DeskSearchField { objectName: "field"; y: 180; width: 200; hint: "Search"; changeAction: text => {} }
        }
    }

    function inside(area, item) {
        for (let it = item; it; it = it.parent) {
            if (it === area)
                return true
        }
        return false
    }
    function shownIn(area, item) {
        // Within rounding: the items' sizes are fractions.
        const at = item.mapToItem(area, 0, 0)
        return at.y > -0.01 && at.y + item.height < area.height + 0.01 && at.x > -0.01
            && at.x + item.width < area.width + 0.01
    }

    function test_tabKeepsEachStopInView() {
        const flick = createTemporaryObject(columnComponent, testCase)
        flick.stop(0).forceActiveFocus(Qt.TabFocusReason)
        for (let i = 1; i < flick.count; ++i) {
            keyClick(Qt.Key_Tab)
            compare(testCase.Window.activeFocusItem, flick.stop(i), "Tab from " + (i - 1))
            verify(shownIn(flick, flick.stop(i)), "stop " + i + " at " + flick.contentY)
        }
        verify(flick.contentY > 0)
        // The least move: the last stop 8 pixels clear of the bottom edge.
        const last = flick.stop(flick.count - 1)
        fuzzyCompare(flick.contentY, last.mapToItem(flick.contentItem, 0, last.height).y + 8 - flick.height, 0.01)

        // Into the row of wide stops: the column and the row both move.
        const list = findChild(flick, "row")
        for (let i = 0; i < list.count; ++i) {
            keyClick(Qt.Key_Tab)
            const focused = testCase.Window.activeFocusItem
            verify(inside(list, focused), "in the row after " + i)
            verify(shownIn(list, focused), "wide stop " + i + " at " + list.contentX)
            verify(shownIn(flick, focused), "wide stop " + i + " in the column at " + flick.contentY)
        }
        verify(list.contentX > 0)

        // And back up with Shift+Tab.
        for (let i = 0; i < list.count; ++i)
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        for (let i = flick.count - 1; i >= 0; --i) {
            compare(testCase.Window.activeFocusItem, flick.stop(i), "Shift+Tab to " + i)
            verify(shownIn(flick, flick.stop(i)), "stop " + i + " at " + flick.contentY)
            if (i > 0)
                keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        }
        // The first stop 8 pixels clear of the top edge: the column's top.
        fuzzyCompare(flick.contentY, flick.stop(0).mapToItem(flick.contentItem, 0, 0).y - 8, 0.01)
    }

    // An empty field's text input has no text to bound it: its box is what
    // is shown.
    function test_tabScrollsToAnEmptyField() {
        const flick = createTemporaryObject(fieldComponent, testCase)
        const input = findChild(flick, "field").input
        compare(input.text, "")
        keyClick(Qt.Key_Shift)
        input.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(() => shownIn(flick, input), 1000, "the field is still cut off by the edge")
        verify(flick.contentY > 0)
    }

    function test_aClickScrollsNothing() {
        const flick = createTemporaryObject(fieldComponent, testCase)
        const input = findChild(flick, "field").input
        const top = input.mapToItem(flick, 0, 0).y
        verify(top < flick.height && top + input.height > flick.height, "the field half shown")
        keyClick(Qt.Key_Shift) // a key first: the click after it is still the pointer's
        mouseClick(input, input.width / 2, (flick.height - top) / 2)
        verify(input.activeFocus)
        compare(flick.contentY, 0)
    }
}
