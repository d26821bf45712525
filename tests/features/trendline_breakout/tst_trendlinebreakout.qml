import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.DowTheory
import "../../qml/haptics.js" as Haptics

// The trendline breakout page as its route opens it, over canned replies
// (trendline_qmltest.cpp): the phone page with its cards, sheet and
// revealing chart, and the desktop frame with its inspector, in both themes.
TestCase {
    id: testCase
    name: "TrendlineBreakoutPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }
    DowWatch { id: lines; kind: "trendline" }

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

    function openPage(desktop, width) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: width || (desktop ? 1440 : 412) })
        scope.loader.setSource(pages.url("TrendlineBreakoutPage"), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function init() {
        if (lines.value) {
            lines.value.setActiveSignal("breaksResistance")
            lines.value.resetFilters()
        }
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_phone_cardsTabsAndFilters_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            tryCompare(child(page, "trendlineCards"), "count", 2)
            verify(!child(page, "trendlineSkeleton").visible)
            waitForRendering(page)
        }
        const page = openPage(false)
        const cards = child(page, "trendlineCards")
        tryCompare(cards, "count", 2)
        compare(child(page, "trendlineCount").text.indexOf("2 "), 0)
        verify(child(page, "trendlineRecency").visible, "a break tab offers Broke within")
        compare(child(child(page, "trendlineDay"), "dateSelectorLabel").text, "5th Dec",
                "the Friday answered for a Saturday shows in the day chip")
        compare(findChild(page, "trendlineFallBack"), null, "the phone page has no notice of its own")
        const api = cards.itemAt(0)
        verify(findChild(api, "trendlineBrokeRow").visible)
        compare(findChild(api, "trendlineBrokeText").text, "Broke today \u00b7 Dec 5")
        verify(!findChild(cards.itemAt(1), "trendlineBrokeRow").visible, "no break day, no break line")

        lines.value.setActiveSignal("nearSupport")
        tryCompare(cards, "count", 1)
        verify(!child(page, "trendlineRecency").visible, "a near tab has no Broke within")
        compare(child(page, "trendlineCount").text.indexOf("1 "), 0)
        lines.value.setActiveSignal("breaksSupport")
        tryVerify(() => child(page, "trendlineEmpty").visible)
        compare(child(page, "trendlineEmpty").title, "No broke down stocks right now")
    }

    // Tabs, filters, a picked option and the sheet's close click; an opened row knocks, a
    // refresh knocks then taps, and the way to the stock taps.
    function test_phone_hapticsAtEachMoment() {
        const page = openPage(false)
        const phone = child(page, "trendlinePhone")
        tryCompare(child(page, "trendlineCards"), "count", 2)
        const tap = name => () => Haptics.tap(testCase, child(page, name))
        const cases = [
            { tag: "signal tab", act: tap("trendlineTab_breaksResistance"), heard: ["selectionClick"] },
            { tag: "direction", act: tap("trendlineDirection"), heard: ["selectionClick"] },
            { tag: "sector pill", act: () => child(page, "trendlineSectors").selectionClick(), heard: ["selectionClick"] },
            { tag: "sort menu opened", act: tap("trendlineSort"), heard: [] },
            { tag: "sort picked", act: () => child(page, "trendlineSortMenu").choose("change"), heard: ["selectionClick"] },
            { tag: "day cleared", act: () => child(page, "trendlineDay").lightImpact(), heard: ["lightImpact"] },
            { tag: "pull to refresh", act: () => child(page, "trendlineRefresh").show(), heard: ["mediumImpact", "lightImpact"] },
            { tag: "open a row", act: () => phone.openDetail(lines.value.rows.get(0)), heard: ["mediumImpact"] },
            { tag: "close the sheet", act: tap("trendlineSheetClose"), heard: ["selectionClick"] },
        ]
        for (const c of cases) {
            if (c.tag === "sort picked")
                tryCompare(child(page, "trendlineSortMenu"), "opened", true)
            if (c.tag === "close the sheet")
                tryVerify(() => findChild(page, "trendlineSheetClose") !== null)
            compare(Haptics.heard(testCase, page, c.act, c.heard, c.tag), c.heard, c.tag)
        }
        tryVerify(() => findChild(page, "trendlineSheet") === null)
        phone.openDetail(lines.value.rows.get(0))
        tryVerify(() => findChild(page, "trendlineSheet") !== null)
        const sheet = child(page, "trendlineSheet")
        // Open closes the sheet, which would otherwise cover the stock's page.
        const symbol = sheet.row.symbol
        compare(Haptics.heard(testCase, page, () => sheet.openStock(), ["lightImpact"], "open the stock"), ["lightImpact"])
        tryVerify(() => findChild(page, "trendlineSheet") === null, 2000, "the sheet closes")
        compare(routerWatch.value.currentLocation, RouteLocations.stockDetail(symbol))
        routerWatch.value.pop()
    }

    function menuRows(page, name) {
        const menu = child(page, name)
        const rows = []
        for (let i = 0; i < menu.contentItem.children.length; ++i) {
            const row = menu.contentItem.children[i]
            if (row.objectName === "scannerOptionRow")
                rows.push(row)
        }
        return rows
    }
    function menuChecks(page, name) {
        return menuRows(page, name).map(r => r.checked)
    }

    // The filters open a menu at the control, not a sheet: its options in
    // order, the current one checked; a choice scans with it.
    function test_phone_filtersOpenTheirMenuInPlace() {
        const page = openPage(false)
        tryCompare(child(page, "trendlineCards"), "count", 2)
        lines.value.setActiveSignal("breaksResistance")
        const cases = [
            { select: "trendlineRecency", caption: "Broke within", menu: "trendlineRecencyMenu", labels: ["Today", "3 days", "5 days", "10 days"] },
            { select: "trendlineSort", caption: "Sort by", menu: "trendlineSortMenu", labels: ["Change %", "Distance", "Slope", "Price"] },
        ]
        for (const c of cases) {
            compare(child(child(page, c.select), "selectCaption").text, c.caption, "the caption as written")
            Haptics.tap(testCase, child(page, c.select))
            tryCompare(child(page, c.menu), "opened", true, 2000, c.select)
            verify(findChild(page, "scannerPicker") === null, c.select + ": no picker sheet")
            compare(menuRows(page, c.menu).map(r => r.modelData.label), c.labels, c.select)
            compare(menuChecks(page, c.menu).filter(x => x).length, 1, c.select + ": the current value checked")
            child(page, c.menu).close()
            tryCompare(child(page, c.menu), "visible", false)
        }
        child(page, "trendlineSortMenu").choose("slope")
        tryCompare(lines.value, "sort", "slope")
        tryVerify(() => !lines.value.isScanning)
        lines.value.setSort("change")
        tryVerify(() => !lines.value.isScanning)
    }

    function test_phone_scanFailure_showsTheSentenceUnderTheControls() {
        const page = openPage(false)
        tryCompare(child(page, "trendlineCards"), "count", 2)
        lines.value.setSort("broken")
        tryVerify(() => child(page, "trendlineScanError").visible)
        compare(findChild(child(page, "trendlineScanError"), "retryCardMessage").text, "Please choose a valid sort.")
        compare(child(page, "trendlineCards").count, 0)
        verify(child(page, "trendlineTabs").visible, "the tabs stay usable")
        verify(!child(page, "trendlineEmpty").visible)
        compare(child(page, "trendlineSort").value, "broken", "a key outside the four reads as itself")
        verify(menuChecks(page, "trendlineSortMenu").every(c => !c), "and no option carries the check")
        lines.value.setSort("change")
        tryCompare(child(page, "trendlineCards"), "count", 2)
    }

    function test_phone_sheetRevealsTheLine_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            openSheetOfTheFirstRow()
        }
    }

    function openSheetOfTheFirstRow() {
        const page = openPage(false)
        tryCompare(child(page, "trendlineCards"), "count", 2)
        child(page, "trendlinePhone").openDetail(lines.value.rows.get(0))
        tryVerify(() => findChild(page, "trendlineChart") !== null)
        const chart = findChild(page, "trendlineChart")
        tryCompare(chart, "body", "chart", 3000)
        tryCompare(chart, "progress", 1, 3000)
        compare(child(page, "trendlineSheetSymbol").text, "API")
        compare(findChild(child(page, "trendlineAnchors"), "trendlineAnchorPrice").text, "Rs 560.00")
        waitForRendering(chart)
        child(page, "trendlineSheet").dialog.closeWith(undefined)
        tryVerify(() => findChild(page, "trendlineSheet") === null)
    }

    function test_desk_framesTheScan_withItsInspector_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(true)
            const desk = child(page, "trendlineDesk")
            tryCompare(desk, "resultsState", "table")
            tryCompare(desk, "count", 2)
            tryVerify(() => findChild(page, "trendlineDeskWhy") !== null)
            tryVerify(() => findChild(page, "trendlineDeskChart") !== null)
            waitForRendering(desk)
        }
        const page = openPage(true)
        const desk = child(page, "trendlineDesk")
        tryCompare(desk, "count", 2)
        verify(child(page, "trendlineDeskRecency").visible)
        verify(child(page, "trendlineDeskDay").visible)
        tryVerify(() => findChild(page, "trendlineDeskFallBack") !== null)
        verify(child(page, "trendlineDeskFallBack").text.indexOf("No trading that day. Showing Fri, Dec 5") === 0)
        const picker = child(page, "trendlineDeskDayPicker")
        compare(picker.text, "Latest session", "no day picked: the latest session, not the day served")
        lines.value.setDate("2025-12-06")
        tryVerify(() => picker.text !== "Latest session")
        verify(picker.text.indexOf("Dec 5") >= 0, "a picked holiday shows the day served: " + picker.text)
        tryCompare(desk, "count", 2)
        lines.value.setActiveSignal("nearSupport")
        tryCompare(desk, "count", 1)
        verify(!child(page, "trendlineDeskRecency").visible, "no recency for near signals")
    }
}
