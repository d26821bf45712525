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

    // The bar is round at its two ends only, whichever segments show, and
    // is drawn straight onto the panel: an offscreen layer under it was
    // redrawn a frame after every live tick.
    Rectangle { id: surface; x: 20; y: 10; width: 300; height: 8; color: "white" }
    Component {
        id: plainBar
        HomePulseBreadthBar { x: 20; y: 10; width: 300 }
    }
    function test_roundEndsWithoutAnOffscreenLayer_data() {
        return [
            {tag: "all three", advanced: 120, unchanged: 30, declined: 50},
            {tag: "no advances", advanced: 0, unchanged: 30, declined: 50},
            {tag: "no declines", advanced: 120, unchanged: 30, declined: 0},
            {tag: "one segment", advanced: 0, unchanged: 0, declined: 50}
        ]
    }
    function test_roundEndsWithoutAnOffscreenLayer(data) {
        const bar = createTemporaryObject(plainBar, testCase,
                                          {advanced: data.advanced, unchanged: data.unchanged, declined: data.declined})
        waitForRendering(bar)
        const layered = []
        const walk = item => {
            if (item.layer && item.layer.enabled)
                layered.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(bar)
        compare(layered.length, 0, "nothing under the bar draws through a layer")
        const image = grabImage(surface.parent)
        const at = (x, y) => String(image.pixel(bar.x + x, bar.y + y))
        const white = "#ffffff"
        compare(at(0, 0), white, "the left end is rounded")
        compare(at(bar.width - 1, 0), white, "the right end is rounded")
        compare(at(bar.width - 1, bar.height - 1), white, "the right end is rounded below too")
        verify(at(4, 4) !== white, "the bar is filled inside its ends")
        const segments = ["advanced", "unchanged", "declined"].map(w => findChild(bar, "breadthSegment_" + w))
                                                           .filter(s => s.visible)
        for (let i = 1; i < segments.length; ++i) {
            const left = Math.round(segments[i].mapToItem(bar, 0, 0).x)
            verify(at(left, 0) !== white, "segment " + i + " starts square at the top")
            verify(at(left - 3, 0) !== white, "segment " + (i - 1) + " ends square at the top")
        }
    }
}
