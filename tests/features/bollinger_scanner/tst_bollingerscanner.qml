import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.BollingerScanner
import Tessaron.BollingerFakes
import "../../qml/haptics.js" as Haptics

// The page as its route opens it, over canned replies (bollinger_qmltest.cpp),
// in the phone and the desktop layout and in both themes.
TestCase {
    id: testCase
    name: "BollingerScannerPage"
    when: windowShown
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: scoped
        DeskScope {
            id: scope
            property alias loader: loader
            availableWidth: width
            Loader { id: loader; anchors.fill: parent; source: pages.url("BollingerScannerPage") }
        }
    }

    function openPage(desktop, width, height) {
        const scope = createTemporaryObject(scoped, testCase.parent, { width: width, height: height, active: desktop })
        tryCompare(scope.loader, "status", Loader.Ready)
        const page = scope.loader.item
        tryVerify(() => page.scanner && page.scanner.discovery !== null, 5000)
        // The notifier outlives its pages: each test starts from the first query.
        page.scanner.resetFilters()
        page.scanner.scan(false)
        tryVerify(() => page.scanner.hasResponse, 5000)
        return page
    }

    function shown(root, name) {
        const item = findChild(root, name)
        return item !== null && item.visible
    }

    function cleanup() {
        theme.value.setThemeMode(darkMode)
    }

    BollingerTone { id: tone }

    // The %B tone is decided on the value: 0.996 reads "1.00" yet sits inside the bands.
    function test_desktopPercentBTone_onTheValue_data() {
        return [
            { tag: "on the upper band", percentB: 1, colour: "gain" },
            { tag: "just under it", percentB: 0.996, colour: "blue" },
            { tag: "just above the lower band", percentB: 0.004, colour: "blue" },
            { tag: "on the lower band", percentB: 0, colour: "loss" },
        ]
    }
    function test_desktopPercentBTone_onTheValue(data) {
        verify(Qt.colorEqual(tone.deskPercentB(data.percentB), DeskPalette[data.colour]))
    }

    // A page closed while its scan runs is left alone when the scan ends,
    // although the scanner, which outlives the page, is still there.
    function test_phone_aScanEndingAfterThePageClosedTouchesNothing() {
        const page = openPage(false, 412, 915)
        const scanner = page.scanner
        let taps = 0
        page.lightImpact.connect(() => taps++)
        const loader = page.parent
        BollingerFake.scanDelayMs = 200
        page.applyFilter()
        verify(scanner.isScanning)
        loader.source = ""
        tryVerify(() => !scanner.isScanning, 3000)
        BollingerFake.scanDelayMs = 0
        wait(100)
        compare(taps, 0, "no haptic from a closed page")
    }

    function test_phone_showsFiltersCardsAndThePreview() {
        const page = openPage(false, 412, 915)
        verify(shown(page, "bollingerPhone"))
        verify(!findChild(page, "bollingerDesk").item)
        verify(shown(page, "timeframeRail"))
        verify(shown(page, "fineTuneTrigger"))
        compare(findChild(page, "fineTuneLine").text, "Breakout · 20 · 2σ · near 1%")
        verify(!shown(page, "customBadge"))
        tryVerify(() => shown(page, "crossingRow"))

        const cardRows = () => {
            const cards = findChild(page, "resultCards")
            const rows = []
            for (let i = 0; cards && i < cards.children.length; ++i) {
                if (cards.children[i].row)
                    rows.push(cards.children[i].row)
            }
            return rows
        }
        tryVerify(() => cardRows().length === 3, 5000)
        compare(cardRows().map(row => row.symbol), ["NABIL", "HBL", "UPPER"], "breakouts by %B, highest first")

        page.scanner.setCustomBand(14, 2.5)
        compare(findChild(page, "fineTuneLine").text, "Breakout · 14 · 2.5σ · near 1%")
        verify(shown(page, "customBadge"))
        page.scanner.setStandardBand()

        findChild(page, "bollingerPhone").item.openPreview(cardRows()[0])
        const reading = findChild(Overlay.overlay, "readingText")
        verify(reading)
        tryVerify(() => findChild(Overlay.overlay, "activeSignals").visible)
        compare(findChild(Overlay.overlay, "previewPercentB").value, "1.10", "the fetched reading wins")
        verify(reading.text.indexOf("trading above the upper band") > 0)
        let body = reading
        while (body && body.objectName !== "bottomSheetBody")
            body = body.parent
        tryCompare(body.sheet, "opened", true)
        fuzzyCompare(body.sheet.height, body.sheet.parent.height * 0.88, 1)
        compare([body.sheet.minSize, body.sheet.maxSize], [0.5, 0.95])
        // The header stays; the drag scrolls what lies under it.
        compare(body.sheet.scroller, findChild(Overlay.overlay, "previewList"))
        body.sheet.size = 0.5
        verify(body.sheet.scroller.contentHeight > body.sheet.scroller.height, "the list is taller than its room")
        const headerTop = findChild(Overlay.overlay, "previewSymbol").mapToItem(null, 0, 0).y
        body.sheet.scroller.contentY = 100
        compare(findChild(Overlay.overlay, "previewSymbol").mapToItem(null, 0, 0).y, headerTop)
    }

    // A filter clicks, then its scan knocks and, once in, taps; a pull
    // knocks then taps; the sheets' openings and choices click.
    function test_phone_hapticsAtEachMoment() {
        const page = openPage(false, 412, 915)
        const phone = findChild(page, "bollingerPhone").item
        tryVerify(() => phone.chipObjects.length === 2)
        let preview = null
        const cases = [
            { tag: "quick scan", act: () => findChild(page, "quick-" + phone.presets[0]).tapped(), heard: ["mediumImpact", "lightImpact"] },
            { tag: "quick chip click", act: () => findChild(page, "quick-" + phone.presets[0]).selectionClick(), heard: ["selectionClick"] },
            { tag: "crossing", act: () => phone.chipObjects[0].selectionClick(), heard: ["selectionClick"] },
            { tag: "timeframe", act: () => findChild(page, "timeframeRail").timeframeAction("1W"), heard: ["selectionClick", "mediumImpact", "lightImpact"] },
            { tag: "pull to refresh", act: () => findChild(page, "bollingerRefresh").show(), heard: ["mediumImpact", "lightImpact"] },
            { tag: "preview", act: () => { preview = phone.openPreview(page.scanner.rows.get(0)) }, heard: ["selectionClick"] },
        ]
        for (const c of cases)
            compare(Haptics.heard(testCase, page, c.act, c.heard, c.tag), c.heard, c.tag)
        tryCompare(preview, "opened", true)
        preview.closeWith(undefined)
        let sheet = null
        compare(Haptics.heard(testCase, page, () => { sheet = phone.openFineTune() }, ["selectionClick"], "fine-tune"), ["selectionClick"])
        tryCompare(sheet, "opened", true)
        const hold = findChild(Overlay.overlay, "holdSegments")
        compare(Haptics.heard(testCase, page, () => hold.selectionClick(), ["selectionClick"], "a segment"), ["selectionClick"])
        compare(Haptics.heard(testCase, page, () => findChild(Overlay.overlay, "signal-bullish").selectionClick(), ["selectionClick"], "a tile"), ["selectionClick"])
        sheet.closeWith(undefined)
        tryVerify(() => !sheet || !sheet.opened)
        page.scanner.resetFilters()
    }

    function test_phone_fineTuneSheet_stagesChoicesUntilShowResults() {
        const page = openPage(false, 412, 915)
        const sheet = findChild(page, "bollingerPhone").item.openFineTune()
        tryCompare(sheet, "opened", true)
        tryCompare(sheet, "sunk", 0)
        fuzzyCompare(sheet.height, sheet.parent.height * 0.86, 1)
        compare([sheet.minSize, sheet.maxSize], [0.5, 0.95])
        const hold = findChild(Overlay.overlay, "holdSegments")
        verify(hold && hold.visible)
        mouseClick(findChild(Overlay.overlay, "signal-bullish"))
        compare(page.scanner.signalKey, "bullish")
        verify(!hold.visible, "bullish holds nothing")
        compare(page.scanner.responseSignal, "breakout", "nothing scanned yet")
    }

    function test_desktop_showsTheFrameTableAndWhyPanel() {
        const page = openPage(true, 1440, 900)
        const desk = findChild(page, "bollingerDesk")
        verify(desk.item)
        verify(!findChild(page, "bollingerPhone").item)
        verify(shown(desk.item, "timeframeSection"))
        verify(shown(desk.item, "crossingSection"))
        verify(!shown(desk.item, "provisionalTag"), "a provisional reply while the market is closed")
        compare(page.scanner.resultTitle(5), "5 stocks above upper band")
        tryVerify(() => findChild(desk.item, "positionCallout") !== null, 5000)
        const callout = findChild(desk.item, "positionCallout")
        tryCompare(callout, "title", "Above upper band")
        tryVerify(() => findChild(desk.item, "pathCount") && findChild(desk.item, "pathCount").visible, 5000)
        compare(findChild(desk.item, "pathCount").text, "90 candles")
    }

    function test_phone_crossingChipsToggle_andTheCustomBandSheetRefusesOutOfBounds() {
        const page = openPage(false, 412, 915)
        const phone = findChild(page, "bollingerPhone").item
        tryVerify(() => phone.chipObjects.length === 2)
        compare(phone.chipObjects[0].label, "Broke above upper")
        compare(phone.chipObjects[1].label, "Fell below lower", "an empty label takes the known name")
        tryCompare(phone.chipObjects[0], "count", 2)
        compare(phone.chipObjects[1].count, 0, "a crossing missing from the counts shows 0")
        phone.chipObjects[0].tapAction()
        compare(page.scanner.crossingKey, "into_breakout")
        tryVerify(() => !page.scanner.isScanning)
        phone.chipObjects[0].tapAction()
        compare(page.scanner.crossingKey, null, "the selected chip clears the crossing")

        const sheet = phone.openFineTune()
        tryCompare(sheet, "opened", true)
        sheet.openCustomBand()
        const period = findChild(Overlay.overlay, "periodField")
        const multiplier = findChild(Overlay.overlay, "multiplierField")
        verify(period && multiplier)
        period.text = "300"
        const custom = period.parent
        mouseClick(findChild(Overlay.overlay, "applyBand"))
        verify(findChild(Overlay.overlay, "periodField") !== null, "a period past the bounds keeps the sheet open")
        compare(page.scanner.period, 20)
        period.text = "14"
        period.text = ""
        multiplier.text = "2.5"
        mouseClick(findChild(Overlay.overlay, "applyBand"))
        tryCompare(page.scanner, "period", 14, 2000, "an emptied field keeps the last number it held")
        compare(page.scanner.multiplier, 2.5)
        verify(!page.scanner.isStandardBand)
        compare(page.scanner.responseSignal, "breakout")
    }

    function test_desktop_settledTimeframe_andTheEmptyViewWidensTheScan() {
        const page = openPage(true, 1440, 900)
        const desk = findChild(page, "bollingerDesk").item
        const timeframes = findChild(desk, "timeframeSection")
        findChild(timeframes, "option2").tapAction()
        compare(page.scanner.isLive, false)
        compare(page.scanner.timeframe, "1W")
        tryVerify(() => page.scanner.hasResponse && !page.scanner.isScanning)
        verify(!shown(desk, "crossingSection"), "crossings are a live filter")
        verify(shown(desk, "heldChips"))

        page.scanner.setSector("Finance")
        page.applyFilter()
        tryVerify(() => findChild(desk, "bollingerEmpty") !== null && findChild(desk, "bollingerEmpty").visible)
        const empty = findChild(desk, "bollingerEmpty")
        compare(empty.title, "0 stocks closed above upper band")
        compare(empty.actionLabel, "All sectors")
        empty.action()
        compare(page.scanner.sector, null)
        tryVerify(() => page.scanner.rows.rowCount() === 3)
    }

    function test_rendersBothLayoutsInBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            const suffix = mode === darkMode ? "dark" : "light"
            const phone = openPage(false, 412, 915)
            tryVerify(() => findChild(phone, "resultCards") !== null, 5000)
            wait(450) // the results faded in, the chips' colours settled
            waitForRendering(phone)
            verify(kitRenders.save(phone, "BollingerScannerPage-phone-" + suffix))
            const desk = openPage(true, 1440, 900)
            tryVerify(() => findChild(desk, "pathCount") !== null && findChild(desk, "pathCount").visible, 5000)
            wait(450)
            waitForRendering(desk)
            verify(kitRenders.save(desk, "BollingerScannerPage-desktop-" + suffix))
        }
    }
}
