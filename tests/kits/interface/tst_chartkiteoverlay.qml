import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "ChartKiteOverlay"
    when: windowShown
    width: 400
    height: 300

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    // A rising day that dips before the close, as an index often does.
    readonly property var day: [2010.2, 2008.5, 2013.9, 2019.4, 2016.8, 2022.3, 2027.5, 2025.2, 2031.0,
        2034.6, 2031.9, 2037.2, 2042.8, 2040.1, 2046.4, 2051.0, 2048.3, 2053.9]

    function points(values) {
        return values.map((y, i) => Qt.point(i, y))
    }

    Component {
        id: pageComponent
        Rectangle {
            property alias chart: chart
            width: 380
            height: 250
            color: AppColors.background
            CustomLineChart {
                id: chart
                x: 10
                y: 15
                width: 360
                height: 220
                spots: testCase.points(testCase.day)
                showKite: true
                lineColor: AppColors.brandGreen
                areaColor: AppColors.withOpacityFactor(AppColors.brandGreen, 0.4)
                bottomTitle: x => ["11:00", "12:00", "13:00", "14:00", "15:00"][x / 4] ?? ""
            }
        }
    }

    function overlayOf(page) {
        return findChild(page.chart, "kiteOverlay")
    }

    function cleanup() {
        ReducedMotion.enabled = false
        theme.value.setThemeMode(testCase.darkMode)
    }

    function test_kiteClimbsOnceThenSways() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        tryVerify(() => overlayOf(page) !== null)
        const overlay = overlayOf(page)
        verify(overlay.climb < 1)
        tryCompare(overlay, "climb", 1, 5000)
        verify(overlay.swaying)
        const sway = overlay.sway
        tryVerify(() => overlay.sway !== sway, 2000, "the kite sways")

        // New data keeps the kite up.
        const tipY = overlay.tip.y
        page.chart.spots = points(day.concat([2049.5]))
        tryVerify(() => overlay.tip.y !== tipY)
        verify(overlayOf(page) === overlay)
        compare(overlay.climb, 1)
    }

    function test_reducedMotionShowsTheKiteAtRest() {
        ReducedMotion.enabled = true
        const page = createTemporaryObject(pageComponent, testCase.parent)
        tryVerify(() => overlayOf(page) !== null)
        const overlay = overlayOf(page)
        compare(overlay.climb, 1)
        verify(!overlay.swaying)
        compare(overlay.sway, 0)
        wait(100)
        compare(overlay.sway, 0)

        // Motion allowed again: the kite stays up and sways.
        ReducedMotion.enabled = false
        verify(overlay.swaying)
        compare(overlay.climb, 1)
    }

    function test_kiteStepsAsideWhileAPointIsTouched() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        mouseMove(page, page.width - 2, page.height - 2)
        tryVerify(() => overlayOf(page) !== null)
        const kite = overlayOf(page).parent
        compare(kite.opacity, 1)
        mouseMove(page.chart, 200, 120)
        verify(page.chart.touching)
        tryCompare(kite, "opacity", 0, 1000)
        mouseMove(page, page.width - 2, page.height - 2)
        verify(!page.chart.touching)
        tryCompare(kite, "opacity", 1, 1000)
    }

    function test_kiteNeedsAFlag_andALineItCanTieTo_data() {
        return [
            { tag: "flag off", showKite: false, spots: [[0, 1], [1, 2]] },
            { tag: "one point", showKite: true, spots: [[0, 1]] },
            { tag: "equal x", showKite: true, spots: [[3, 1], [3, 2]] },
        ]
    }

    function test_kiteNeedsAFlag_andALineItCanTieTo(data) {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        tryVerify(() => overlayOf(page) !== null)
        page.chart.showKite = data.showKite
        page.chart.spots = data.spots.map(p => Qt.point(p[0], p[1]))
        tryVerify(() => overlayOf(page) === null)
    }

    function test_renders_data() {
        return [{ tag: "light", mode: lightMode, dark: false }, { tag: "dark", mode: darkMode, dark: true }]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.dark)
        ReducedMotion.enabled = true
        const page = createTemporaryObject(pageComponent, testCase.parent)
        mouseMove(page, page.width - 2, page.height - 2)
        tryVerify(() => overlayOf(page) !== null)
        verify(frames.drawn(page))
        verify(kitRenders.save(page, "ChartKiteOverlay-atRest-" + data.tag))
    }
}
