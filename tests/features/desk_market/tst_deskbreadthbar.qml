import QtQuick
import QtTest
import Tessaron.DeskMarket

// The breadth bar's segments lie end to end in proportion, and a new count
// moves the segments it has rather than making them anew.
TestCase {
    id: testCase
    name: "DeskBreadthBar"
    when: windowShown
    visible: true
    width: 240
    height: 40

    Component {
        id: barComponent
        DeskBreadthBar { width: 202 }
    }

    function segment(bar, kind) {
        return findChild(bar, "breadthSegment_" + kind)
    }

    // [left, right] of each drawn segment, in the bar.
    function spans(bar, kinds) {
        return kinds.map(kind => {
            const item = segment(bar, kind)
            const left = item.mapToItem(bar, 0, 0).x
            return [Math.round(left * 100) / 100, Math.round((left + item.width) * 100) / 100]
        })
    }

    function test_segmentsInProportion_keptAcrossTicks() {
        const bar = createTemporaryObject(barComponent, testCase, {up: 6, flat: 2, down: 2})
        verify(bar)
        // 198 px share out after the two 2-px gaps.
        compare(spans(bar, ["up", "flat", "down"]), [[0, 118.8], [120.8, 160.4], [162.4, 202]])
        const up = segment(bar, "up")
        const flat = segment(bar, "flat")
        const down = segment(bar, "down")

        const cases = [
            {up: 5, flat: 3, down: 2, kinds: ["up", "flat", "down"],
             spans: [[0, 99], [101, 160.4], [162.4, 202]]},
            {up: 3, flat: 3, down: 4, kinds: ["up", "flat", "down"],
             spans: [[0, 59.4], [61.4, 120.8], [122.8, 202]]},
        ]
        for (const c of cases) {
            bar.up = c.up
            bar.flat = c.flat
            bar.down = c.down
            compare(spans(bar, c.kinds), c.spans, JSON.stringify(c))
            verify(segment(bar, "up") === up && segment(bar, "flat") === flat && segment(bar, "down") === down,
                   "the same segments, moved: " + JSON.stringify(c))
        }

        // Nothing unchanged: the decliners follow the advancers after one gap.
        bar.flat = 0
        tryVerify(() => segment(bar, "flat") === null, 1000)
        compare(spans(bar, ["up", "down"]), [[0, 85.71], [87.71, 202]])

        // No counts: only the bare track.
        bar.up = 0
        bar.down = 0
        tryVerify(() => segment(bar, "up") === null && segment(bar, "down") === null, 1000)
    }

    SignalSpy {
        id: built
        signalName: "itemAdded"
    }
    SignalSpy {
        id: dropped
        signalName: "itemRemoved"
    }

    // The counts arrive one binding at a time (a summary's advancers, then its
    // unchanged, then its decliners), and one can fall to 0 and come back: the
    // segments are made once, with the bar, and never again.
    function test_countsArrivingOneByOne_makeNoSegmentAnew() {
        const bar = createTemporaryObject(barComponent, testCase)
        verify(bar)
        const slots = findChild(bar, "breadthSlots")
        verify(slots)
        built.clear()
        dropped.clear()
        built.target = slots
        dropped.target = slots

        bar.up = 6
        bar.flat = 2
        bar.down = 2
        compare(spans(bar, ["up", "flat", "down"]), [[0, 118.8], [120.8, 160.4], [162.4, 202]])
        bar.flat = 0
        compare(spans(bar, ["up", "down"]), [[0, 150], [152, 202]])
        bar.flat = 2
        compare(spans(bar, ["up", "flat", "down"]), [[0, 118.8], [120.8, 160.4], [162.4, 202]])
        compare(built.count, 0, "segments made anew")
        compare(dropped.count, 0, "segments thrown away")
    }
}
