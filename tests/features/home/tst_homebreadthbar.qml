import QtQuick
import QtTest
import Tessaron.Home

// The pulse panel's breadth segments are Tab stops whose focus shows: the
// ring stands around the focused segment, clear of the bar's clipped ends.
TestCase {
    id: testCase
    name: "HomeBreadthBar"
    when: windowShown
    visible: true
    width: 400
    height: 100

    Item { id: elsewhere; activeFocusOnTab: true }
    Component {
        id: barComponent
        HomePulseBreadthBar { x: 20; y: 40; width: 300; advanced: 120; unchanged: 30; declined: 50 }
    }

    function test_focusedSegmentShowsTheRing() {
        const bar = createTemporaryObject(barComponent, testCase)
        const ring = findChild(bar, "breadthRing")
        verify(ring !== null)
        verify(!ring.visible, "no ring before the focus comes")
        elsewhere.forceActiveFocus(Qt.TabFocusReason)
        for (const word of ["advanced", "unchanged", "declined"]) {
            keyClick(Qt.Key_Tab)
            const segment = findChild(bar, "breadthSegment_" + word)
            verify(segment.activeFocus, word + " takes the focus")
            tryVerify(() => ring.visible && ring.shown, 1000, word + " shows the ring")
            const box = segment.mapToItem(bar, 0, 0, segment.width, segment.height)
            verify(ring.x < box.x && ring.x + ring.width > box.x + box.width, word + ": the ring spans the segment")
            verify(ring.y < 0 && ring.y + ring.height > bar.height, word + ": outside the bar's clipped ends")
        }
        elsewhere.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(() => !ring.visible, 1000, "the ring goes with the focus")
    }

    // A live update moves the counts: the segment with the focus keeps it,
    // and the ring follows its new width.
    function test_liveUpdateKeepsTheFocusedSegment() {
        const bar = createTemporaryObject(barComponent, testCase)
        elsewhere.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        const segment = findChild(bar, "breadthSegment_unchanged")
        verify(segment.activeFocus)
        bar.advanced += 7
        bar.declined -= 3
        verify(findChild(bar, "breadthSegment_unchanged") === segment, "the segment is not made again")
        verify(segment.activeFocus, "the focus stays on it")
        const ring = findChild(bar, "breadthRing")
        tryVerify(() => Math.abs(ring.width - segment.width - 6) < 0.5, 1000, "the ring spans the new width")
    }
}
