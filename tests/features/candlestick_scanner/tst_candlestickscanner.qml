import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.CandlestickScanner
import Tessaron.ScannerKit
import Tessaron.Routing
import "../../qml/haptics.js" as Haptics

// The candlestick page over the canned patterns of candlestick_qmltest.cpp,
// in the phone and desktop layouts and both themes.
TestCase {
    id: testCase
    name: "CandlestickPatternPage"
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
        // A sheet left open would hand the next test its loaded history.
        const left = findChild(Overlay.overlay, "detailSheet")
        if (left) {
            sheetOf(left).closeWith(undefined)
            tryVerify(() => findChild(Overlay.overlay, "detailSheet") === null, 3000, "the sheet closes")
        }
    }

    // The notifier outlives the page: each test starts from the live day, no filters.
    AppRouterWatch { id: routes }
    SignalSpy { id: successEnd; target: PremiumHaptics; signalName: "heavyImpact" }

    function openPage(desktop, width) {
        const scope = createTemporaryObject(scopeComponent, testCase.parent, {
            active: desktop, width: width ?? (desktop ? 1440 : 412), height: desktop ? 900 : 915 })
        scope.loader.setSource(pages.url("CandlestickPatternPage"))
        tryVerify(() => scope.loader.status === Loader.Ready, 3000)
        const page = scope.loader.item
        tryVerify(() => page.notifier !== null, 3000)
        page.notifier.clearPattern()
        page.notifier.setBias(null)
        page.notifier.setLive(true)
        tryVerify(() => !page.notifier.busy && !page.notifier.isLoadingPatterns && page.notifier.rows.count === 2, 3000,
                  "busy " + page.notifier.busy + " patterns " + page.notifier.patterns.length + " rows " + page.notifier.rows.count + " " + page.notifier.marketError + page.notifier.patternsError)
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

    function test_phone_marketScan_data() {
        return [{ tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode }]
    }
    function test_phone_marketScan(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(false)
        const results = find(page, "marketResults")
        compare(find(results, "resultsTitle").text, "Latest signals")
        const nabil = find(results, "hitCard0")
        compare(find(nabil, "hitSymbol").text, "NABIL")
        verify(find(nabil, "hitGlyph").visible, "a full candle draws its glyph")
        compare(find(nabil, "strengthGrade").text, "Strong", "79.6 is strong, not textbook")
        const hbl = find(results, "hitCard1")
        verify(find(hbl, "hitAvatar").visible, "no prices: the avatar")
        compare(find(hbl, "avatarMonogram").text, "HB")
        verify(!find(hbl, "strengthMeter").visible, "no strength, no meter")
        compare(find(page, "formingLine").text, "64% of the session. These shapes can change before the 3:00 PM close.")
        verify(!find(page, "patternInfo").visible, "no pattern chosen, no information card")

        page.notifier.selectPattern("odd_shape")
        tryVerify(() => !page.notifier.busy, 3000)
        const info = find(page, "patternInfo")
        verify(info.visible)
        compare(find(info, "infoHeading").text, "Bullish", "no insight: the bias")
        compare(find(info, "infoBadge").text, "Bullish")
        compare(find(info, "infoText").text, "Pattern signal for bullish market context.")
        compare(find(results, "resultsTitle").text, "Odd Shape scan")
        compare(page.notifier.rows.count, 2, "a scan that finds nothing leaves the day's hits")
    }

    // A failed day list is an error to retry, never "No matches found".
    function test_phone_failedDayList_showsTheErrorCard() {
        const page = openPage(false)
        page.notifier.setLive(false)
        tryVerify(() => !page.notifier.busy, 3000)
        const results = find(page, "marketResults")
        tryVerify(() => find(results, "resultsError").visible, 3000)
        compare(find(find(results, "resultsError"), "errorMessage").text, "The pattern service is resting.")
        verify(!find(results, "resultsEmpty").visible, "the empty card does not show for a failure")
        page.notifier.setLive(true)
        tryVerify(() => page.notifier.rows.count === 2, 3000)
        verify(!find(results, "resultsError").visible)
    }

    // The app bar's info opens the shared explainer with the page's text and
    // no disclaimer block.
    function test_phone_aboutOpensTheSharedExplainer() {
        const page = openPage(false)
        Haptics.tap(testCase, find(page, "aboutScanner"))
        const sheet = find(page, "featureExplainerSheet")
        verify(find(sheet, "featureExplainerBody").text.startsWith("Candlestick patterns are shapes made by"))
        compare(sheet.disclaimer, "")
        sheet.close()
        tryVerify(() => findChild(page, "featureExplainerSheet") === null, 2000)
    }

    // Mode clicks, a bias or pattern taps, an opened hit knocks, a pull
    // taps as it starts, and the sheet's way to the stock taps.
    function test_phone_hapticsAtEachMoment() {
        const page = openPage(false)
        compare(Haptics.heard(testCase, page, () => find(find(page, "marketResults"), "hitCard0").tapped(), ["mediumImpact"], "open a hit"), ["mediumImpact"])
        const sheet = find(Overlay.overlay, "detailSheet")
        const frame = sheetOf(sheet)
        tryCompare(frame, "opened", true)
        compare(Haptics.heard(testCase, page, () => sheet.openStockAction("NABIL"), ["lightImpact"], "open the stock"), ["lightImpact"])
        routes.value.pop()
        const cases = [
            { tag: "bias", act: () => find(page, "biasRail").lightImpact(), heard: ["lightImpact"] },
            { tag: "pattern", act: () => find(page, "patternRail").lightImpact(), heard: ["lightImpact"] },
            { tag: "try again", act: () => find(page, "patternsError").retry(), heard: ["selectionClick"] },
            { tag: "pull to refresh", act: () => find(page, "candleRefresh").show(), heard: ["lightImpact"] },
            { tag: "mode", act: () => find(page, "modeRail").changeAction(false), heard: ["selectionClick"] },
        ]
        for (const c of cases)
            compare(Haptics.heard(testCase, page, c.act, c.heard, c.tag), c.heard, c.tag)
        page.notifier.setLive(true)
        tryVerify(() => !find(page, "candleRefresh").refreshing, 3000)
        // An earlier refresh's pattern may still be playing (it lasts 170 ms).
        tryVerify(() => {
            const heard = successEnd.count
            wait(250)
            return successEnd.count === heard
        }, 3000)
        successEnd.clear()
        find(page, "candleRefresh").show()
        tryCompare(successEnd, "count", 1, 3000, "the success pattern ends a refresh")
    }

    function test_phone_detailSheet_data() {
        return [{ tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode }]
    }
    function test_phone_detailSheet(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(false)
        find(find(page, "marketResults"), "hitCard0").tapped()
        const sheet = find(Overlay.overlay, "detailSheet")
        const frame = sheetOf(sheet)
        tryCompare(frame, "opened", true)
        compare([frame.initialSize, frame.minSize, frame.maxSize], [0.74, 0.5, 0.94])
        fuzzyCompare(frame.height, frame.parent.height * 0.74, 1, "it opens at its own height, not its content's")
        compare(find(sheet, "sheetSymbol").text, "NABIL")
        compare(find(sheet, "showcaseHeadline").text, "Potential bullish reversal")
        verify(find(sheet, "evidenceCard").visible)
        verify(find(sheet, "extremeNote").visible)
        const chart = find(sheet, "detailChart")
        tryCompare(chart, "shownCount", 18, 3000)
        verify(chart.matched, "the pattern's day is in the window")
        compare(chart.highlightEnd, 17, "the last candle: no later ones to show")
        compare(chart.highlightStart, 17, "a hammer spans one candle")
        compare(find(sheet, "chartHintText").text, "The highlighted candle is the Hammer pattern.")
        tryVerify(() => findChild(sheet, "historyRow11") !== null, 3000)
        verify(find(find(sheet, "historyRow1"), "thisOne").visible, "the newest day's hammer is this one")
        verify(!find(find(sheet, "historyRow0"), "thisOne").visible)
        compare(find(sheet, "historyFooter").text, "Showing latest 12 of 14")
    }

    // Going back from the stock's page returns to the sheet: it steps aside
    // while that page is on top rather than covering it.
    function test_phone_openStock_sheetStepsAsideAndIsBackOnReturn() {
        const page = openPage(false)
        find(find(page, "marketResults"), "hitCard0").tapped()
        const sheet = find(Overlay.overlay, "detailSheet")
        const frame = sheetOf(sheet)
        tryCompare(frame, "opened", true)
        const list = frame.scrolled
        list.contentY = Math.max(0, list.contentHeight - list.height)
        const scrolled = list.contentY
        const button = find(sheet, "openStock")
        waitForRendering(button)
        const depth = routes.value.depth
        mouseClick(button)
        tryCompare(routes.value, "depth", depth + 1, 2000)
        compare(routes.value.currentLocation, RouteLocations.stockDetail("NABIL"))
        tryCompare(frame, "visible", false, 2000, "the stock's page is in sight")
        routes.value.pop()
        tryCompare(frame, "opened", true, 2000, "back on return")
        compare(list.contentY, scrolled, "where it was left")
    }

    function test_desktop_tableAndPattern_data() {
        return [{ tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode }]
    }
    function test_desktop_tableAndPattern(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(true)
        const desk = find(page, "candleDesk")
        tryCompare(find(desk, "resultsTitle"), "text", "2 patterns")
        const callout = find(desk, "deskCallout")
        compare(callout.title, "Hammer")
        compare(callout.body, "Bullish · 1 candle")
        // The scan's NABIL is textbook; back on the day list the selected
        // row keeps its key but not its values, and the panel follows them.
        page.notifier.selectPattern("hammer")
        tryCompare(find(desk, "resultsTitle"), "text", "1 stock with hammer", 3000)
        tryVerify(() => find(desk, "deskFacts").facts[0].value === "Textbook  80", 3000)
        page.notifier.clearPattern()
        tryCompare(find(desk, "resultsTitle"), "text", "2 patterns", 3000)
        tryVerify(() => find(desk, "deskFacts").facts[0].value === "Strong  80", 3000,
                  "79.6 rounds to 80 but grades strong: " + find(desk, "deskFacts").facts[0].value)
        const facts = find(desk, "deskFacts").facts
        compare(facts[1].value, "At the low")
        tryCompare(find(desk, "deskChart"), "shownCount", 18, 3000)
        verify(find(desk, "deskChart").matched)
        tryVerify(() => find(desk, "deskRecent").facts.length === 6, 3000, "six latest patterns")
    }

    // A double click the platform reports opens the row's stock, also when the
    // first click keeps the application busy past the frame's own 350 ms
    // two-click window (here a selection that takes 400 ms to show).
    Component {
        id: slowSelection
        Connections {
            function onSelectedChanged() {
                const end = Date.now() + 400
                while (Date.now() < end) {}
            }
        }
    }
    function test_desktop_aDoubleClickOpensTheStock_data() {
        return [{ tag: "wide", width: 1440 }, { tag: "narrow", width: 1000 }]
    }
    function test_desktop_aDoubleClickOpensTheStock(data) {
        const page = openPage(true, data.width)
        const desk = find(page, "candleDesk")
        const table = find(desk, "scanTable")
        tryVerify(() => table.list.count === 2, 3000)
        const row = table.list.itemAtIndex(1)
        const depth = routes.value.depth
        createTemporaryObject(slowSelection, testCase, { target: desk.selection })
        mouseDoubleClickSequence(row)
        tryCompare(routes.value, "depth", depth + 1, 2000)
        routes.value.pop()
        tryCompare(routes.value, "depth", depth, 2000)
    }

    // The desk shows the failed day list as its error view, with Retry.
    function test_desktop_failedDayList_showsTheError() {
        const page = openPage(true)
        const desk = find(page, "candleDesk")
        page.notifier.setLive(false)
        tryVerify(() => !page.notifier.busy, 3000)
        compare(desk.results.error, "The pattern service is resting.")
        compare(desk.results.rows, null)
        page.notifier.setLive(true)
        tryVerify(() => page.notifier.rows.count === 2, 3000)
        compare(desk.results.error, "")
    }

    // A notifier whose pattern catalogue came back empty, with no error.
    Component {
        id: emptyCatalogue
        DeskScope {
            property alias desk: desk
            availableWidth: width
            active: true
            width: 1440
            height: 900
            CandleDesk {
                id: desk
                anchors.fill: parent
                notifier: QtObject {
                    property bool busy: false
                    property ListModel rows: ListModel {}
                    property var patterns: []
                    property bool isLoadingPatterns: false
                    property string patternsError: ""
                    property string selectedPatternKey: ""
                    property var selectedPattern: null
                    property string selectedBias: ""
                    property string scanError: ""
                    property string todayError: ""
                    property int todayCount: 0
                    property bool isLive: false
                    property var fetchedAt: null
                    property var asOfDate: null
                    property bool showsFormingNotice: false
                    property var sessionProgress: null
                    property string sessionProgressLabel: ""
                    property string tableKey: "empty"
                    function countForBias(bias) { return 0 }
                    function clearPattern() {}
                    function selectPattern(key) {}
                    function setBias(bias) {}
                    function setLive(live) {}
                    function loadInitial() {}
                    function loadToday() {}
                    function loadPatterns() {}
                    function scanSelectedPattern() {}
                    function loadSymbolHistory(symbol) {}
                }
            }
        }
    }

    // An empty catalogue still lists "All patterns", alone and chosen.
    function test_desktop_emptyCatalogue_offersAllPatterns() {
        const scope = createTemporaryObject(emptyCatalogue, testCase.parent)
        const list = find(scope.desk, "deskPatternList")
        tryVerify(() => list.visible, 3000, "the pattern list shows")
        compare(list.options.length, 1)
        compare(list.options[0].label, "All patterns")
        compare(list.selected, "")
        verify(!find(scope.desk, "deskPatternsError").visible)
    }
}
