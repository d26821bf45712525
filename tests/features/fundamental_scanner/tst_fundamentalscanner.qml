import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.ScannerKitTesting
import Tessaron.FundamentalScanner

// The fundamental scanner as its route opens it, over canned replies
// (fundamental_qmltest.cpp): the phone page with its sheets and the desktop
// frame with its inspector and range editor, in both themes.
TestCase {
    id: testCase
    name: "FundamentalScannerPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }
    FundamentalScannerWatch { id: fund }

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

    // The inspector as the scanner frame stacks it: the quick view's header
    // over the company's numbers, both on one live list (the fixture's, which
    // ticks); the ranking's own price for NABIL is of another moment.
    Component {
        id: paneComponent
        Column {
            property alias header: header
            property alias why: why
            width: 360
            DeskScanPrices { id: livePrices; stocks: DeskQuickViewFixture.stocks }
            DeskStockQuickView {
                id: header
                width: 360
                height: 420
                symbol: "NABIL"
                stocks: DeskQuickViewFixture.stocks
                marketStatus: "open"
            }
            FundDeskWhy { id: why; width: 360; notifier: fund.value; prices: livePrices; symbol: "NABIL" }
        }
    }

    function test_desk_theHeaderAndTheLtpReadOnePrice_afterATick() {
        DeskQuickViewFixture.reset()
        const pane = createTemporaryObject(paneComponent, testCase)
        const shown = () => [child(pane.header, "quickViewPrice").text, child(pane.why, "whyFacts").facts[0].value]
        compare(child(pane.why, "whyFacts").facts[0].label, "LTP")
        tryVerify(() => fund.value.stock("NABIL") !== null && fund.value.stock("NABIL") !== undefined)
        const own = fund.value.stock("NABIL").ltp // 512.3 ranked, 520 once the snapshot loaded
        verify(own === 512.3 || own === 520, "the scan's price of another moment: " + own)
        compare(shown(), ["540.50", "540.50"])
        DeskQuickViewFixture.tick(3312.2)
        tryVerify(() => child(pane.why, "whyFacts").facts[0].value === "3,312.20", 2000)
        compare(shown(), ["3,312.20", "3,312.20"])
        pane.why.prices = null
        compare(shown()[1], DeskFormat.price(own), "without a live list the scan's own price")
        DeskQuickViewFixture.reset()
    }

    function openPage(desktop, width) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: width ?? (desktop ? 1440 : 412) })
        scope.loader.setSource(pages.url("FundamentalScannerPage"), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function init() {
        tryVerify(() => fund.value !== null && fund.value.hasDiscovery, 2000)
        fund.value.resetFilters()
        fund.value.applyPreset("top_value")
        fund.value.scan()
        tryVerify(() => fund.value.hasResponse)
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_phone_showsTheRanking_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            tryVerify(() => findChild(page, "resultTile4") !== null)
            verify(child(page, "preset_top_value").selected, "the initial query is the Top value scan")
            compare(child(page, "resultsCount").text, "212 matching")
            verify(child(page, "hiddenNotice").visible)
            compare(child(page, "fineTuneSummary").text, "Market Cap · highest first")
            waitForRendering(page)
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_phone_presetScansWithItsTicks() {
        const page = openPage(false)
        tryVerify(() => findChild(page, "resultTile0") !== null)
        const click = createTemporaryObject(spyComponent, testCase, { target: page, signalName: "selectionClick" })
        const medium = createTemporaryObject(spyComponent, testCase, { target: page, signalName: "mediumImpact" })
        const light = createTemporaryObject(spyComponent, testCase, { target: page, signalName: "lightImpact" })
        page.applyPreset("cheap_banks")
        compare(click.count, 1)
        compare(medium.count, 1, "the scan starts with a medium tick")
        tryCompare(light, "count", 1, 1000, "and ends with a light one")
        tryVerify(() => findChild(page, "preset_cheap_banks") !== null, 1000, "every chip that fits is made")
        verify(child(page, "preset_cheap_banks").selected)
        verify(!child(page, "preset_top_value").selected)
        compare(child(page, "fineTuneSummary").text, "PE Ratio · lowest first · 1 filter")
        verify(child(page, "filteredBadge").visible)
        verify(child(page, "clearFilters").visible, "a sector and a range offer Clear filters")
    }

    function test_phone_searchKeepsRanks_andNamesAMiss() {
        const page = openPage(false)
        tryVerify(() => findChild(page, "resultTile4") !== null)
        const results = child(page, "resultsBlock")
        compare(results.stateKey, "fundamental-results-5-mcap-desc")
        fund.value.setSearchQuery(" upper ")
        tryVerify(() => findChild(page, "resultTile1") === null)
        compare(results.stateKey, "fundamental-results-5-mcap-desc", "a search keeps the results' key")
        compare(child(child(page, "resultTile0"), "tileRank").text, "3")
        compare(child(page, "resultsCount").text, "1 of 5 shown")
        fund.value.setSearchQuery("zzz")
        tryVerify(() => child(page, "noSearchMatch").visible)
        compare(child(page, "noSearchMatch").title, "No match for \"zzz\"")
        fund.value.setDirection("asc")
        compare(results.stateKey, "fundamental-results-5-mcap-asc")
    }

    function test_phone_previewShowsTheSnapshot() {
        const page = openPage(false)
        tryVerify(() => findChild(page, "resultTile0") !== null)
        const phone = child(page, "scannerBody").parent.parent.parent
        const done = phone.openPreview("NABIL")
        tryVerify(() => findChild(Overlay.overlay, "previewSheet") !== null)
        const preview = findChild(Overlay.overlay, "previewSheet")
        tryCompare(child(preview, "filingLine"), "text", "EPS: Q2 2081/82 · NP: Q4 2080/81")
        verify(child(preview, "readingText").text.startsWith("Trades at Rs 520.00 earns Rs 31.00 per share on a P/E of 16.8"))
        waitForRendering(preview)
        const rows = child(preview, "snapshotRows"), filing = child(preview, "filingLine")
        const open = child(preview, "previewOpen")
        compare(filing.mapToItem(rows, 0, 0).y - rows.height, DesignMetrics.w(10), "the filing line 10 under the numbers")
        compare(open.mapToItem(filing, 0, 0).y - filing.height, DesignMetrics.w(14), "the button 14 under it")
        preview.dialog.closeWith(undefined)
    }

    function test_phone_fineTuneAndRangeSheets() {
        const page = openPage(false)
        tryVerify(() => findChild(page, "resultTile0") !== null)
        const phone = child(page, "scannerBody").parent.parent.parent
        phone.openFineTune()
        tryVerify(() => findChild(Overlay.overlay, "fineTuneSheet") !== null)
        const sheet = findChild(Overlay.overlay, "fineTuneSheet")
        fund.value.setRange("pe", 10, 20)
        tryCompare(child(sheet, "rangeLabel"), "text", "PE 10-20")
        waitForRendering(sheet)
        sheet.openRangeSheet()
        tryVerify(() => findChild(Overlay.overlay, "rangeSheet") !== null)
        const range = findChild(Overlay.overlay, "rangeSheet")
        compare(range.metric, "pe", "the sheet starts on the first held range")
        compare(child(range, "minField").text, "10")
        range.selectMetric("eps")
        compare(child(range, "minField").text, "")
        child(range, "minField").text = "12a.5"
        compare(child(range, "minField").text, "12.5")
        range.applyPreset({ min: null, max: 0 })
        compare(child(range, "minField").text, "")
        compare(child(range, "maxField").text, "0")
        child(range, "minField").text = "20"
        child(range, "maxField").text = "10"
        waitForRendering(range)
        range.save()
        tryVerify(() => !!fund.value.rangeOf("eps"))
        compare(fund.value.rangeOf("eps").min, 10, "a minimum above the maximum is swapped")
        compare(fund.value.rangeOf("eps").max, 20)

        sheet.openRangeSheet()
        tryVerify(() => findChild(Overlay.overlay, "rangeSheet") !== null)
        const again = findChild(Overlay.overlay, "rangeSheet")
        compare(again.metric, "pe", "ranges keep their order: P/E was set first")
        child(again, "minField").text = " "
        child(again, "maxField").text = "-"
        again.save()
        tryVerify(() => !fund.value.rangeOf("pe"), 1000, "two open sides remove the range")
        verify(!!fund.value.rangeOf("eps"))
        sheet.dialog.closeWith(undefined)
    }

    function test_desk_showsTheTableAndTheWhy_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(true)
            tryVerify(() => findChild(page, "fundDeskWhy") !== null, 3000)
            tryVerify(() => findChild(page, "whyFiling") !== null && child(page, "whyFiling").text === "EPS: Q2 2081/82, NP: Q4 2080/81")
            compare(child(page, "whyRank").title, "#1 of 212 by Market cap")
            verify(child(page, "hiddenNotice").visible)
            waitForRendering(page)
        }
    }

    function test_desk_rangeEditorAndEmptyStates() {
        const page = openPage(true)
        tryVerify(() => findChild(page, "deskRangeEditor") !== null)
        const editor = child(page, "deskRangeEditor")
        fund.value.setRange("mcap", 1e10, null)
        editor.metric = "mcap"
        tryCompare(child(editor, "activeRangeLabel"), "text", "MCap 1,000 Cr+")
        compare(child(editor, "rangePresets").selected.length, 1)
        waitForRendering(page)
        fund.value.setSector("finance")
        fund.value.scan()
        tryVerify(() => findChild(page, "deskEmpty") !== null)
        compare(child(page, "deskEmpty").title, "0 companies")
        compare(child(page, "deskEmpty").actionLabel, "Clear filters")
        tryVerify(() => findChild(page, "hiddenNotice") === null, 1000, "no company is hidden in this sector")
        fund.value.setSector(null)
        fund.value.scan()
        tryVerify(() => findChild(page, "hiddenNotice") !== null && findChild(page, "hiddenNotice").visible, 1000,
                  "the notice comes back with the hidden companies")
        compare(child(page, "hiddenNotice").text, "2 stocks hidden, no filing yet")
    }
}
