import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.Home

// The home route in both layouts: the dashboard replaces the phone column
// in the desktop layout and lays its panels on the grid of its width.
TestCase {
    id: testCase
    name: "DesktopHome"
    when: windowShown
    visible: true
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
            Loader { id: loader; anchors.fill: parent; source: pages.url("HomePage") }
        }
    }

    function open(desktop, width) {
        const scope = createTemporaryObject(scoped, testCase, {width: width, height: 900, active: desktop})
        tryCompare(scope.loader, "status", Loader.Ready)
        return scope.loader.item
    }

    function part(page, name) {
        const item = findChild(page, name)
        verify(item, name)
        return item
    }

    // Scrolls the dashboard to a cell and gives the cell's panel: a cell out of
    // view hides its panel, and one further down builds it only then.
    function scrolledTo(home, cellName) {
        const cell = part(home, cellName)
        const scroller = part(home, "desktopHomeScroller")
        const top = cell.mapToItem(scroller.contentItem, 0, 0).y
        scroller.contentY = Math.max(0, Math.min(top, scroller.contentHeight - scroller.height))
        tryVerify(() => cell.item !== null, 5000, cellName + " built")
        return cell.item
    }

    function test_layouts_data() {
        const rows = []
        for (const mode of [lightMode, darkMode]) {
            const dark = mode === darkMode ? " dark" : " light"
            rows.push({tag: "phone" + dark, mode: mode, desktop: false, width: 412})
            rows.push({tag: "desktop 1440" + dark, mode: mode, desktop: true, width: 1440})
        }
        return rows
    }

    function test_layouts(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.mode === darkMode)
        const page = open(data.desktop, data.width)
        compare(part(page, "homeAppBar").visible, !data.desktop)
        // So is the phone's bar: the desktop's chrome has its buttons.
        compare(findChild(page, "newsButton") !== null, !data.desktop)
        // The phone's column is built only in its own layout.
        compare(part(page, "homePhoneLoader").active, !data.desktop)
        compare(findChild(page, "homeColumn") !== null, !data.desktop)
        if (!data.desktop)
            verify(part(page, "homeRefresh").visible)
        const loader = part(page, "desktopHomeLoader")
        compare(loader.active, data.desktop)
        if (!data.desktop)
            return
        const home = loader.item
        verify(home)
        // 1440 less the margins is the medium arrangement: the index chart
        // takes 8 of 12 columns beside the pulse, not a 760 px column.
        const chart = part(home, "homeCell_index")
        const pulse = part(home, "homeCell_pulse")
        fuzzyCompare(chart.width, (1392 - 176) / 12 * 8 + 7 * 16, 0.01)
        compare(pulse.x + pulse.width, 1392)
        compare(part(home, "homeCell_news").width, 1392)
        for (const name of ["portfolio", "gainers", "losers", "watchlist", "active", "sectors", "heatmap", "supplyDemand"])
            part(home, "homeCell_" + name)
    }

    // A cell out of the scroller's view hides its panel and keeps its place:
    // the window's frames then walk only what can be seen. Scrolled to the
    // end, the last rows show (the third in part) and the first go.
    function test_cellsOutOfViewHideTheirPanels() {
        const page = open(true, 1440)
        const home = part(page, "desktopHomeLoader").item
        const scroller = part(home, "desktopHomeScroller")
        const index = part(home, "homeCell_index")
        const news = part(home, "homeCell_news")
        verify(scroller.contentHeight > 2 * scroller.height)
        const height = scroller.contentHeight
        const newsTop = news.mapToItem(scroller.contentItem, 0, 0).y
        const shown = () => ["index", "pulse", "gainers", "watchlist", "heatmap", "news"]
            .filter(name => part(home, "homeCell_" + name).visible)
        // The second row shows though only its top is in view.
        compare(shown(), ["index", "pulse", "gainers"])

        scroller.contentY = scroller.contentHeight - scroller.height
        compare(shown(), ["watchlist", "heatmap", "news"])
        compare(news.mapToItem(scroller.contentItem, 0, 0).y, newsTop)
        compare(scroller.contentHeight, height)

        scroller.contentY = 0
        compare(shown(), ["index", "pulse", "gainers"])
    }

    // A table the window's bottom edge cuts makes only the rows with a part
    // above the edge; scrolled into full view it has all it shows, at once.
    function test_tablesCutByTheWindowEdgeMakeOnlyTheRowsAboveIt() {
        const page = open(true, 1440)
        const home = part(page, "desktopHomeLoader").item
        const scroller = part(home, "desktopHomeScroller")
        const topOf = item => item.mapToItem(scroller.contentItem, 0, 0).y
        // `edge`: how far below the table's top the window ends.
        const expected = (table, edge) => Math.min(10, Math.max(1, Math.ceil((edge - table.contentTop) / 38)))

        // The movers, whose row the window's edge crosses, follow the same rule.
        const gainers = part(home, "homeMovers_gainers")
        const movers = part(gainers, "homeMoversTable")
        const moversEdge = scroller.height - topOf(movers)
        verify(moversEdge > 0 && moversEdge < gainers.height)
        compare(part(gainers, "homeMoversSource").limit, expected(movers, moversEdge))

        // The fakes' two most active stocks, the edge moved across them.
        const active = scrolledTo(home, "homeCell_active")
        const source = part(active, "homeActiveSource")
        const table = part(active, "homeActiveTable")
        tryCompare(table.rows, "count", 2)
        compare(source.limit, 10, "wholly in view")
        verify(table.contentTop > 0)
        const cases = [
            {edge: 38 * 3 + 20, limit: 4, rows: 2},
            {edge: 38 + 5, limit: 2, rows: 2},
            {edge: 5, limit: 1, rows: 1},
            {edge: -10, limit: 1, rows: 1},
        ]
        for (const c of cases) {
            scroller.contentY = topOf(table) + table.contentTop - scroller.height + c.edge
            compare(source.limit, c.limit, c.edge + " px of the table shown")
            compare(table.rows.count, c.rows, c.edge + " px of the table shown")
        }
        scroller.contentY = topOf(table) - 40
        compare(source.limit, 10)
        compare(table.rows.count, 2, "back in full view")
    }

    function test_gridFollowsTheWidth_data() {
        return [
            {tag: "wide", width: 1648, row0: ["index", "pulse"], lone: ""},
            {tag: "narrow", width: 1100, row0: ["index"], lone: "homeCell_heatmap"},
        ]
    }

    function test_gridFollowsTheWidth(data) {
        const page = open(true, data.width)
        const home = part(page, "desktopHomeLoader").item
        tryVerify(() => home.width === data.width)
        const grid = part(home, "homeGrid")
        const row0 = []
        for (let i = 0; i < grid.children.length; ++i) {
            const cell = grid.children[i]
            if (cell.objectName.startsWith("homeCell_") && cell.row === 0)
                row0.push(cell.objectName.substring("homeCell_".length))
        }
        compare(row0.sort(), data.row0.slice().sort())
        if (data.lone)
            compare(part(home, data.lone).width, data.width - 48)
    }

    // The frame appearing around the page, or a resized window, moves the
    // panels to the new arrangement without building any of them again.
    function test_aWidthChangeMovesPanelsWithoutRebuildingThem() {
        const scope = createTemporaryObject(scoped, testCase, {width: 1440, height: 900, active: true})
        tryCompare(scope.loader, "status", Loader.Ready)
        const home = part(scope.loader.item, "desktopHomeLoader").item
        const cell = part(home, "homeCell_gainers")
        const gainers = part(cell, "homeMovers_gainers")
        const heatmap = scrolledTo(home, "homeCell_heatmap")
        compare(cell.row, 1)
        scope.width = 1000
        tryVerify(() => home.width === 1000)
        compare(cell.row, 2)
        fuzzyCompare(cell.width, (952 - 176) / 12 * 6 + 5 * 16, 0.01)
        compare(part(cell, "homeMovers_gainers"), gainers)
        compare(part(home, "homeHeatmapPanel"), heatmap)
        const legend = part(heatmap, "homeHeatmapLegend")
        compare([legend.children[0].text, legend.children[1].width, legend.children[2].text], ["-3%", 72, "+3%"],
                "the tiles' colour scale beside the title")
        compare(heatmap.limit, 60)
        scope.width = 1700
        tryVerify(() => home.width === 1700)
        compare(cell.row, 1)
        compare(part(cell, "homeMovers_gainers"), gainers)
        compare(heatmap.limit, 80)
    }

    // Supply and demand exist only during trading: closed (as here), the
    // panel says so.
    function test_supplyDemandPanel_closedMarket() {
        const page = open(true, 1440)
        const home = part(page, "desktopHomeLoader").item
        const panel = scrolledTo(home, "homeCell_supplyDemand")
        compare(panel.objectName, "homeSupplyDemandPanel")
        compare(panel.title, "Supply and demand")
        compare(panel.source.body, "closed")
        const closed = part(panel, "homeSupplyDemandClosed")
        verify(closed.visible)
        compare(closed.title, "Market closed")
    }

    // Cells in view build their panels at once; those within half a view
    // below it, after the page's first frame; those further down have no
    // panels yet. Scrolled to, a cell builds its panel and keeps them when
    // the view goes back up. At 1440 x 900 the medium grid's third row
    // (watchlist, most active, sectors) starts below the view, its fourth
    // and fifth rows (heatmap, supply and demand, news) below 1350 px.
    function test_panelsBelowTheViewWaitForTheFirstFrameOrAScroll() {
        const page = open(true, 1440)
        const home = part(page, "desktopHomeLoader").item
        tryVerify(() => home.height === 900)
        for (const name of ["index", "pulse", "portfolio", "gainers", "losers"])
            verify(part(home, "homeCell_" + name).item !== null, name + " built at once")
        tryVerify(() => home.framed, 5000, "the first frame")
        for (const name of ["watchlist", "active", "sectors"])
            tryVerify(() => part(home, "homeCell_" + name).item !== null, 5000, name + " built after the first frame")
        for (const name of ["heatmap", "supplyDemand", "news"])
            verify(part(home, "homeCell_" + name).item === null, name + " not built yet")
        verify(findChild(home, "homeNewsPanel") === null)

        const news = scrolledTo(home, "homeCell_news")
        verify(news.visible)
        verify(part(home, "homeCell_heatmap").item !== null, "the row above the news, in view with it")
        part(home, "desktopHomeScroller").contentY = 0
        verify(part(home, "homeCell_news").item === news, "kept after scrolling back")
        verify(part(home, "homeCell_index").item !== null)
    }

    Component {
        id: swapWatch
        Connections {
            property Item home
            property var seen: []
            function onFrameSwapped() {
                seen.push(part(home, "homeCell_watchlist").item !== null)
            }
        }
    }

    // The first frame's swap is told before the panels below the view build,
    // so whoever waits for that frame hears of it at once.
    function test_panelsBelowTheViewBuildAfterTheFrameIsTold() {
        const page = open(true, 1440)
        const home = part(page, "desktopHomeLoader").item
        const watch = createTemporaryObject(swapWatch, testCase, {home: home, target: home.Window.window})
        tryVerify(() => home.framed, 5000, "the first frame")
        verify(watch.seen.length > 0)
        compare(watch.seen[0], false, "nothing built below the view while the frame was told")
        tryVerify(() => part(home, "homeCell_watchlist").item !== null, 5000, "built after the frame")
    }

    function test_refreshRunsOnceAtATime() {
        const page = open(true, 1440)
        const home = part(page, "desktopHomeLoader").item
        let started = 0
        const fakeState = {
            refresh: () => { ++started; return {then: done => { fakeState.finish = done }} }
        }
        home.homeState = fakeState
        home.refresh()
        home.refresh()
        compare(started, 1)
        verify(home.refreshing)
        verify(!part(home, "desktopHomeRefresh").enabled || home.refreshing)
        fakeState.finish()
        tryVerify(() => !home.refreshing, 1000)
        home.refresh()
        compare(started, 2)
    }

    function test_aFailingRefreshIsLoggedAndEnds() {
        const page = open(true, 1440)
        const home = part(page, "desktopHomeLoader").item
        home.homeState = {refresh: () => { throw new Error("offline") }}
        ignoreWarning(/Dashboard refresh failed: Error: offline/)
        home.refresh()
        tryVerify(() => !home.refreshing, 1000)
    }

    function countNamed(item, name) {
        let count = item.objectName === name && item.visible ? 1 : 0
        for (let i = 0; i < item.children.length; ++i)
            count += countNamed(item.children[i], name)
        return count
    }

    Component {
        id: indexStats
        HomeIndexStats { width: 900 }
    }

    // New figures of the same stats update the cells shown in place; only
    // another set of stats makes or drops cells.
    function test_indexStatsKeepTheirCellsAcrossTicks() {
        const stats = (turnover, volume) => [
            { label: "Turnover", value: turnover, range: false },
            { label: "Volume", value: volume, range: false },
            { label: "52W range", value: "", range: true },
        ]
        const strip = createTemporaryObject(indexStats, testCase, { stats: stats("Rs 1 Cr", "100") })
        const turnover = part(strip, "homeIndexStat_Turnover")
        const volume = part(strip, "homeIndexStat_Volume")
        compare(turnover.value, "Rs 1 Cr")

        strip.stats = stats("Rs 2 Cr", "250")
        verify(part(strip, "homeIndexStat_Turnover") === turnover)
        verify(part(strip, "homeIndexStat_Volume") === volume)
        compare(turnover.value, "Rs 2 Cr")
        compare(volume.value, "250")

        strip.stats = stats("Rs 2 Cr", "250").slice(0, 1)
        compare(part(strip, "homeIndexStat_Turnover").value, "Rs 2 Cr")
        compare(findChild(strip, "homeIndexStat_Volume"), null)
    }

    Component {
        id: signalSpy
        SignalSpy { }
    }

    Component {
        id: moversTable
        Item {
            property alias stocks: stocks
            width: 600
            height: 300
            ListModel {
                id: stocks
                ListElement { symbol: "NABIL"; companyName: "Nabil Bank"; ltp: 510; change: 10; changePercent: 2 }
                ListElement { symbol: "API"; companyName: "Api Power"; ltp: 245.5; change: 5.5; changePercent: 2.29 }
            }
            HomeStockColumns { id: columns }
            DeskTable {
                width: 600
                model: stocks
                shrinkWrap: true
                rowHeight: 38
                columns: [columns.stock, columns.ltp, columns.change, columns.percent]
            }
        }
    }

    Component {
        id: moversPair
        Item {
            property alias stocks: stocks
            property alias made: made
            property alias drawnColumns: drawnColumns
            property alias drawnLoader: drawnLoader
            width: 420
            height: 480
            // A rise, a fall, figures that read as no change, a blank company
            // name and a price wider than its box.
            ListModel {
                id: stocks
                ListElement { symbol: "NABIL"; companyName: "Nabil Bank"; ltp: 510; change: 10; changePercent: 2 }
                ListElement {
                    symbol: "API"; companyName: "Api Power Company Limited"; ltp: 245.5; change: -5.5; changePercent: -2.19
                }
                ListElement { symbol: "nica"; companyName: " NIC Asia "; ltp: 700; change: 0.004; changePercent: -0.001 }
                ListElement { symbol: "HDL"; companyName: "  "; ltp: 123456.78; change: -1500.5; changePercent: -12.25 }
            }
            HomeStockColumns { id: madeColumns }
            HomeStockColumns { id: drawnColumns }
            DeskTable {
                id: made
                width: 420
                model: stocks
                shrinkWrap: true
                rowHeight: 38
                horizontalPadding: 16
                columns: [madeColumns.stock, madeColumns.ltp, madeColumns.change, madeColumns.percent]
            }
            // At the same place: a picture is taken of the window where an
            // item stands in its parent.
            Loader {
                id: drawnLoader
                visible: false
                active: false
                sourceComponent: DeskTable {
                    width: 420
                    model: stocks
                    shrinkWrap: true
                    rowHeight: 38
                    horizontalPadding: 16
                    columns: [drawnColumns.stock, drawnColumns.ltp, drawnColumns.change, drawnColumns.percent]
                }
            }
        }
    }

    // `made` and `drawn` stand at the same place (a picture is taken of the
    // window where an item stands in its parent): each is drawn alone.
    function drawnAlike(made, drawn, what) {
        const picture = (shown, hidden) => {
            shown.visible = true
            hidden.visible = false
            waitForRendering(shown)
            return grabImage(shown)
        }
        const drawnPicture = picture(drawn, made)
        verify(picture(made, drawn).equals(drawnPicture), what + ": the tables draw alike")
    }

    // Opaque, over the page whose panel has the column.
    Component {
        id: measureTable
        Rectangle {
            property alias stocks: stocks
            property DeskColumn column
            width: 320
            height: 160
            z: 1
            color: "white"
            DeskTable {
                width: 320
                columns: column ? [column] : []
                shrinkWrap: true
                rowHeight: 38
                horizontalPadding: 16
                model: ListModel {
                    id: stocks
                    ListElement { measure: "12.34 Cr"; share: 1 }
                    ListElement { measure: "5,61,000"; share: 0.455 }
                    ListElement { measure: "0"; share: 0 }
                }
            }
        }
    }

    // The most-active measure cells made in C++ draw as the column's QML
    // cell: the figure over its share's bar, in both themes and after a tick.
    function test_madeMeasureCellsDrawAsTheQmlCell() {
        const page = open(true, 1440)
        const home = part(page, "desktopHomeLoader").item
        tryVerify(() => part(home, "homeCell_active").item !== null)
        const column = part(home, "homeMostActivePanel").metricColumn
        const made = createTemporaryObject(measureTable, testCase, {column: column})
        tryVerify(() => firstRowCells(made).length === 1)
        const maker = column.cellMaker
        column.cellMaker = null
        const drawn = createTemporaryObject(measureTable, testCase, {column: column})
        tryVerify(() => firstRowCells(drawn).length === 1)
        column.cellMaker = maker
        compare([firstRowCells(made)[0].text, firstRowCells(drawn)[0].text], ["12.34 Cr", undefined], "one C++, one QML")
        const startDark = AppColors.isDark
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            drawnAlike(made, drawn, mode === darkMode ? "dark" : "light")
        }
        for (const table of [made, drawn]) {
            table.stocks.set(0, {measure: "9.8 Cr", share: 0.7})
            table.stocks.set(2, {measure: "12.34 Cr", share: 1})
        }
        drawnAlike(made, drawn, "a tick")
        compare(firstRowCells(made)[0].share, 0.7)
        theme.value.setThemeMode(startDark ? darkMode : lightMode)
    }

    // The movers' cells made in C++ draw as their columns' QML cells, pixel
    // for pixel, in both themes and after a tick rewrites them in place.
    function test_madeMoverCellsDrawAsTheQmlCells() {
        const pair = createTemporaryObject(moversPair, testCase)
        const columns = pair.drawnColumns
        for (const column of [columns.stock, columns.ltp, columns.change, columns.percent])
            column.cellMaker = null
        pair.drawnLoader.active = true
        const drawn = pair.drawnLoader.item
        tryVerify(() => drawn.rows.count === 4 && pair.made.rows.count === 4)
        const madeCells = () => firstRowCells(pair.made)
        const alike = what => drawnAlike(pair.made, pair.drawnLoader, what)
        pair.drawnLoader.visible = true
        waitForRendering(drawn)
        compare(madeCells().map(cell => cell.objectName), ["deskSymbolCell", "deskTextCell", "deskTextCell", ""])
        compare(firstRowCells(drawn).map(cell => cell.objectName), ["", "", "", ""])
        verify(madeCells()[3].text !== undefined && firstRowCells(drawn)[3].text === undefined, "one C++, one QML")
        const badgeOf = cell => cell.children[0].children[0]
        compare(badgeOf(madeCells()[0]).Accessible.name, "NABIL", "the badge says its symbol")
        const startDark = AppColors.isDark
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            alike(mode === darkMode ? "dark" : "light")
        }
        pair.stocks.set(0, {symbol: "API", companyName: "Api Power Company Limited", ltp: 250, change: -0.5,
                            changePercent: -0.2})
        pair.stocks.set(1, {symbol: "NABIL", companyName: "Nabil Bank", ltp: 9999.99, change: 0, changePercent: 0})
        alike("a tick")
        compare(badgeOf(madeCells()[0]).Accessible.name, "API", "the badge follows the row")
        theme.value.setThemeMode(startDark ? darkMode : lightMode)
    }

    // The cells of the first row, in column order.
    function firstRowCells(item) {
        const boxes = []
        const walk = node => {
            for (let i = 0; i < node.children.length; ++i) {
                const child = node.children[i]
                if (child.custom !== undefined && child.position !== undefined && child.position >= 0
                        && child.mapToItem(item, 0, 0).y < 38 + 32)
                    boxes.push(child)
                walk(child)
            }
        }
        walk(item)
        boxes.sort((a, b) => a.position - b.position)
        return boxes.map(box => box.custom)
    }

    // A live tick hands a mover's cell a new row only when a figure it shows
    // moved, and every cell shows the latest figures.
    function test_moverCellsTakeOnlyTheFiguresThatMoved() {
        const item = createTemporaryObject(moversTable, testCase)
        tryVerify(() => firstRowCells(item).length === 4)
        const cells = firstRowCells(item)
        const spies = cells.map(cell => createTemporaryObject(signalSpy, testCase, {target: cell, signalName: "rowChanged"}))
        const shown = () => [findChild(cells[0], "symbolText").text, findChild(cells[0], "symbolCaption").text,
                             cells[1].text, cells[2].text, findChild(cells[3], "changePillText").text]
        const ticks = [
            {what: "a new price alone", row: {ltp: 512}, handed: [0, 1, 0, 0],
             shown: ["NABIL", "Nabil Bank", "512.00", "+10.00", "+2.00%"]},
            {what: "the change and its percent", row: {change: 12, changePercent: 2.4}, handed: [0, 1, 1, 1],
             shown: ["NABIL", "Nabil Bank", "512.00", "+12.00", "+2.40%"]},
            {what: "the same figures again", row: {ltp: 512, change: 12}, handed: [0, 1, 1, 1],
             shown: ["NABIL", "Nabil Bank", "512.00", "+12.00", "+2.40%"]},
            {what: "another stock in the row", row: {symbol: "NICA", companyName: "NIC Asia", ltp: 700},
             handed: [1, 2, 1, 1], shown: ["NICA", "NIC Asia", "700.00", "+12.00", "+2.40%"]},
        ]
        for (const tick of ticks) {
            item.stocks.set(0, tick.row)
            compare(spies.map(spy => spy.count), tick.handed, tick.what)
            compare(shown(), tick.shown, tick.what)
        }
    }

    // The index chart's reload sweep runs only while its bar shows: with the
    // series loaded nothing animates, so the window is left idle.
    function test_indexReloadSweepRunsOnlyWhileShown() {
        const page = open(true, 1440)
        const chart = part(part(page, "desktopHomeLoader").item, "homeIndexChartPanel")
        tryVerify(() => part(chart, "homeIndexLineChart").points.length === 48)
        verify(!part(chart, "homeIndexReloadBar").visible)
        verify(!part(chart, "homeIndexReloadSweep").running)
    }

    // Every panel fills from the fakes: the index chart from the canned
    // series, the movers and most active from the stock list, the watchlist
    // and news from their lists in memory, the portfolio's first run.
    function test_panelsFillFromFakes() {
        const page = open(true, 1440)
        const home = part(page, "desktopHomeLoader").item

        const chart = part(home, "homeIndexChartPanel")
        tryVerify(() => part(chart, "homeIndexPicker").visible)
        compare(part(chart, "homeIndexValue").text, "2,654.32")
        tryVerify(() => part(chart, "homeIndexLineChart").points.length === 48)
        verify(part(chart, "homeIndexPicker").options.length >= 3)
        compare(part(chart, "homeIndexPicker").options[0].value, "NEPSE")
        const line = part(chart, "homeIndexLineChart")
        compare(line.Accessible.name, part(chart, "homeIndexPicker").selectedLabel + ", 1D: last "
                + DeskFormat.price(line.points[47].y), "the chart says what it shows and its last value")

        // The shared stock list has no movers, but trades.
        const gainers = part(home, "homeMovers_gainers")
        tryVerify(() => part(gainers, "homeMoversTable").visible)
        compare(part(gainers, "homeMoversTable").rows.count, 0)
        // Below the view: built after the first frame.
        tryVerify(() => part(home, "homeCell_active").item !== null)
        tryCompare(part(part(home, "homeMostActivePanel"), "homeActiveTable").rows, "count", 2)

        const watchlist = scrolledTo(home, "homeCell_watchlist")
        const table = part(watchlist, "homeWatchlistTable")
        tryVerify(() => table.visible && table.rows.count === 2)
        compare(table.rows.rowAt(0).symbol, "NABIL")
        compare(table.rows.rowAt(0).ltp, 500)
        compare(table.rows.rowAt(1).symbol, "UNLISTED")
        fuzzyCompare(table.rows.rowAt(1).changePercent, 10, 1e-9)
        verify(part(watchlist, "homeWatchlistChoice").visible)
        compare(part(watchlist, "homeWatchlistChoice").options.length, 2)

        const news = scrolledTo(home, "homeCell_news")
        compare(news.objectName, "homeNewsPanel")
        tryCompare(news, "body", "grid")
        tryVerify(() => countNamed(news, "homeNewsItem") === 5)
        verify(news.feed.items.get(0).hasLink)
        verify(!news.feed.items.get(1).hasLink)
        // The body is inset 8 on the sides and below, not on top.
        const grid = part(news, "homeNewsGrid")
        const corner = grid.mapToItem(news.contentItem, 0, 0)
        compare([corner.x, corner.y, grid.width], [8, 0, news.contentItem.width - 16])

        // The sector rows, best first, 26 px each, their bars measured against
        // the list's largest change; "View all" opens the indices page.
        const opened = []
        home.openLocation = location => opened.push(location)
        const sectors = scrolledTo(home, "homeCell_sectors")
        const sectorList = part(sectors, "homeSectorsList")
        tryCompare(sectorList, "count", 2)
        const flat = sectorList.itemAtIndex(0)
        const banking = sectorList.itemAtIndex(1)
        compare([flat.sector.index, banking.sector.index], ["Failing Index", "Banking SubIndex"])
        compare([flat.height, banking.y], [26, 26])
        fuzzyCompare(banking.change, -6.4 / 1409.1 * 100, 1e-9)
        compare([banking.fraction, flat.fraction], [1, 0])
        compare(findChild(banking, "sectorChange").text, DeskFormat.percent(banking.change))
        sectors.viewAllAction()
        compare(opened, ["/market-indices"])

        // The pulse: its counts and "View all" open the market pages; a
        // turnover change of 0 has neither sub text nor tooltip.
        const pulse = part(home, "homeMarketPulsePanel")
        tryVerify(() => pulse.source.breadthKnown && pulse.source.hasSummary)
        opened.length = 0
        pulse.viewAllAction()
        part(pulse, "homePulseCount_2").activate()
        part(pulse, "homePulseCircuit_4").activate()
        compare(opened, ["/live-nepse", "/change-summary?tab=2", "/change-summary?tab=4"])
        const turnover = part(pulse, "homePulseStat_0")
        compare([turnover.sub, turnover.tooltip], ["", ""])

        compare(scrolledTo(home, "homeCell_heatmap").title, "Market heatmap")

        const portfolio = scrolledTo(home, "homeCell_portfolio")
        tryVerify(() => part(portfolio, "homePortfolioFirstRun").visible || part(portfolio, "homePortfolioLoading").visible)
    }

    // Only a web address opens the reader; a headline without one, or with
    // a script or file address, opens its detail sheet instead.
    function test_newsOpensOnlyWebAddressesInTheReader() {
        const page = open(true, 1440)
        const home = part(page, "desktopHomeLoader").item
        const news = scrolledTo(home, "homeCell_news")
        tryCompare(news, "body", "grid")
        const pushed = []
        news.router = {pushPlainPage: (name, properties) => { pushed.push(name + " " + properties.url); return null }}
        news.open(news.feed.items.get(0))
        compare(pushed, ["NewsWebView http://127.0.0.1:1/news/0"])
        for (const at of [1, 2]) {
            const sheet = news.open(news.feed.items.get(at))
            verify(sheet, "a detail sheet for item " + at)
            sheet.destroy()
        }
        compare(pushed.length, 1)
    }
}
