import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.RsiFilter
import "../../qml/haptics.js" as Haptics

// The page as its route opens it, over canned RSI replies
// (rsifilter_qmltest.cpp), in the phone and the desktop layout and in both
// themes.
TestCase {
    id: testCase
    name: "RsiFilterPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    RsiFilterWatch { id: rsi }

    Component {
        id: scopeComponent
        DeskScope {
            property alias item: loader.item
            property alias status: loader.status
            availableWidth: width
            Loader { id: loader; anchors.fill: parent; source: pages.url("RsiFilterPage") }
        }
    }

    function openPage(desktop, width, height) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: width, height: height })
        tryCompare(scope, "status", Loader.Ready)
        tryVerify(() => rsi.value !== null && rsi.value.hasResponse && !rsi.value.isScanning, 3000)
        return scope
    }

    // The page over whatever the notifier holds now.
    function openPageAsIs(desktop, width, height) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: width, height: height })
        tryCompare(scope, "status", Loader.Ready)
        tryVerify(() => rsi.value !== null && !rsi.value.isScanning, 3000)
        return scope
    }

    // Back to the first, live query between tests (the notifier outlives pages).
    function init() {
        if (rsi.value && rsi.value.hasDiscovery) {
            rsi.value.resetFilters()
            rsi.value.setLive()
            rsi.value.scanVisibly()
            tryVerify(() => rsi.value.hasResponse && !rsi.value.isScanning, 3000)
        }
    }

    function test_phone_liveFiltersAndTiles() {
        const scope = openPage(false, 412, 915)
        const page = scope.item
        verify(findChild(page, "rsiPhone") !== null)
        compare(findChild(page, "rsiDesk"), null)
        verify(findChild(page, "rsiTimeframeBar").visible)
        verify(!findChild(page, "rsiGauge").visible, "no gauge while live")
        verify(findChild(page, "rsiSortRow").visible)
        verify(findChild(page, "rsiCrossings").visible)
        for (const key of ["overbought", "bullish_zone", "bearish_zone", "oversold"])
            verify(findChild(page, "rsiZone_" + key) !== null, key)
        tryVerify(() => findChild(page, "rsiTile_NABIL") !== null, 2000)
        verify(findChild(page, "rsiTile_UPPER") !== null)
        compare(findChild(findChild(page, "rsiTile_NABIL"), "rsiEvidence").visible, true)
        compare(findChild(findChild(page, "rsiTile_HBL"), "rsiStaleTag").visible, true)
        compare(findChild(findChild(page, "rsiTile_HBL"), "rsiChangeBadge").text, "flat")
        compare(findChild(page, "rsiAdvancedLine").text, "RSI 14 · daily")
    }

    function test_phone_appBarAndTileFigures() {
        const scope = openPage(false, 412, 915)
        const page = scope.item
        const bar = findChild(page, "rsiAppBar")
        compare(bar.title, "RSI Filter")
        compare(bar.subtitle, "Live intraday RSI")
        compare(findChild(bar, "rsiAbout").label, "About this scanner")
        tryVerify(() => findChild(page, "rsiTile_HBL") !== null, 2000)
        // 29.6 reads "30" on the tile and is still oversold, in the oversold colour.
        const hbl = findChild(page, "rsiTile_HBL")
        compare(findChild(hbl, "rsiTileValue").text, "30")
        verify(findChild(hbl, "rsiTileMeta").text.indexOf(">Oversold<") >= 0, findChild(hbl, "rsiTileMeta").text)
        verify(Qt.colorEqual(hbl.tone, AppColors.gain))
        // Prices and volumes in the one number style.
        const nabil = findChild(page, "rsiTile_NABIL")
        compare(findChild(nabil, "rsiTilePrice").text, "1,234.50")
        verify(findChild(findChild(page, "rsiTile_UPPER"), "rsiTileMeta").text.endsWith(" · 12.0 L vol"))
        // The results cross-fade under a key of their state, row count and date.
        verify(findChild(page, "rsiResults").shellKey.startsWith("rsi-results-3-"))

        page.chooseTimeframe("daily")
        tryVerify(() => !rsi.value.isLive && rsi.value.hasResponse && !rsi.value.isScanning, 3000)
        compare(bar.subtitle, "Scan by RSI zone")
    }

    function test_phone_retryGlidesTheResultsIntoView() {
        const scope = openPage(false, 412, 600)
        const page = scope.item
        const body = findChild(page, "rsiPhoneBody")
        const results = findChild(page, "rsiResults")
        tryVerify(() => results.y > 0 && body.contentHeight > body.height + 50, 2000)
        // 8 % below the top, or as far as the list goes.
        const target = Math.min(results.y - body.height * 0.08, body.contentHeight - body.height)
        compare(body.contentY, 0)
        findChild(page, "rsiPhone").applyFilter()
        wait(100)
        verify(body.contentY < target - 1, "on its way over 520 ms: " + body.contentY + " of " + target)
        tryVerify(() => Math.abs(body.contentY - target) < 1, 2000)
    }

    function test_phone_dailyShowsTheGauge() {
        const scope = openPage(false, 412, 915)
        const page = scope.item
        page.chooseTimeframe("daily")
        tryVerify(() => !rsi.value.isLive && rsi.value.hasResponse && !rsi.value.isScanning, 3000)
        verify(findChild(page, "rsiGauge").visible)
        verify(!findChild(page, "rsiSortRow").visible)
        verify(!findChild(page, "rsiCrossings").visible)
        compare(findChild(page, "rsiGaugeLabel").text, "Oversold")
        tryCompare(findChild(page, "rsiGaugeValue"), "text", "15", 2000)
        tryVerify(() => findChild(page, "rsiTile_NICA") !== null, 2000)
    }

    Component { id: gaugeComponent; RsiGaugeCard { width: 380 } }

    function test_gauge_aNewLabelFadesIn() {
        const card = createTemporaryObject(gaugeComponent, testCase, { gauge: { value: 15, label: "Oversold", tone: "brand" } })
        const label = findChild(card, "rsiGaugeLabel")
        compare([label.text, label.opacity], ["Oversold", 1])
        card.gauge = { value: 85, label: "Overbought", tone: "brand" }
        tryVerify(() => label.opacity < 1, 200, "the old label fades out")
        tryCompare(label, "text", "Overbought", 1000)
        tryCompare(label, "opacity", 1, 1000)
    }

    Component { id: deskWhyComponent; RsiDeskWhy { width: 360 } }

    // The why panel's divergence callout takes the divergence's own icon;
    // a key we do not know gets the generic one, whatever its side.
    function test_desktop_whyDivergenceIcon() {
        const cases = [
            { key: "bullish_divergence", icon: "trending-up", tint: DeskPalette.gain },
            { key: "bearish_confirmation", icon: "trending-down", tint: DeskPalette.loss },
            { key: "hidden_bullish_divergence", icon: "activity", tint: DeskPalette.loss },
            { key: "bullish_hidden_divergence", icon: "activity", tint: DeskPalette.gain }
        ]
        for (const c of cases) {
            const row = { symbol: "NICA", rsi: 28, divergence: c.key, hasDivergence: true }
            const why = createTemporaryObject(deskWhyComponent, testCase, { row: row, rsi: rsi.value })
            const callout = findChild(why, "rsiWhyDivergence")
            compare(callout.icon, c.icon, c.key)
            verify(Qt.colorEqual(callout.tint, c.tint), c.key)
        }
    }

    function test_rsiColour_takesItsBoundsInclusivelyOnTheValue() {
        const amber = Qt.color("#C98F0A")
        const cases = [
            { rsi: 70.4, colour: AppColors.loss }, { rsi: 70.01, colour: AppColors.loss }, { rsi: 70, colour: amber },
            { rsi: 50, colour: amber }, { rsi: 49.96, colour: AppColors.info },
            { rsi: 30, colour: AppColors.info }, { rsi: 29.99, colour: AppColors.gain }
        ]
        for (const c of cases)
            verify(Qt.colorEqual(RsiKit.rsiColor(c.rsi, AppColors.isDark), c.colour), "RSI " + c.rsi)
        compare(RsiKit.zoneWord(70.01), "Overbought")
        compare(RsiKit.zoneWord(29.99), "Oversold")
    }

    // Every choice clicks first, the advanced sheet's too; applying knocks
    // then taps once the scan is in, and so does a pull to refresh.
    function test_phone_hapticsAtEachMoment() {
        const scope = openPage(false, 412, 915)
        const page = scope.item
        const phone = findChild(page, "rsiPhone")
        const zone = rsi.value.zones[0].key
        const cases = [
            { tag: "zone", act: () => Haptics.tap(testCase, findChild(page, "rsiZone_" + zone)), heard: ["selectionClick"] },
            { tag: "sector pill", act: () => findChild(page, "rsiSectors").selectionClick(), heard: ["selectionClick"] },
            { tag: "sort", act: () => findChild(page, "rsiSortRow").sortChosen("rsi"), heard: ["selectionClick"] },
            { tag: "timeframe", act: () => findChild(page, "rsiTimeframeBar").timeframeAction("daily"), heard: ["selectionClick"] },
            { tag: "apply", act: () => phone.applyFilter(), heard: ["mediumImpact", "lightImpact"] },
            { tag: "pull to refresh", act: () => phone.pullRefresh(), heard: ["mediumImpact", "lightImpact"] },
            { tag: "preview", act: () => phone.openPreview(rsi.value.rows.get(0)), heard: ["selectionClick"] },
        ]
        for (const c of cases)
            compare(Haptics.heard(testCase, page, c.act, c.heard, c.tag), c.heard, c.tag)
        const preview = findChild(phone, "rsiPreviewSheet")
        tryCompare(preview, "opened", true)
        preview.close()
        tryVerify(() => findChild(phone, "rsiPreviewSheet") === null, 2000)

        compare(Haptics.heard(testCase, page, () => phone.openAdvanced(), ["selectionClick"], "advanced"), ["selectionClick"])
        const advanced = findChild(phone, "rsiAdvancedSheet")
        tryCompare(advanced, "opened", true)
        const actions = findChild(advanced, "rsiAdvancedActions")
        compare(Haptics.heard(testCase, page, () => actions.selectionClick(), ["selectionClick"], "reset"), ["selectionClick"])
        compare(Haptics.heard(testCase, page, () => actions.mediumImpact(), ["mediumImpact"], "show results"), ["mediumImpact"])
        advanced.close()
        tryVerify(() => findChild(phone, "rsiAdvancedSheet") === null, 2000)
    }

    function test_phone_sheetsRender() {
        const scope = openPage(false, 412, 915)
        const page = scope.item
        const phone = findChild(page, "rsiPhone")
        phone.openAdvanced()
        const advanced = findChild(phone, "rsiAdvancedSheet")
        tryCompare(advanced, "opened", true)
        verify(findChild(advanced.contentItem, "rsiLiquidity").visible, "live: the volume floor shows")
        compare(findChild(advanced.contentItem, "rsiRangeSubtitle").text, "Optional")
        rsi.value.setCustomRangeEnabled(true)
        compare(findChild(advanced.contentItem, "rsiRangeSubtitle").text, "RSI 30-70")
        compare(findChild(page, "rsiAdvancedLine").text, "RSI 14 · daily · range 30–70")
        advanced.close()
        tryVerify(() => findChild(phone, "rsiAdvancedSheet") === null, 2000, "gone once closed")

        const row = rsi.value.rows.get(0)
        phone.openPreview(row)
        const preview = findChild(phone, "rsiPreviewSheet")
        tryCompare(preview, "opened", true)
        compare(findChild(preview.contentItem, "rsiPreviewSymbol").text, "NABIL")
        verify(findChild(preview.contentItem, "rsiDivergenceCard").visible)
        tryVerify(() => findChild(preview.contentItem, "rsiSparkline").visible, 2000)
        preview.close()
        tryVerify(() => findChild(phone, "rsiPreviewSheet") === null, 2000, "gone once closed")

        // A move of 0.02 reads "+0.0" and, being above 0, takes the gain colour.
        phone.openPreview(rsi.value.rows.get(1))
        const hbl = findChild(phone, "rsiPreviewSheet")
        tryCompare(hbl, "opened", true)
        const move = findChild(hbl.contentItem, "rsiLiveStatItems").items.find(i => i.label === "Move today")
        compare(move.value, "+0.0")
        verify(Qt.colorEqual(move.color, AppColors.gain))
        hbl.close()
        tryVerify(() => findChild(phone, "rsiPreviewSheet") === null, 2000, "gone once closed")
    }

    // A slow drag that starts on the sheet's content, in window points (the
    // sheet moves under the finger).
    function dragSheet(sheet, dy) {
        const start = sheet.contentItem.mapToItem(testCase, sheet.contentItem.width / 2, 80)
        mousePress(testCase, start.x, start.y)
        for (let i = 1; i <= 20; ++i)
            mouseMove(testCase, start.x, start.y + dy * i / 20, 20)
        mouseMove(testCase, start.x, start.y + dy, 60)
        mouseRelease(testCase, start.x, start.y + dy, Qt.LeftButton, Qt.NoModifier, 20)
    }

    // The preview opens at 62 % of the window, a drag on its content resizes
    // it and a release settles it at 62 % or 92 %; pulled below 40 % it closes.
    function test_phone_previewSheetSnapsBetweenItsSizes_data() {
        return [
            { tag: "a little up settles back", dy: -40, expected: 0.62 },
            { tag: "well up settles at the top", dy: -200, expected: 0.92 },
            { tag: "below the lowest closes", dy: 240, expected: null },
        ]
    }
    function test_phone_previewSheetSnapsBetweenItsSizes(data) {
        const scope = openPage(false, 412, 915)
        const phone = findChild(scope.item, "rsiPhone")
        phone.openPreview(rsi.value.rows.get(0))
        const preview = findChild(phone, "rsiPreviewSheet")
        tryCompare(preview, "opened", true)
        fuzzyCompare(preview.height, preview.parent.height * 0.62, 1)
        dragSheet(preview, data.dy)
        if (data.expected === null) {
            tryVerify(() => findChild(phone, "rsiPreviewSheet") === null, 2000, "gone once closed")
            return
        }
        tryVerify(() => Math.abs(preview.height - preview.parent.height * data.expected) < 1, 2000,
                  "height " + preview.height)
        verify(preview.opened)
        preview.close()
        tryVerify(() => findChild(phone, "rsiPreviewSheet") === null, 2000, "gone once closed")
    }

    function test_emptyAndFailedScans_inBothLayouts() {
        const phone = openPage(false, 412, 915)
        rsi.value.setSector("hydro")
        rsi.value.scanVisibly()
        tryVerify(() => findChild(phone.item, "rsiEmpty") !== null && findChild(phone.item, "rsiEmpty").visible, 3000)
        compare(findChild(phone.item, "rsiEmptyTitle").text, "No Hydro Power match")
        compare(findChild(phone.item, "rsiRelax").label, "Search all sectors")
        phone.destroy()

        const desk = openPageAsIs(true, 1440, 900)
        tryCompare(findChild(desk.item, "rsiDesk"), "resultsState", "empty")
        tryVerify(() => findChild(desk.item, "rsiDeskEmpty") !== null, 2000)
        compare(findChild(desk.item, "rsiDeskEmpty").title, "0 oversold stocks")
        compare(findChild(desk.item, "rsiDeskEmpty").actionLabel, "All sectors")
        desk.destroy()

        rsi.value.setSector(null)
        rsi.value.setDivergence("bearish_divergence")
        rsi.value.scanVisibly()
        const failed = openPageAsIs(false, 412, 915)
        tryVerify(() => findChild(failed.item, "rsiScanError") !== null && findChild(failed.item, "rsiScanError").visible, 3000)
        compare(findChild(failed.item, "rsiScanError").message, "The scanner is resting.")
        verify(kitRenders.save(failed, "RsiFilterPage-phone-error"))
    }

    function test_desktop_frameTableAndWhy() {
        const scope = openPage(true, 1440, 900)
        const page = scope.item
        const desk = findChild(page, "rsiDesk")
        verify(desk !== null)
        compare(findChild(page, "rsiPhone"), null)
        tryCompare(desk, "resultsState", "table")
        compare(desk.count, 3)
        compare(findChild(desk, "resultsTitle").text, "3 oversold stocks")
        tryVerify(() => findChild(desk, "rsiWhyZone") !== null, 2000)
        compare(findChild(desk, "rsiWhyZone").title, "Oversold")
        tryVerify(() => findChild(desk, "rsiWhySeries") !== null && findChild(desk, "rsiWhySeries").count > 0, 2000)
        verify(findChild(desk, "rsiDeskCrossings").visible)
        verify(findChild(desk, "rsiDeskSort").visible)
        compare(rsi.value.columnIds.join(), "stock,ltp,change,rsi,rsiChange,zone,divergence,volume,turnover")
        // The RSI move's colour follows its value: 0.02 is a rise, shown as "0.0".
        const move = desk.columnPool.rsiChange
        verify(Qt.colorEqual(move.colorOf({ rsiChange: 0.02 }), DeskPalette.gain))
        verify(Qt.colorEqual(move.colorOf({ rsiChange: -0.02 }), DeskPalette.loss))
        compare(move.colorOf({ rsiChange: 0 }), null)
    }

    function test_rendersInBothLayoutsAndThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            const suffix = mode === darkMode ? "dark" : "light"
            const phone = openPage(false, 412, 915)
            tryVerify(() => findChild(phone.item, "rsiTile_NABIL") !== null, 2000)
            verify(kitRenders.save(phone, "RsiFilterPage-phone-" + suffix))
            phone.destroy()
            const desk = openPage(true, 1440, 900)
            tryVerify(() => findChild(desk.item, "rsiWhySeries") !== null && findChild(desk.item, "rsiWhySeries").count > 0, 2000)
            verify(kitRenders.save(desk, "RsiFilterPage-desk-" + suffix))
            desk.destroy()
        }
    }
}
