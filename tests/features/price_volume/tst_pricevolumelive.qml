import QtQuick
import QtTest
import Tessaron.Routing
import Tessaron.ScannerKitTesting
import Tessaron.PriceVolume
import Tessaron.PriceVolumeTesting

// The page's live refresh on the fake clock: a quiet re-scan every minute
// only while its query is live, the market open and the page uncovered.
TestCase {
    id: testCase
    name: "PriceVolumeLiveRefresh"
    when: windowShown
    width: 412
    height: 800

    AppRouterWatch { id: routerWatch }
    PvaWatch { id: pva }

    Component {
        id: viewComponent
        RouterView {}
    }

    function init() {
        LiveRefreshFixture.start()
    }
    function cleanup() {
        LiveRefreshFixture.stop()
    }

    property var view: null

    function openPage() {
        const router = routerWatch.value
        router.go("/live-refresh-base")
        view = createTemporaryObject(viewComponent, testCase, { router: router, width: 412, height: 800 })
        router.pushPlainPage("PriceVolumePage", {})
        tryVerify(() => findChild(view, "priceVolumePage") !== null && !view.stackView.busy, 3000)
        tryCompare(LiveRefreshFixture, "routeSubscribers", 1, 1000)
        tryVerify(() => pva.value && pva.value.hasResponse && !pva.value.isScanning, 2000)
        return findChild(view, "priceVolumePage")
    }

    // Quiet scans answer at once; the next tick waits for the event loop.
    function advance(milliseconds) {
        wait(0)
        LiveRefreshFixture.advance(milliseconds)
        wait(0)
    }

    function test_refreshesOnlyWhileLiveOpenAndShown() {
        LiveRefreshFixture.marketStatus("open")
        const page = openPage()
        let scans = PvaFakeScans.count
        advance(60000)
        compare(PvaFakeScans.count, scans + 1, "a quiet scan each minute while live and open")
        verify(!pva.value.isScanning, "a quiet scan shows no progress")

        page.setLive(false)
        tryVerify(() => !pva.value.isScanning)
        scans = PvaFakeScans.count
        advance(180000)
        compare(PvaFakeScans.count, scans, "settled values are not re-scanned")

        page.setLive(true)
        tryVerify(() => !pva.value.isScanning)
        scans = PvaFakeScans.count
        advance(60000)
        compare(PvaFakeScans.count, scans + 1, "live again: the minute's refresh is back")

        // A page without a refresh of its own covers this one.
        routerWatch.value.pushPlainPage("CalculatorPage", {})
        tryVerify(() => !view.stackView.busy && !pva.value.isScanning, 3000)
        wait(0)
        scans = PvaFakeScans.count
        advance(180000)
        compare(PvaFakeScans.count, scans, "covered by another page: no refresh")
        routerWatch.value.pop()
        wait(0)

        LiveRefreshFixture.marketStatus("closed")
        wait(0)
        scans = PvaFakeScans.count
        advance(180000)
        compare(PvaFakeScans.count, scans, "a closed market is not re-scanned")
    }
}
