import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.TrendingStocks

// The trending pages as their routes open them, over canned replies
// (trending_qmltest.cpp): the tiles, the sort, filters and detail sheets and
// the two painters, in both themes; the hot stocks table.
TestCase {
    id: testCase
    name: "TrendingStocksPage"
    when: windowShown
    visible: true
    width: 412
    height: 915

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }
    TrendingWatch { id: trending }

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

    function openPage(name, desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop === true, width: desktop ? 1440 : 412 })
        scope.loader.setSource(pages.url(name), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }
    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }
    function phoneOf(page) {
        return child(page, "trendingBody").parent.parent.parent
    }
    function sheetNamed(name) {
        tryVerify(() => findChild(Overlay.overlay, name) !== null, 2000, name)
        return findChild(Overlay.overlay, name)
    }

    function init() {
        tryVerify(() => trending.value !== null && trending.value.hasDiscovery, 2000)
        trending.value.setSortKey("score")
        trending.value.applyQueryMap({ windowDays: 10, minTurnover: 1000000, minTxns: 50, limit: 30, filters: ({}) })
        tryVerify(() => trending.value.hasResponse && !trending.value.loading && trending.value.stockCount === 4)
    }
    function cleanup() {
        theme.value.setThemeMode(lightMode)
        ReducedMotion.enabled = false
    }

    function test_phone_tilesAndPulse_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage("TrendingStocksPage")
            tryVerify(() => findChild(page, "tile_NLIC") !== null)
            compare(child(page, "resultsCount").text, "TOP 4")
            compare(child(page, "moodText").text, "Mixed day", "two of four rising")
            verify(child(page, "preset_all").selected)
            verify(!child(page, "customisedDot").visible)
            const upper = child(page, "tile_UPPER")
            compare(child(upper, "tileName").text, "<b>Upper</b> Tamakoshi")
            compare(child(upper, "tileName").textFormat, Text.PlainText, "an outside text is drawn as typed")
            compare(child(upper, "changeText").text, "1.23%")
            compare(child(upper, "tileReason").text, "Heavy volume")
            compare(child(child(page, "tile_HBL"), "tileName").text, "-")
            verify(!child(child(page, "tile_HBL"), "tileSector").visible)
            compare(child(child(page, "tile_NABIL"), "tileBusier").text, "Busier than 96%")
            waitForRendering(page)
        }
    }

    function test_phone_sortSheetReordersWithoutAReload() {
        const page = openPage("TrendingStocksPage")
        tryVerify(() => findChild(page, "tile_NLIC") !== null)
        const serial = trending.value.responseSerial
        phoneOf(page).openSort()
        const sheet = sheetNamed("sortSheet")
        verify(child(sheet, "sort_score").selected)
        waitForRendering(sheet)
        mouseClick(child(sheet, "sort_change"))
        tryCompare(child(page, "sortLabel"), "text", "Today's move")
        compare(trending.value.responseSerial, serial, "sorting happens here")
        tryVerify(() => findChild(page, "tile_NLIC") !== null)
        compare(child(child(page, "tile_NLIC"), "rankNumber").text, "1", "the badge shows the place in the list")
        compare(child(child(page, "tile_NLIC"), "tileFact").text, "  \u00b7  Rs 6.00 Cr traded")
    }

    function test_phone_filtersSheetEditsACopyUntilShowResults() {
        const page = openPage("TrendingStocksPage")
        tryVerify(() => findChild(page, "tile_NLIC") !== null)
        phoneOf(page).openFilters()
        const sheet = sheetNamed("filtersSheet")
        compare(sheet.specs.map(s => s.key), ["marketCap", "profit", "eps", "pe", "pb", "paidUpCapital"])
        const from = child(child(sheet, "range_marketCap"), "from")
        from.forceActiveFocus()
        keyClick(Qt.Key_3)
        keyClick(Qt.Key_0)
        compare(sheet.draft.filters.marketCapMin, 300000000, "30 crore stored in rupees")
        compare(trending.value.filters.marketCapMin, undefined, "nothing reaches the notifier yet")
        const labels = group => [0, 1, 2, 3].map(i => child(child(sheet, group), "chip_" + i).label)
        compare(labels("turnoverChips"), ["Any", "Rs 10 L", "Rs 1 Cr", "Rs 10 Cr"], "whole units, as on the desk")
        compare(labels("tradeChips"), ["Any", "50+", "200+", "1.0 K+"])
        child(child(sheet, "turnoverChips"), "chip_2").tapped()
        compare(sheet.draft.minTurnover, 10000000)
        waitForRendering(sheet)
        sheet.reset()
        compare(Object.keys(sheet.draft.filters).length, 0)
        tryCompare(child(child(sheet, "range_marketCap"), "from"), "text", "")
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(Overlay.overlay, "filtersSheet") === null)

        phoneOf(page).openFilters()
        const again = sheetNamed("filtersSheet")
        const peTo = child(child(again, "range_pe"), "to")
        peTo.forceActiveFocus()
        keyClick(Qt.Key_2)
        keyClick(Qt.Key_5)
        child(again, "filtersActions").apply()
        tryCompare(trending.value, "stockCount", 1)
        compare(trending.value.filters.peMax, 25)
        tryVerify(() => child(page, "customisedDot").visible, 1000, "no preset has only a P/E bound")
        verify(!child(page, "preset_all").selected)
    }

    function test_phone_detailSheetExplainsTheStock_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage("TrendingStocksPage")
            tryVerify(() => findChild(page, "tile_UPPER") !== null)
            phoneOf(page).openStock("UPPER")
            const sheet = sheetNamed("stockSheet")
            compare(child(sheet, "sheetSubtitle").text, "<b>Upper</b> Tamakoshi · Hydro")
            compare(child(sheet, "readingText").text, "UPPER is clearly busier than most stocks. The price went down 1.23% "
                    + "on the latest day, so the crowd may be selling.")
            compare(child(sheet, "totalsLabel").text, "OVER THE LAST 2 WEEKS")
            compare(child(sheet, "heatCaption").text, "Activity score · busier than 93% of stocks")
            verify(child(child(sheet, "driver_volume"), "mainReason").visible)
            verify(!child(child(sheet, "driver_turnover"), "mainReason").visible)
            const tiles = sheet.numbers.map(t => t.label + "=" + t.value + "/" + t.tone)
            compare(tiles, ["EPS=-Rs 2.50/loss", "P/E=No profit/primary"])
            waitForRendering(sheet)
            sheet.dialog.closeWith(undefined)
            tryVerify(() => findChild(Overlay.overlay, "stockSheet") === null)
        }
        const page = openPage("TrendingStocksPage")
        tryVerify(() => findChild(page, "tile_HBL") !== null)
        phoneOf(page).openStock("HBL")
        const bare = sheetNamed("stockSheet")
        verify(!child(bare, "companyLabel").visible, "no company figures, no section")
        bare.dialog.closeWith(undefined)
    }

    function test_phone_emptyWindowOffersAllStocks() {
        const page = openPage("TrendingStocksPage")
        tryVerify(() => findChild(page, "tile_NLIC") !== null)
        trending.value.setWindowDays(1)
        tryVerify(() => child(page, "emptyResults").visible)
        compare(child(page, "resultsCount").text, "NO MATCHES")
        verify(!child(page, "pulseCard").visible)
        waitForRendering(page)
    }

    function test_desk_pendingQuery_appliedOnShowResults_anInvertedRangeAsTyped() {
        const page = openPage("TrendingStocksPage", true)
        const desk = child(page, "deskTrendingPage")
        tryVerify(() => findChild(desk, "trendingTable") !== null, 3000)
        compare(child(desk, "trendingPulse").pulse.rising, 2)
        const footer = child(desk, "trendingFooter")
        verify(!footer.changed, "nothing pending")

        // The pane checks no bounds: a minimum above its maximum goes as typed.
        child(desk, "rangeMin-pe").changeAction(30)
        child(desk, "rangeMax-pe").changeAction(25)
        verify(footer.changed)
        footer.applyAction()
        tryVerify(() => !trending.value.loading, 2000)
        compare(trending.value.filters.peMin, 30)
        compare(trending.value.filters.peMax, 25)
        verify(desk.pending === null)

        child(desk, "rangeMin-pe").changeAction(null)
        verify(footer.changed)
        footer.applyAction()
        tryVerify(() => !trending.value.loading && trending.value.stockCount === 1, 2000)
        compare(trending.value.filters.peMax, 25)
        verify(!("peMin" in trending.value.filters), "the cleared bound is gone")
        verify(desk.pending === null)
        verify(!footer.changed)
        waitForRendering(page)
    }

    function test_desk_inspectorExplainsTheFirstStock_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage("TrendingStocksPage", true)
            const desk = child(page, "deskTrendingPage")
            tryVerify(() => findChild(desk, "trendingWhy") !== null, 3000)
            const why = child(desk, "trendingWhy")
            compare(why.stock.symbol, "NABIL")
            compare(child(why, "trendingHeatTag").label, "On fire", "72.5")
            compare(child(why, "trendingRankLine").text, "Rank 1 of 30")
            verify(child(why, "trendingFundamentals").visible)
            waitForRendering(page)
        }
    }

    Component {
        id: paintersComponent
        Column {
            property alias flames: flames
            property alias scale: scale
            width: 300
            TrendingFlameMeter { id: flames; score: 50; size: 40 }
            TrendingHeatScale { id: scale; width: 300; score: 25 }
        }
    }

    function test_painters_drawTheirEndStateUnderReducedMotion() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            ReducedMotion.enabled = true
            const column = createTemporaryObject(paintersComponent, testCase)
            waitForRendering(column)
            const image = grabImage(column.flames)
            const size = 40
            const at = (i, across) => image.pixel(Math.floor(i * size * 0.96 + across * size), Math.floor(0.75 * size))
            const unfilled = at(4, 0.5) // a score of 50 leaves the last flame empty
            const filledAt = (i, across) => !Qt.colorEqual(at(i, across), unfilled)
            verify(filledAt(0, 0.5) && filledAt(1, 0.5), "a score of 50 fills two flames")
            verify(filledAt(2, 0.3) && !filledAt(2, 0.7), "and the left half of the third")
            verify(!filledAt(3, 0.5), "the fourth is empty")
            const scaleImage = grabImage(column.scale)
            const active = scaleImage.pixel(Math.floor(10 / 100 * 286 + 7), 8)
            verify(Qt.colorEqual(active, "#60A5FA"), "the active bar is full: " + active)
            compare(child(column.scale, "heatScale").heat, "warm")
        }
    }

    Component {
        id: activityComponent
        Item {
            property alias cell: cell
            width: 120
            height: 20
            TrendingActivityCell { id: cell; anchors.right: parent.right; score: 79 }
        }
    }

    // A table's activity cell draws its score's flames as it is made: 79 is
    // nearly four of five, not whatever a growth had reached.
    function test_desk_activityCellDrawsTheScoresFlamesAtOnce() {
        const host = createTemporaryObject(activityComponent, testCase)
        const painter = child(host.cell, "flames")
        fuzzyCompare(painter.level, 0.79, 1e-9)
        waitForRendering(host)
        const image = grabImage(painter)
        const size = 13
        const at = (i, across) => image.pixel(Math.floor(i * size * 0.96 + across * size), Math.floor(0.75 * size))
        const unfilled = at(4, 0.5)
        verify(!Qt.colorEqual(at(3, 0.5), unfilled), "the fourth flame is filled")
        verify(!Qt.colorEqual(at(2, 0.5), unfilled), "and the third")
    }

    function test_hot_tableBadgesChangesAndVolumes() {
        const page = openPage("HotTrendingStocksPage")
        tryVerify(() => findChild(page, "hotRow_11") !== null, 3000)
        const badge = i => child(child(page, "hotRow_" + i), "serial").color
        verify(Qt.colorEqual(badge(2), AppColors.brandGreen))
        verify(Qt.colorEqual(badge(3), "black"))
        verify(Qt.colorEqual(badge(10), AppColors.textTertiary))
        compare(child(child(page, "hotRow_0"), "change").text, "+0.00%")
        compare(child(child(page, "hotRow_1"), "change").text, "-1.23%")
        compare(child(child(page, "hotRow_0"), "volume").text, "1.00 Cr")
        compare(child(child(page, "hotRow_1"), "volume").text, "1.00 Cr")
        compare(child(child(page, "hotRow_2"), "volume").text, "1.00 L")
        compare(child(child(page, "hotRow_3"), "volume").text, "1.00 L")
        compare(child(child(page, "hotRow_4"), "volume").text, "999")
        verify(!child(page, "clearSector").visible)
        page.pickSector(1)
        tryVerify(() => child(page, "clearSector").visible)
        page.pickSector(0)
        verify(!child(page, "clearSector").visible)
        waitForRendering(page)
    }
}
