import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.KitTesting

TestCase {
    id: testCase
    name: "DashainBand"
    when: windowShown
    width: 400
    height: 300

    ThemeWatch { id: theme }

    Component {
        id: pageWithBand
        Rectangle {
            property alias overlay: overlay
            property alias body: body
            property alias taps: taps
            width: 360
            height: 260
            color: AppColors.background
            DashainBandOverlay {
                id: overlay
                anchors.fill: parent
                Column {
                    id: body
                    property int kept: 0
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 8
                    Repeater {
                        model: 8
                        Rectangle {
                            width: body.width
                            height: 26
                            radius: 6
                            color: AppColors.card
                        }
                    }
                }
                MouseArea {
                    id: taps
                    property int count: 0
                    anchors.fill: parent
                    onClicked: count++
                }
            }
        }
    }

    // TestCase itself is hidden, and a hidden scene gets no frames.
    function show() {
        return createTemporaryObject(pageWithBand, testCase.parent)
    }

    function sceneOf(page) {
        return findChild(page.overlay, "dashainBandScene")
    }

    function cleanup() {
        FestiveSeasonFixture.enabled = false
        ReducedMotion.enabled = false
    }

    function test_offSeasonLeavesTheBodyAlone() {
        const page = show()
        verify(!page.overlay.bandShown, "loading counts as off")
        compare(sceneOf(page), null)
        compare(page.overlay.bottomInset, 0)
    }

    function test_seasonOnLaysTheBandAlongTheBottomAndTheBodyKeepsItsState() {
        const page = show()
        page.body.kept = 7
        const body = page.body
        FestiveSeasonFixture.enabled = true
        tryCompare(page.overlay, "bandShown", true)
        const scene = sceneOf(page)
        verify(scene !== null)
        compare(scene.height, 96)
        compare(scene.width, page.overlay.width)
        compare(scene.mapToItem(page.overlay, 0, 0).y, page.overlay.height - 114 + 18)
        compare(page.overlay.bottomInset, 100)

        FestiveSeasonFixture.enabled = false
        tryCompare(page.overlay, "bandShown", false)
        tryVerify(() => sceneOf(page) === null, 1000, "the band and its clock go")
        verify(page.body === body)
        compare(page.body.kept, 7)
    }

    function test_tapsOnTheBandReachTheBody() {
        FestiveSeasonFixture.enabled = true
        const page = show()
        tryCompare(page.overlay, "bandShown", true)
        mouseClick(page.overlay, page.overlay.width / 2, page.overlay.height - 40)
        compare(page.taps.count, 1)
    }

    function test_sceneMovesOnItsLoopOrHoldsStill() {
        FestiveSeasonFixture.enabled = true
        const moving = show()
        tryCompare(moving.overlay, "bandShown", true)
        tryVerify(() => sceneOf(moving).phase > 0.01, 5000, "the loop runs")

        ReducedMotion.enabled = true
        const still = show()
        tryCompare(still.overlay, "bandShown", true)
        compare(sceneOf(still).phase, 0.1)
        wait(100)
        compare(sceneOf(still).phase, 0.1)

        ReducedMotion.enabled = false
        tryVerify(() => sceneOf(still).phase !== 0.1, 5000, "moves again when motion is allowed")
    }

    function test_bandRendersInBothThemes_data() {
        return [{ tag: "light", mode: 1, dark: false }, { tag: "dark", mode: 2, dark: true }]
    }

    function test_bandRendersInBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.dark)
        ReducedMotion.enabled = true
        FestiveSeasonFixture.enabled = true
        const page = show()
        tryCompare(page.overlay, "bandShown", true)
        verify(frames.drawn(page))
        verify(kitRenders.save(page, "DashainBandOverlay-" + data.tag))
    }
}
