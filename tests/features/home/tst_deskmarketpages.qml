import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.DeskFrame
import Tessaron.Home

// The market pages' desktop bodies as their routes open them in the desktop
// layout, over the test setup's market; phones keep the phone pages.
TestCase {
    id: testCase
    name: "DeskMarketPages"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    Component {
        id: scoped
        DeskScope {
            property alias loader: loader
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function open(page, desktop, width, properties) {
        const scope = createTemporaryObject(scoped, testCase, {width: width, height: 900, active: desktop})
        scope.loader.setSource(pages.url(page), properties || {})
        tryCompare(scope.loader, "status", Loader.Ready)
        return scope.loader.item
    }

    function test_bodies_data() {
        return [
            {tag: "live market", page: "LiveNepsePage", body: "deskLiveNepsePage", loader: "deskLiveNepseLoader"},
            {tag: "change summary", page: "ChangeSummaryScreen", body: "deskChangeSummaryPage", loader: "deskChangeSummaryLoader"},
            {tag: "top traders", page: "TopTradersScreen", body: "deskTopTradersPage", loader: "deskTopTradersLoader"},
            {tag: "top gainers", page: "TopGainersPage", body: "deskTopListPage", loader: ""}
        ]
    }

    function test_bodies(data) {
        const desk = open(data.page, true, 1440)
        const body = findChild(desk, data.body)
        verify(body, data.body)
        verify(body.visible)
        if (data.loader === "")
            return
        const phone = open(data.page, false, 412)
        compare(findChild(phone, data.loader).active, false)
        compare(findChild(phone, data.body), null)
    }

    function test_liveMarket_quickViewFrom1180_elsePreviews_data() {
        return [{tag: "1179", width: 1179, quickView: false}, {tag: "1180", width: 1180, quickView: true}]
    }

    function test_liveMarket_quickViewFrom1180_elsePreviews(data) {
        const page = open("LiveNepsePage", true, data.width)
        const desk = findChild(page, "deskLiveNepsePage")
        tryVerify(() => findChild(desk, "deskLiveTable") !== null)
        const table = findChild(desk, "deskLiveTable")
        tryVerify(() => table.table.rows.count > 0)
        compare(desk.wideEnough, data.quickView)
        compare(typeof table.previewAction === "function", !data.quickView)
        if (data.quickView)
            tryCompare(desk, "shownSymbol", table.table.rows.rowAt(0).symbol)
        else
            compare(desk.shownSymbol, "")
    }

    function test_liveMarket_searchNarrowsTheRows() {
        const page = open("LiveNepsePage", true, 1440)
        const desk = findChild(page, "deskLiveNepsePage")
        tryVerify(() => findChild(desk, "deskLiveTable") !== null)
        const table = findChild(desk, "deskLiveTable")
        tryVerify(() => table.table.rows.count > 0)
        const all = table.table.rows.count
        const first = table.table.rows.rowAt(0).symbol
        const search = findChild(desk, "deskLiveSearch")
        search.changeAction(first.toLowerCase())
        tryVerify(() => table.table.rows.count >= 1 && table.table.rows.count <= all)
        verify(findChild(desk, "deskLiveClear"))
        search.changeAction("zzzz-none")
        tryCompare(table.table.rows, "count", 0)
    }
}
