import QtQuick
import QtTest
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.ScannerKitTesting

// A routed page's live refresh on the fake clock: it re-scans on the 60 s
// tick while the page is uncovered, the application active, the page live and
// the market open, and once when the user comes back to it.
TestCase {
    id: testCase
    name: "LiveRefreshMixin"
    when: windowShown
    width: 412
    height: 600

    AppRouterWatch { id: routerWatch }

    Component {
        id: viewComponent
        RouterView {}
    }

    function initTestCase() {
        LiveRefreshFixture.addPage("LiveRefreshTestPage", Qt.resolvedUrl("LiveRefreshTestPage.qml"))
    }
    function init() {
        LiveRefreshFixture.start()
    }
    function cleanup() {
        LiveRefreshFixture.stop()
    }

    // The live page pushed over a base page, once it sits in its route.
    function openLivePage(properties) {
        const router = routerWatch.value
        router.go("/live-refresh-base")
        const view = createTemporaryObject(viewComponent, testCase, { router: router, width: 412, height: 600 })
        router.pushPlainPage("LiveRefreshTestPage", Object.assign({ name: "scan" }, properties || {}))
        tryVerify(() => findChild(view, "livePage-scan") !== null && !view.stackView.busy, 3000)
        tryCompare(LiveRefreshFixture, "routeSubscribers", 1, 1000)
        return findChild(view, "livePage-scan")
    }

    // Refreshes that return nothing finish on the next turn of the event loop.
    function advance(milliseconds) {
        wait(0)
        LiveRefreshFixture.advance(milliseconds)
    }

    function cover() {
        routerWatch.value.pushPlainPage("LiveRefreshTestPage", { name: "cover", live: false })
    }

    function test_openMarket_refreshesAtOnceThenEveryMinute_untilTheClose() {
        LiveRefreshFixture.marketStatus(" Open ")
        const page = openLivePage()
        compare(page.refreshes, 1, "one refresh as the page opens; finding its route adds none")
        verify(page.mixin.running)
        advance(59000)
        compare(page.refreshes, 1)
        advance(1000)
        compare(page.refreshes, 2)

        LiveRefreshFixture.marketStatus("closed")
        verify(!page.mixin.running)
        advance(180000)
        compare(page.refreshes, 2)
    }

    function test_coveredPageWaits_andRefreshesOnceWhenUncovered() {
        LiveRefreshFixture.marketStatus("open")
        const page = openLivePage()
        cover()
        verify(!page.mixin.running, "another page covers it")
        advance(180000)
        compare(page.refreshes, 1)
        routerWatch.value.pop()
        compare(page.refreshes, 2, "one refresh on coming back")
        wait(0)
        verify(page.mixin.running)
        advance(60000)
        compare(page.refreshes, 3)

        // After the close a return still refreshes once, and no tick follows.
        wait(0)
        cover()
        LiveRefreshFixture.marketStatus("closed")
        routerWatch.value.pop()
        compare(page.refreshes, 4)
        verify(!page.mixin.running)
    }

    function test_settledPageAndInactiveApplicationDoNotRefresh() {
        LiveRefreshFixture.marketStatus("open")
        const page = openLivePage({ live: false })
        advance(120000)
        compare(page.refreshes, 0, "settled data is not re-scanned")
        cover()
        routerWatch.value.pop()
        compare(page.refreshes, 0, "nor on coming back")

        page.live = true
        compare(page.refreshes, 1, "switching to live refreshes at once")
        wait(0)
        LiveRefreshFixture.setApplicationActive(false)
        verify(!page.mixin.running)
        advance(120000)
        compare(page.refreshes, 1)
        LiveRefreshFixture.setApplicationActive(true)
        compare(page.refreshes, 2, "back in the foreground: at once")
        verify(page.mixin.running)
    }

    function test_aPromiseHoldsTheNextTickUntilItSettles_EvenARejectedOne() {
        LiveRefreshFixture.marketStatus("open")
        const page = openLivePage({ holding: true })
        advance(120000)
        compare(page.refreshes, 1, "the ticks find the first refresh still running")
        page.holding = false
        page.settle()
        // The promise settles a turn or two of the event loop later; the next tick after it refreshes.
        for (let turn = 0; turn < 10 && page.refreshes < 2; ++turn)
            advance(60000)
        compare(page.refreshes, 2)

        page.rejecting = true
        advance(60000)
        compare(page.refreshes, 3)
        for (let turn = 0; turn < 10 && page.refreshes < 4; ++turn)
            advance(60000)
        compare(page.refreshes, 4, "a failed refresh does not stop the next")
    }

    function test_aTaskHoldsTheNextTickUntilItFinishes() {
        LiveRefreshFixture.marketStatus("open")
        const page = openLivePage({ tasking: true })
        advance(120000)
        compare(page.refreshes, 1)
        LiveRefreshFixture.finishTask()
        for (let turn = 0; turn < 10 && page.refreshes < 2; ++turn)
            advance(60000)
        compare(page.refreshes, 2)
        LiveRefreshFixture.finishTask()
    }

    // A quiet scan with nothing to do finishes inside the call; its then()
    // answers before the mixin waits, which used to stop every later tick.
    function test_aTaskThatFinishedAtOnce_letsTheNextTickRun() {
        LiveRefreshFixture.marketStatus("open")
        const page = openLivePage({ finishing: true })
        compare(page.refreshes, 1)
        advance(60000)
        compare(page.refreshes, 2)
        advance(60000)
        compare(page.refreshes, 3)
    }
}
