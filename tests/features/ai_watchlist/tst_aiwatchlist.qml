import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.AiWatchlist

// "/ai-watchlist" as its route opens it, over canned replies
// (aiwatchlist_qmltest.cpp): the tiles and their chips, the filters, detail
// and info sheets and the score pictures, in both themes.
TestCase {
    id: testCase
    name: "AiWatchlistPage"
    when: windowShown
    visible: true
    width: 412
    height: 915

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }
    AiWatchlistWatch { id: ai }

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
    Component { id: gaugeComponent; WlScoreGauge {} }
    Component { id: meterComponent; WlScoreMeter { width: 300 } }
    Component { id: selectorComponent; WatchlistPresetSelector { width: 300; height: 58 } }

    function openPage(desktop, width) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop === true, width: width ?? (desktop ? 1440 : 412) })
        scope.loader.setSource(pages.url("AiWatchlistPage"), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        tryVerify(() => findChild(scope.loader.item, desktop ? "wlTable" : "rowTile_CHCL") !== null, 3000)
        return scope.loader.item
    }
    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }
    function itemsNamed(root, name) {
        const found = []
        const walk = item => {
            if (item.objectName === name)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(root)
        return found
    }
    // Where a text's glyphs lie across, in root's coordinates.
    function paintedSpan(text, root) {
        const align = text.effectiveHorizontalAlignment
        const left = align === Text.AlignRight ? text.width - text.contentWidth
                   : align === Text.AlignHCenter ? (text.width - text.contentWidth) / 2 : 0
        const at = text.mapToItem(root, left, 0)
        return { left: at.x, right: at.x + text.contentWidth }
    }
    function phoneOf(page) {
        return child(page, "aiWatchlistBody").parent.parent.parent
    }
    function sheetNamed(name) {
        tryVerify(() => findChild(Overlay.overlay, name) !== null, 2000, name)
        return findChild(Overlay.overlay, name)
    }
    function closeSheets() {
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(Overlay.overlay, "watchlistDetailSheet") === null
                  && findChild(Overlay.overlay, "watchlistFiltersSheet") === null
                  && findChild(Overlay.overlay, "watchlistInfoSheet") === null, 2000)
    }

    function init() {
        tryVerify(() => ai.value !== null && ai.value.hasDiscovery && ai.value.hasResponse && !ai.value.isScanning, 3000)
        ReducedMotion.enabled = true
    }
    function cleanup() {
        if (ai.value && !ai.value.guard)
            ai.value.resetLiquidityDefaults()
        if (ai.value && ai.value.sector !== "") {
            ai.value.setSectorSlug("")
            tryVerify(() => ai.value.rows.length === 5 && !ai.value.isScanning, 3000)
        }
        theme.value.setThemeMode(lightMode)
        ReducedMotion.enabled = false
    }

    function test_tiles_rankChipsAndStrip_inBothThemes() {
        for (const desktop of [false]) {
            for (const mode of [darkMode, lightMode]) {
                theme.value.setThemeMode(mode)
                const page = openPage(desktop)
                compare(child(page, "topCount").text, "TOP 5")
                verify(child(page, "asOfDate").visible)
                verify(child(page, "sectorPills").visible)
                compare(child(page, "controlsHeader").height, DesignMetrics.w(130), "the pills add 54 to the 76")
                const nabil = child(page, "rowTile_NABIL")
                compare(child(nabil, "rowSymbol").text, "NABIL")
                compare(child(child(page, "rowTile_NLIC"), "rowChange").text, "+2.5%", "the live list lacks NLIC: its scan's change")
                compare(Qt.colorEqual(child(child(page, "rowTile_HBL"), "rankText").color, "#009E72"), true, "rank 3 is brand green")
                compare(Qt.colorEqual(child(child(page, "rowTile_NLIC"), "rankText").color, AppColors.textTertiary), true)
                const upper = child(page, "rowTile_UPPER")
                verify(child(upper, "warningChip").visible)
                compare(child(upper, "warningChip").label, "Overbought, be careful")
                verify(child(upper, "brokersChip").visible, "2.4 is brokers buying")
                verify(findChild(upper, "strengthChip") === null, "a warning hides the strengths")
                const hbl = child(page, "rowTile_HBL")
                verify(child(hbl, "mixedChip").visible, "2.39 is not")
                verify(!child(hbl, "brokersChip").visible)
                compare(child(page, "filterDot").scale, 0)
                waitForRendering(page)
            }
        }
    }

    // A sector that matches nothing shows the empty card, and it stays while
    // a change of sector scans again.
    function test_emptyReply_staysWhileTheNextScanRuns() {
        const page = openPage(false)
        ai.value.setSectorSlug("banking")
        tryVerify(() => child(page, "emptyCard").visible && !ai.value.isScanning, 3000)
        ai.value.setSectorSlug("hydro_power")
        tryVerify(() => ai.value.isScanning, 2000)
        verify(child(page, "emptyCard").visible, "the empty card while the scan runs")
        verify(!child(page, "scanLoading").visible)
        tryVerify(() => !ai.value.isScanning, 3000)
        verify(child(page, "emptyCard").visible)
    }

    function test_filtersSheet_guardAndSliders_followTheQuery() {
        const page = openPage(false)
        phoneOf(page).openFilters()
        const sheet = sheetNamed("watchlistFiltersSheet")
        compare(child(child(sheet, "minPriceRow"), "sliderValue").text, "Rs 20")
        compare(child(child(sheet, "minTurnoverRow"), "sliderValue").text, "Rs 5.0 L")
        verify(child(sheet, "guardSwitch").checked)
        waitForRendering(sheet)
        ai.value.setGuardOn(false)
        tryCompare(child(sheet, "guardState"), "text", "Off: shows everything")
        verify(!child(sheet, "sliders").enabled)
        tryCompare(child(sheet, "sliders"), "opacity", 0.4)
        tryCompare(child(page, "filterDot"), "scale", 1)
        ai.value.setMinTurnover(250000)
        compare(child(child(sheet, "minTurnoverRow"), "sliderValue").text, "Rs 2.5 L")
        ai.value.setMinPrice(600)
        compare(child(child(sheet, "minPriceRow"), "sliderValue").text, "Rs 500", "the row shows the slider's end")
        compare(ai.value.minPrice, 600, "the query keeps its value")
        mouseClick(child(sheet, "resetFilters"))
        verify(ai.value.guard)
        compare(ai.value.minPrice, 20)
        tryCompare(child(page, "filterDot"), "scale", 0)
        closeSheets()
    }

    function test_detailSheet_sectionsPicturesAndTheFreshRow() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            phoneOf(page).openDetail(ai.value.rows[3])
            const sheet = sheetNamed("watchlistDetailSheet")
            tryCompare(child(sheet, "bandLabel"), "text", "Elite rating", 2000, "the fresh row replaced the tapped one")
            compare(child(sheet, "scoreSentence").text, "One of the best names right now for momentum.")
            compare(child(sheet, "boostStat").text, "-3.0")
            verify(Qt.colorEqual(child(sheet, "boostStat").color, AppColors.loss))
            const bonus = child(sheet, "bonusSection")
            compare(child(bonus, "bonusValue").text, "-3.0")
            verify(!child(sheet, "signalsSection").parent.parent.parent.visible, "no tags, no signals section")
            const value = child(sheet, "factorBar_value")
            compare(child(value, "rawText").text, "\u2014")
            compare(child(value, "scoreText").text, "0")
            verify(!child(value, "weightDot").visible, "0.19 gets no dot")
            verify(child(child(sheet, "factorBar_rsi"), "weightDot").visible)
            verify(child(child(sheet, "factorBar_squeeze"), "weightDot").visible, "0.2 gets one")
            tryVerify(() => child(sheet, "priceChart").visible, 2000)
            compare(child(sheet, "priceChart").candles.length, 140)
            compare(child(sheet, "watchlistAction").label, "Add to watchlist")
            waitForRendering(sheet)
            closeSheets()
        }
    }

    function test_detailSheet_tagsAndBonusesOfTheTappedRow() {
        const page = openPage(false)
        phoneOf(page).openDetail(ai.value.rows[1])
        const sheet = sheetNamed("watchlistDetailSheet")
        const chips = findChild(child(sheet, "signalsSection"), "tagChip")
        verify(chips !== null)
        compare(child(sheet, "bandLabel").text, "Strong rating", "no fresh copy keeps the tapped row")
        compare(child(sheet, "boostStat").text, "+2.4")
        compare(child(sheet, "headerName").text, "Upper Tamakoshi")
        waitForRendering(sheet)
        closeSheets()
        phoneOf(page).openDetail(ai.value.rows[2])
        const hbl = sheetNamed("watchlistDetailSheet")
        compare(child(hbl, "headerName").text, "Commercial Banks", "the sector stands in for a missing name")
        closeSheets()
    }

    function test_infoSheet_listsTwoPresetsAndSevenFactors() {
        const page = openPage(false)
        phoneOf(page).openInfo()
        const sheet = sheetNamed("watchlistInfoSheet")
        for (const key of ["swing", "momentum"])
            child(sheet, "presetRow_" + key)
        verify(findChild(sheet, "presetRow_invest") === null)
        for (const key of ["value", "quality", "momentum", "rsi", "trend", "volume", "squeeze"])
            child(sheet, "factorRow_" + key)
        waitForRendering(sheet)
        closeSheets()
    }

    function test_presetSelector_anOfferedPresetOrNone() {
        const cases = [
            { selected: "swing", place: 0, swing: true, momentum: false },
            { selected: "momentum", place: 1, swing: false, momentum: true },
            { selected: "invest", place: 0, swing: false, momentum: false },
        ]
        for (const c of cases) {
            const selector = createTemporaryObject(selectorComponent, testCase, { selected: c.selected })
            const picked = []
            selector.changed.connect(key => picked.push(key))
            compare(selector.place, c.place, c.selected)
            compare(child(selector, "segment_swing").isSelected, c.swing, c.selected)
            compare(child(selector, "segment_momentum").isSelected, c.momentum, c.selected)
            child(selector, "segment_swing").pick()
            child(selector, "segment_momentum").pick()
            compare(picked, [c.swing ? null : "swing", c.momentum ? null : "momentum"].filter(k => k !== null),
                    "tapping the selected segment does nothing: " + c.selected)
        }
    }

    function test_gaugeAndMeter_drawTheirScores() {
        const gauge = createTemporaryObject(gaugeComponent, testCase, { score: 40, size: 56 })
        compare(child(gauge, "gaugePainter").value, 40, "reduced motion shows the final picture at once")
        compare(gauge.Accessible.name, "Score 40 out of 100, Neutral")
        waitForRendering(gauge)
        const empty = createTemporaryObject(meterComponent, testCase, { score: 0, progress: 1 })
        compare(child(empty, "meterFill").width, 0)
        compare(child(empty, "meterKnob").x, 0)
        const full = createTemporaryObject(meterComponent, testCase, { score: 100, progress: 1 })
        compare(child(full, "meterFill").width, 300)
        compare(child(full, "meterKnob").x, 276, "flush with the right edge")
        waitForRendering(full)
    }

    // The live list trades NABIL at 1,234.50 (+1.85 %) against the scan's
    // 1,250 (+1.25 %) of the day before, and lacks HBL: a pick's row and its
    // detail show one quote, the live one, or the scan's for a stock the list
    // lacks; on the desktop the quick view beside the table shows the same.
    function test_livePrice_onePricePerPick_inItsRowAndItsDetail() {
        const cases = [
            { symbol: "NABIL", price: "1,234.50", change: "+1.9%", deskPrice: "1,234.50", deskChange: "+1.85%" },
            { symbol: "HBL", price: "198.00", change: "0.0%", deskPrice: "198.00", deskChange: "0.00%" },
        ]
        const phone = openPage(false)
        for (const c of cases) {
            const tile = child(phone, "rowTile_" + c.symbol)
            tryCompare(child(tile, "rowPrice"), "text", c.price, 3000, c.symbol)
            compare(child(tile, "rowChange").text, c.change, c.symbol)
            phoneOf(phone).openDetail(ai.value.rows.find(r => r.symbol === c.symbol))
            const sheet = sheetNamed("watchlistDetailSheet")
            compare(child(sheet, "headerPrice").text, c.price, c.symbol + " in its sheet")
            compare(child(sheet, "headerChange").text, c.change, c.symbol + " in its sheet")
            closeSheets()
        }

        const desk = child(openPage(true), "deskAiWatchlistPage")
        const table = child(desk, "wlTable")
        const cellOf = (name, symbol) => itemsNamed(table, name).find(cell => cell.row.symbol === symbol)
        for (const c of cases) {
            tryVerify(() => cellOf("wlLtpCell", c.symbol) !== undefined, 3000, c.symbol)
            compare(cellOf("wlLtpCell", c.symbol).text, c.deskPrice, c.symbol)
            compare(cellOf("wlChangeCell", c.symbol).text, c.deskChange, c.symbol)
        }
        compare(desk.core.resolved, "NABIL")
        tryCompare(child(desk, "quickViewPrice"), "text", cellOf("wlLtpCell", "NABIL").text, 3000)
        compare(child(desk, "quickViewChangePill").text, cellOf("wlChangeCell", "NABIL").text)
    }

    // A gauge's figure counts up with its needle and comes to rest on its
    // score, beside that score's band; with reduced motion it stands there
    // at once.
    function test_gauge_comesToRestOnItsScore() {
        for (const reduced of [false, true]) {
            ReducedMotion.enabled = reduced
            for (const c of [{ score: 80, band: "Strong" }, { score: 39, band: "Weak" }, { score: 85, band: "Elite" }]) {
                const gauge = createTemporaryObject(gaugeComponent, testCase, { score: c.score, size: 56, delay: 300 })
                compare(child(gauge, "gaugeBand").text, c.band)
                if (reduced)
                    compare(child(gauge, "gaugeNumber").text, String(c.score))
                else
                    verify(child(gauge, "gaugePainter").value < c.score, "the needle is on its way")
                tryCompare(child(gauge, "gaugeNumber"), "text", String(c.score), 3000, "the figure rests on the score")
                tryVerify(() => Math.abs(child(gauge, "gaugePainter").value - c.score) < 0.01, 3000, "the needle arrives")
                compare(child(gauge, "gaugeNumber").text, String(c.score))
            }
        }
        ReducedMotion.enabled = false
    }

    // A pick reads one score in both layouts, with that score's band, once
    // the phone's gauges and sheet have grown; the desktop's table at once.
    function test_scores_oneScorePerPick_inBothLayouts() {
        ReducedMotion.enabled = false
        const phone = openPage(false)
        for (const row of ai.value.rows) {
            const tile = child(phone, "rowTile_" + row.symbol)
            tryCompare(child(tile, "gaugeNumber"), "text", String(row.score), 3000, row.symbol)
            compare(child(tile, "gaugeBand").text, row.band, row.symbol)
        }
        phoneOf(phone).openDetail(ai.value.rows[1])
        const sheet = sheetNamed("watchlistDetailSheet")
        tryCompare(child(sheet, "scoreNumber"), "text", "74", 3000)
        compare(child(sheet, "bandLabel").text, "Strong rating")
        closeSheets()

        const table = child(child(openPage(true), "deskAiWatchlistPage"), "wlTable")
        tryVerify(() => itemsNamed(table, "scoreFigure").length === ai.value.rows.length, 3000)
        compare(itemsNamed(table, "scoreFigure").map(f => f.text).sort(),
                ai.value.rows.map(r => String(r.score)).sort())
    }

    // Every figure of a numeric column stands under its header's right edge,
    // so a score and the price beside it read apart instead of as one number.
    function test_desk_numericFiguresStandUnderTheirHeaders() {
        for (const width of [1440, 1920]) {
            const desk = child(openPage(true, width), "deskAiWatchlistPage")
            const table = child(desk, "wlTable")
            tryVerify(() => itemsNamed(table, "wlLtpCell").length === ai.value.rows.length, 3000)
            const headers = {}
            for (const label of itemsNamed(table, "headerLabel"))
                headers[label.text] = paintedSpan(label, table)
            const figures = [["Score", "scoreFigure"], ["LTP", "wlLtpCell"], ["Boost", "wlBoostCell"]]
            for (const [header, name] of figures) {
                for (const cell of itemsNamed(table, name)) {
                    const text = cell.label ?? cell
                    const span = paintedSpan(text, table)
                    verify(Math.abs(span.right - headers[header].right) <= 3,
                           header + " " + text.text + " ends at " + span.right + ", its header at " + headers[header].right)
                }
            }
        }
    }

    function test_desk_liquidityFieldsInLakhs_typedValuesClampedAndSent() {
        const page = openPage(true)
        const desk = child(page, "deskAiWatchlistPage")
        const turnover = child(desk, "wlMinTurnover")
        const price = child(desk, "wlMinPrice")
        compare(turnover.value, 5, "500,000 shows in lakhs")
        compare(turnover.suffix, "L")
        compare(turnover.text, "5", "a whole number reads without a point")
        compare(price.value, 20)
        verify(!child(desk, "wlResetLiquidity").visible, "the discovery's defaults")

        turnover.changeAction(150)
        tryCompare(ai.value, "minTurnover", 10000000)
        price.changeAction(700)
        tryCompare(ai.value, "minPrice", 500)
        turnover.changeAction(null)
        compare(ai.value.minTurnover, 10000000, "an empty field sends nothing")
        verify(child(desk, "wlResetLiquidity").visible)

        ai.value.setGuardOn(false)
        tryVerify(() => turnover.parent.opacity < 1 && !turnover.parent.enabled, 1000, "the fields fade without the guard")
        child(desk, "wlResetLiquidity").clickAction()
        tryVerify(() => ai.value.guard && ai.value.minPrice === 20 && ai.value.minTurnover === 500000, 1000)
        tryVerify(() => !ai.value.isScanning, 3000)
        waitForRendering(page)
    }

    function test_desk_tableBoostAndInspector_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(true)
            const desk = child(page, "deskAiWatchlistPage")
            tryVerify(() => findChild(desk, "wlWhy") !== null, 3000, "the first pick is inspected")
            compare(desk.core.resolved, ai.value.rows[0].symbol, "the first row of a wide frame")
            verify(findChild(desk, "wlFactorGrid") !== null)
            const boosts = []
            const collect = item => {
                if (item.objectName === "wlBoostCell")
                    boosts.push(item.text)
                for (let i = 0; i < item.children.length; ++i)
                    collect(item.children[i])
            }
            collect(child(desk, "wlTable"))
            verify(boosts.indexOf("-") >= 0, "no boost reads -: " + boosts)
            verify(boosts.indexOf("+5.0") >= 0, boosts)
            waitForRendering(page)
        }
    }

    function test_desk_freshness_isTheDayOfTheReplyDate() {
        const page = openPage(true)
        const pill = child(child(page, "deskAiWatchlistPage"), "wlFreshness")
        const date = ai.value.asOfDate
        verify(/^\d{4}-\d{2}-\d{2}/.test(date), date)
        const day = new Date(Number(date.substring(0, 4)), Number(date.substring(5, 7)) - 1, Number(date.substring(8, 10)))
        const weekdays = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]
        const months = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
        const head = weekdays[day.getDay()] + ", " + months[day.getMonth()] + " " + day.getDate()
        verify(pill.visible)
        verify(pill.text === head || pill.text === head + ", " + day.getFullYear(), pill.text + " for " + date)
    }
}
