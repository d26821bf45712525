import QtQuick
import QtTest
import Tessaron.Chart

TestCase {
    id: testCase
    name: "ChartCrossfade"
    when: windowShown

    Component { id: lineChart; Rectangle { objectName: "line"; color: "green" } }
    Component { id: candleChart; Rectangle { objectName: "candle"; color: "red" } }
    Component {
        id: fadeComponent
        ChartCrossfade { width: 200; height: 100; key: "line"; sourceComponent: lineChart; duration: 0 }
    }

    function test_aNewKeyShowsTheNextChart() {
        const fade = createTemporaryObject(fadeComponent, testCase)
        tryVerify(() => findChild(fade, "line") !== null, 1000)
        fade.sourceComponent = candleChart
        fade.key = "candle"
        tryVerify(() => findChild(fade, "candle") !== null, 1000)
    }

    // A box taken down right after its key changed settles nothing more
    // (the settle that was due would run on a destroyed box).
    function test_aBoxDestroyedRightAfterAChangeSettlesNothingMore() {
        for (let i = 0; i < 3; ++i) {
            const fade = fadeComponent.createObject(testCase)
            verify(fade)
            fade.sourceComponent = candleChart
            fade.key = "candle"
            fade.destroy()
        }
        wait(50)
        // Nothing is left behind: the next box shows its chart as usual.
        const fade = createTemporaryObject(fadeComponent, testCase)
        tryVerify(() => findChild(fade, "line") !== null, 1000)
    }
}
