import QtQuick
import QtTest
import Tessaron.DeskFrame
import Tessaron.HomeTesting
import Tessaron.PortfolioSwitch

// A row of each dashboard panel opens its stock: by a click, and by Enter
// and by Space where the row takes the focus. The market is open, so every
// panel has rows (dashboardrows_qmltest.cpp); the portfolio is classic.
TestCase {
    id: testCase
    name: "DashboardRows"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    PortfolioStyleWatch { id: style }

    Component {
        id: scoped
        DeskScope {
            property alias loader: loader
            availableWidth: width
            active: true
            Loader { id: loader; anchors.fill: parent; source: pages.url("HomePage") }
        }
    }

    property string styleBefore: ""
    property var opened: []

    function init() {
        styleBefore = style.value.style
        style.value.set("classic")
        DashboardMarket.open()
        opened = []
    }

    function cleanup() {
        DashboardMarket.close()
        style.value.set(styleBefore)
    }

    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }

    // The dashboard, its locations told to the test.
    function openHome() {
        const scope = createTemporaryObject(scoped, testCase, {width: 1440, height: 900})
        tryCompare(scope.loader, "status", Loader.Ready)
        const home = part(scope.loader.item, "desktopHomeLoader").item
        verify(home)
        home.openLocation = location => opened.push(location)
        return home
    }

    // Scrolls the dashboard to a cell and gives the cell's panel.
    function scrolledTo(home, cellName) {
        const cell = part(home, cellName)
        const scroller = part(home, "desktopHomeScroller")
        const top = cell.mapToItem(scroller.contentItem, 0, 0).y
        scroller.contentY = Math.max(0, Math.min(top, scroller.contentHeight - scroller.height))
        tryVerify(() => cell.item !== null && cell.item.visible, 5000, cellName + " shown")
        return cell.item
    }

    // Activates a row three ways and gives the locations asked for.
    function activated(row, focus) {
        opened = []
        mouseClick(row)
        focus()
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Space)
        return opened
    }

    function stockDetail(symbol) {
        return "/stock-detail?symbol=" + symbol
    }

    function test_tableRowsOpenTheirStock_data() {
        return [
            {tag: "gainers", cell: "homeCell_gainers", table: "homeMoversTable", symbol: "UPPER"},
            {tag: "losers", cell: "homeCell_losers", table: "homeMoversTable", symbol: "NICA"},
            {tag: "most active", cell: "homeCell_active", table: "homeActiveTable", symbol: "NABIL"},
            {tag: "watchlist", cell: "homeCell_watchlist", table: "homeWatchlistTable", symbol: "NABIL"},
        ]
    }

    function test_tableRowsOpenTheirStock(data) {
        const panel = scrolledTo(openHome(), data.cell)
        const table = part(panel, data.table)
        tryVerify(() => table.visible && table.rows.count > 0, 5000, "rows")
        compare(table.rows.rowAt(0).symbol, data.symbol)
        const row = part(table, "rowSurface")
        compare(row.Accessible.name, data.symbol)
        const where = stockDetail(data.symbol)
        compare(activated(row, () => table.focusRows(Qt.TabFocusReason)), [where, where, where])
    }

    function test_listRowsOpenTheirStock_data() {
        return [
            {tag: "portfolio", cell: "homeCell_portfolio", list: "", symbol: "NABIL"},
            {tag: "demand", cell: "homeCell_supplyDemand", list: "homeDemandList", symbol: "NABIL"},
            {tag: "supply", cell: "homeCell_supplyDemand", list: "homeSupplyList", symbol: "NICA"},
        ]
    }

    function test_listRowsOpenTheirStock(data) {
        const panel = scrolledTo(openHome(), data.cell)
        let row = null
        if (data.list === "") {
            tryVerify(() => findChild(panel, "homePortfolioLine") !== null, 5000, "a holding")
            row = part(panel, "homePortfolioLine")
        } else {
            const list = part(panel, data.list)
            tryVerify(() => list.count > 0 && list.itemAtIndex(0) !== null, 5000, "rows")
            row = list.itemAtIndex(0)
        }
        tryVerify(() => row.visible && row.width > 0 && row.height > 0, 5000, "laid out")
        compare(row.Accessible.name, data.symbol)
        const where = stockDetail(data.symbol)
        compare(activated(row, () => row.forceActiveFocus(Qt.TabFocusReason)), [where, where, where])
    }

    // The tiles take clicks only; the map speaks through its own name.
    function test_heatmapTileOpensItsStock() {
        const panel = scrolledTo(openHome(), "homeCell_heatmap")
        const map = part(panel, "homeTreemap")
        tryVerify(() => map.tileCount === 3, 5000, "a tile per stock that traded")
        const at = Qt.point(map.width / 2, map.height / 2)
        const symbol = map.symbolAt(at.x, at.y)
        verify(["UPPER", "NABIL", "NICA"].includes(symbol), symbol)
        mouseClick(map, at.x, at.y)
        compare(opened, [stockDetail(symbol)])
    }
}
