import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.DeskFrame
import Tessaron.Routing
import Tessaron.Smc
import Tessaron.SmcTesting

// The smart-money hub as its route opens it on the phone, over canned scans
// (smc_qmltest.cpp): every concept tab with its rows, the explainer, the
// detail and the filters sheets in both themes, and the filters reaching the
// scans through the concepts' notifiers.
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
        tryVerify(() => child(page, "conceptView-" + concept).visible, 2000)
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
                const tiles = tilesOf(page, concept)
                tryCompare(tiles, "count", 2, 3000, concept)
                const view = child(page, "conceptView-" + concept)
                verify(view.visible)
                compare(child(view, "resultCount").text, "2")
                compare(child(view, "resultNoun").text, "stocks")
                compare(child(view, "conceptTagline").text, SmcKit.education(concept).tagline)
                const first = tiles.itemAt(0)
                compare(child(first, "tileSymbol").text, "NABIL")
                compare(child(first, "tilePrice").text, "1,520.60")
                compare(child(first, "tileChange").text, "+1.2%")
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
        verify(child(page, "conceptView-liquidity").visible)
        verify(!child(page, "conceptView-structure").visible)
    }

    function test_tilesReadTheirConceptsFigures() {
        const page = openPage()
        showTab(page, "orderBlocks")
        const tiles = tilesOf(page, "orderBlocks")
        tryCompare(tiles, "count", 2, 3000)
        const bearish = tiles.itemAt(1)
        compare(child(bearish, "bucketBadge").text, "Bearish")
        compare(child(bearish, "tileSubtitle").text, "Himalayan Bank")
        compare(child(child(bearish, "tileStat0"), "miniStatValue").text, "255.00\u2013260.00")
        compare(child(child(bearish, "tileStat2"), "miniStatValue").text, "3%")
        verify(Qt.colorEqual(child(child(bearish, "tileStat1"), "miniStatValue").color, AppColors.gain))

        showTab(page, "structure")
        const structureTiles = tilesOf(page, "structure")
        tryCompare(structureTiles, "count", 2, 3000)
        compare(child(structureTiles.itemAt(1), "tileSubtitle").text, "Commercial Banks",
                "without a company name the sector shows")
        compare(child(structureTiles.itemAt(1), "bucketBadge").text, "CHoCH")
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
            compare(child(frame, "detailConceptLine").text, "Order Blocks \u00b7 Nabil Bank")
            compare(child(frame, "sectionTitle").text, "ORDER BLOCKS")
            verify(child(frame, "chartCard").visible)
            // The candles answer one way or the other; the levels stay either way.
            tryVerify(() => !child(frame, "chartSkeleton").visible, 3000)
            verify(child(frame, "detailTip").visible)
            waitForRendering(frame)
            frame.sheet.close()
            tryVerify(() => shownSheet("smcDetailFrame") === null, 2000)
        }
    }

    function test_detailSheet_structureAndEmptyLists() {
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
        tryCompare(sweeps, "count", 2, 3000)
        tap(sweeps.itemAt(1))
        frame = openSheet("smcDetailFrame")
        compare(child(frame, "emptyMessage").text, "No SWEEPS found for this stock.")
        verify(child(frame, "openStock").visible, "the button follows an empty list")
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
        tap(toolbar)
        const body = openSheet("bottomSheetBody")

        tap(child(body, "sort-impulse"))
        compare(orderBlocks.value.sort, "impulse")
        compare(shownSheet("smcDetailFrame"), null, "the tap stays on the sheet, off the tiles under it")
        tap(child(child(body, "directionToggle"), "segment1"))
        compare(orderBlocks.value.direction, "desc")
        tap(child(body, "freshCard"))
        compare(orderBlocks.value.freshOnly, true)
        // The burst of changes becomes one scan with all of them.
        tryVerify(() => {
            const sent = SmcCannedQueries.last("orderBlocks")
            return sent.sort === "impulse" && sent.direction === "desc" && sent.freshOnly === true
        }, 3000)
        verify(toolbar.active)
        compare(child(toolbar, "toolbarLabel").text, "Strongest")

        tap(child(body, "filtersReset"))
        compare(orderBlocks.value.direction, "asc")
        compare(orderBlocks.value.freshOnly, false)
        tryVerify(() => SmcCannedQueries.last("orderBlocks").freshOnly === false, 3000)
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

    function test_bucketChipsAndBias_scanThroughTheNotifier() {
        const page = openPage()
        const view = child(page, "conceptView-structure")
        const tiles = tilesOf(page, "structure")
        tryCompare(tiles, "count", 2, 3000)
        compare(child(child(view, "bucket-all"), "chipCount").text, "2")
        compare(child(child(view, "bucket-BOS"), "chipCount").text, "1")
        compare(child(child(view, "bucket-rangeBreak"), "chipCount").text, "0")

        tap(child(view, "bucket-CHoCH"))
        compare(structure.value.bucket, "CHoCH")
        tryVerify(() => tilesOf(page, "structure").count === 1, 3000)
        compare(child(view, "resultNoun").text, "stock")
        verify(child(view, "bucket-CHoCH").selected)

        verify(child(view, "biasFilter").visible)
        tap(child(view, "bias-Bullish"))
        compare(structure.value.bias, "bullish")
        tap(child(view, "bias-Bullish"))
        compare(structure.value.bias, null, "a second tap clears the bias")
        tap(child(view, "bias-Bearish"))
        tryVerify(() => SmcCannedQueries.last("structure").bias === "bearish"
                  && SmcCannedQueries.last("structure").bucket === "CHoCH", 3000)

        tap(child(view, "bucket-all"))
        tryCompare(tilesOf(page, "structure"), "count", 2, 3000)
    }
}
