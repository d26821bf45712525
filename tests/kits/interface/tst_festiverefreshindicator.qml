import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "FestiveRefreshIndicator"
    when: windowShown
    width: 360
    height: 480

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    // The reload the page asked for last, to settle by hand.
    property var reload: null
    property int reloads: 0

    function startReload() {
        reloads += 1
        return new Promise((resolve, reject) => { reload = { resolve: resolve, reject: reject } })
    }

    Component {
        id: pageComponent
        Rectangle {
            property alias indicator: indicator
            property alias list: list
            width: 320
            height: 420
            color: AppColors.background
            FestiveRefreshIndicator {
                id: indicator
                anchors.fill: parent
                onRefresh: () => testCase.startReload()
                ListView {
                    id: list
                    model: 30
                    header: ListView {
                        objectName: "tickerRow"
                        width: 320
                        height: 40
                        orientation: ListView.Horizontal
                        model: 12
                        delegate: AppText {
                            width: 70
                            height: 40
                            verticalAlignment: Text.AlignVCenter
                            text: "NABIL " + (index + 1)
                        }
                    }
                    delegate: Rectangle {
                        required property int index
                        width: ListView.view.width
                        height: 48
                        color: AppColors.card
                        AppText {
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            style: AppTextStyle.text14Medium
                            text: "Row " + (parent.index + 1)
                        }
                    }
                }
            }
        }
    }

    function labelOf(page) {
        return findChild(page.indicator, "label")
    }

    // Presses the list and drags it down until the content is pulled at least
    // `distance` past its top; the finger stays down.
    function pullTo(page, distance) {
        const list = page.list
        let y = 40
        mousePress(list, 160, y)
        for (let step = 0; step < 300 && page.indicator.pull < distance; ++step) {
            y += 1
            mouseMove(list, 160, y, 1)
        }
        verify(page.indicator.pull >= distance, "pulled " + page.indicator.pull)
        return y
    }

    function init() {
        reload = null
        reloads = 0
    }

    function cleanup() {
        ReducedMotion.enabled = false
        theme.value.setThemeMode(darkMode)
    }

    function test_pullingShortOfTheTriggerBouncesBack() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        verify(frames.drawn(page))
        compare(page.indicator.phase, FestiveRefreshState.Idle)
        const y = pullTo(page, 50)
        verify(page.indicator.pull < 84)
        compare(page.indicator.phase, FestiveRefreshState.Pulling)
        compare(labelOf(page).text, "Pull to refresh")
        verify(labelOf(page).visible)
        verify(findChild(page.indicator, "sky").looping, "the kite moves while sky shows")
        mouseRelease(page.list, 160, y)
        tryCompare(page.indicator, "phase", FestiveRefreshState.Idle, 3000)
        compare(page.indicator.pull, 0)
        compare(reloads, 0)
        tryVerify(() => !findChild(page.indicator, "sky").looping)
    }

    function test_releasingArmedReloadsOnTheBand() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        verify(frames.drawn(page))
        const y = pullTo(page, 120)
        compare(page.indicator.phase, FestiveRefreshState.Armed)
        compare(labelOf(page).text, "Release to refresh")
        // The band takes over from the overscroll without a jump: when the
        // content returns to its top, the band is as high as the pull was.
        let lastPull = page.indicator.pull
        let heldAtTop = -1
        const follow = () => {
            if (page.indicator.pull > 0)
                lastPull = page.indicator.pull
            else if (heldAtTop < 0)
                heldAtTop = page.indicator.held
        }
        page.indicator.pullChanged.connect(follow)
        mouseRelease(page.list, 160, y)
        compare(page.indicator.phase, FestiveRefreshState.Refreshing)
        compare(labelOf(page).text, "Updating prices")
        tryVerify(() => reloads === 1)
        page.indicator.pullChanged.disconnect(follow)
        verify(lastPull >= 100, lastPull)
        verify(Math.abs(heldAtTop - lastPull) < 0.1, heldAtTop + " after a pull of " + lastPull)
        compare(page.indicator.pull, 0)
        compare(page.list.contentY, page.list.originY)
        tryCompare(page.indicator, "held", 76, 2000)

        // A drag while it runs shows more sky but starts no second reload.
        const again = pullTo(page, 90)
        verify(page.indicator.gap >= 76 + 90)
        mouseRelease(page.list, 160, again)
        tryCompare(page.indicator, "pull", 0, 3000)
        compare(reloads, 1)
        compare(page.indicator.phase, FestiveRefreshState.Refreshing)

        reload.resolve()
        tryCompare(page.indicator, "held", 0, 2000)
        compare(page.indicator.phase, FestiveRefreshState.Idle)
        verify(!labelOf(page).parent.visible)
    }

    function test_failedReloadClosesTheBandAndPassesTheErrorOn() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        verify(frames.drawn(page))
        const failure = new Error("Prices are unavailable")
        let passedOn = null
        page.indicator.refresh().catch(error => { passedOn = error })
        tryVerify(() => reloads === 1)
        tryCompare(page.indicator, "held", 76, 2000)
        reload.reject(failure)
        tryVerify(() => passedOn !== null, 2000)
        verify(passedOn === failure, "the same error")
        compare(page.indicator.held, 0)
        compare(page.indicator.phase, FestiveRefreshState.Idle)

        // A failure after a pull too, and the next pull works again.
        const y = pullTo(page, 100)
        mouseRelease(page.list, 160, y)
        tryVerify(() => reloads === 2)
        reload.reject(failure)
        tryCompare(page.indicator, "phase", FestiveRefreshState.Idle, 2000)
        compare(page.indicator.held, 0)
        const next = pullTo(page, 90)
        compare(page.indicator.phase, FestiveRefreshState.Armed)
        mouseRelease(page.list, 160, next)
        tryVerify(() => reloads === 3)
        reload.resolve()
        tryCompare(page.indicator, "phase", FestiveRefreshState.Idle, 2000)
    }

    function test_aReloadThatEndsAtOnceStillClosesTheBand_data() {
        return [
            { tag: "resolved", reload: () => Promise.resolve() },
            { tag: "no promise", reload: () => undefined },
            { tag: "no reload", reload: null },
        ]
    }

    function test_aReloadThatEndsAtOnceStillClosesTheBand(data) {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        page.indicator.onRefresh = data.reload
        verify(frames.drawn(page))
        let settled = false
        page.indicator.refresh().then(() => { settled = true })
        tryVerify(() => settled, 2000)
        compare(page.indicator.phase, FestiveRefreshState.Idle)
        compare(page.indicator.held, 0)
    }

    function test_aReloadThatOutlivesTheIndicatorChangesNothing() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        verify(frames.drawn(page))
        let settled = false
        page.indicator.refresh().then(() => { settled = true })
        tryVerify(() => reloads === 1)
        const run = page.indicator._run
        page.destroy()
        tryVerify(() => !run.alive)
        reload.resolve()
        tryVerify(() => settled, 2000)
    }

    function test_sidewaysScrollingOfARowChangesNothing() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        verify(frames.drawn(page))
        const row = findChild(page.list, "tickerRow")
        mouseDrag(row, 300, 20, -200, 0)
        tryVerify(() => row.contentX > 0)
        compare(page.indicator.pull, 0)
        compare(page.indicator.phase, FestiveRefreshState.Idle)
        compare(page.list.contentY, page.list.originY)
    }

    function test_reducedMotionHoldsTheKitesStill() {
        ReducedMotion.enabled = true
        const page = createTemporaryObject(pageComponent, testCase.parent)
        verify(frames.drawn(page))
        const y = pullTo(page, 60)
        const sky = findChild(page.indicator, "sky")
        verify(!sky.looping)
        compare(sky.loop, 0)
        mouseRelease(page.list, 160, y)
        tryCompare(page.indicator, "phase", FestiveRefreshState.Idle, 3000)
    }

    function test_renders_data() {
        return [{ tag: "light", mode: lightMode, dark: false }, { tag: "dark", mode: darkMode, dark: true }]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.dark)
        ReducedMotion.enabled = true // still kites
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const y = pullTo(page, 100)
        verify(kitRenders.save(page, "FestiveRefreshIndicator-armed-" + data.tag))
        mouseRelease(page.list, 160, y)
        tryCompare(page.indicator, "held", 76, 2000)
        verify(kitRenders.save(page, "FestiveRefreshIndicator-refreshing-" + data.tag))
        reload.resolve()
        tryCompare(page.indicator, "phase", FestiveRefreshState.Idle, 2000)
    }
}
