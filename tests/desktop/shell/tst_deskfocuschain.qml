import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Dashboard
import Tessaron.Desk
import Tessaron.DeskAccountTesting
import Tessaron.Routing
import Tessaron.Shell

// The desktop window from the keyboard: Tab and Shift+Tab from the header's
// search through each sidebar destination's page in reading order, on to the
// sidebar and back; the live market's rows by arrow keys and Enter; Escape
// handing the focus back to what opened a menu or a dialog.
TestCase {
    id: testCase
    name: "DeskFocusChain"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    // More stops than any page has: a chain that does not close fails.
    readonly property int maxSteps: 300

    AppRouterWatch { id: router }
    DashboardControllerWatch { id: home }

    Component {
        id: rootComponent
        RootView {}
    }

    function cleanup() {
        home.value.frameHidden()
        router.value.go("/home")
    }

    function openShell() {
        DeskAccountFixture.signIn(false)
        router.value.go("/home")
        const root = createTemporaryObject(rootComponent, testCase, { width: testCase.width, height: testCase.height })
        const shell = findChild(root, "appView").item
        home.value.frameShown()
        tryVerify(() => shell.chromeShown && !shell.splash.present, 3000, "the desktop chrome is up")
        return root
    }

    // The page on top is in place and those beneath it are hidden.
    function settle(root, path) {
        const stack = findChild(root, "routerView").stackView
        tryVerify(() => {
            if (stack.busy || DeskNav.topPath !== path || stack.depth !== DeskNav.stackPaths.length)
                return false
            for (let i = 0; i < stack.depth - 1; ++i) {
                if (stack.get(i).visible)
                    return false
            }
            return true
        }, 3000, "the page is in place")
    }

    function focused() {
        return testCase.Window.window.activeFocusItem
    }

    function within(item, ancestor) {
        for (let at = item; at; at = at.parent) {
            if (at === ancestor)
                return true
        }
        return false
    }

    // The items focused by pressing key from start until the focus is back
    // there, start excluded.
    function walk(start, key) {
        start.forceActiveFocus(Qt.TabFocusReason)
        const chain = []
        for (let i = 0; i < testCase.maxSteps; ++i) {
            keyClick(key)
            const item = focused()
            verify(item !== null, "the focus stays in the window")
            if (item === start)
                return chain
            chain.push(item)
        }
        fail("the chain did not come back to its start after " + testCase.maxSteps + " steps")
    }

    // A page still filling in adds stops: walks until two agree (a few).
    function steadyWalk(start) {
        let chain = walk(start, Qt.Key_Tab)
        for (let i = 0; i < 5; ++i) {
            const again = walk(start, Qt.Key_Tab)
            if (again.length === chain.length && again.every((item, at) => item === chain[at]))
                return chain
            chain = again
        }
        fail("the chain kept changing")
    }

    function regionOf(root, item) {
        if (within(item, findChild(root, "deskTopBar")))
            return "header"
        if (within(item, findChild(root, "deskSidebar")))
            return "sidebar"
        if (within(item, findChild(root, "deskContentArea")))
            return "page"
        return "elsewhere"
    }

    function test_tabGoesFromTheHeaderThroughThePageToTheSidebar_data() {
        // A few of each page's primary controls, in reading order; pages show
        // the test setup's market, empty lists or their error states.
        return [
            {tag: "home", route: "/home",
             controls: ["desktopHomeRefresh", "homeIndexRange", "homeIndexStyle"]},
            {tag: "workspace", route: "/workspace", controls: ["tab_Market", "newWorkspace", "deskLiveRefresh"],
             hidden: "tile_Chart"},
            {tag: "live market", route: "/live-nepse",
             controls: ["deskBySector", "deskLiveRefresh", "deskLiveSearch", "deskLiveTable"]},
            {tag: "heatmap", route: "/market-heatmap", controls: ["deskHeatmapScope"]},
            {tag: "news", route: "/news", controls: ["deskNewsRefresh"]},
            {tag: "watchlist", route: "/watchlist", controls: ["deskWatchlistRefresh", "deskNewWatchlist"]},
            {tag: "journal", route: "/trading-journal",
             controls: ["deskJournalRefresh", "deskJournalNew", "deskJournalTable"]},
            {tag: "notes", route: "/notes", controls: ["deskNotesNew", "deskNoteRow_n1", "deskNoteRow_n2"]},
            {tag: "services", route: "/services",
             controls: ["servicesCategory_All Tools", "servicesCategory_Stock Scanner", "deskServiceTile_Portfolio"]},
            {tag: "scanner", route: "/pivot-points", controls: ["scanRefresh"]}
        ]
    }

    function test_tabGoesFromTheHeaderThroughThePageToTheSidebar(data) {
        const root = openShell()
        DeskNav.openSection(data.route)
        settle(root, data.route)
        for (const name of data.controls)
            tryVerify(() => findChild(root, name) !== null && findChild(root, name).visible, 3000, name + " shows")
        // Pages beneath a pane's page are hidden once it is in place.
        if (data.hidden)
            tryVerify(() => !findChild(root, data.hidden) || !findChild(root, data.hidden).visible, 3000,
                      data.hidden + " is covered")
        const search = findChild(root, "topBarSearch")
        const chain = steadyWalk(search)

        // Header, page, sidebar, then the header's items left of the search.
        const regions = []
        for (const item of chain) {
            const region = regionOf(root, item)
            if (regions.length === 0 || regions[regions.length - 1] !== region)
                regions.push(region)
        }
        while (regions.length > 0 && regions[0] === "header")
            regions.shift()
        while (regions.length > 0 && regions[regions.length - 1] === "header")
            regions.pop()
        compare(regions.join(" > "), "page > sidebar")

        let from = 0
        for (const name of data.controls) {
            const control = findChild(root, name)
            const at = chain.findIndex((item, index) => index >= from && within(item, control))
            verify(at >= 0, name + " is reached after the controls before it")
            from = at + 1
        }

        const back = walk(search, Qt.Key_Backtab)
        compare(back.length, chain.length, "Shift+Tab has as many stops")
        for (let i = 0; i < chain.length; ++i)
            verify(back[i] === chain[chain.length - 1 - i], "Shift+Tab stop " + i + " is Tab's in reverse")
    }

    // Tab from the header's search until the focus is inside the item.
    function tabInto(root, item) {
        findChild(root, "topBarSearch").forceActiveFocus(Qt.TabFocusReason)
        for (let i = 0; i < testCase.maxSteps && !within(focused(), item); ++i)
            keyClick(Qt.Key_Tab)
        verify(within(focused(), item), "Tab reaches " + item.objectName)
    }

    function test_theLiveMarketsRowsFollowTheArrowKeysAndEnterOpensTheStock() {
        const root = openShell()
        DeskNav.openSection("/live-nepse")
        settle(root, "/live-nepse")
        const desk = findChild(root, "deskLiveNepsePage")
        tryVerify(() => findChild(desk, "deskLiveTable") !== null, 3000)
        const market = findChild(desk, "deskLiveTable")
        const rows = market.table.rows
        tryVerify(() => rows.count >= 2, 3000, "the market's rows")
        tryCompare(market, "selected", rows.rowAt(0).symbol, 3000, "the quick view shows the first row")

        tabInto(root, findChild(market, "tableRowKeys"))
        verify(market.table.rowsFocused, "the rows' stop, after the header's sort buttons")
        compare(market.table.ringedRow, 0, "the ring is on the selected row")
        keyClick(Qt.Key_Down)
        compare(market.selected, rows.rowAt(1).symbol, "Down selects the next row")
        compare(market.table.ringedRow, 1)
        tryCompare(desk, "shownSymbol", rows.rowAt(1).symbol, 3000, "the quick view follows")
        keyClick(Qt.Key_Up)
        compare(market.selected, rows.rowAt(0).symbol, "Up goes back")

        const symbol = rows.rowAt(0).symbol
        // The stock page's news has no backend in these tests.
        ignoreWarning(new RegExp("CompanyNewsWatch: the watched value could not be made"))
        keyClick(Qt.Key_Return)
        tryCompare(DeskNav, "topPath", "/stock-detail", 3000, "Enter opens the stock, as a double click does")
        compare(router.value.currentLocation, "/stock-detail?symbol=" + symbol)
    }

    Component {
        id: dialogBody
        Item { implicitWidth: 200; implicitHeight: 40 }
    }

    function test_escapeClosesAndGivesTheFocusBack_data() {
        return [
            {tag: "menu", open: opener => DeskDialogs.showDeskContextMenu(opener, [{ label: "Rename", icon: "pencil" }],
                                                                         opener.mapToGlobal(0, opener.height))},
            {tag: "dialog", open: opener => DeskDialogs.showDeskDialog(opener, dialogBody, "Rename watchlist")},
            {tag: "confirm", open: opener => DeskDialogs.showDeskConfirm(opener, "Delete", "Delete this alert?", "Delete alert")}
        ]
    }

    function test_escapeClosesAndGivesTheFocusBack(data) {
        const root = openShell()
        tryVerify(() => findChild(root, "desktopHomeRefresh") !== null && findChild(root, "desktopHomeRefresh").visible,
                  3000, "the home page is up")
        const refresh = findChild(root, "desktopHomeRefresh")
        tabInto(root, refresh)
        const opener = focused()
        const shell = findChild(root, "appView").item
        let closed = false
        data.open(opener).then(() => closed = true)
        tryVerify(() => shell.popupOpen, 3000, "the pop-up opens")
        verify(!within(focused(), refresh), "the pop-up takes the focus")
        keyClick(Qt.Key_Escape)
        tryVerify(() => closed && !shell.popupOpen, 3000, "Escape closes it")
        tryVerify(() => focused() === opener, 3000, "the focus is back on what opened it")
        verify(opener.visualFocus, "with its ring")
    }
}
