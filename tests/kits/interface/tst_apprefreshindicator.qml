import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.KitTesting

TestCase {
    id: testCase
    name: "AppRefreshIndicator"
    when: windowShown
    width: 360
    height: 480

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    // A refresh the test finishes by hand.
    property var pending: []
    function heldRefresh() {
        return new Promise(resolve => testCase.pending.push(resolve))
    }

    Component {
        id: pageComponent
        Rectangle {
            width: testCase.width
            height: testCase.height
            color: AppColors.background
            property alias indicator: indicator
            property alias list: list
            AppRefreshIndicator {
                id: indicator
                anchors.fill: parent
                refreshAction: testCase.heldRefresh
                ListView {
                    id: list
                    anchors.fill: parent
                    model: 30
                    delegate: AppText {
                        required property int index
                        x: 16
                        height: 44
                        verticalAlignment: Text.AlignVCenter
                        text: "Row " + index
                    }
                }
            }
        }
    }

    function pull(page, distance) {
        const x = page.width / 2
        mousePress(page.list, x, 20)
        for (let y = 20; y <= 20 + distance; y += 10)
            mouseMove(page.list, x, y, 16)
        mouseRelease(page.list, x, 20 + distance)
    }

    function init() {
        pending = []
    }

    function cleanup() {
        FestiveSeasonFixture.enabled = false
        theme.value.setThemeMode(testCase.darkMode)
    }

    function test_pullPastTheTrigger_RefreshesUntilThePromiseSettles() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        verify(page.indicator.flickable === page.list, "the direct child is the scrollable")
        pull(page, 300)
        compare(pending.length, 1, "one refresh")
        verify(page.indicator.refreshing)
        verify(findChild(page.indicator, "refreshIndicator").visible)

        pull(page, 300)
        compare(pending.length, 1, "no second refresh while one runs")

        pending[0]()
        tryVerify(() => !page.indicator.refreshing, 1000)
        tryVerify(() => !findChild(page.indicator, "refreshIndicator").visible, 1000)
    }

    function test_shortPullOrScrolledListDoesNothing() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        pull(page, 30)
        compare(pending.length, 0)
        verify(!page.indicator.refreshing)

        page.list.positionViewAtIndex(15, ListView.Beginning)
        pull(page, 150)
        compare(pending.length, 0, "pulling a scrolled list scrolls it")
    }

    function test_aFailedRefreshStillStopsTheSpinner() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        page.indicator.refreshAction = () => Promise.reject(new Error("offline"))
        page.indicator.show()
        tryVerify(() => !page.indicator.refreshing, 1000)
    }

    // A refresh knocks as it starts and taps once it settled, failed or
    // not; a task that takes one callback (a notifier's) settles it too.
    function test_hapticsMarkTheStartAndTheEnd_data() {
        return [
            { tag: "kept", settle: resolve => resolve() },
            { tag: "failed", settle: (resolve, reject) => reject(new Error("offline")) },
            { tag: "one-callback task", task: true },
        ]
    }
    function test_hapticsMarkTheStartAndTheEnd(data) {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const heard = []
        page.indicator.mediumImpact.connect(() => heard.push("medium"))
        page.indicator.lightImpact.connect(() => heard.push("light"))
        let finish = null
        page.indicator.refreshAction = data.task
            ? () => ({ then: done => { finish = done } })
            : () => new Promise((resolve, reject) => { finish = () => data.settle(resolve, reject) })
        pull(page, 300)
        compare(heard, ["medium"])
        wait(20)
        compare(heard, ["medium"], "nothing more until it settles")
        finish()
        tryCompare(page.indicator, "refreshing", false, 1000)
        compare(heard, ["medium", "light"])
    }

    function test_defaultColoursFollowTheTheme_AndTheSeasonIsOffWhileItLoads() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        verify(!page.indicator.festive)
        verify(Qt.colorEqual(page.indicator.color, "#009e72"))
        verify(Qt.colorEqual(page.indicator.backgroundColor, "#0a1220"), "dark surface")
        theme.value.setThemeMode(testCase.lightMode)
        tryCompare(AppColors, "isDark", false)
        verify(Qt.colorEqual(page.indicator.backgroundColor, "#ffffff"), "light surface")
    }

    function test_renders_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.mode === testCase.darkMode)
        const page = createTemporaryObject(pageComponent, testCase.parent)
        page.indicator.show()
        const spinner = findChild(page.indicator, "refreshIndicator")
        tryCompare(spinner, "y", 16, 1000)
        verify(kitRenders.save(page, "AppRefreshIndicator-refreshing-" + data.tag))
        pending[0]()
    }

    function test_inSeasonTheFestiveIndicatorHoldsTheSameList() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const list = page.list
        list.contentY = 200
        FestiveSeasonFixture.enabled = true
        tryCompare(page.indicator, "festive", true)
        const festive = findChild(page.indicator, "festiveIndicator")
        tryVerify(() => festive.item !== null, 1000)
        verify(list.parent !== null && festive.item.content === list, "the festive form holds the list")
        compare(list.contentY, 200, "and keeps its place")

        FestiveSeasonFixture.enabled = false
        tryCompare(page.indicator, "festive", false)
        tryVerify(() => festive.item === null, 1000)
        verify(page.list === list)
        compare(list.parent.parent, page.indicator, "handed back to the plain form")
        compare(list.contentY, 200)
        compare(list.width, page.indicator.width)
    }
}
