import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ComparableStock

// The comparable page as the catalogue pushes it, over canned replies
// (comparable_qmltest.cpp): the peers and movers tabs with their sheets on
// the phone, and the desktop view, in both themes.
TestCase {
    id: testCase
    name: "ComparableStockPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    ComparableWatch { id: peers }
    MoversWatch { id: movers }
    AppRouterWatch { id: router }

    Component {
        id: scopeComponent
        DeskScope {
            id: scope
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    property var lastScope: null

    function openPage(desktop, properties) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1440 : 412 })
        lastScope = scope
        scope.loader.setSource(pages.url("ComparableStockPage"), properties ?? {})
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function visibleChildren(root, name) {
        const found = []
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (c.objectName === name && c.visible)
                    found.push(c)
                walk(c)
            }
        }
        walk(root)
        return found
    }

    function hasHint(root, text) {
        if (root.hint === text)
            return true
        for (let i = 0; i < root.children.length; ++i) {
            if (hasHint(root.children[i], text))
                return true
        }
        return false
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_phone_peers_fromIntroToResult_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            compare(page.tab, 0, "the page opens on the peers")
            if (peers.value.symbol.length === 0) {
                verify(child(page, "comparableIntro").visible)
                compare(child(page, "comparableSelectorText").text, "Search a company or symbol")
            }
            peers.value.select(" nhpc ")
            tryVerify(() => child(page, "comparableResult").visible)
            compare(child(page, "comparableSelectorText").text, "NHPC")
            tryVerify(() => visibleChildren(page, "comparablePeerCard").length === 2)
            const sims = visibleChildren(page, "comparablePeerSimilarity")
            compare(sims[0].text, "81%")
            compare(sims[1].text, "50%", "49.9 rounds in the text")
            verify(Qt.colorEqual(sims[1].color, AppColors.loss), "the colour reads the exact 49.9, not the 50% drawn")
            const captions = visibleChildren(page, "comparableMetricCaption").map(c => c.text)
            compare(captions, ["cheaper", "higher", "lower"], "pe, pb (equal: none), eps, mcap of the first peer")
            verify(!child(page, "comparableEmptyPeers").visible)
            waitForRendering(page)
        }
    }

    function test_phone_aFailedPickShowsTheSentence_andRetryAsksAgain() {
        const page = openPage(false)
        peers.value.select("nofile")
        tryVerify(() => child(page, "comparableError").visible)
        compare(child(page, "comparableError").message, "No comparison data for this stock yet.")
        peers.value.select("NHPC")
        tryVerify(() => child(page, "comparableResult").visible)
    }

    function test_phone_peerSheet_comparesTheSixFigures() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            peers.value.select("NHPC")
            tryVerify(() => child(page, "comparableResult").visible)
            const tab = child(page, "comparable")
            tab.openPeer(peers.value.peers.get(0))
            let sheet = null
            tryVerify(() => (sheet = findChild(Overlay.overlay, "comparablePeerSheet")) !== null)
            compare(child(sheet, "comparableSheetSimilarity").text, "81%")
            compare(child(sheet, "comparableSheetCompared").text, "6 of 6 metrics")
            const rows = visibleChildren(sheet, "comparableCompareRow")
            compare(rows.length, 7, "the price and six metrics")
            compare(findChild(rows[6], "comparableCompareLeft").text, "12.50 Cr", "the picked stock's float")
            compare(findChild(rows[6], "comparableCompareRight").text, "6.00 Cr")
            verify(!findChild(rows[4], "comparableCompareCaption").visible, "an equal P/B has no caption")
            verify(findChild(rows[4], "comparableCloseness").visible, "but shows its closeness")
            compare(findChild(rows[1], "comparableClosenessText").text, "65%")
            waitForRendering(sheet)
            sheet.dialog.close()
            tryVerify(() => findChild(Overlay.overlay, "comparablePeerSheet") === null)
        }
    }

    function test_phone_movers_sidesPatternsAndSheet_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            page.tab = 1
            let tab = null
            tryVerify(() => (tab = findChild(page, "movers")) !== null && tab.state === "list")
            compare(child(tab, "moversHeadline").text, "TODAY'S MARKET · TOP 10")
            compare(child(tab, "moversDate").text, "Dec 4, 2025")
            tryVerify(() => visibleChildren(tab, "moversRow").length === 2)
            compare(visibleChildren(tab, "moversPatternCard").length, 2)
            compare(visibleChildren(tab, "moversRank")[0].text, "01")
            compare(visibleChildren(tab, "moversChange")[1].text, "+4.3%")
            verify(child(tab, "moversRead").visible)

            tab.openMover(visibleChildren(tab, "moversRow")[0].mover)
            let sheet = null
            tryVerify(() => (sheet = findChild(Overlay.overlay, "moverSheet")) !== null)
            compare(child(sheet, "moverSheetChange").text, "+9.90%")
            compare(visibleChildren(sheet, "moverStatValue").map(v => v.text), ["1.25 L", "Rs 500 Cr", "3.10", "135.60", "7 mo", "SMALL"])
            compare(visibleChildren(sheet, "moverPatternTag").length, 2)
            tryVerify(() => child(sheet, "moverChartCanvas").visible, 2000)
            waitForRendering(sheet)
            sheet.dialog.close()
            tryVerify(() => findChild(Overlay.overlay, "moverSheet") === null)

            tab.setSide(false)
            tryVerify(() => visibleChildren(tab, "moversRow").length === 1)
            verify(!child(tab, "moversPatternsLabel").visible, "the losers have no patterns")
            verify(!child(tab, "moversRead").visible, "and no read")
            verify(Qt.colorEqual(visibleChildren(tab, "moversChange")[0].color, AppColors.loss))
            waitForRendering(page)
        }
    }

    // "Open <symbol> details" opens the stock's page above the sheet: the
    // sheet steps aside while that page is on top and is back, as it was,
    // once it is left.
    function test_phone_openDetails_sheetStepsAsideUntilTheStockPageGoes_data() {
        return [ { tag: "peer", sheet: "comparablePeerSheet" }, { tag: "mover", sheet: "moverSheet" } ]
    }
    function test_phone_openDetails_sheetStepsAsideUntilTheStockPageGoes(data) {
        const page = openPage(false)
        if (data.tag === "peer") {
            peers.value.select("NHPC")
            tryVerify(() => child(page, "comparableResult").visible)
            child(page, "comparable").openPeer(peers.value.peers.get(0))
        } else {
            page.tab = 1
            let tab = null
            tryVerify(() => (tab = findChild(page, "movers")) !== null && tab.state === "list")
            tryVerify(() => visibleChildren(tab, "moversRow").length > 0)
            tab.openMover(visibleChildren(tab, "moversRow")[0].mover)
        }
        let sheet = null
        tryVerify(() => (sheet = findChild(Overlay.overlay, data.sheet)) !== null && sheet.dialog.opened, 2000)
        const button = child(sheet, "comparableOpenButton")
        verify(button.symbol.length > 0)
        const depth = router.value.depth
        button.tapped()
        compare(router.value.depth, depth + 1)
        compare(router.value.currentLocation, RouteLocations.stockDetail(button.symbol))
        tryCompare(sheet.dialog, "visible", false, 2000, "the sheet leaves the stock's page in sight")
        router.value.pop()
        tryCompare(sheet.dialog, "opened", true, 2000, "back on return")
        sheet.dialog.close()
        tryVerify(() => findChild(Overlay.overlay, data.sheet) === null, 2000, "then closes as before")
    }

    function test_desk_peers_tableTargetAndComparison_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(true)
            peers.value.select("NHPC")
            let frame = null
            tryVerify(() => (frame = findChild(page, "comparablePeersDesk")) !== null && frame.count === 2)
            verify(child(page, "comparableDeskTarget").visible)
            verify(!child(page, "comparableDeskQuickPicks").visible, "no quick picks after a pick")
            compare(frame.results.titleForCount(frame.count), "2 peers of NHPC")
            compare(frame.results.tableKey, "peers-NHPC")
            verify(hasHint(frame, "cheaper than the picked stock"), "a verdict's cell explains its colour")
            let why = null
            tryVerify(() => (why = findChild(page, "comparableDeskPeerWhy")) !== null)
            compare(child(why, "comparableDeskMatchCallout").title, "81% match")
            const rows = visibleChildren(why, "comparableDeskCompareRow")
            compare(rows.length, 8, "the header, the price and six figures")
            compare(findChild(rows[3], "comparableDeskCompareCaption").text, "cheaper", "the peer's P/E is lower")
            compare(findChild(rows[5], "comparableDeskCompareCaption").text, "", "an equal P/B has none")
            compare(findChild(rows[6], "comparableDeskCompareRight").text, "Rs 800 Cr", "a market cap is money")
            waitForRendering(page)
        }
    }

    function test_desk_aFailedPickShowsTheErrorAndThePendingSymbol() {
        const page = openPage(true)
        peers.value.select("NOFILE")
        let frame = null
        tryVerify(() => (frame = findChild(page, "comparablePeersDesk")) !== null && frame.resultsState === "error")
        verify(child(page, "comparableDeskPending").visible)
        verify(!child(page, "comparableDeskTarget").visible)
        peers.value.select("NHPC")
        tryVerify(() => frame.resultsState === "table")
    }

    function test_desk_opensOnTheMoversTab_andPatternsFilterTheTable() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            page.tab = 1
            lastScope.width = 1440
            lastScope.active = true
            let frame = null
            tryVerify(() => (frame = findChild(page, "comparableMoversDesk")) !== null && frame.count === 2)
            const desk = child(page, "comparableDesk")
            compare(frame.results.titleForCount(frame.count), "Top 10 gainers")
            verify(child(page, "comparableDeskPatterns").visible)
            tryVerify(() => findChild(page, "comparableDeskMoverWhy") !== null)
            compare(child(page, "comparableDeskMoverCallout").title, "#1 gainer")
            compare(child(page, "comparableDeskMoverCallout").body, "Small caps, Rich valuations")

            desk.tapPattern("small_cap")
            tryCompare(frame, "count", 1)
            compare(frame.results.titleForCount(frame.count), "1 gainers")
            compare(frame.results.summary, "Small caps")
            compare(frame.results.tableKey, "movers-true-small_cap")
            desk.tapPattern("small_cap")
            tryCompare(frame, "count", 2)
            compare(desk.patternKey, "", "tapping the chosen pattern again clears it")

            desk.tapPattern("rich_valuation")
            desk.setSide(false)
            compare(desk.patternKey, "", "a side change clears the pattern")
            tryCompare(frame, "count", 1)
            verify(!child(page, "comparableDeskPatterns").visible, "the losers have no patterns")
            waitForRendering(page)

            desk.setTool(false)
            tryVerify(() => findChild(page, "comparablePeersDesk") !== null)
            desk.setTool(true)
            tryVerify(() => findChild(page, "comparableMoversDesk") !== null)
            compare(desk.showGainers, false, "switching tools keeps the side")
        }
    }

    function test_desk_opensOnPeersFromThePeersTab() {
        const page = openPage(true)
        tryVerify(() => findChild(page, "comparablePeersDesk") !== null)
    }
}
