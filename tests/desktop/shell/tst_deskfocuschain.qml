import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.Shell

// The desktop window from the keyboard: Tab and Shift+Tab from the header's
// search through each sidebar destination's page in reading order, on to the
// sidebar and back; the live market's rows by arrow keys and Enter; Escape
// handing the focus back to what opened a menu or a dialog.
DeskShellCase {
    id: testCase
    name: "DeskFocusChain"

    AppRouterWatch { id: router }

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
            {tag: "stock alerts", route: "/stock-alerts", controls: ["deskBody"]},
            {tag: "journal", route: "/trading-journal",
             controls: ["deskJournalRefresh", "deskJournalNew", "deskJournalTable"]},
            {tag: "notes", route: "/notes", controls: ["deskNotesNew", "deskNoteRow_n1", "deskNoteRow_n2"]},
            {tag: "services", route: "/services",
             controls: ["servicesCategory_All Tools", "servicesCategory_Stock Scanner", "deskServiceTile_Portfolio"]},
            {tag: "scanner", route: "/pivot-points", controls: ["scanRefresh"]}
        ]
    }

    function test_tabGoesFromTheHeaderThroughThePageToTheSidebar(data) {
        checkChain(data.route, data.controls, data.hidden)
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
