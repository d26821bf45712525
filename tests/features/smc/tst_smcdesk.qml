import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.Smc

// The desktop smart-money page over canned replies (smcdesk_qmltest.cpp),
// wide enough for the inspector, in both themes.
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
        id: scoped
        DeskScope {
            property alias desk: desk
            property string concept: "structure"
            availableWidth: width
            active: true
            SmcDesk { id: desk; anchors.fill: parent; concept: parent.concept }
        }
    }

    function openDesk(concept) {
        const scope = createTemporaryObject(scoped, testCase.parent, { width: 1440, height: 900, concept: concept })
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
        compare(option(desk, "conceptSection", "orderBlocks").count, 4, "the counts, not the two rows")
        compare(desk.count, 2)
        compare(desk.results.titleForCount(desk.count), "2 stocks near an order block")
        verify(desk.results.tableKey.startsWith("smc-orderBlocks-"))
        // Beside the pane and the inspector the table is too narrow for the
        // sector and the second figures.
        compare(headers(desk), ["Stock", "LTP", "Change", "Signal", "Block", "Distance"])

        pick(desk, "fvg")
        tryCompare(desk, "resultsState", "table")
        compare(option(desk, "conceptSection", "orderBlocks").count, 4, "a visited concept keeps its count")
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
        compare(SmcDeskKit.biasValues(desk.scanner.biases), ["", "bearish"], "Both, then the one bias offered")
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
        compare(option(desk, "signalSection", "").count, 4)
        compare(option(desk, "signalSection", "bullish").count, 4)
        compare(option(desk, "signalSection", "bearish").count, undefined, "a class without a count has no badge")

        desk.scanner.setBias("bullish")
        findChild(findChild(desk, "signalSection"), "option2").tapAction()
        compare(desk.scanner.bucket, "bearish")
        settle(desk)
        tryCompare(desk, "resultsState", "empty")
        const empty = findChild(desk, "smcEmpty")
        compare(empty.title, "0 stocks near an order block")
        compare(empty.actionLabel, "Every signal")
        empty.action()
        compare(desk.scanner.bucket, null)
        compare(desk.scanner.sector, null)
        compare(desk.scanner.bias, "bullish")
        settle(desk)
        tryCompare(desk, "resultsState", "table")
        desk.scanner.setBias(null)
        settle(desk)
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
        let why = findChild(desk, "smcDeskWhy")
        tryCompare(findChild(why, "patternChart"), "status", "chart", 5000, "90 whole bars draw")
        compare(findChild(why, "patternChart").height, 190)
        compare(findChild(why, "signalCallout").title, "BOS")
        compare(findChild(why, "signalCallout").tip, "Break of Structure: continuation")
        desk.selection.rowTapped("UPPER")
        tryCompare(desk.selection, "selected", "UPPER")
        tryVerify(() => findChild(desk, "smcDeskWhy") && findChild(findChild(desk, "smcDeskWhy"), "signalCallout").title === "Range break")
        why = findChild(desk, "smcDeskWhy")
        const callout = findChild(why, "signalCallout")
        compare(callout.icon, SmcKit.icon("structure"), "a range break takes the concept's icon")
        compare(callout.tint, DeskPalette.brandGreen)
        compare(callout.tip, "Break with no clean trend")
        compare(findChild(why, "structureFacts").facts[1].value, "-", "no broken level")
        tryCompare(findChild(why, "patternChart"), "status", "placeholder", 5000, "a failed request")
        compare(findChild(why, "patternChart").height, 120)
        desk.selection.rowTapped("HBL")
        tryCompare(desk.selection, "selected", "HBL")
        tryVerify(() => findChild(desk, "smcDeskWhy") && findChild(findChild(desk, "smcDeskWhy"), "patternChart").candles
                        && !findChild(findChild(desk, "smcDeskWhy"), "patternChart").candles.loading, 5000)
        compare(findChild(findChild(desk, "smcDeskWhy"), "patternChart").status, "placeholder", "two whole bars are too few")

        const pools = openDesk("liquidity")
        tryCompare(pools.selection, "selected", "NABIL")
        const levels = findChild(findChild(pools, "smcDeskWhy"), "levelList")
        compare(levels.title, "Liquidity pools")
        compare(levels.levels.map(level => level.pct), ["+1.5%", "-2.4%"], "nearest first")
        verify(findChild(findChild(levels, "levelRow0"), "usedTag").visible, "a swept pool is used")
        verify(!findChild(findChild(levels, "levelRow1"), "divider").visible, "the last row has no divider")

        const traps = openDesk("falseBreakout")
        tryCompare(traps.selection, "selected", "UPPER")
        const events = findChild(findChild(traps, "smcDeskWhy"), "eventList")
        compare(events.events.length, 2)
        compare(events.events[1].map(fact => fact.value), ["1,260.00", "0.80%", "-d", "9"])
    }
}
