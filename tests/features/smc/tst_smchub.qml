import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.DeskFrame
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.Smc

// The smart-money hub as its route opens it on the phone, over canned scans
// and candles (smc_qmltest.cpp): every concept tab with its rows, the
// explainer, the detail and the filters sheets in both themes, and the
// filters reaching the scans through the concepts' notifiers.
TestCase {
    id: testCase
    name: "SmcHubPage"
    when: windowShown
    visible: true
    width: 412
    height: 860

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }
    SmcWatch { id: orderBlocks; concept: "orderBlocks" }
    SmcWatch { id: structure; concept: "structure" }
    SignalSpy { id: successEnd; target: PremiumHaptics; signalName: "heavyImpact" }

    Component {
        id: scopeComponent
        DeskScope {
            id: scope
            property alias loader: loader
            active: false
            width: testCase.width
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    // One page at a time: pages left open would lie under each other's taps.
    property Item shownScope: null
    function openPage() {
        if (shownScope)
            shownScope.destroy()
        const scope = createTemporaryObject(scopeComponent, testCase)
        shownScope = scope
        scope.loader.setSource(pages.url("SmcHubPage"), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    // The tiles a concept view shows once its scan has answered.
    function tilesOf(page, concept) {
        const view = child(page, "conceptView-" + concept)
        tryVerify(() => findChild(view, "resultTiles") !== null, 3000, concept + " shows its results")
        return findChild(view, "resultTiles")
    }

    // Shows a concept's tab as a tap on it would (tabs beyond the width are
    // scrolled to first).
    function showTab(page, concept) {
        page.selectTab(SmcKit.concepts.indexOf(concept))
        compare(page.current, concept)
        const view = child(page, "conceptView-" + concept)
        tryVerify(() => view.shown, 2000)
        // The pages slide over; taps wait until this one stands in place.
        tryVerify(() => Math.abs(view.mapToItem(page, 0, 0).x) < 0.5, 2000, concept + " slides in")
    }

    // A tap once the item's window has laid it out and drawn it; two taps
    // are kept apart so that the second is not taken for a double click.
    property real lastTap: 0
    function tap(item) {
        waitForRendering(item)
        const since = Date.now() - lastTap
        if (since < Qt.styleHints.mouseDoubleClickInterval + 20)
            wait(Qt.styleHints.mouseDoubleClickInterval + 20 - since)
        mouseClick(item)
        lastTap = Date.now()
    }

    // The open sheet whose body is named so (closed ones may linger).
    function shownSheet(name) {
        for (let i = 0; i < Overlay.overlay.children.length; ++i) {
            const frame = findChild(Overlay.overlay.children[i], name)
            if (frame !== null && frame.sheet && frame.sheet.opened)
                return frame
        }
        return null
    }

    function openSheet(name) {
        tryVerify(() => shownSheet(name) !== null, 3000, name + " opens")
        return shownSheet(name)
    }

    function closeSheets() {
        for (const name of ["learnSheetFrame", "smcDetailFrame", "bottomSheetBody"]) {
            for (let frame = shownSheet(name); frame !== null; frame = shownSheet(name)) {
                frame.sheet.close()
                tryVerify(() => !frame.sheet || !frame.sheet.opened, 2000)
            }
        }
    }

    function init() {
        // The notifiers outlive their pages: each test starts from the defaults.
        for (const n of [orderBlocks.value, structure.value]) {
            n.setBucket(null)
            n.setBias(null)
            n.resetExtras()
        }
    }

    function cleanup() {
        closeSheets()
        theme.value.setThemeMode(lightMode)
    }

    function test_everyConceptTab_showsItsRows_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage()
            compare(child(page, "appBar").title, "Smart Money")
            for (let i = 0; i < SmcKit.concepts.length; ++i) {
                const concept = SmcKit.concepts[i]
                showTab(page, concept)
                const view = child(page, "conceptView-" + concept)
                tryVerify(() => view.n.hasResponse && view.n.rowCount > 0, 3000, concept + " answers")
                const tiles = tilesOf(page, concept)
                tryCompare(tiles, "count", view.n.rowCount, 3000, concept)
                verify(view.shown)
                compare(child(view, "resultCount").text, String(view.n.rowCount))
                compare(child(view, "resultNoun").text, view.n.rowCount === 1 ? "stock" : "stocks")
                compare(child(view, "conceptTagline").text, SmcKit.education(concept).tagline)
                const row = view.n.rows.get(0)
                const first = tiles.itemAt(0)
                compare(child(first, "tileSymbol").text, row.symbol)
                compare(child(first, "tilePrice").text, SmcKit.fmt(row.ltp))
                compare(child(first, "bucketBadge").text, row.bucketLabel)
                waitForRendering(page)
            }
        }
    }

    function test_aTapOnATab_showsItsConcept() {
        const page = openPage()
        compare(page.current, "structure")
        tap(child(page, "tab-liquidity"))
        compare(page.current, "liquidity")
        tryCompare(tilesOf(page, "liquidity"), "count", 2, 3000)
        verify(child(page, "conceptView-liquidity").shown)
        verify(!child(page, "conceptView-structure").shown)
        // Tabs follow the pages' swipes, and the other way round.
        const pages = child(page, "smcPages")
        tryCompare(pages, "currentIndex", 1, 2000)
        pages.setCurrentIndex(2)
        compare(page.current, "orderBlocks")
    }

    function test_tilesReadTheirConceptsFigures() {
        const page = openPage()
        showTab(page, "orderBlocks")
        const tiles = tilesOf(page, "orderBlocks")
        tryCompare(tiles, "count", 2, 3000)
        const bearish = tiles.itemAt(1)
        compare(child(bearish, "tileSymbol").text, "HBL")
        compare(child(bearish, "bucketBadge").text, "Bearish")
        compare(child(bearish, "tilePrice").text, "1,250.00")
        compare(child(bearish, "tileChange").text, "\u22120.8%")
        compare(child(child(bearish, "tileStat0"), "miniStatValue").text, "1,270.00\u20131,290.00")
        compare(child(child(bearish, "tileStat1"), "miniStatValue").text, "+1.6%")
        verify(Qt.colorEqual(child(child(bearish, "tileStat1"), "miniStatValue").color, AppColors.gain))
        compare(child(child(bearish, "tileStat2"), "miniStatValue").text, "3%")

        showTab(page, "liquidity")
        const pools = tilesOf(page, "liquidity")
        tryCompare(pools, "count", 2, 3000)
        compare(child(pools.itemAt(1), "tileSubtitle").text, "Commercial Banks",
                "without a company name the sector shows")
        compare(child(pools.itemAt(0), "tileChange").text, "0.0%")
        verify(Qt.colorEqual(child(pools.itemAt(0), "tileChange").color, AppColors.textSecondary))
    }

    function test_resultHeader_aRefreshSpinnerStandsEightUnitsAfterTheNoun() {
        const page = openPage()
        showTab(page, "orderBlocks")
        tryCompare(tilesOf(page, "orderBlocks"), "count", 2, 3000)
        const view = child(page, "conceptView-orderBlocks")
        const count = child(view, "resultCount")
        const noun = child(view, "resultNoun")
        const spinner = child(view, "refreshSpinner")
        // As while a refresh runs over the rows on view.
        spinner.visible = true
        tryCompare(spinner, "x", noun.x + noun.width + DesignMetrics.w(8), 2000)
        compare(noun.x, count.x + count.width + DesignMetrics.w(4))
    }

    // The app bar's "Learn" is the scanners' icon action (a bare tool button
    // drew a grey box behind its glyph): its tooltip names it.
    function test_learnAction_isTheScannersIconAction() {
        const page = openPage()
        const learn = child(page, "learnButton")
        compare(learn.tooltip, "Learn")
        compare(learn.iconName, "graduation-cap")
    }

    function test_explainer_showsTheCurrentConcept() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage()
            showTab(page, "fvg")
            tap(child(page, "learnButton"))
            const frame = openSheet("learnSheetFrame")
            compare(child(frame, "learnSheetTitle").text, "Fair Value Gaps")
            const terms = SmcKit.education("fvg").terms
            const glossary = child(frame, "learnGlossary")
            const shown = []
            for (let i = 0; i < glossary.children.length; ++i) {
                if (glossary.children[i].term !== undefined)
                    shown.push(glossary.children[i].term)
            }
            compare(shown, terms.map(t => t.term))
            waitForRendering(frame)
            frame.sheet.close()
            tryVerify(() => !frame.sheet.visible, 2000)
        }
        // The chip in a view opens its own concept's; the call settles once it closes.
        const page = openPage()
        showTab(page, "sweep")
        let settled = false
        page.showInfo("sweep").then(() => { settled = true })
        let frame = openSheet("learnSheetFrame")
        frame.sheet.close()
        tryVerify(() => settled, 2000)
        tap(child(child(page, "conceptView-sweep"), "learnChip"))
        frame = openSheet("learnSheetFrame")
        compare(child(frame, "learnSheetTitle").text, "Liquidity Sweep")
    }

    Component {
        id: tappableCover
        Rectangle {
            anchors.fill: parent
            property int taps: 0
            TapHandler { onTapped: ++parent.taps }
        }
    }

    // Whatever lies under the detail sheet gets none of its taps: its handle
    // and its body are the sheet's.
    function test_detailSheet_tapsStayOnTheSheet() {
        const page = openPage()
        const tiles = tilesOf(page, "structure")
        tryCompare(tiles, "count", 2, 3000)
        tap(tiles.itemAt(0))
        const frame = openSheet("smcDetailFrame")
        tryCompare(frame.sheet, "opened", true, 2000)
        const cover = createTemporaryObject(tappableCover, testCase)
        for (const y of [4, frame.height / 2]) {
            const at = frame.mapToItem(testCase, frame.width / 2, y)
            waitForRendering(frame)
            mouseClick(testCase, at.x, at.y)
            wait(Qt.styleHints.mouseDoubleClickInterval + 20)
        }
        compare(cover.taps, 0)
        verify(frame.sheet.opened)
        frame.sheet.close()
        tryVerify(() => shownSheet("smcDetailFrame") === null, 2000)
    }

    function test_aTap_opensTheDetailSheet_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage()
            showTab(page, "orderBlocks")
            const tiles = tilesOf(page, "orderBlocks")
            tryCompare(tiles, "count", 2, 3000)
            tap(tiles.itemAt(0))
            const frame = openSheet("smcDetailFrame")
            compare(child(frame, "detailSymbol").text, "NABIL")
            compare(child(frame, "detailBadge").text, "Bullish")
            compare(child(frame, "detailConceptLine").text, "Order Blocks \u00b7 Nabil Bank Limited")
            compare(child(frame, "sectionTitle").text, "ORDER BLOCKS")
            verify(child(frame, "chartCard").visible)
            // The candles arrive and the chart draws itself in.
            tryVerify(() => findChild(frame, "candleChart") !== null, 3000)
            tryCompare(findChild(frame, "candleChart"), "progress", 1, 3000)
            compare(findChild(frame, "candleChart").candleCount, 90)
            verify(child(frame, "detailTip").visible)
            waitForRendering(frame)
            frame.sheet.close()
            tryVerify(() => shownSheet("smcDetailFrame") === null, 2000)
        }
    }

    function test_detailSheet_openButton_closesItAndOpensTheStock() {
        const page = openPage()
        const tiles = tilesOf(page, "structure")
        tryCompare(tiles, "count", 2, 3000)
        // The scan still due from the test before (its last chip, 300 ms
        // after the tap) lays the tiles out afresh: the tap waits it out.
        const view = child(page, "conceptView-structure")
        wait(350)
        tryVerify(() => view.n !== null && !view.n.isScanning && tiles.itemAt(1) !== null, 3000)
        tap(tiles.itemAt(1))
        const frame = openSheet("smcDetailFrame")
        const body = child(frame, "detailBody")
        body.contentY = Math.max(0, body.contentHeight - body.height)
        const button = child(frame, "openStock")
        tryVerify(() => button.opacity === 1, 3000)
        tap(button)
        tryVerify(() => shownSheet("smcDetailFrame") === null, 2000)
        tryCompare(routerWatch.value, "currentLocation", RouteLocations.stockDetail("HBL"), 3000)
        routerWatch.value.pop()
    }

    function test_detailSheet_structureAndEvents() {
        const page = openPage()
        const tiles = tilesOf(page, "structure")
        tryCompare(tiles, "count", 2, 3000)
        tap(tiles.itemAt(0))
        let frame = openSheet("smcDetailFrame")
        verify(child(frame, "structureBody").visible)
        verify(!child(frame, "sectionList").visible)
        frame.sheet.close()
        tryVerify(() => shownSheet("smcDetailFrame") === null, 2000)

        showTab(page, "sweep")
        const sweeps = tilesOf(page, "sweep")
        tryCompare(sweeps, "count", 1, 3000)
        tap(sweeps.itemAt(0))
        frame = openSheet("smcDetailFrame")
        compare(child(frame, "sectionTitle").text, "SWEEPS")
        verify(child(frame, "eventRow").visible)
        verify(!child(frame, "sectionEmpty").visible)
        compare(child(frame, "detailBadge").text, "High Swept")
    }

    function test_scanFailure_showsItsSentence_andASectorWithoutMatchesTheEmptyCard() {
        const page = openPage()
        const view = child(page, "conceptView-structure")
        tryCompare(tilesOf(page, "structure"), "count", 2, 3000)
        view.n.setBucket("fail")
        tryVerify(() => findChild(view, "scanError") !== null, 3000)
        compare(child(child(view, "scanError"), "errorMessage").text, "Please choose a valid filter.")
        tryVerify(() => findChild(view, "resultTiles") === null, 3000, "the old rows give way to the error")

        view.n.setBucket(null)
        tryCompare(tilesOf(page, "structure"), "count", 2, 3000)
        const pills = child(view, "sectorPills")
        verify(pills.visible)
        compare(pills.options.length, 4)
        compare(pills.labelOf(pills.options[0]), "All sectors")
        compare(pills.labelOf("empty"), "empty", "a sector without a name shows its slug")
        tap(child(pills, "pill1"))
        compare(view.n.sector, "banks")
        view.n.setSector("empty")
        tryVerify(() => findChild(view, "resultsEmpty") !== null && findChild(view, "resultsEmpty").visible, 3000)
        compare(child(view, "resultCount").text, "0")
        compare(child(view, "resultNoun").text, "stocks")
        pills.valueSelected(null)
        compare(view.n.sector, null, "All sectors clears the sector")
    }

    function test_filtersSheet_rendersAndAppliesThroughTheNotifier() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage()
            showTab(page, "orderBlocks")
            const view = child(page, "conceptView-orderBlocks")
            tryCompare(tilesOf(page, "orderBlocks"), "count", 2, 3000)
            tap(child(view, "resultsToolbar"))
            const body = openSheet("bottomSheetBody")
            verify(child(body, "freshBlock").visible)
            compare(child(body, "freshTitle").text, "Fresh only")
            waitForRendering(body)
            body.sheet.close()
            tryVerify(() => !body.sheet || !body.sheet.visible, 2000)
        }

        const page = openPage()
        showTab(page, "orderBlocks")
        const view = child(page, "conceptView-orderBlocks")
        tryCompare(tilesOf(page, "orderBlocks"), "count", 2, 3000)
        const toolbar = child(view, "resultsToolbar")
        verify(!toolbar.active)
        let impacts = 0
        const countImpact = () => { ++impacts }
        view.lightImpact.connect(countImpact)
        page.lightImpact.connect(countImpact)
        tap(toolbar)
        const body = openSheet("bottomSheetBody")
        compare(impacts, 2, "the toolbar and the sheet's opening each give a light impact")
        view.lightImpact.disconnect(countImpact)
        page.lightImpact.disconnect(countImpact)

        tap(child(body, "sort-impulse"))
        compare(orderBlocks.value.sort, "impulse")
        compare(shownSheet("smcDetailFrame"), null, "the tap stays on the sheet, off the tiles under it")
        tap(child(child(body, "directionToggle"), "segment1"))
        compare(orderBlocks.value.direction, "desc")
        tap(child(body, "freshCard"))
        compare(orderBlocks.value.freshOnly, true)
        verify(toolbar.active)
        compare(child(toolbar, "toolbarLabel").text, "Strongest")

        tap(child(body, "filtersReset"))
        compare(orderBlocks.value.direction, "asc")
        compare(orderBlocks.value.freshOnly, false)
        verify(!toolbar.active)

        tap(child(body, "filtersDone"))
        tryVerify(() => !body.sheet || !body.sheet.visible, 2000)
    }

    function test_sheetsOfConceptsWithoutFreshness_haveNoFreshnessBlock() {
        const page = openPage()
        for (const concept of ["structure", "liquidity", "falseBreakout", "sweep", "fvg"]) {
            page.showFilters(concept)
            const body = openSheet("bottomSheetBody")
            compare(child(body, "freshBlock").visible, concept === "fvg", concept)
            compare(child(body, "sortGrid").children.length - 1, SmcKit.sortOptions(concept).length, concept)
            if (concept === "fvg")
                compare(child(body, "freshTitle").text, "Unfilled only")
            body.sheet.close()
            tryVerify(() => !body.sheet || !body.sheet.visible, 2000)
        }
    }

    function test_pullToRefresh_returnsToTheDefaults_scansAndPlaysTheSuccessPattern() {
        const page = openPage()
        const view = child(page, "conceptView-structure")
        tryCompare(tilesOf(page, "structure"), "count", 2, 3000)
        view.n.setBucket("CHoCH")
        view.n.setSector("banks")
        successEnd.clear()
        let done = false
        view.pullRefresh().then(() => { done = true })
        tryVerify(() => done, 3000)
        compare(view.n.bucket, null, "the discovery's query replaces the filters")
        compare(view.n.sector, null)
        verify(view.n.hasResponse)
        compare(successEnd.count, 1, "the refresh ends on the success pattern")
        verify(child(view, "bucket-all").selected)
        compare(child(child(view, "sectorPills"), "pill0").selected, true)
    }

    function test_bucketChipsAndBias_setTheNotifiersQuery() {
        const page = openPage()
        const view = child(page, "conceptView-structure")
        tryCompare(tilesOf(page, "structure"), "count", 2, 3000)
        compare(child(child(view, "bucket-all"), "chipCount").text, "2")
        compare(child(child(view, "bucket-BOS"), "chipCount").text, "1")
        compare(child(child(view, "bucket-rangeBreak"), "chipCount").text, "0")
        verify(child(view, "bucket-all").selected)

        tap(child(view, "bucket-CHoCH"))
        compare(structure.value.bucket, "CHoCH")
        verify(child(view, "bucket-CHoCH").selected)
        verify(!child(view, "bucket-all").selected)

        verify(child(view, "biasFilter").visible)
        tap(child(view, "bias-Bullish"))
        compare(structure.value.bias, "bullish")
        verify(child(view, "bias-Bullish").selected)
        tap(child(view, "bias-Bullish"))
        compare(structure.value.bias, null, "a second tap clears the bias")
        verify(child(view, "bias-Both").selected)
        tap(child(view, "bias-Bearish"))
        compare(structure.value.bias, "bearish")
        tap(child(view, "bias-Both"))
        compare(structure.value.bias, null)

        tap(child(view, "bucket-all"))
        compare(structure.value.bucket, null)
    }
}
