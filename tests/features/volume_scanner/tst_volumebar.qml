import QtQuick
import QtTest
import Tessaron.VolumeScanner

// The spike card's bar: full at six times the average, the marker where the
// average lies.
TestCase {
    id: testCase
    name: "VolumeBar"
    when: windowShown
    visible: true
    width: 400
    height: 100

    Component {
        id: barComponent
        VolumeBar { width: 300 }
    }

    function test_fillAndMarker_data() {
        return [
            { tag: "twice", volume: 200, average: 100, fill: 100, marker: true, markerX: 50 },
            { tag: "ten times", volume: 1000, average: 100, fill: 300, marker: true, markerX: 30 },
            { tag: "no average", volume: 5, average: 0, fill: 300, marker: false, markerX: 0 },
            { tag: "a sliver", volume: 1, average: 300, fill: 300 / 1800, marker: true, markerX: 50 }
        ]
    }

    function test_fillAndMarker(data) {
        const bar = createTemporaryObject(barComponent, testCase, { volume: data.volume, average: data.average })
        const fill = findChild(bar, "volumeFill")
        fuzzyCompare(fill.width, data.fill, 0.01)
        compare(fill.visible, data.fill > 1)
        const marker = findChild(bar, "averageMarker")
        compare(marker.visible, data.marker)
        if (data.marker)
            fuzzyCompare(marker.x + 0.7, data.markerX, 0.01)
    }
}
