import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.VolumeScanner

// The stock page's volume ratio bar: the fill against the tick at normal.
TestCase {
    id: testCase
    name: "EdgeVolumeRatioBar"
    when: windowShown
    visible: true
    width: 400
    height: 200

    ThemeWatch { id: theme }

    Component {
        id: barComponent
        EdgeVolumeRatioBar { width: 300 }
    }

    function test_fillAndTick_byRatio_data() {
        return [
            { tag: "none", ratio: 0, text: "0.0x", fill: 0.02 },
            { tag: "tiny", ratio: 0.05, text: "0.1x", fill: 0.02 },
            { tag: "normal", ratio: 1.0, text: "1.0x", fill: 1 / 3 },
            { tag: "double", ratio: 2.4, text: "2.4x", fill: 0.8 },
            { tag: "beyond", ratio: 7.5, text: "7.5x", fill: 1 }
        ]
    }

    function test_fillAndTick_byRatio(data) {
        for (const mode of [2, 1]) {
            theme.value.setThemeMode(mode)
            const bar = createTemporaryObject(barComponent, testCase, { ratio: data.ratio })
            waitForRendering(bar)
            compare(findChild(bar, "edgeRatioText").text, data.text)
            fuzzyCompare(findChild(bar, "edgeRatioFill").width, 300 * data.fill, 0.01)
            const tick = findChild(bar, "edgeRatioTick")
            fuzzyCompare(tick.x, 300 / 3 - 0.5, 0.01)
            fuzzyCompare(findChild(bar, "edgeRatioNormal").x, 300 / 3 + 3, 0.01)
        }
    }
}
