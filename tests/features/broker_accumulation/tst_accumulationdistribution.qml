import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.BrokerAccumulation

// The accumulation and distribution screen over canned lists
// (brokeraccumulation_qmltest.cpp), in both layouts and themes.
TestCase {
    id: testCase
    name: "AccumulationDistributionScreen"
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
            id: scope
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function openScreen(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1440 : 412 })
        scope.loader.setSource(pages.url("AccumulationDistributionScreen"), {})
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function tab(screen, name) {
        return child(screen, name).item
    }

    function init() {
        wait(0)
    }

    function cleanup() {
        const body = findChild(testCase.Overlay.overlay, "bottomSheetBody")
        if (body)
            keyClick(Qt.Key_Escape)
        theme.value.setThemeMode(lightMode)
    }

    function test_bothLayoutsAndThemesShowTheRows_data() {
        return [{tag: "phone-light", desktop: false, mode: lightMode}, {tag: "phone-dark", desktop: false, mode: darkMode},
                {tag: "desk-light", desktop: true, mode: lightMode}, {tag: "desk-dark", desktop: true, mode: darkMode}]
    }

    function test_bothLayoutsAndThemesShowTheRows(data) {
        theme.value.setThemeMode(data.mode)
        const screen = openScreen(data.desktop)
        if (data.desktop)
            tryVerify(() => { const t = findChild(screen, "accDistTable"); return t !== null && t.visible && t.rows.count === 3 }, 3000)
        else
            tryVerify(() => { const s = findChild(screen, "symbol-0"); return s !== null && s.visible }, 3000)
        waitForRendering(screen)
        verify(kitRenders.save(screen, "AccumulationDistribution-" + data.tag))
    }

    function test_firstOpenShowsTheDefaults() {
        const screen = openScreen(false)
        compare(findChild(child(screen, "stockTile"), "tileLabel").text, "All Stocks")
        compare(findChild(child(screen, "timeframeTile"), "tileLabel").text, "1 Day")
        compare(findChild(child(screen, "dateTile"), "tileLabel").text, "Select Date")
        compare(findChild(child(screen, "sectorTile"), "tileLabel").text, "All Sectors")
        compare(screen.activeTab, 0)
    }

    function test_tabsSplitTheSidesAndFiltersRenewThem() {
        const screen = openScreen(false)
        const accumulation = tab(screen, "accumulationTab")
        tryVerify(() => accumulation.tabState.ready, 3000)
        compare(accumulation.tabState.rows.count, 3)
        screen.activeTab = 1
        const distribution = tab(screen, "distributionTab")
        tryVerify(() => distribution.tabState.ready && distribution.tabState.rows.count === 1, 3000)
        accumulation.tabState.tapHeader(2)
        verify(accumulation.tabState.sortColumn === 2)
        screen.stockSymbol = "NABIL"
        const renewed = tab(screen, "accumulationTab")
        verify(renewed !== accumulation, "a filter change gives a fresh tab")
        compare(renewed.tabState.sortColumn, -1, "unsorted again")
        compare(renewed.tabState.symbol, "NABIL")
    }

    function test_aNepaliDayPicksTheGregorianDay() {
        const screen = openScreen(false)
        screen.pickNepaliDate()
        tryVerify(() => findChild(testCase.Overlay.overlay, "useThisDate") !== null, 2000)
        const body = findChild(testCase.Overlay.overlay, "bottomSheetBody")
        tryVerify(() => body.sheet.opened, 2000)
        mouseClick(findChild(testCase.Overlay.overlay, "useThisDate"))
        tryVerify(() => screen.nepaliDate !== "", 2000)
        compare(screen.nepaliDate, AppPickers.nepaliToday())
        verify(/^\d{4}-\d{2}-\d{2}$/.test(screen.gregorianDate))
        compare(tab(screen, "accumulationTab").tabState.date, screen.gregorianDate)
        compare(findChild(child(screen, "dateTile"), "tileLabel").text, screen.nepaliDate)
    }

    // The "x" of a chosen filter clears it and opens no picker.
    function test_aTilesClearIconOnlyClears_data() {
        return [
            { tag: "stock", tile: "stockTile", set: screen => screen.stockSymbol = "NABIL", left: screen => screen.stockSymbol === "" },
            { tag: "day", tile: "dateTile", set: screen => screen.nepaliDate = AppPickers.nepaliToday(), left: screen => screen.nepaliDate === "" },
            { tag: "sector", tile: "sectorTile", set: screen => screen.sector = { slug: "banking", displayName: "Commercial Banks" },
              left: screen => screen.sector === null },
        ]
    }
    function test_aTilesClearIconOnlyClears(data) {
        const screen = openScreen(false)
        data.set(screen)
        const clear = child(child(screen, data.tile), "tileTrailing")
        compare(clear.name, "x")
        waitForRendering(screen)
        mouseClick(clear)
        tryVerify(() => data.left(screen), 1000, "the filter is cleared")
        wait(300)
        const shown = Array.from(testCase.Overlay.overlay.children).filter(item => item.visible)
        compare(shown.length, 0, "no picker opens")
        compare(child(child(screen, data.tile), "tileTrailing").name, "chevron-down")
    }

    // The desktop body is the named tool over the screen's filters: the side,
    // the period, the stock, the day and the sector reach its table, and a
    // broker opens that broker's page with the number as the route's extra.
    function test_theDesktopToolTakesTheScreensFilters() {
        const screen = openScreen(true)
        const pushed = []
        screen.router = {pushLocation: (location, extra) => pushed.push([location, extra])}
        const tool = child(screen, "deskAccDistTool")
        const state = tool.deskState
        tryVerify(() => state.success, 3000)
        compare(tool.distribution, false)
        compare(state.count, 3)
        compare(child(tool, "accDistResults").title, "3 brokers accumulating")
        compare(tool.dateRange, "2025-12-04 to 2025-12-04")

        screen.activeTab = 1
        compare(tool.distribution, true)
        tryVerify(() => state.success && state.count === 1, 3000, "the distributing side")
        compare(child(tool, "accDistResults").title, "1 brokers distributing")
        screen.stockSymbol = "NABIL"
        screen.timeframe = 2
        screen.sector = {slug: "banks", displayName: "Banks"}
        compare(state.symbol, "NABIL")
        compare(state.timeframe, 2)
        compare(state.sector, "banks")

        tool.brokerAction("58")
        compare(pushed.length, 1)
        compare(pushed[0][0], "/broker-favourite-stocks")
        compare(pushed[0][1], "58")
        tool.openBroker("")
        compare(pushed.length, 1, "no broker, no page")
    }

    // The desktop sector filter is a wrap of chips named as the desk names
    // sectors, "All sectors" first; a chip picks its sector, "All sectors" none.
    function test_theDesktopSectorsAreChips() {
        const screen = openScreen(true)
        const chips = child(screen, "deskSectorChips")
        tryVerify(() => chips.visible && chips.options.length === 3, 3000, "the sectors have loaded")
        compare(chips.options.map(o => o.label), ["All sectors", "Commercial Banks", "Hydropower"])
        compare(chips.selected, [""])
        const state = child(screen, "deskAccDistTool").deskState

        // As a click on the chip does (the pane may hold it below the fold).
        chips.toggleAction(chips.options[2].value)
        compare(screen.sector.slug, "hydro")
        compare(screen.sector.displayName, "Hydro Power")
        compare(chips.selected, ["hydro"])
        compare(state.sector, "hydro")

        chips.toggleAction(chips.options[0].value)
        compare(screen.sector, null)
        compare(state.sector, "")
    }

    // The desktop stock filter is a search field with suggestions; a picked
    // stock shows as a card whose "Clear" gives all stocks back.
    function test_theDesktopStockFilterSearchesInPlace_data() {
        return [{tag: "light", mode: lightMode}, {tag: "dark", mode: darkMode}]
    }

    function test_theDesktopStockFilterSearchesInPlace(data) {
        theme.value.setThemeMode(data.mode)
        const screen = openScreen(true)
        const search = child(screen, "deskStockFilter")
        compare(search.hint, "All stocks")
        compare(findChild(screen, "deskPickedStockCard").visible, false)
        search.pick({symbol: "<b>NABIL</b>"})
        compare(screen.stockSymbol, "<b>NABIL</b>")
        compare(search.hint, "Search stock")
        compare(search.width, 340 > search.parent.width ? search.parent.width : 340)
        const card = child(screen, "deskPickedStockCard")
        verify(card.visible)
        const symbol = child(card, "deskPickedStockSymbol")
        compare(symbol.text, "<b>NABIL</b>")
        compare(symbol.textFormat, Text.PlainText)
        tryVerify(() => child(screen, "deskAccDistTool").deskState.symbol === "<b>NABIL</b>", 2000, "the table follows the stock")
        tryVerify(() => !search.suggestions.visible, 2000)
        waitForRendering(card)
        verify(kitRenders.save(screen, "AccumulationDistribution-pickedStock-" + data.tag))
        mouseClick(child(card, "deskPickedStockClear"))
        compare(screen.stockSymbol, "")
        verify(!card.visible)
        compare(search.hint, "All stocks")
    }

    Component {
        id: toolComponent
        DeskAccDistTool { width: 1440; height: 800 }
    }

    // Clicks on the desktop rows: one selects (the inspector follows), two on
    // the same row within 350 ms open the stock, a third starts over.
    function test_desktopRowClicksSelectAndOpen() {
        const tool = createTemporaryObject(toolComponent, testCase)
        const opened = []
        tool.symbolTapped.connect(symbol => opened.push(symbol))
        tryVerify(() => tool.deskState.success && tool.deskState.count === 3, 3000)
        compare(tool.selectedEntry.symbol, "NABIL", "the first row until another is picked")
        const rows = tool.deskState.rows
        tool.rowTapped(rows.get(1))
        compare(tool.selectedEntry.symbol, "NHPC")
        compare(opened, [])
        tool.rowTapped(rows.get(1))
        compare(opened, ["NHPC"], "a double click opens the stock")
        tool.rowTapped(rows.get(1))
        compare(opened, ["NHPC"], "the third click starts a new pair")
        tool.rowTapped(rows.get(2))
        compare(opened, ["NHPC"], "another row is no double click")
        compare(tool.selectedEntry.symbol, "UPPER")
        // A broker without a name reads by its number.
        compare(tool.displayName(rows.get(2)), "Broker 7")
        tryVerify(() => findChild(tool, "accDistBreakdownName") !== null, 2000)
        compare(findChild(tool, "accDistBreakdownName").text, "Broker 7")
    }

    function test_desktopColumnsByWidth_data() {
        return [{tag: "590", width: 590, headers: ["Stock", "Broker", "Acc. qty", "Acc. amount", "Acc. %"]},
                {tag: "610", width: 610, headers: ["Stock", "Broker", "Acc. qty", "Acc. amount", "Acc. %", "Avg buy"]},
                {tag: "970", width: 970, headers: ["Stock", "Broker", "Acc. qty", "Acc. amount", "Acc. %", "Avg buy",
                                                   "Buy qty", "Buy amt", "Sell qty", "Sell amt"]}]
    }
    function test_desktopColumnsByWidth(data) {
        // The body's padding (16 a side) around the table.
        const tool = createTemporaryObject(toolComponent, testCase, {showSide: false, width: data.width + 32})
        tryVerify(() => tool.deskState.success, 3000)
        const table = findChild(tool, "accDistTable")
        tryVerify(() => table.width === data.width, 2000)
        tryCompare(table, "columns", table.columns)
        const labels = []
        for (let i = 0; i < table.columns.length; ++i)
            labels.push(table.columns[i].label)
        compare(labels, data.headers)
    }

    function test_aDayWithoutTradingSaysSo() {
        const tool = createTemporaryObject(toolComponent, testCase, {date: "2025-12-06"})
        tryVerify(() => tool.deskState.success, 3000)
        const empty = findChild(tool, "accDistEmpty")
        tryCompare(empty, "visible", true)
        compare(empty.title, "No trading on this date")
        compare(findChild(tool, "accDistResults").title, "0 brokers accumulating")
        verify(findChild(tool, "accDistNothingSelected") !== null, "the inspector has nothing to show")
    }

    // The header draws the tool's own picture, tinted, not a stand-in glyph.
    function test_desktopHeaderShowsTheToolsPicture() {
        const tool = createTemporaryObject(toolComponent, testCase)
        const picture = findChild(tool, "toolIconPicture")
        verify(picture !== null)
        verify(picture.source.toString().endsWith("accumulation_distrubution.svg"), picture.source)
        tryCompare(picture, "status", Image.Ready, 3000)
    }
}
