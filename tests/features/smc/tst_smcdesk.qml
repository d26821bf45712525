import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.Smc

// The desktop smart-money page over the canned replies and candles of
// smc_qmltest.cpp, wide enough for the inspector, in both themes.
TestCase {
    id: testCase
    name: "SmcDesk"
    when: windowShown
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: whyAlone
        DeskScope {
            property alias why: why
            property var row
            availableWidth: 1440
            active: true
            width: 360
            height: 700
            SmcDeskWhy { id: why; width: 340; row: parent.row }
        }
    }

    Component {
        id: scoped
        DeskScope {
            property alias desk: desk
            property string concept: "structure"
            availableWidth: width
            active: true
            SmcDesk { id: desk; anchors.fill: parent; concept: parent.concept }
        }
    }

    function openDesk(concept, width) {
        const scope = createTemporaryObject(scoped, testCase.parent, { width: width ?? 1440, height: 900, concept: concept })
        const desk = scope.desk
        tryVerify(() => desk.scanner !== null && desk.scanner.hasDiscovery, 5000)
        // The notifiers outlive their pages: each test starts from the first query.
        desk.scanner.setBucket(null)
        desk.scanner.setSector(null)
        desk.scanner.setBias(null)
        desk.scanner.resetExtras()
        settle(desk)
        return desk
    }

    function settle(desk) {
        tryVerify(() => desk.scanner.hasResponse && !desk.scanner.isScanning, 5000)
        // A filter change scans 300 ms later.
        wait(350)
        tryVerify(() => !desk.scanner.isScanning, 5000)
    }

    function option(desk, section, value) {
        const list = findChild(findChild(desk, section), section === "conceptSection" ? "conceptList" : "signalList")
        return list.options.find(o => o.value === value)
    }

    function pick(desk, name) {
        const list = findChild(findChild(desk, "conceptSection"), "conceptList")
        findChild(list, "option" + SmcKit.concepts.indexOf(name)).tapAction()
    }

    function headers(desk) {
        const labels = []
        const columns = desk.table ? desk.table.columns : []
        for (let i = 0; i < columns.length; ++i)
            labels.push(columns[i].label)
        return labels
    }

    function cleanup() {
        theme.value.setThemeMode(darkMode)
    }

    // Named to run first of this file: the counts of concepts not yet opened.
    function test_conceptCounts_onlyForConceptsOpenedBefore() {
        const unopened = SmcKit.concepts.filter(name => name !== "fvg" && name !== "orderBlocks"
                                                        && !SmcOpenedConcepts.exists(name))
        const desk = openDesk("fvg")
        compare(desk.shown, "fvg", "the hub's fourth tab shows gaps first")
        tryCompare(desk, "resultsState", "table")
        compare(option(desk, "conceptSection", "fvg").count, 1)
        for (const name of unopened) {
            compare(option(desk, "conceptSection", name).count, undefined, name + " has no count before it is opened")
            verify(!SmcOpenedConcepts.exists(name), "asking for a count makes no notifier")
        }

        pick(desk, "orderBlocks")
        compare(desk.shown, "orderBlocks")
        settle(desk)
        tryCompare(desk, "resultsState", "table")
        compare(option(desk, "conceptSection", "orderBlocks").count, 2)
        compare(desk.count, 2)
        compare(desk.results.titleForCount(desk.count), "2 stocks near an order block")
        verify(desk.results.tableKey.startsWith("smc-orderBlocks-"))
        // Beside the pane and the inspector the table is too narrow for the
        // sector and the second figures.
        compare(headers(desk), ["Stock", "LTP", "Change", "Signal", "Block", "Distance"])

        pick(desk, "fvg")
        tryCompare(desk, "resultsState", "table")
        compare(option(desk, "conceptSection", "orderBlocks").count, 2, "a visited concept keeps its count")
        compare(headers(desk), ["Stock", "LTP", "Change", "Signal", "Gap", "Distance"])
    }

    function test_everyConcept_rendersItsRowsAndWhyPanel_inBothThemes() {
        const bodies = { structure: "structureFacts", liquidity: "levelList", orderBlocks: "levelList",
                         fvg: "levelList", zones: "levelList", falseBreakout: "eventList", sweep: "eventList" }
        const firstHeaders = { structure: "Broken level", liquidity: "Nearest pool", orderBlocks: "Block", fvg: "Gap",
                               zones: "Zone", falseBreakout: "Level", sweep: "Level" }
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            for (const name of SmcKit.concepts) {
                const desk = openDesk(name)
                tryCompare(desk, "resultsState", "table")
                verify(desk.count > 0, name)
                compare(headers(desk)[4], firstHeaders[name], name)
                tryVerify(() => findChild(desk, "smcDeskWhy") !== null, 5000, name)
                const why = findChild(desk, "smcDeskWhy")
                verify(findChild(why, "signalCallout").title.length > 0, name)
                verify(findChild(why, "patternChart").visible, name)
                tryVerify(() => findChild(why, bodies[name]).visible, 5000, name + " shows its details")
                if (name === "structure" || name === "sweep") {
                    wait(300)
                    waitForRendering(desk)
                    verify(kitRenders.save(desk, "SmcDesk-" + name + "-" + (mode === darkMode ? "dark" : "light")))
                }
            }
        }
        compare(SmcDeskKit.resultTitle("sweep", 1), "1 stock with a liquidity sweep")
    }

    function test_structure_biasChoices_resetClearsTheBias_elsewhereItStays() {
        const desk = openDesk("structure")
        const direction = findChild(desk, "directionSection")
        verify(direction.visible)
        const segments = findChild(direction, "directionSegments")
        compare(segments.values, ["", "bullish", "bearish"])
        compare(segments.values.map(segments.labelOf), ["Both", "Bullish", "Bearish"])
        compare(segments.selected, "")
        desk.scanner.setBias("bearish")
        desk.scanner.setBucket("CHoCH")
        desk.scanner.setSort("ltp")
        desk.reset()
        compare(desk.scanner.bias, null)
        compare(desk.scanner.bucket, null)
        compare(desk.scanner.sort, "barsSince")
        settle(desk)

        const liquidity = openDesk("liquidity")
        verify(!findChild(liquidity, "fineTuneSection").visible, "pools have no freshness switch")
        liquidity.scanner.setBias("bullish")
        liquidity.reset()
        compare(liquidity.scanner.bias, "bullish", "reset leaves a pool scan's bias alone")
        liquidity.scanner.setBias(null)
        settle(liquidity)
    }

    function test_orderBlocks_emptyViewWidensToEverySignal_keepingTheBias() {
        const desk = openDesk("orderBlocks")
        verify(findChild(desk, "fineTuneSection").visible)
        compare(findChild(desk, "freshSwitch").label, "Fresh only")
        compare(option(desk, "signalSection", "").count, 2)
        compare(option(desk, "signalSection", "bullish").count, 1)
        verify(findChild(desk, "sectorSection").visible)

        desk.scanner.setBias("bullish")
        findChild(findChild(desk, "signalSection"), "option2").tapAction()
        compare(desk.scanner.bucket, "bearish")
        desk.scanner.setSector("empty")
        settle(desk)
        tryCompare(desk, "resultsState", "empty")
        const empty = findChild(desk, "smcEmpty")
        compare(empty.title, "0 stocks near an order block")
        compare(empty.actionLabel, "Every signal")
        empty.action()
        compare(desk.scanner.bucket, null)
        compare(desk.scanner.sector, null)
        compare(desk.scanner.bias, "bullish", "the bias stays")
        settle(desk)
        tryCompare(desk, "resultsState", "table")

        desk.scanner.setSector("empty")
        settle(desk)
        tryCompare(desk, "resultsState", "empty")
        desk.reset()
        settle(desk)
        tryCompare(desk, "resultsState", "table")
        compare(desk.scanner.bias, "bullish", "reset leaves a block scan's bias alone")
        desk.scanner.setBias(null)
        settle(desk)
    }

    function test_aFailedScan_hidesTheRows_andItsRetryScansAgain() {
        const desk = openDesk("zones")
        desk.scanner.setBucket("fail")
        settle(desk)
        tryCompare(desk, "resultsState", "error")
        compare(desk.results.rows, null)
        compare(desk.results.error, "Please choose a valid filter.")
        verify(findChild(desk, "signalSection").visible, "the filters stay usable")
        desk.scanner.setBucket(null)
        settle(desk)
        tryCompare(desk, "resultsState", "table")
    }

    function test_sortDropDownAndDirection() {
        const desk = openDesk("sweep")
        const dropdown = findChild(desk, "sortDropdown")
        verify(dropdown.visible)
        compare(dropdown.options.map(o => o.label), ["Freshest", "Strongest wick", "Deepest pierce", "LTP", "Change"])
        compare(dropdown.selected, "barsAgo")
        const flip = findChild(desk, "directionButton")
        compare(flip.descending, false)
        flip.tapAction()
        compare(desk.scanner.direction, "desc")
        compare(flip.descending, true)
        verify(desk.results.tableKey.endsWith("-barsAgo-desc"))
        settle(desk)
        flip.tapAction()
        compare(desk.scanner.direction, "asc")
        settle(desk)
    }

    function test_whyPanel_readsTheSelectedRowsDetails() {
        const desk = openDesk("structure")
        tryCompare(desk.selection, "selected", "NABIL")
        const why = findChild(desk, "smcDeskWhy")
        const callout = findChild(why, "signalCallout")
        compare(callout.title, "BOS")
        compare(callout.icon, "trending-up")
        compare(callout.tint, DeskPalette.gain)
        compare(callout.tip, "Break of Structure: continuation")
        compare(findChild(why, "structureFacts").facts.map(fact => fact.value),
                ["Up", "505.00", "+1.5%", "3", "505.00", "470.00"])
        tryCompare(findChild(why, "patternChart"), "status", "chart", 5000, "90 whole bars draw")
        compare(findChild(why, "patternChart").height, 190)
        compare(findChild(why, "candleChart").candleCount, 90)
        desk.selection.rowTapped("HBL")
        tryCompare(desk.selection, "selected", "HBL")
        tryVerify(() => findChild(desk, "smcDeskWhy") && findChild(findChild(desk, "smcDeskWhy"), "signalCallout").title === "CHoCH")
        compare(findChild(findChild(desk, "smcDeskWhy"), "signalCallout").tint, DeskPalette.loss, "a change of character reads as a loss")

        const blocks = openDesk("orderBlocks")
        blocks.selection.rowTapped("HBL")
        tryCompare(blocks.selection, "selected", "HBL")
        tryVerify(() => findChild(blocks, "smcDeskWhy") && findChild(findChild(blocks, "smcDeskWhy"), "levelList").title === "Order blocks")
        const levels = findChild(findChild(blocks, "smcDeskWhy"), "levelList")
        compare(levels.levels.map(level => level.value), ["1,270 to 1,290"])
        verify(findChild(findChild(levels, "levelRow0"), "usedTag").visible, "a mitigated block is used")
        verify(!findChild(findChild(levels, "levelRow0"), "divider").visible, "the last row has no divider")

        const pools = openDesk("liquidity")
        tryCompare(pools.selection, "selected", "UPPER")
        const poolList = findChild(findChild(pools, "smcDeskWhy"), "levelList")
        compare(poolList.title, "Liquidity pools")
        compare(poolList.levels.map(level => level.pct + " " + level.caption), ["+2.2% Buy-side, 3 touches", "-2.4% Sell-side, 2 touches"])

        const traps = openDesk("falseBreakout")
        tryCompare(traps.selection, "selected", "NABIL")
        const events = findChild(findChild(traps, "smcDeskWhy"), "eventList")
        compare(events.events.length, 1)
        compare(events.events[0].map(fact => fact.label + " " + fact.value),
                ["Bear trap 500.00", "Pierce 0.50%", "Reclaimed 2d", "Days ago 4"])
    }

    function test_narrowWindow_aClickOpensTheWhyPanelInTheQuickLook() {
        const desk = openDesk("sweep", 1000)
        tryCompare(desk, "resultsState", "table")
        verify(!desk.layout.inspectorShown)
        desk.selection.rowTapped("HBL")
        tryVerify(() => findChild(Overlay.overlay, "scanQuickLook") !== null, 5000)
        const look = findChild(Overlay.overlay, "scanQuickLook")
        tryVerify(() => findChild(look, "smcDeskWhy") !== null, 5000)
        const events = findChild(findChild(look, "smcDeskWhy"), "eventList")
        compare(events.events[0].map(fact => fact.label + " " + fact.value),
                ["High swept 1,262.00", "Pierce 0.40%", "Wick 63%", "Days ago 2"])
        look.closeAction()
        tryVerify(() => findChild(Overlay.overlay, "scanQuickLook") === null, 5000)
    }

    function test_whyPanel_aRangeBreak_andCandlesTooFewOrFailed() {
        const range = { symbol: "FAIL", concept: "structure", bucket: "rangeBreak", bucketLabel: "Range Break",
                        bucketTone: "brand", json: { brokenLevel: 505, trend: "sideways" } }
        const scope = createTemporaryObject(whyAlone, testCase.parent, { row: range })
        const callout = findChild(scope.why, "signalCallout")
        compare(callout.title, "Range break")
        compare(callout.icon, SmcKit.icon("structure"), "a neutral class takes the concept's icon")
        compare(callout.tint, DeskPalette.brandGreen)
        compare(callout.tip, "Break with no clean trend")
        const chart = findChild(scope.why, "patternChart")
        tryCompare(chart, "status", "placeholder", 5000, "a failed request")
        compare(chart.height, 120)
        verify(findChild(chart, "chartPlaceholder").visible)
        compare(findChild(scope.why, "structureFacts").facts.length, 6, "the rest of the panel stays")

        scope.row = null
        wait(50)
        compare(chart.candles.symbol, "FAIL", "a row gone for a moment keeps its stock")
        compare(findChild(scope.why, "signalCallout").title, "")

        const few = Object.assign({}, range, { symbol: "SHORT" })
        const shortScope = createTemporaryObject(whyAlone, testCase.parent, { row: few })
        const shortChart = findChild(shortScope.why, "patternChart")
        tryVerify(() => shortChart.candles && !shortChart.candles.loading, 5000)
        compare(shortChart.candles.candleCount, 2)
        compare(shortChart.status, "placeholder", "two whole bars are too few")
    }
}
