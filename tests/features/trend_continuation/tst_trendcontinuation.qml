import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.TrendContinuation
import "../../qml/haptics.js" as Haptics

// The trend continuation page as its route opens it, over canned replies
// (trend_qmltest.cpp): the phone page with its pulse, cards and sheet, and the
// desktop frame with its inspector, in both themes.
TestCase {
    id: testCase
    name: "TrendContinuationPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }
    TrendWatch { id: trend }
    SignalSpy { id: stateSpy; signalName: "stateChanged" }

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

    function openPage(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1440 : 412 })
        scope.loader.setSource(pages.url("TrendContinuationPage"), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function settled() {
        tryVerify(() => trend.value && trend.value.hasResponse && !trend.value.isScanning, 3000)
    }

    function init() {
        if (trend.value) {
            trend.value.setActiveSignal("uptrend")
            trend.value.resetFilters()
            settled()
        }
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    // Classes and menu choices click, an opened stock knocks, a refresh
    // knocks then taps, and the sheet's way to the stock taps.
    function test_phone_hapticsAtEachMoment() {
        const page = openPage(false)
        const phone = child(page, "trendPhone")
        tryVerify(() => trend.value.hasResponse && !trend.value.isScanning)
        const cases = [
            { tag: "class", act: () => Haptics.tap(testCase, child(page, "trendSegment_downtrend")), heard: ["selectionClick"] },
            { tag: "swings chip", act: () => child(page, "trendSwingsChip").chooseAction(10), heard: ["selectionClick"] },
            { tag: "sort chip", act: () => child(page, "trendSortChip").chooseAction("change"), heard: ["selectionClick"] },
            { tag: "day cleared", act: () => child(page, "trendDay").lightImpact(), heard: ["lightImpact"] },
            { tag: "pull to refresh", act: () => child(page, "trendRefresh").show(), heard: ["mediumImpact", "lightImpact"] },
            { tag: "open a stock", act: () => phone.openDetail(trend.value.rows.get(0)), heard: ["mediumImpact"] },
        ]
        for (const c of cases)
            compare(Haptics.heard(testCase, page, c.act, c.heard, c.tag), c.heard, c.tag)
        tryVerify(() => findChild(page, "trendDetailSheet") !== null)
        const sheet = child(page, "trendDetailSheet")
        tryCompare(sheet.dialog, "opened", true)
        compare(Haptics.heard(testCase, page, () => sheet.dialog.closeWith("open"), ["lightImpact"], "open the stock"), ["lightImpact"])
        routerWatch.value.pop()
        tryVerify(() => findChild(page, "trendDetailSheet") === null)
        trend.value.resetFilters()
        trend.value.setActiveSignal("uptrend")
    }

    function test_phone_pulseSwitchAndCards_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            tryCompare(child(page, "trendCards"), "count", 2)
            verify(!child(page, "trendSkeleton").visible)
            waitForRendering(page)
        }
        const page = openPage(false)
        tryCompare(child(page, "trendCards"), "count", 2)
        compare(child(page, "trendCount").text, "2 stocks", "the rows listed, not the 132 counted")
        compare(child(page, "trendPulse_uptrend").text, "132 rising")
        compare(child(page, "trendPulse_sideways").text, "0 flat")
        compare(child(page, "trendPulse_downtrend").text, "1 falling")
        compare(child(page, "trendPulseSegments").count, 2, "no segment for a class counting 0")
        compare(child(child(page, "trendSegment_uptrend"), "trendSegmentCount").text, "132")

        const nabil = findChild(child(page, "trendCards").itemAt(0), "trendCardPrice")
        compare(nabil.text, "Rs 1,23,456.70")
        const hbl = child(page, "trendCards").itemAt(1)
        compare(child(hbl, "trendCardPrice").text, "Rs 1,234.50")
        compare(child(hbl, "trendCardChange").text, "+0.00%")
        verify(!child(hbl, "trendSwingLine").visible, "no swings, no swing line")
        const line = child(child(page, "trendCards").itemAt(0), "trendSwingText")
        verify(line.text.indexOf("Higher peak") === 0, line.text)
        verify(line.text.indexOf("+8.0%") > 0 && line.text.indexOf("higher dip") > 0 && line.text.indexOf("+2.1%") > 0, line.text)

        const day = child(page, "trendDay")
        compare(child(day, "dateSelectorLabel").text, "5th Dec", "the answer's day while the query follows the latest")
        verify(!day.clearable)
        trend.value.setDate("2025-12-06")
        tryVerify(() => !trend.value.isScanning)
        compare(child(day, "dateSelectorLabel").text, "5th Dec", "a Saturday asked for shows the Friday answered")
        verify(day.clearable, "the query has a day")
        trend.value.setDate(null)
        verify(!day.clearable, "clearing removes the mark at once")
        settled()

        compare(child(page, "trendSwingsChip").shortText, "8%")
        compare(child(page, "trendWindowChip").shortText, "1yr")

        trend.value.setActiveSignal("sideways")
        tryVerify(() => child(page, "trendEmpty").visible)
        compare(child(page, "trendEmpty").title, "No sideways stocks right now")
        trend.value.setActiveSignal("downtrend")
        tryCompare(child(page, "trendCards"), "count", 1)
    }

    function test_phone_menusMarkTheCurrentValue_andEveryChoiceScans() {
        const page = openPage(false)
        tryCompare(child(page, "trendCards"), "count", 2)
        const chip = child(page, "trendSwingsChip")
        const menu = child(chip, "trendChipMenu")
        chip.openMenu()
        tryVerify(() => menu.opened)
        compare(menu.count, 4)
        verify(menu.itemAt(0).current)
        verify(!menu.itemAt(1).current)
        stateSpy.target = trend.value
        stateSpy.clear()
        menu.itemAt(0).triggered()
        verify(stateSpy.count > 0, "the option already chosen scans again")
        settled()
        menu.close()

        trend.value.setMinSwingPct(10)
        compare(chip.shortText, "10%", "a value outside the menu still shows")
        for (let i = 0; i < menu.count; ++i)
            verify(!menu.itemAt(i).current, "and no option is checked")
        trend.value.setLookbackDays(120)
        compare(child(page, "trendWindowChip").shortText, "120d")
        settled()
    }

    function test_phone_aFailedScanShowsItsCard_andTheCountsGoToZero() {
        const page = openPage(false)
        tryCompare(child(page, "trendCards"), "count", 2)
        trend.value.setSector("hydro")
        tryVerify(() => child(page, "trendScanError").visible)
        compare(child(child(page, "trendScanError"), "retryCardMessage").text, "Please choose a valid sector.")
        compare(child(page, "trendPulse_uptrend").text, "0 rising")
        compare(child(child(page, "trendSegment_uptrend"), "trendSegmentCount").text, "0")
        compare(child(page, "trendCards").count, 0)
        verify(!child(page, "trendEmpty").visible, "the error card takes the list's place")
        waitForRendering(page)
        trend.value.setSector(null)
        tryCompare(child(page, "trendCards"), "count", 2)
        verify(!child(page, "trendScanError").visible)
    }

    function test_phone_sheetExplainsTheSwings() {
        const page = openPage(false)
        tryCompare(child(page, "trendCards"), "count", 2)
        const phone = child(page, "trendPhone")
        phone.openDetail(trend.value.rows.get(0))
        tryVerify(() => findChild(page, "trendDetailSheet") !== null)
        let sheet = child(page, "trendDetailSheet")
        verify(child(sheet, "trendMeaning").text.endsWith("Its latest peak was a higher high and its latest valley a higher low."))
        verify(child(sheet, "trendStructure").visible)
        compare(child(child(sheet, "trendPeaks"), "trendStructureBadge").text, "Higher high")
        compare(child(child(sheet, "trendValleys"), "trendStructureMove").text, "+2.13%")
        compare(child(sheet, "trendOpenStock").label, "Open NABIL")
        compare(child(sheet, "trendClassChip").trendClass, "uptrend")
        tryCompare(sheet.dialog, "opened", true)
        compare([sheet.dialog.initialSize, sheet.dialog.minSize, sheet.dialog.maxSize], [0.78, 0.5, 0.95])
        fuzzyCompare(sheet.dialog.height, sheet.dialog.parent.height * 0.78, 1, "it opens at its own height, not its content's")
        waitForRendering(sheet)
        sheet.dialog.closeWith(undefined)
        tryVerify(() => findChild(page, "trendDetailSheet") === null)

        phone.openDetail(trend.value.rows.get(1))
        tryVerify(() => findChild(page, "trendDetailSheet") !== null)
        sheet = child(page, "trendDetailSheet")
        verify(!child(sheet, "trendStructure").visible, "no swings, no structure")
        verify(!child(sheet, "trendMeaning").text.includes("Its latest peak"))
        compare(child(sheet, "trendSheetChange").text, "+0.00%")
        const open = child(sheet, "trendOpenStock")
        verify(open.visible)
        tryVerify(() => sheet.dialog.opened)
        const scroller = sheet.dialog.scrolled
        scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
        mouseClick(open)
        tryVerify(() => findChild(page, "trendDetailSheet") === null)
        tryVerify(() => routerWatch.value.currentLocation.indexOf("/stock-detail") === 0
                        && routerWatch.value.currentLocation.indexOf("HBL") > 0, 2000, routerWatch.value.currentLocation)
        routerWatch.value.pop()
    }

    function test_dayPickers_blockOnlySaturdays() {
        verify(!ScanKit.isTradingDay(new Date(2025, 11, 6)), "Saturday")
        verify(ScanKit.isTradingDay(new Date(2025, 11, 5)), "Friday: the server falls back itself")
        verify(ScanKit.isTradingDay(new Date(2025, 11, 7)), "Sunday trades")
    }

    function test_desk_framesTheTable_withItsInspector_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(true)
            const desk = child(page, "trendDesk")
            tryCompare(desk, "resultsState", "table")
            tryCompare(desk, "count", 2)
            tryVerify(() => findChild(page, "trendDeskWhy") !== null)
            tryVerify(() => findChild(page, "trendDeskSwings") !== null)
            waitForRendering(desk)
        }
        const page = openPage(true)
        const desk = child(page, "trendDesk")
        tryCompare(desk, "count", 2)
        compare(child(page, "trendDeskCallout").body, "Higher high, higher low")
        verify(child(page, "trendDeskSectors").visible)
        verify(findChild(page, "trendDeskFallBack") === null, "the day asked for was answered")

        trend.value.setDate("2025-12-06")
        tryVerify(() => findChild(page, "trendDeskFallBack") !== null)
        const notice = child(page, "trendDeskFallBack").text
        verify(notice.startsWith("No trading that day. Showing Fri, Dec 5"), notice)
        trend.value.setDate(null)
        tryVerify(() => findChild(page, "trendDeskFallBack") === null)

        trend.value.setActiveSignal("downtrend")
        tryCompare(desk, "count", 1)
        tryVerify(() => findChild(page, "trendDeskWhy") !== null)
        waitForRendering(desk)
    }
}
