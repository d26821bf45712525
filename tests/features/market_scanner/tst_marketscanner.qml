import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.MarketScanner
import Tessaron.Routing

// The page as its four routes open it, over canned scans
// (marketscanner_qmltest.cpp), in the phone and the desktop layout and in
// both themes.
TestCase {
    id: testCase
    name: "MarketScannerPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }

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

    // The page of a kind, desktop or phone; its notifier has answered.
    function openPage(kind, desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase.parent, {
            active: desktop, width: desktop ? 1440 : 412, height: desktop ? 900 : 915 })
        scope.loader.setSource(pages.url("MarketScannerPage"), { kind: kind })
        tryVerify(() => scope.loader.status === Loader.Ready, 3000)
        const page = scope.loader.item
        tryVerify(() => page.notifier !== null && page.notifier.hasResponse, 3000, "the first scan follows the document")
        return page
    }

    function find(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function reset(page) {
        page.notifier.resetFilters()
        page.notifier.scan()
        tryVerify(() => page.notifier.hasResponse && !page.notifier.scanning, 3000)
    }

    function test_phonePivot_cardsCountAndALevelWithNoStocks() {
        const page = openPage("pivot", false)
        reset(page)
        tryCompare(find(page, "countLine"), "text", "2 of 213 matches")
        const card = find(page, "resultCard0")
        compare(find(card, "cardSymbol").text, "NABIL")
        compare(find(card, "cardBadge").label, "Near")
        compare(find(card, "metric_Away").text, "1.23%")
        compare(find(find(page, "resultCard1"), "cardBadge").label, "Breakout")
        compare(find(page, "advancedSummary").text, "Standard · 1 month · within 1%")

        mouseClick(find(page, "level_s2"))
        compare(page.notifier.pivotLevel, "s2")
        tryVerify(() => find(page, "resultsEmpty").visible, 3000, "the debounced scan finds nothing")
        compare(find(page, "emptyTitle").text, "No stocks around S2 right now")
        verify(find(page, "clearLevel").visible)
        mouseClick(find(page, "level_s2"))
        compare(page.notifier.pivotLevel, null, "tapping the chosen level clears it")
        tryVerify(() => find(page, "resultCards").visible, 3000)
    }

    function test_phoneStockSheet_showsTheRowThenItsDetail_andItsLadder() {
        const page = openPage("pivot", false)
        reset(page)
        mouseClick(find(page, "resultCard0"))
        const sheet = findChild(Overlay.overlay, "stockSheet")
        verify(sheet !== null, "the sheet opens")
        compare(find(sheet, "sheetSymbol").text, "NABIL")
        compare(find(sheet, "sheetBadge").label, "Near")
        compare(find(sheet, "stat_PRICE").text, "Rs 104.00")
        compare(find(sheet, "stat_NEAREST").text, "PP")
        tryVerify(() => !find(sheet, "sheetLoading").visible, 3000, "the detail arrives")
        // The canned detail has no levels: the ladder reads the note.
        verify(find(sheet, "pivotNote").visible)
        tryCompare(find(sheet, "previewHeadline"), "text", "Resting on a pivot level")
        verify(frames.drawn(sheet))
        find(sheet, "openStock")
    }

    function test_phoneStockSheet_opensHighAndItsListScrollsWithTheDrag() {
        const page = openPage("pivot", false)
        reset(page)
        mouseClick(find(page, "resultCard0"))
        const sheet = findChild(Overlay.overlay, "stockSheet")
        const dialog = sheet.dialog
        tryCompare(dialog, "opened", true)
        fuzzyCompare(dialog.height, Overlay.overlay.height * 0.88, 1)
        compare([dialog.minSize, dialog.maxSize], [0.5, 0.95])
        compare(dialog.scroller, find(sheet, "stockSheetList"))
        fuzzyCompare(sheet.height, dialog.roomHeight, 1)
    }

    function test_phoneExplainer_opensTheKindsText() {
        const page = openPage("fibonacci", false)
        mouseClick(find(page, "aboutScanner"))
        tryVerify(() => findChild(page, "featureExplainerSheet") !== null, 2000)
        const sheet = findChild(page, "featureExplainerSheet")
        verify(find(sheet, "featureExplainerBody").text.startsWith("These are the price levels"))
        sheet.close()
        tryVerify(() => findChild(page, "featureExplainerSheet") === null, 2000)
    }

    function test_phoneBodies_renderEachKind_inBothThemes() {
        const checks = {
            pivot: page => verify(find(page, "pivotFilters").visible),
            capitalization: page => {
                compare(find(find(page, "tile_mid"), "tileCount").text, "40")
                verify(find(page, "capOrder").visible)
            },
            fibonacci: page => {
                verify(find(page, "fibFilters").visible)
                verify(find(page, "levelCountRow").visible)
                compare(find(page, "resultsDate").label, "9th Jan")
            },
            supportResistance: page => {
                verify(find(page, "srFilters").visible)
                verify(find(page, "band_Tight").selected, "the default band is Tight")
                compare(find(page, "advancedSummary").text, "2+ tests · strength 3 · within 1%")
            }
        }
        for (const mode of [testCase.lightMode, testCase.darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === testCase.darkMode)
            for (const kind in checks) {
                const page = openPage(kind, false)
                checks[kind](page)
                verify(frames.drawn(page), kind)
            }
        }
    }

    function test_phoneAdvancedSheet_editsTheQuery_andApplyScans() {
        const page = openPage("supportResistance", false)
        reset(page)
        mouseClick(find(page, "advancedTrigger"))
        tryVerify(() => findChild(Overlay.overlay, "advancedSheet") !== null, 2000)
        const sheet = findChild(Overlay.overlay, "advancedSheet")
        tryCompare(sheet.dialog, "opened", true)
        const minus = find(find(sheet, "timesTested"), "stepper_minus")
        const plus = find(find(sheet, "timesTested"), "stepper_plus")
        mouseClick(plus)
        compare(page.notifier.minTouches, 3)
        compare(find(page, "advancedSummary").text, "3+ tests · strength 3 · within 1%")
        mouseClick(minus)
        mouseClick(minus)
        compare(page.notifier.minTouches, 2, "the minus button stops at the lower bound")
        mouseClick(find(sheet, "sheetApply"))
        tryVerify(() => findChild(Overlay.overlay, "advancedSheet") === null, 2000, "Apply closes the sheet")
    }

    function test_desktop_eachKindInTheFrame_inBothThemes() {
        const expected = {
            pivot: { title: "213 stocks", sections: ["timeframeSection", "signalSection", "levelSection", "sectorSection", "fineTuneSection"] },
            capitalization: { title: "2 large companies", sections: ["companySizeSection", "sectorSection"] },
            fibonacci: { title: "1 stock at a Fibonacci level", sections: ["modeSection", "fibLevelSection", "tradingDaySection", "fineTuneSection"] },
            supportResistance: { title: "1 stock near support or resistance", sections: ["nearSection", "distanceSection", "tradingDaySection", "fineTuneSection"] }
        }
        for (const mode of [testCase.lightMode, testCase.darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === testCase.darkMode)
            for (const kind in expected) {
                const page = openPage(kind, true)
                reset(page)
                const desk = find(page, "marketScanDesk")
                tryCompare(desk, "resultsState", "table", 3000)
                compare(find(desk, "resultsTitle").text, expected[kind].title)
                for (const section of expected[kind].sections)
                    verify(find(desk, section).visible, kind + ": " + section)
                verify(!find(desk, "companySizeSection").visible || kind === "capitalization")
                tryVerify(() => findChild(desk, "marketScanWhy") !== null, 3000, kind + ": the inspector shows the first row")
                verify(frames.drawn(page), kind)
            }
        }
    }

    function test_desktopSupportResistance_inspectorLadderFromTheDetail() {
        const page = openPage("supportResistance", true)
        reset(page)
        const desk = find(page, "marketScanDesk")
        tryVerify(() => findChild(desk, "deskLadder") !== null, 3000, "the detail's ladder")
        const why = find(desk, "marketScanWhy")
        compare(find(why, "whyCallout").title, "Near support 95–98")
        const ladder = find(why, "deskLadder")
        // The levels from the detail, the price row at the live price the
        // inspector's header shows, all in the order of their prices.
        const rows = [0, 1, 2].map(i => find(ladder, "ladderRow" + i).modelData)
        compare(rows.map(r => r.label).sort(), ["LTP", "R1", "S1"])
        const prices = rows.map(r => Number(String(r.price).replace(/[^0-9.]/g, "")))
        verify(prices[0] >= prices[1] && prices[1] >= prices[2], prices.join())
        compare(prices[rows.findIndex(r => r.label === "LTP")], Number(why.ltp), "the live price")
    }

    // Tab reaches the results' rows after the filters; Down and Up move the
    // selection the inspector shows, Enter opens the stock as a double click does.
    function test_desktopResultsFromTheKeyboard() {
        const page = openPage("pivot", true)
        reset(page)
        const desk = find(page, "marketScanDesk")
        tryCompare(desk, "resultsState", "table", 3000)
        const table = find(desk, "scanTable")
        const stop = find(table, "tableRowKeys")
        tryVerify(() => table.rows.count >= 2, 3000)
        tryCompare(desk.selection, "selected", desk.keyOf(table.rows.rowAt(0)), 3000, "the first row is shown")
        desk.forceActiveFocus()
        for (let i = 0; i < 100 && !stop.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(stop.activeFocus, "Tab reaches the rows")
        compare(table.ringedRow, 0, "focus lands on the selected row")
        keyClick(Qt.Key_Down)
        const second = desk.keyOf(table.rows.rowAt(1))
        compare(desk.selection.selected, second, "Down selects the next row")
        compare(table.ringedRow, 1)
        keyClick(Qt.Key_Return)
        tryCompare(routerWatch.value, "currentLocation", "/stock-detail?symbol=" + second, 3000,
                   "Enter opens the stock")
        routerWatch.value.pop()
    }

    function test_desktopFineTune_badgeCountsTheChangedValues() {
        const page = openPage("pivot", true)
        reset(page)
        const desk = find(page, "marketScanDesk")
        verify(!find(desk, "fineTuneCount").visible)
        page.notifier.setMethod("FIB")
        compare(find(desk, "fineTuneCount").count, 1)
        page.notifier.setProximity(0.02)
        compare(find(desk, "fineTuneCount").count, 2)
        reset(page)
        verify(!find(desk, "fineTuneCount").visible)
    }
}
