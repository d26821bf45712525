import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.ChartFakes
import Tessaron.MacdSignal

// The MACD page over canned replies (the MACD fakes of
// indicatorchart_qmltest.cpp) and the live list of macdsignal_qmltest.cpp,
// in the phone and desktop layouts and both themes.
TestCase {
    id: testCase
    name: "MacdSignalPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: scopeComponent
        DeskScope {
            property alias loader: loader
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.lightMode)
        tryCompare(AppColors, "isDark", false)
    }

    function openPage(desktop, wide) {
        const scope = createTemporaryObject(scopeComponent, testCase.parent, {
            active: desktop, width: desktop ? (wide ? 1900 : 1440) : 412, height: desktop ? 900 : 915 })
        scope.loader.setSource(pages.url("MacdSignalPage"))
        tryVerify(() => scope.loader.status === Loader.Ready, 3000)
        const page = scope.loader.item
        tryVerify(() => page.notifier !== null && page.notifier.hasDiscovery, 3000)
        page.notifier.resetFilters()
        page.notifier.scan()
        tryVerify(() => page.notifier.hasResponse && !page.notifier.isScanning, 3000)
        return page
    }

    function find(root, name) {
        tryVerify(() => findChild(root, name) !== null, 3000, name)
        return findChild(root, name)
    }

    function sheetOf(item) {
        while (item && item.objectName !== "bottomSheetBody")
            item = item.parent
        verify(item, "inside a bottom sheet")
        return item.sheet
    }

    function test_phone_cardsChipsAndTrigger_data() {
        return [{ tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode }]
    }
    function test_phone_cardsChipsAndTrigger(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(false)
        tryCompare(find(page, "resultsCount"), "text", "3 Matching Stocks")
        compare(find(page, "resultsDate").label, "Dec 5")
        const nabil = find(page, "resultCard0")
        compare(find(nabil, "cardSymbol").text, "NABIL")
        compare(find(nabil, "cardCaption").text, "Commercial Banks")
        compare(find(nabil, "statHist").value, "0.45")
        verify(find(nabil, "divergenceChip").visible)
        compare(find(nabil, "chipText").text, "Bull div")
        const hbl = find(page, "resultCard1")
        compare(find(hbl, "cardCaption").text, "Himalayan Bank", "no sector: the company")
        compare(find(hbl, "cardIcon").iconName, "trending-down")
        compare(find(hbl, "statHist").valueColor, AppColors.loss)
        verify(!find(hbl, "divergenceChip").visible, "\"none\" shows no chip")
        const nica = find(page, "resultCard2")
        compare(find(nica, "cardIcon").iconName, "trending-up", "a histogram of 0 rises")
        compare(find(nica, "statHist").valueColor, AppColors.brandGreen)

        verify(find(page, "preset0").selected, "Bullish cross")
        verify(!find(page, "preset4").selected)
        compare(find(page, "fineTuneLine").text, "Bullish Crossover")
        // The fundamental scanner's row: a secondary icon and a tertiary summary line.
        compare(find(page, "fineTuneIcon").color, AppColors.textSecondary)
        compare(find(page, "fineTuneLine").color, AppColors.textTertiary)
        page.notifier.setDivergence("bullish_divergence")
        verify(find(page, "preset4").selected, "Reversal watch")
        verify(!find(page, "preset0").selected)
        compare(find(page, "fineTuneLine").text, "Bullish Crossover · bullish divergence")
        page.notifier.setDivergence("bearish_divergence")
        verify(!find(page, "preset0").selected && !find(page, "preset4").selected, "no chip for a bearish divergence")
        page.notifier.setTimeframe("1w")
        compare(find(page, "timeframeBar").selectedIndex, 1)
        waitForRendering(page)
    }

    function test_phone_failedScanShowsTheCard_andTheSnackBar() {
        const page = openPage(false)
        page.notifier.setSignal("bearish_crossover")
        page.applyFilter()
        tryVerify(() => findChild(page, "scanErrorCard") !== null, 3000)
        compare(find(page, "errorMessage").text, "The MACD scan is busy.")
        page.notifier.setSignal("bullish_crossover")
        page.notifier.setSector("Hydro Power")
        page.notifier.scan()
        tryVerify(() => find(page, "resultsNone").visible, 3000)
        compare(find(page, "resultsCount").text, "0 Matching Stocks")
    }

    function test_phone_scanAndPresetHaptics() {
        const page = openPage(false)
        const played = []
        page.mediumImpact.connect(() => played.push("medium"))
        page.lightImpact.connect(() => played.push("light"))
        page.applyFilter()
        tryVerify(() => played.length === 2, 3000)
        compare(played, ["medium", "light"], "a scan starts with a medium impact and ends with a light one")
        played.length = 0
        page.applyPreset(MacdWords.presets()[3])
        tryVerify(() => played.length === 3, 3000)
        compare(played, ["medium", "medium", "light"], "a preset, then its scan")
        compare(page.notifier.signalKey, "above_zero")
        played.length = 0
        page.refresh()
        tryVerify(() => played.length === 2, 3000)
        compare(played, ["medium", "light"], "a pull to refresh")
    }

    function test_phone_previewSheet_rowThenSnapshotAndPath_data() {
        return [{ tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode }]
    }
    function test_phone_previewSheet_rowThenSnapshotAndPath(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(false)
        let opened = 0
        page.selectionClick.connect(() => ++opened)
        find(page, "resultCard0").tapped()
        verify(opened >= 1, "opening plays a selection click")
        const sheet = find(Overlay.overlay, "previewSheet")
        const frame = sheetOf(sheet)
        compare([frame.initialSize, frame.minSize, frame.maxSize], [0.88, 0.5, 0.95])
        compare(find(sheet, "previewSymbol").text, "NABIL")
        compare(find(sheet, "readingLine").text,
                "NABIL matched \"bullish crossover\". MACD crosses above Signal. Check the chart before you act.")
        tryCompare(find(sheet, "bigMacd"), "text", "1.30", 3000, "the snapshot's MACD replaces the row's")
        compare(find(sheet, "bigSignal").text, "0.80", "the row's signal where the snapshot has none")
        tryVerify(() => find(sheet, "activeSignals").visible, 3000)
        verify(findChild(sheet, "activeSignal_above_zero") !== null)
        verify(findChild(sheet, "activeSignal_below_zero") === null, "a false flag is no active signal")
        tryVerify(() => find(sheet, "previewPath").barCount > 1, 3000, "the history draws")
        compare(find(sheet, "pathTimeframe").text, "1D")
        compare(find(sheet, "divergenceName").text, "Bullish Divergence")
        compare(find(sheet, "divergenceReading").text, "Bounce incoming")
        compare(find(sheet, "openDetails").label, "Open NABIL details")
        frame.closeWith(null)
        tryCompare(frame, "opened", false)
    }

    function test_phone_fineTuneSheet_choicesThenOneScan() {
        const page = openPage(false)
        const scans = ChartFakeCalls.macd_scan
        find(page, "fineTuneTrigger").tapped()
        const sheet = find(Overlay.overlay, "advancedSheet")
        const frame = sheetOf(sheet)
        tryCompare(frame, "opened", true)
        compare([frame.initialSize, frame.minSize, frame.maxSize], [0.86, 0.5, 0.95])
        compare(find(sheet, "configLabel").text, "12 / 26 / 9")
        find(sheet, "signal_above_zero").tapped()
        find(sheet, "divergence_Bearish").tapped()
        compare(page.notifier.signalKey, "above_zero")
        compare(page.notifier.divergenceKey, "bearish_divergence")
        compare(ChartFakeCalls.macd_scan, scans, "choices in the sheet do not scan")
        find(sheet, "advancedActions").apply()
        tryCompare(frame, "opened", false)
        tryVerify(() => ChartFakeCalls.macd_scan === scans + 1, 3000, "closing the sheet scans once")
    }

    function test_desktop_tableAndSignal_data() {
        return [{ tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode }]
    }
    function test_desktop_tableAndSignal(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(true, true)
        const desk = find(page, "macdDesk")
        tryCompare(find(desk, "resultsTitle"), "text", "3 bullish crossovers")
        tryVerify(() => desk.table !== null && desk.table.list.count === 3, 3000)
        tryCompare(find(desk, "deskCallout"), "title", "Bullish crossover", 3000)
        tryVerify(() => findChild(desk, "deskActive_above_zero") !== null, 3000, "the first row's snapshot")
        compare(find(desk, "deskActive_above_zero").text, "MACD above zero")
        compare(find(desk, "deskFacts").facts[0].value, "1.30")
        tryVerify(() => find(desk, "deskMacdPath").barCount > 1, 3000)
        compare(find(desk, "deskConfig").text, "MACD 12 / 26 / 9")
        verify(find(desk, "deskTimeframe").visible, "three timeframes: a segmented control")

        const presets = find(desk, "deskPresets")
        verify(find(presets, "chip0").isSelected)
        page.notifier.setDivergence("bullish_divergence")
        verify(find(presets, "chip4").isSelected, "Reversal watch, not Bullish cross")
        verify(!find(presets, "chip0").isSelected)
        compare(find(desk, "deskDivergence").selected, "bullish_divergence")
        page.notifier.setDivergence("none")
        compare(find(desk, "deskDivergence").selected, "", "\"none\" is Any")

        // The live price: NABIL is listed, HBL is not.
        tryVerify(() => findChild(desk.table.list.itemAtIndex(0), "changePillText") !== null, 3000)
        compare(findChild(desk.table.list.itemAtIndex(0), "changePillText").text, "+1.85%")
        verify(findChild(desk.table.list.itemAtIndex(1), "changePillText") === null, "no quote, no pill")
        const noDivergence = find(desk.table.list.itemAtIndex(1), "divergenceCell")
        compare(noDivergence.text, "", "\"none\" is no tag")
        verify(noDivergence.height > 0, "the cell stands in its row")
        compare(find(desk.table.list.itemAtIndex(0), "divergenceCell").text, "Bullish")
    }

    function test_desktop_emptySectorOffersAllSectors() {
        const page = openPage(true)
        const n = page.notifier
        const desk = find(page, "macdDesk")
        const sectors = find(desk, "deskSectors")
        compare(sectors.options.length, n.sectors.length + 1)
        verify(find(sectors, "chip0").isSelected)
        find(sectors, "chip" + (n.sectors.indexOf("Hydro Power") + 1)).tapAction()
        compare(n.sector, "Hydro Power")
        n.setDivergence("bullish_divergence")
        const empty = find(desk, "scanEmpty")
        tryVerify(() => empty.item !== null && empty.item.actionLabel === "All sectors", 3000,
                  "a sector wins over a divergence")
        compare(empty.item.title, "0 bullish crossovers")
        empty.item.action()
        verify(n.sector === null || n.sector === undefined)
        tryVerify(() => n.hasResponse && n.rows.count === 3, 3000)
    }

    function test_desktop_resetLeavesTheIdleView() {
        const page = openPage(true)
        const desk = find(page, "macdDesk")
        verify(find(desk, "scanStatusPill").visible, "a settled day's pill")
        page.notifier.resetFilters()
        verify(!find(desk, "scanStatusPill").visible, "no answer, no pill")
        const idle = find(desk, "scanIdle")
        tryVerify(() => idle.item !== null && idle.item.actionLabel === "Scan", 3000)
        idle.item.action()
        tryVerify(() => page.notifier.hasApplied && page.notifier.hasResponse, 3000, "Scan runs the query")
    }

    function labelsOf(columns) {
        const labels = []
        for (let i = 0; i < columns.length; ++i)
            labels.push(columns[i].label)
        return labels
    }

    function test_desktop_columnsThinByPriority() {
        const page = openPage(true)
        const desk = find(page, "macdDesk")
        tryVerify(() => desk.table !== null, 3000)
        const fit = width => labelsOf(ScanKit.fitColumns(width, desk.results.columns, desk.results.minFlexWidth))
        const withDivergence = ["Stock", "LTP", "Change", "MACD", "Signal", "Histogram", "Divergence", "Sector"]
        compare(labelsOf(desk.results.columns), withDivergence)
        const divergenceCases = [
            { width: 966, shown: withDivergence },
            { width: 965, shown: ["Stock", "LTP", "Change", "MACD", "Signal", "Histogram", "Divergence"] },
            { width: 775, shown: ["Stock", "LTP", "Change", "MACD", "Signal", "Histogram"] },
        ]
        for (const c of divergenceCases)
            compare(fit(c.width), c.shown, "with divergence at " + c.width)
        compare(labelsOf(desk.table.columns), labelsOf(ScanKit.fitColumns(desk.table.width, desk.results.columns)),
                "the table fits its own width")

        page.notifier.setSector("Hydro Power")
        page.notifier.scan()
        tryVerify(() => page.notifier.hasResponse && page.notifier.rows.count === 0, 3000)
        const all = ["Stock", "LTP", "Change", "MACD", "Signal", "Histogram", "Sector"]
        compare(labelsOf(desk.results.columns), all, "no divergence in the rows: no column")
        const cases = [
            { width: 858, shown: all },
            { width: 857, shown: ["Stock", "LTP", "Change", "MACD", "Signal", "Histogram"] },
            { width: 667, shown: ["Stock", "LTP", "Change", "MACD", "Histogram"] },
            { width: 585, shown: ["Stock", "LTP", "MACD", "Histogram"] },
            { width: 493, shown: ["Stock", "MACD", "Histogram"] },
            { width: 402, shown: ["Stock", "MACD", "Histogram"] },
            { width: 401, shown: ["Stock", "MACD"] },
            { width: 200, shown: ["Stock", "MACD"] },
        ]
        for (const c of cases)
            compare(fit(c.width), c.shown, "at " + c.width)
    }
}
