import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.ScannerKitTesting
import Tessaron.ChartFakes
import Tessaron.EmaSmaScanner
import Tessaron.SnackBar
import "../../qml/haptics.js" as Haptics

// The crossover page over canned scans (the crossover fakes of
// indicatorchart_qmltest.cpp) and the live list of emasmascanner_qmltest.cpp,
// in the phone and desktop layouts and both themes.
TestCase {
    id: testCase
    name: "EmaSmaScannerPage"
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
        scope.loader.setSource(pages.url("EmaSmaScannerPage"))
        tryVerify(() => scope.loader.status === Loader.Ready, 3000)
        const page = scope.loader.item
        tryVerify(() => page.notifier !== null && page.notifier.hasDiscovery, 3000)
        page.notifier.resetFilters()
        page.notifier.scan()
        tryVerify(() => page.notifier.hasResponse && !page.notifier.isScanning, 3000)
        return page
    }

    // The results and sheets build their parts as they fade in.
    function find(root, name) {
        tryVerify(() => findChild(root, name) !== null, 3000, name)
        return findChild(root, name)
    }

    function test_phone_tilesPresetsAndTrigger_data() {
        return [{ tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode }]
    }
    function test_phone_tilesPresetsAndTrigger(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(false)
        tryCompare(find(page, "resultsCount"), "text", "2 Matching Stocks")
        compare(find(page, "resultsDate").label, "Mar 5")
        const nabil = find(page, "resultTile0")
        compare(find(nabil, "tileSymbol").text, "NABIL")
        compare(find(nabil, "tileCaption").text, "Commercial Banks")
        compare(find(nabil, "badgeText").text, "3 Mar · 2d ago")
        compare(find(nabil, "lastStat").label, "Since cross")
        compare(find(nabil, "lastStat").value, "+2.88%")
        const hbl = find(page, "resultTile1")
        compare(find(hbl, "tileCaption").text, "Himalayan Bank", "no sector: the company")
        compare(find(hbl, "lastStat").label, "Gap")
        verify(!find(hbl, "crossBadge").visible, "no cross date, no badge")

        const hero = find(page, "crossoverHero")
        verify(find(hero, "heroDarkFill").visible, "white on the dark blue card")
        verify(Qt.colorEqual(find(hero, "heroTitle").color, "white"))
        compare(find(hero, "heroTitle").text, "Moving-average crossovers")
        compare(find(page, "sectorPills").selectedIndex, 0, "no sector: All sectors is chosen")
        page.notifier.setSector("Finance")
        compare(find(page, "sectorPills").selected, "Finance")
        page.notifier.setSector(null)
        verify(findChild(page, "preset_golden_cross") === null, "golden and death crosses are no chips")
        verify(find(page, "preset_bullish_9_20").selected)
        verify(!find(page, "customActive").visible)
        compare(find(page, "setupSummary").text, "EMA 9/20 · bullish")
        page.notifier.setFast(12)
        verify(find(page, "customActive").visible, "a custom setup is active")
        verify(!find(page, "preset_bullish_9_20").selected)
    }

    function test_phone_failedScanShowsTheErrorCard_andAnEmptySector() {
        const page = openPage(false)
        page.notifier.setSector("Hydro Power")
        tryVerify(() => find(page, "resultsNone").visible, 3000, "the re-scan after the pause finds nothing")
        page.notifier.setSector(null)
        page.notifier.setFast(50)
        page.notifier.setSlow(200)
        page.applyFilter()
        tryVerify(() => findChild(page, "scanErrorCard") !== null, 3000)
        compare(find(page, "errorMessage").text, "The crossover scan is busy.")
    }

    // The app bar's info opens the shared explainer with the page's text and
    // no disclaimer block.
    function test_phone_aboutOpensTheSharedExplainer() {
        const page = openPage(false)
        mouseClick(find(page, "aboutScanner"))
        const sheet = find(page, "featureExplainerSheet")
        verify(find(sheet, "featureExplainerBody").text.startsWith("The Crossover Scanner finds stocks"))
        compare(sheet.disclaimer, "")
        sheet.close()
        tryVerify(() => findChild(page, "featureExplainerSheet") === null, 2000)
    }

    function sheetOf(item) {
        while (item && item.objectName !== "bottomSheetBody")
            item = item.parent
        verify(item, "inside a bottom sheet")
        return item.sheet
    }

    // A page closed while its scan runs shows nothing once the scan fails,
    // although the notifier, which outlives the page, is still there.
    function test_phone_aScanEndingAfterThePageClosedShowsNothing() {
        const page = openPage(false)
        const n = page.notifier
        n.setFast(50)
        n.setSlow(200)
        SnackBar.bar.clearQueue()
        let taps = 0
        page.lightImpact.connect(() => taps++)
        const loader = page.parent
        ChartFakeCalls.ema_scan_delay_ms = 200
        page.applyFilter()
        verify(n.isScanning)
        loader.source = ""
        tryVerify(() => !n.isScanning && n.scanError.length > 0, 3000)
        ChartFakeCalls.ema_scan_delay_ms = 0
        wait(100)
        verify(SnackBar.bar.message !== "The crossover scan is busy.", "no snack bar from a closed page")
        compare(taps, 0, "no haptic from a closed page")
    }

    // Choices and sheet openings click; a scan knocks and, once in, taps, and
    // so does a pull; the setup sheet's reset clicks and its apply knocks.
    function test_phone_hapticsAtEachMoment() {
        const page = openPage(false)
        const heard = (act, expected, tag) => Haptics.heard(testCase, page, act, expected, tag)
        const cases = [
            { tag: "timeframe", act: () => find(page, "timeframeBar").selectionClick(), heard: ["selectionClick"] },
            { tag: "sector pill", act: () => find(page, "sectorPills").selectionClick(), heard: ["selectionClick"] },
            { tag: "scan", act: () => page.applyFilter(), heard: ["mediumImpact", "lightImpact"] },
            { tag: "pull to refresh", act: () => find(page, "emaRefresh").show(), heard: ["mediumImpact", "lightImpact"] },
            { tag: "preview", act: () => find(page, "resultTile0").tapped(), heard: ["selectionClick"] },
            { tag: "custom setup", act: () => find(page, "customSetupTrigger").tapped(), heard: ["selectionClick"] },
        ]
        for (const c of cases)
            compare(heard(c.act, c.heard, c.tag), c.heard, c.tag)
        const sheet = find(Overlay.overlay, "setupSheet")
        tryCompare(sheetOf(sheet), "opened", true)
        compare(heard(() => find(sheet, "setupReset").selectionClick(), ["selectionClick"], "reset"), ["selectionClick"])
        compare(heard(() => find(sheet, "setupApply").mediumImpact(), ["mediumImpact"], "apply"), ["mediumImpact"])
    }

    function test_phone_setupSheet_invalidBlocksApply_resetScans() {
        const page = openPage(false)
        find(page, "customSetupTrigger").tapped()
        const sheet = find(Overlay.overlay, "setupSheet")
        const frame = sheetOf(sheet)
        tryCompare(frame, "opened", true)
        compare([frame.initialSize, frame.minSize, frame.maxSize], [0.86, 0.5, 0.95])
        fuzzyCompare(frame.height, frame.parent.height * 0.86, 1)
        compare(frame.scrolled, find(sheet, "setupList"), "drags past the largest size scroll the list under the header")
        find(find(sheet, "fastField"), "pick_20").tapped()
        compare(page.notifier.fast, 20)
        verify(find(sheet, "invalidHint").visible)
        verify(!find(sheet, "setupApply").enabled)
        find(sheet, "priceSwitch").toggle()
        find(sheet, "priceSwitch").toggled()
        compare(page.notifier.priceVsFast, "above")
        compare(page.notifier.priceVsSlow, "off")
        sheet.setTarget("slow")
        compare(page.notifier.priceVsSlow, "above")
        compare(page.notifier.priceVsFast, "off")
        const field = find(sheet, "fastField")
        compare(find(field, "pickList").orientation, ListView.Horizontal, "the quick picks scroll sideways")
        find(field, "addChip").tapped()
        const entry = find(Overlay.overlay, "customEntry")
        const entrySheet = sheetOf(entry)
        tryCompare(entrySheet, "opened", true)
        compare(find(entry, "customEntryText").text, "20")
        for (const typed of ["", "1", "201"]) {
            SnackBar.bar.clearQueue()
            verify(!entry.submit(typed), "refused: '" + typed + "'")
            tryCompare(SnackBar.bar, "message", "Enter a number between 2 and 200", 3000)
            verify(entrySheet.opened, "the sheet stays open")
        }
        verify(entry.submit("14"))
        tryCompare(page.notifier, "fast", 14, 3000)
        compare(find(field, "addChip").label, "14")
        find(sheet, "setupReset").tapped()
        compare(page.notifier.presetKey, "bullish_9_20")
        tryVerify(() => page.notifier.hasApplied && page.notifier.hasResponse, 3000, "reset scans")
    }

    function test_phone_previewSheet_rowThenSnapshotAndPath_data() {
        return [{ tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode }]
    }
    function test_phone_previewSheet_rowThenSnapshotAndPath(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(false)
        find(page, "resultTile0").tapped()
        const sheet = find(Overlay.overlay, "previewSheet")
        compare(find(sheet, "previewSymbol").text, "NABIL")
        tryCompare(find(sheet, "directionBadge"), "word", "Bearish", 3000, "the snapshot's direction wins")
        compare(find(sheet, "statLtp").text, "1,240.00")
        tryVerify(() => find(sheet, "previewPath").drawsLines, 3000, "the history draws")
        compare(find(sheet, "crossedText").text, "Crossed 2 days ago (bullish)")
    }

    function test_desktop_tableAndSignal_data() {
        return [{ tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode }]
    }
    function test_desktop_tableAndSignal(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(true)
        const desk = find(page, "emaDesk")
        tryCompare(find(desk, "resultsTitle"), "text", "2 bullish crossovers")
        tryVerify(() => findChild(desk, "deskCallout") !== null, 3000)
        tryCompare(find(desk, "deskCallout"), "title", "EMA 9 below EMA 20", 3000, "NABIL's snapshot is bearish")
        const gap = find(desk, "deskFacts").facts.find(f => f.label === "Gap")
        verify(gap.color !== undefined && Qt.colorEqual(gap.color, DeskPalette.tones.change(parseFloat(gap.value))),
               "the gap in its sign colour: " + gap.value)
        page.notifier.setFast(20)
        verify(find(desk, "deskInvalid").visible)
    }

    // NABIL's row closed at 1,234.50 and its snapshot at 1,240; the live list
    // trades it at 1,234.50 and lacks HBL. The table's LTP, the quick view's
    // header and the signal's LTP read the live price, a stock missing from
    // the list its scan's close.
    function test_desktop_everyLtpOfThePaneIsTheLivePrice() {
        const page = openPage(true, true)
        const desk = find(page, "emaDesk")
        tryVerify(() => desk.table !== null && desk.table.list.count === 2, 3000)
        const ltp = desk.results.columns[1]
        compare(ltp.label, "LTP")
        compare(ltp.value({ symbol: "NABIL", close: 999 }), 1234.5)
        compare(ltp.value({ symbol: "HBL", close: 250 }), 250)
        // "From cross" runs from the cross price to that same price.
        const fromCross = desk.results.columns[7]
        compare(fromCross.label, "From cross")
        compare(fromCross.value({ symbol: "NABIL", close: 999, signalPrice: 1200, fromSignalPct: -16.75 }), 2.875)
        compare(fromCross.value({ symbol: "HBL", close: 250, fromSignalPct: -0.4 }), -0.4, "no cross price: the scan's")
        tryVerify(() => page.notifier.preview("NABIL").hasSnapshot, 3000)
        compare(page.notifier.preview("NABIL").close, 1240, "the snapshot's close, of another moment")
        const facts = find(desk, "deskFacts")
        tryVerify(() => facts.facts.length > 0 && facts.facts[0].value === "1,234.50", 3000, "the signal's LTP")
        compare(facts.facts[0].label, "LTP")
        compare(find(desk, "quickViewPrice").text, "1,234.50")
    }

    Component {
        id: signalPane
        Column {
            property alias why: why
            property alias header: header
            property alias prices: livePrices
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
            EmaDeskWhy { id: why; width: 360; symbol: "NABIL" }
        }
    }

    // A tick moves the header and the signal's LTP together.
    function test_desktop_theSignalsLtpFollowsTheTicks() {
        const page = openPage(true)
        tryVerify(() => page.notifier.preview("NABIL").close !== undefined, 3000)
        DeskQuickViewFixture.reset()
        const pane = createTemporaryObject(signalPane, testCase)
        pane.why.notifier = page.notifier
        pane.why.prices = pane.prices
        const shown = () => [findChild(pane.header, "quickViewPrice").text, findChild(pane.why, "deskFacts").facts[0].value]
        tryVerify(() => shown()[1] === "540.50", 3000)
        compare(shown(), ["540.50", "540.50"])
        const fromCross = () => findChild(pane.why, "deskFacts").facts.find(f => f.label === "From cross").value
        compare(fromCross(), "-54.96%", "from the 1,200 cross to 540.50")
        DeskQuickViewFixture.tick(3312.2)
        tryVerify(() => shown()[1] === "3,312.20", 3000)
        compare(shown(), ["3,312.20", "3,312.20"])
        compare(fromCross(), "+176.02%")
        pane.why.prices = null
        compare(shown()[1], DeskFormat.price(page.notifier.preview("NABIL").close), "without a live list, the scan's close")
        DeskQuickViewFixture.reset()
    }

    function labelsOf(columns) {
        const labels = []
        for (let i = 0; i < columns.length; ++i)
            labels.push(columns[i].label)
        return labels
    }

    function test_desktop_columnsThinByPriority() {
        const page = openPage(true)
        const desk = find(page, "emaDesk")
        tryVerify(() => desk.table !== null, 3000)
        const all = ["Stock", "LTP", "Change", "Crossed", "Gap", "EMA 9", "EMA 20", "From cross", "Cross price"]
        compare(labelsOf(desk.results.columns), all)
        const cases = [
            { width: 974, shown: all },
            { width: 973, shown: ["Stock", "LTP", "Change", "Crossed", "Gap", "EMA 9", "EMA 20", "From cross"] },
            { width: 900, shown: ["Stock", "LTP", "Change", "Crossed", "Gap", "EMA 9", "EMA 20", "From cross"] },
            { width: 877, shown: ["Stock", "LTP", "Crossed", "Gap", "EMA 9", "EMA 20", "From cross"] },
            { width: 700, shown: ["Stock", "LTP", "Crossed", "Gap", "EMA 9", "From cross"] },
            { width: 693, shown: ["Stock", "LTP", "Crossed", "Gap", "From cross"] },
            { width: 601, shown: ["Stock", "LTP", "Crossed", "Gap"] },
            { width: 495, shown: ["Stock", "LTP", "Crossed"] },
            { width: 420, shown: ["Stock", "LTP", "Crossed"] },
            { width: 411, shown: ["Stock", "Crossed"] },
        ]
        for (const c of cases)
            compare(labelsOf(ScanKit.fitColumns(c.width, desk.results.columns, desk.results.minFlexWidth)), c.shown,
                    "at " + c.width)
        compare(labelsOf(desk.table.columns), labelsOf(ScanKit.fitColumns(desk.table.width, desk.results.columns)),
                "the table fits its own width")
    }

    function test_desktop_liveChangeSectorsAndPriceFilter_data() {
        return [{ tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode }]
    }
    function test_desktop_liveChangeSectorsAndPriceFilter(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(true, true) // wide enough for the change column
        const n = page.notifier
        const desk = find(page, "emaDesk")
        tryVerify(() => desk.table !== null && desk.table.list.count === 2, 3000)

        // The day's change from the live list; HBL is not in it.
        tryVerify(() => findChild(desk.table.list.itemAtIndex(0), "changePillText") !== null, 3000)
        compare(findChild(desk.table.list.itemAtIndex(0), "changePillText").text, "+1.85%")
        verify(findChild(desk.table.list.itemAtIndex(1), "changePillText") === null, "no price, no pill")
        // The cross's age, and its day on hover; HBL has no cross date.
        const crossed = find(desk.table.list.itemAtIndex(0), "crossedCell")
        compare(crossed.text, "2 days ago")
        verify(crossed.crossDay.indexOf("Mar") >= 0, crossed.crossDay)
        compare(find(desk.table.list.itemAtIndex(1), "crossedCell").crossDay, "")

        verify(find(desk, "deskTimeframe").visible, "three timeframes: a segmented control")
        verify(!find(desk, "deskTimeframeList").visible)
        verify(!find(desk, "deskCustomActive").visible, "a preset is no custom setup")

        // Sector chips: "All", then the document's sectors in their short names.
        const sectors = find(desk, "deskSectors")
        compare(sectors.options.length, n.sectors.length + 1)
        compare(sectors.options[0].label, "All")
        verify(find(sectors, "chip0").isSelected)
        const hydro = n.sectors.indexOf("Hydro Power") + 1
        find(sectors, "chip" + hydro).tapAction()
        compare(n.sector, "Hydro Power")
        verify(find(sectors, "chip" + hydro).isSelected)
        const empty = find(desk, "scanEmpty")
        tryVerify(() => empty.item !== null && empty.item.actionLabel === "All sectors", 3000, "the re-scan finds none")
        compare(empty.item.title, "0 bullish crossovers")
        empty.item.action()
        verify(n.sector === null || n.sector === undefined)
        tryVerify(() => desk.table !== null && desk.table.list.count === 2, 3000)

        // The price filter: on above the fast average, then the slow target
        // and "Below"; each change scans at once.
        verify(!find(desk, "deskPriceCondition").visible)
        let scans = ChartFakeCalls.ema_scan || 0
        find(desk, "deskPriceFilter").tapAction()
        compare([n.priceVsFast, n.priceVsSlow], ["above", "off"])
        verify(find(desk, "deskPriceCondition").visible && find(desk, "deskPriceTarget").visible)
        tryVerify(() => ChartFakeCalls.ema_scan > scans, 3000, "switching on scans")
        scans = ChartFakeCalls.ema_scan
        const target = find(desk, "deskPriceTarget")
        compare(find(target, "deskSegment-1").label, "EMA 20")
        find(target, "deskSegment-1").clickAction()
        compare([n.priceVsFast, n.priceVsSlow], ["off", "above"])
        compare(target.selected, "slow")
        find(find(desk, "deskPriceCondition"), "deskSegment-1").clickAction()
        compare([n.priceVsFast, n.priceVsSlow], ["off", "below"])
        tryVerify(() => ChartFakeCalls.ema_scan >= scans + 2, 3000, "each change scans")
        find(desk, "deskPriceFilter").tapAction()
        compare([n.priceVsFast, n.priceVsSlow], ["off", "off"])
        verify(!find(desk, "deskPriceTarget").visible)

        find(find(desk, "deskFast"), "chip2").tapAction()
        compare(n.fast, 12)
        verify(find(desk, "deskCustomActive").visible, "a custom setup is active")

        // A reset leaves no answer: no as-of pill, the idle view with its scan.
        verify(find(desk, "scanStatusPill").visible)
        n.resetFilters()
        verify(!find(desk, "scanStatusPill").visible)
        const idle = find(desk, "scanIdle")
        tryVerify(() => idle.item !== null && idle.item.actionLabel === "Scan", 3000)
    }
}
