import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.PortfolioV3
import Tessaron.PortfolioV3Testing

// The desktop body of "/portfolio-v3" over the fixture's store: the frame,
// the holdings table and its sort, the inspector and its dialog, the removal,
// the dividends panel, the editor and the analysis, in both themes.
TestCase {
    id: testCase
    name: "DeskPortfolioV3"
    when: windowShown
    visible: true
    width: 1440
    height: 1000

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    QtObject {
        id: fakeRouter
        property var pushed: []
        function pop() { }
        function pushLocation(location) { pushed = pushed.concat([location]) }
        function pushReplacement(location) { }
    }
    Component {
        id: scopeComponent
        DeskScope {
            property alias loader: loader
            active: true
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    Component {
        id: performanceComponent
        DeskPv3PerformancePanel {
            height: 300
            portfolio: QtObject {
                property bool historyLoading: false
                property string historyState: "filled"
                property string historyError: ""
                property int retries: 0
                function retryHistory() { ++retries }
                property int range: 1
                function setRange(v) { range = v }
                property var historyPoints: [
                    { date: new Date(2026, 0, 5), value: 90000, invested: 100000, dateText: "Jan 5", valueText: "Rs 90,000",
                      investedText: "Rs 1,00,000", gainText: "-Rs 10,000", gainPercentText: "-10.00%", gainSign: -1 },
                    { date: new Date(2026, 0, 6), value: 110000, invested: 100000, dateText: "Jan 6", valueText: "Rs 1,10,000",
                      investedText: "Rs 1,00,000", gainText: "+Rs 10,000", gainPercentText: "+10.00%", gainSign: 1 }
                ]
            }
        }
    }
    Component {
        id: groupComponent
        Column {
            width: 240
            property alias group: group
            property alias one: one
            DeskGroup {
                id: group
                width: parent.width
                DeskKeyValue { label: "A label far too long for the line it sits on"; value: "Rs 1,23,45,678" }
                DeskKeyValue { label: "Units"; value: "150" }
            }
            DeskGroup { id: one; width: parent.width; DeskKeyValue { label: "Units"; value: "150" } }
            DeskNotice { id: notice; width: parent.width; text: "A buy has no price" }
            property alias notice: notice
        }
    }
    Component {
        id: analysisComponent
        DeskPv3AnalysisView { width: 1100 }
    }

    function overlay() { return testCase.Window.window.contentItem }
    function child(root, name) {
        let item = null
        tryVerify(() => (item = findChild(root, name)) !== null, 3000, name)
        return item
    }
    function openDesk(kind, width) {
        Pv3Fixture.seed(kind)
        fakeRouter.pushed = []
        const scope = createTemporaryObject(scopeComponent, testCase, { width: width || 1440 })
        scope.loader.setSource(pages.url("PortfolioV3Page"), { router: fakeRouter })
        tryVerify(() => scope.loader.status === Loader.Ready, 3000)
        const desk = child(scope.loader.item, "deskPortfolioV3Page")
        tryCompare(desk, "listState", kind === "none" ? "none" : kind.endsWith("Failed") ? "failed" : "ready", 3000)
        return desk
    }
    function readyDesk(width) {
        const desk = openDesk("holdings", width)
        tryVerify(() => findChild(desk, "deskPv3Holdings") && findChild(desk, "deskPv3Holdings").rowCount === 3, 3000, "the holdings")
        return desk
    }
    function rowsOf(desk) {
        const model = child(desk, "deskPv3Holdings").rowList.rows
        const out = []
        for (let i = 0; i < model.count; ++i)
            out.push(model.get(i).symbol)
        return out
    }
    function cleanup() {
        Pv3Fixture.releaseCommits()
        for (let i = 0; i < 3; ++i) {
            const panel = findChild(overlay(), "deskDialogPanel")
            if (!panel)
                break
            keyClick(Qt.Key_Escape)
            wait(50)
        }
        if (theme.value)
            theme.value.setThemeMode(lightMode)
    }

    // The frame follows the portfolio list, in both themes; the header's
    // actions and view switch only with a portfolio that has transactions.
    function test_frame_data() {
        return [
            { tag: "none light", kind: "none", mode: 1, shown: "deskPv3NoPortfolios", hidden: ["deskPv3Add", "deskPv3View"] },
            { tag: "empty dark", kind: "empty", mode: 2, shown: "deskPv3EmptyPortfolio", hidden: ["deskPv3View", "deskPv3KpiStrip", "deskPv3FilterSection"] },
            { tag: "holdings light", kind: "holdings", mode: 1, shown: "deskPv3Holdings", hidden: ["deskPv3EmptyPortfolio"] },
            { tag: "holdings dark", kind: "holdings", mode: 2, shown: "deskPv3HoldingDetail", hidden: ["deskPv3NoPortfolios"] },
            { tag: "portfolios failed", kind: "portfoliosFailed", mode: 1, shown: "deskPv3Failed", hidden: ["deskPv3NoPortfolios", "deskPv3Add"] },
            { tag: "transactions failed", kind: "transactionsFailed", mode: 2, shown: "deskPv3Failed",
              hidden: ["deskPv3EmptyPortfolio", "deskPv3KpiStrip", "deskPv3Holdings", "deskPv3Add"] },
        ]
    }
    function test_frame(data) {
        theme.value.setThemeMode(data.mode)
        const desk = openDesk(data.kind)
        tryVerify(() => findChild(desk, data.shown) && findChild(desk, data.shown).visible, 3000, data.shown)
        for (const name of data.hidden) {
            const item = findChild(desk, name)
            verify(item === null || !item.visible, name + " is hidden")
        }
        const header = child(desk, "deskPv3Header")
        compare(header.title, desk.listState === "ready" ? "Ram" : "Portfolio")
    }

    // Column headings sort the rows; the side pane's drop-down and direction
    // show the same sort; the phone sort follows the keys it knows.
    function test_sortByHeadings() {
        const desk = readyDesk()
        compare(desk.book.sortKey, "value")
        compare(desk.book.sortAscending, false)
        mouseClick(child(desk, "deskPv3Head_name"))
        tryCompare(desk.book, "sortKey", "name")
        compare(desk.book.sortAscending, true)
        compare(rowsOf(desk), rowsOf(desk).slice().sort())
        compare(desk.portfolio.sortLabel, "Name", "the phone's sort follows")
        mouseClick(child(desk, "deskPv3Head_name"))
        compare(desk.book.sortAscending, false)
        compare(child(desk, "deskPv3SortDirection").tooltip, "Z to A")
        child(desk, "deskPv3Head_avgCost").tapAction()
        compare(desk.book.sortKey, "avgCost")
        compare(desk.book.sortAscending, false)
        compare(desk.portfolio.sortLabel, "Name", "a key the phone lacks leaves it")
        desk.book.setFilter(3)
        tryCompare(desk.book, "sold", true)
        compare(desk.book.sortKey, "avgCost", "allowed in both modes")
        desk.book.setSort("ltp", true)
        desk.book.setFilter(3)
        compare(desk.book.sortKey, "lastActivity")
        desk.book.setFilter(2)
        tryCompare(desk.book, "sortKey", "ltp")
        compare(desk.book.sortAscending, true)
        desk.book.setSort("value", false)
    }

    // Resizing across the page's breakpoints keeps the sort and the selection.
    function test_breakpointsKeepTheSort_data() {
        return [{ tag: "740", width: 740 }, { tag: "900", width: 900 }, { tag: "1080", width: 1080 },
                { tag: "1180", width: 1180 }, { tag: "1440", width: 1440 }]
    }
    function test_breakpointsKeepTheSort(data) {
        const desk = readyDesk(1440)
        desk.book.setSort("name", false)
        const scope = desk.parent.parent
        scope.width = data.width
        wait(30)
        compare(desk.book.sortKey, "name")
        compare(desk.book.sortAscending, false)
        compare(desk.wide, data.width >= 1180)
        const side = findChild(desk, "deskPv3SidePane")
        compare(side !== null && side.visible && side.width > 0, data.width >= 720)
        desk.book.setSort("value", false)
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }
    function cellText(desk, symbol, key) {
        const row = findChild(desk, "deskPv3Row_" + symbol)
        const cell = row ? findChild(row, "deskPv3Cell_" + key) : null
        return cell ? cell.text : ""
    }

    // A new stock list revalues the rows where they stand: row changes, no
    // reset, the same row items, and the totals follow.
    function test_liveTickUpdatesRowsInPlace() {
        const desk = readyDesk(1440)
        Pv3Fixture.setPrices({ SAGBL: 450, PHEBL: 520, DEUBL: 700 })
        tryVerify(() => cellText(desk, "SAGBL", "ltp") === "450.00", 3000, "the first prices")
        const panel = child(desk, "deskPv3Holdings")
        const model = panel.rowList.rows
        const resets = createTemporaryObject(spyComponent, testCase, { target: model, signalName: "modelReset" })
        const changes = createTemporaryObject(spyComponent, testCase, { target: model, signalName: "dataChanged" })
        const rowItem = child(desk, "deskPv3Row_SAGBL")
        const footer = child(desk, "deskPv3Foot_value").text
        Pv3Fixture.setPrices({ SAGBL: 460, PHEBL: 520, DEUBL: 700 })
        tryVerify(() => cellText(desk, "SAGBL", "ltp") === "460.00", 3000, "the new price")
        compare(resets.count, 0, "no reset")
        verify(changes.count >= 1, "row changes")
        verify(child(desk, "deskPv3Row_SAGBL") === rowItem, "the row keeps its item")
        verify(child(desk, "deskPv3Foot_value").text !== footer, "the footer follows")
        compare(rowsOf(desk), ["SAGBL", "PHEBL", "DEUBL"])
    }

    // A row out of sight keeps the figures it shows through a tick and
    // shows the new ones once it comes into sight.
    function test_rowsOutOfSightCatchUpOnceSeen() {
        const desk = readyDesk(1440)
        Pv3Fixture.setPrices({ SAGBL: 450, PHEBL: 520, DEUBL: 700 })
        tryVerify(() => cellText(desk, "SAGBL", "ltp") === "450.00", 3000, "the first prices")
        const panel = child(desk, "deskPv3Holdings")
        const changes = createTemporaryObject(spyComponent, testCase, { target: panel.rowList.rows, signalName: "dataChanged" })
        panel.viewTop = 100000
        Pv3Fixture.setPrices({ SAGBL: 460, PHEBL: 520, DEUBL: 700 })
        changes.wait(3000)
        compare(cellText(desk, "SAGBL", "ltp"), "450.00", "out of sight")
        panel.viewTop = 0
        compare(cellText(desk, "SAGBL", "ltp"), "460.00", "in sight")
    }

    // The cell that holds a row's figure texts.
    function cellSource(desk, symbol, key) {
        const row = findChild(desk, "deskPv3Row_" + symbol)
        return row ? findChild(row, "deskPv3Cell_" + key) : null
    }

    // A tick tells a cell's text again only when it moved: the price and
    // value of the stock that moved, not its units nor another stock's.
    function test_aTickRetellsOnlyTheFiguresThatMoved() {
        const desk = readyDesk(1440)
        Pv3Fixture.setPrices({ SAGBL: 450, PHEBL: 520, DEUBL: 700 })
        tryVerify(() => cellText(desk, "SAGBL", "ltp") === "450.00", 3000, "the first prices")
        const cells = [["SAGBL", "ltp", 1], ["SAGBL", "value", 1], ["SAGBL", "units", 0], ["PHEBL", "ltp", 0],
                       ["PHEBL", "value", 0]]
        const spies = cells.map(c => {
            const source = cellSource(desk, c[0], c[1])
            verify(source !== null, "a source for " + c[0] + " " + c[1])
            return createTemporaryObject(spyComponent, testCase, { target: source, signalName: "textChanged" })
        })
        Pv3Fixture.setPrices({ SAGBL: 460, PHEBL: 520, DEUBL: 700 })
        tryVerify(() => cellText(desk, "SAGBL", "ltp") === "460.00", 3000, "the new price")
        cells.forEach((c, i) => compare(spies[i].count, c[2], c[0] + " " + c[1]))
    }

    // Every item under the root with the object name, in tree order.
    function allNamed(root, name) {
        let found = root.objectName === name ? [root] : []
        const kids = root.children || []
        for (let i = 0; i < kids.length; ++i)
            found = found.concat(allNamed(kids[i], name))
        return found
    }

    DeskPv3Tone { id: toneOf }
    // The figure cells made in C++ draw as the QML cells did: the text and,
    // when there is one, a smaller second line under it, both 14 px in from
    // the cell's right edge and centred in its height, in their tones'
    // colours, and they take the other theme's colours on a switch.
    function test_figureCellsShowTheirLinesInTheirTones() {
        const desk = readyDesk(1440)
        Pv3Fixture.setPrices({ SAGBL: 450, PHEBL: 520, DEUBL: 700 })
        tryVerify(() => cellText(desk, "SAGBL", "ltp") === "450.00", 3000, "the first prices")
        const keys = child(desk, "deskPv3Holdings").figureColumns.map(c => c.key)
        verify(keys.indexOf("ltp") >= 0 && keys.indexOf("profit") >= 0, keys.join())
        let seconds = 0
        const check = (mode) => {
            for (const key of keys) {
                const cell = cellSource(desk, "SAGBL", key)
                const what = mode + " " + key
                verify(cell !== null && cell.found, what)
                const line = findChild(cell, "deskPv3CellLine")
                const sub = findChild(cell, "deskPv3CellSub")
                compare(line.text, cell.text, what)
                verify(Qt.colorEqual(line.color, cell.tone === "amber" ? DeskPalette.amber : toneOf.of(cell.tone)), what)
                compare(line.x + line.width, cell.width - 14, what + " right edge")
                const second = cell.sub !== ""
                compare(!!sub && sub.visible, second, what + " second line")
                const height = line.height + (second ? sub.height : 0)
                verify(Math.abs(line.y + height / 2 - cell.height / 2) <= 1, what + " centred")
                if (second) {
                    ++seconds
                    compare(sub.text, cell.sub, what)
                    compare(sub.y, line.y + line.height, what)
                    compare(sub.x + sub.width, cell.width - 14, what)
                    compare(sub.font.pixelSize, 11, what)
                    verify(Qt.colorEqual(sub.color, toneOf.of(cell.subTone)), what + " second line's tone")
                    verify(sub.font.pixelSize < line.font.pixelSize, what)
                }
            }
        }
        check("light")
        verify(seconds > 0, "some cells have a second line")
        theme.value.setThemeMode(darkMode)
        tryVerify(() => DeskPalette.isDark, 3000)
        check("dark")
    }

    // A tick updates the figures around the table where they stand: the
    // inspector's lines, the key figures, the sectors legend and the side
    // pane's return follow on the same items; a new selection shows its own
    // holding's lines, and the holdings the desktop never read are current
    // once read.
    function test_aTickUpdatesTheFiguresAroundTheTableInPlace() {
        const desk = readyDesk(1440)
        Pv3Fixture.setPrices({ SAGBL: 450, PHEBL: 520, DEUBL: 700 })
        tryVerify(() => cellText(desk, "SAGBL", "ltp") === "450.00", 3000, "the first prices")
        desk.selectedSymbol = "SAGBL"
        const detail = child(desk, "deskPv3HoldingDetail")
        tryVerify(() => findChild(detail, "deskPv3Figure_Value") !== null, 3000, "the inspector's lines")
        const kpiOf = label => allNamed(desk, "deskPv3Kpi").find(k => k.label === label)
        const shown = [
            { what: "the inspector's value", item: () => findChild(detail, "deskPv3Figure_Value"), field: "value" },
            { what: "the current value", item: () => findChild(desk, "deskPv3HeroValue"), field: "text" },
            { what: "profit if sold", item: () => kpiOf("Profit if sold"), field: "value" },
            { what: "the first sector", item: () => findChild(desk, "deskPv3Legend"), field: "value" },
            { what: "the side pane's return", item: () => findChild(desk, "deskPv3PortfolioReturn"), field: "text" },
        ]
        const before = shown.map(s => s.item())
        const values = before.map((item, i) => {
            verify(!!item, shown[i].what)
            return item[shown[i].field]
        })
        Pv3Fixture.setPrices({ SAGBL: 460, PHEBL: 520, DEUBL: 700 })
        tryVerify(() => cellText(desk, "SAGBL", "ltp") === "460.00", 3000, "the new price")
        shown.forEach((s, i) => {
            verify(s.item() === before[i], s.what + " keeps its item")
            verify(s.item()[s.field] !== values[i], s.what + " follows: " + values[i])
        })
        compare(findChild(detail, "deskPv3Figure_Units").value, cellText(desk, "SAGBL", "units"))
        // The phone's holding maps, never read on this page until now, are current when read.
        const held = desk.portfolio.openHoldings.find(h => h.symbol === "SAGBL")
        verify(held.ltpText.indexOf("460") >= 0, held.ltpText)
        desk.selectedSymbol = "PHEBL"
        tryCompare(findChild(detail, "deskPv3Figure_Units"), "value", cellText(desk, "PHEBL", "units"), 3000)
        verify(cellText(desk, "PHEBL", "units") !== cellText(desk, "SAGBL", "units"), "two holdings told apart")
    }

    // The key figures are written into their stats from C++: each shows its
    // label, value and sub, the sub line only when there is one, and a tick
    // rewrites the moved texts on the same stats.
    function test_keyFiguresShowTheirTexts() {
        const desk = readyDesk(1440)
        Pv3Fixture.setPrices({ SAGBL: 450, PHEBL: 520, DEUBL: 700 })
        tryVerify(() => cellText(desk, "SAGBL", "ltp") === "450.00", 3000, "the first prices")
        const stats = allNamed(desk, "deskPv3Kpi")
        compare(stats.map(k => k.label), ["Invested", "Today's profit", "Profit if sold", "Booked profit", "Dividends",
                                          "All-time profit"])
        const texts = () => stats.map(k => [findChild(k, "statValue").text, findChild(k, "statSub").text])
        stats.forEach(k => {
            compare(findChild(k, "statLabel").text, k.label)
            verify(k.value !== "", k.label + " has a value")
            compare(findChild(k, "statSub").visible, k.sub !== "", k.label + ": " + k.sub)
        })
        verify(stats[2].sub.indexOf("%") >= 0, stats[2].sub)
        compare(stats[4].sub, "", "dividends have no sub")
        compare(child(desk, "deskPv3HeroValue").font.pixelSize, 28)
        // A signed figure's sub line takes the figure's sign colour; the others stay secondary.
        for (const i of [1, 2, 5])
            compare(stats[i].subColor, stats[i].valueColor, stats[i].label)
        for (const i of [0, 3])
            compare(stats[i].subColor, DeskPalette.textSecondary, stats[i].label)
        // Percentages read as the desk's: a day without a move has no sign.
        compare(stats[1].sub, "0.00%", "today's move")
        const before = texts()
        Pv3Fixture.setPrices({ SAGBL: 460, PHEBL: 520, DEUBL: 700 })
        tryVerify(() => cellText(desk, "SAGBL", "ltp") === "460.00", 3000, "the new price")
        const after = texts()
        compare(allNamed(desk, "deskPv3Kpi"), stats, "the same stats")
        verify(after[2][0] !== before[2][0], "profit if sold follows: " + before[2][0])
        verify(after[5][1] !== before[5][1], "the all-time sub follows: " + before[5][1])
        compare(after[0], before[0], "the invested figure stays")
    }

    // The sectors legend's lines are written from C++: each shows the book's
    // sector by its desk name, its money as the desk's compact figure and its
    // share, and a tick rewrites them on the same lines.
    function test_sectorLinesShowTheBooksSectors() {
        const desk = readyDesk(1440)
        Pv3Fixture.setPrices({ SAGBL: 450, PHEBL: 520, DEUBL: 700 })
        tryVerify(() => cellText(desk, "SAGBL", "ltp") === "450.00", 3000, "the first prices")
        const rows = desk.book.sectorRows
        const lines = () => allNamed(desk, "deskPv3Legend")
        tryCompare(lines(), "length", rows.count, 3000)
        verify(rows.count > 0, "a sector")
        const check = () => lines().forEach((line, i) => {
            const sector = rows.get(i)
            compare(line.name, DeskFormat.deskSectorName(sector.name), "line " + i)
            compare(line.valueText, DeskFormat.compact(sector.value, 1), sector.name)
            compare(line.shareText, sector.shareText, sector.name)
            compare(line.value, sector.value, sector.name)
        })
        check()
        // The money muted, the share semibold in the text colour.
        const line = lines()[0]
        verify(Qt.colorEqual(findChild(line, "deskPv3LegendValue").color, DeskPalette.textMuted))
        verify(Qt.colorEqual(findChild(line, "deskPv3LegendShare").color, DeskPalette.text))
        compare(findChild(line, "deskPv3LegendShare").font.weight, Font.DemiBold)
        // The donut's centre sums every sector in the desk's compact rupees.
        let total = 0
        for (let i = 0; i < rows.count; ++i)
            total += rows.get(i).value
        compare(child(desk, "deskPv3SectorTotal").text, DeskFormat.rupees(total, 1))
        const before = lines()
        const first = before[0].valueText
        Pv3Fixture.setPrices({ SAGBL: 900, PHEBL: 1040, DEUBL: 1400 })
        tryVerify(() => lines()[0].valueText !== first, 3000, "the legend follows: " + first)
        compare(lines(), before, "the same lines")
        check()
    }

    // The inspector's lines are written from C++: each shows its figure's
    // label and value in its tone, with its hint and "label value" as the
    // name assistive technology reads, on a tick and for a new selection.
    function test_inspectorLinesShowTheirFigures() {
        const desk = readyDesk(1440)
        Pv3Fixture.setPrices({ SAGBL: 450, PHEBL: 520, DEUBL: 700 })
        tryVerify(() => cellText(desk, "SAGBL", "ltp") === "450.00", 3000, "the first prices")
        desk.selectedSymbol = "SAGBL"
        const detail = child(desk, "deskPv3HoldingDetail")
        const figures = detail.holdingFacts.figures
        const check = what => {
            tryVerify(() => figures.count > 0 && findChild(detail, "deskPv3Figure_" + figures.get(0).label) !== null,
                      3000, what + ": the lines")
            for (let i = 0; i < figures.count; ++i) {
                const f = figures.get(i)
                const line = findChild(detail, "deskPv3Figure_" + f.label)
                verify(line !== null, what + ": " + f.label)
                compare(line.value, f.value, what + ": " + f.label)
                compare(findChild(line, "keyValueValue").text, f.value)
                compare(line.hint, f.hint, f.label)
                compare(line.Accessible.name, f.label + " " + f.value)
                verify(Qt.colorEqual(line.valueColor, toneOf.of(f.tone)), f.label + " in " + f.tone)
            }
        }
        check("SAGBL")
        verify(figures.get(0).value !== "", "a figure")
        Pv3Fixture.setPrices({ SAGBL: 300, PHEBL: 520, DEUBL: 700 })
        tryVerify(() => cellText(desk, "SAGBL", "ltp") === "300.00", 3000, "the new price")
        check("SAGBL after a tick")
        desk.selectedSymbol = "PHEBL"
        tryCompare(findChild(detail, "deskPv3Figure_Units"), "value", cellText(desk, "PHEBL", "units"), 3000)
        check("PHEBL")
    }

    // The column header stays in sight while the rows scroll under it; the
    // scroll position is kept by portfolio and view.
    function test_pinnedHeaderAndKeptScroll() {
        const desk = readyDesk(1440)
        desk.parent.parent.height = 480
        const scroll = child(desk, "deskPv3Scroll")
        const panel = child(desk, "deskPv3Holdings")
        const header = child(panel, "deskPv3HoldingsHeader")
        tryVerify(() => scroll.contentHeight - scroll.height > panel.y + 120, 3000, "a page taller than its view: " + scroll.contentHeight + " in " + scroll.height + ", the panel at " + panel.y)
        const natural = header.mapToItem(scroll, 0, 0).y
        scroll.contentY = panel.y + 110
        verify(Math.abs(header.mapToItem(scroll, 0, 0).y) < 1, "pinned at the top: " + header.mapToItem(scroll, 0, 0).y)
        scroll.contentY = 0
        compare(header.mapToItem(scroll, 0, 0).y, natural, "back in its place")

        scroll.contentY = 150
        desk.view = "analysis"
        tryCompare(scroll, "contentY", 0, 2000)
        desk.view = "holdings"
        tryCompare(scroll, "contentY", 150, 2000)
        desk.portfolio.select("other")
        tryCompare(desk, "activeId", "other", 2000)
        tryCompare(scroll, "contentY", 0, 2000)
        desk.portfolio.select("main")
        tryCompare(scroll, "contentY", 150, 3000)
    }

    // Wide, the first row is selected and the inspector shows it; narrow, a
    // click opens the holding dialog after 350 ms, and a second click on the
    // same row within it opens the stock page instead.
    function test_inspectorAndDialog() {
        const wide = readyDesk(1440)
        tryCompare(wide, "selectedSymbol", wide.book.firstHolding, 3000)
        const detail = child(wide, "deskPv3HoldingDetail")
        compare(detail.symbol, wide.book.firstHolding)

        const narrow = readyDesk(1100)
        compare(narrow.selectedSymbol, "")
        const symbol = rowsOf(narrow)[1]
        mouseClick(child(narrow, "deskPv3Row_" + symbol))
        compare(narrow.selectedSymbol, symbol)
        verify(findChild(overlay(), "deskDialogPanel") === null, "not at once")
        tryVerify(() => findChild(overlay(), "deskDialogPanel") !== null, 1000, "after 350 ms")
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(overlay(), "deskDialogPanel") === null, 2000)

        const row = child(narrow, "deskPv3Row_" + symbol)
        mouseClick(row)
        mouseClick(row)
        compare(fakeRouter.pushed, ["/stock-detail?symbol=" + symbol])
        wait(450)
        verify(findChild(overlay(), "deskDialogPanel") === null, "the double click opened no dialog")
    }

    // The dialog is drawn above every page: its "Open stock" closes it as the
    // stock's page opens; the inspector column's stays where it is.
    function test_openStockFromTheHoldingDialogClosesIt() {
        const desk = readyDesk(1100)
        const symbol = rowsOf(desk)[0]
        desk.showHolding(symbol, false)
        const sheet = child(overlay(), "deskSheetBody")
        tryVerify(() => sheet.item !== null, 2000, "the holding dialog")
        const open = child(sheet.item, "deskPv3OpenStock")
        waitForRendering(open)
        mouseClick(open)
        compare(fakeRouter.pushed, ["/stock-detail?symbol=" + symbol])
        tryVerify(() => findChild(overlay(), "deskSheetBody") === null, 2000, "the dialog closed")

        const wide = readyDesk(1440)
        tryVerify(() => wide.selectedSymbol !== "", 3000)
        mouseClick(child(child(wide, "deskPv3HoldingDetail"), "deskPv3OpenStock"))
        compare(fakeRouter.pushed, ["/stock-detail?symbol=" + wide.selectedSymbol])
        verify(child(wide, "deskPv3HoldingDetail").visible)
    }

    // The removal is one write: a failed one leaves the holding whole and
    // says so; the repeat removes it and the inspector moves on.
    function test_removeFromInspector() {
        const desk = readyDesk(1440)
        tryVerify(() => desk.selectedSymbol !== "", 3000)
        const symbol = desk.selectedSymbol
        const count = desk.portfolio.symbolTransactions(symbol).length
        const before = Pv3Fixture.transactionCount
        Pv3Fixture.failCommits = 1
        for (const round of [1, 2]) {
            mouseClick(child(child(desk, "deskPv3HoldingDetail"), "deskPv3RemoveHolding"))
            mouseClick(child(overlay(), "deskConfirmAccept"))
            if (round === 1) {
                tryCompare(Pv3Fixture, "failCommits", 0, 2000)
                wait(50)
                compare(Pv3Fixture.transactionCount, before)
                compare(desk.portfolio.symbolTransactions(symbol).length, count, "the holding is whole")
                tryVerify(() => findChild(overlay(), "deskDialogPanel") === null, 2000)
            }
        }
        tryCompare(Pv3Fixture, "transactionCount", before - count, 2000)
        compare(Pv3Fixture.commits, 1)
        tryVerify(() => desk.selectedSymbol !== "" && desk.selectedSymbol !== symbol, 3000, "the next first row")
    }

    // Narrow, the holding dialog's removal waits for the write: the link
    // stays off while it runs, a done removal closes the dialog, a failed one
    // leaves it open with the link back on.
    function test_removeFromDialog_data() {
        return [{ tag: "removed", fail: 0, closes: true }, { tag: "failed", fail: 1, closes: false }]
    }
    function test_removeFromDialog(data) {
        const desk = readyDesk(1100)
        const symbol = rowsOf(desk)[0]
        const count = desk.portfolio.symbolTransactions(symbol).length
        const before = Pv3Fixture.transactionCount
        desk.showHolding(symbol, false)
        const sheet = child(overlay(), "deskSheetBody")
        tryVerify(() => sheet.item !== null, 2000, "the holding dialog")
        const link = child(sheet.item, "deskPv3RemoveHolding")
        Pv3Fixture.failCommits = data.fail
        Pv3Fixture.holdCommits = true
        mouseClick(link)
        mouseClick(child(overlay(), "deskConfirmAccept"))
        tryVerify(() => findChild(overlay(), "deskConfirmAccept") === null, 2000, "the confirmation closed")
        wait(100)
        verify(link.tapAction === null, "the link is off while the write runs")
        verify(findChild(overlay(), "deskSheetBody") === sheet, "the dialog waits for the write")
        mouseClick(link)
        wait(50)
        verify(findChild(overlay(), "deskConfirmAccept") === null, "no second confirmation")

        Pv3Fixture.releaseCommits()
        if (data.closes) {
            tryVerify(() => findChild(overlay(), "deskSheetBody") === null, 2000, "the dialog closed")
            tryCompare(Pv3Fixture, "transactionCount", before - count, 2000)
        } else {
            tryVerify(() => link.tapAction !== null, 2000, "the link is back on")
            compare(Pv3Fixture.transactionCount, before)
            verify(findChild(overlay(), "deskSheetBody") === sheet, "the dialog stays")
        }
    }

    // "Add" records the dividend once per click that is not waiting on an
    // earlier one; the button stays once recorded, and adding it again writes
    // a second transaction.
    function test_dividendAddsOncePerClick() {
        const desk = readyDesk(1440)
        const panel = child(desk, "deskPv3Dividends")
        tryVerify(() => panel.visible, 3000)
        const add = child(child(panel, "deskPv3Dividend_SAGBL"), "deskPv3DividendAdd")
        verify(add.visible)
        const row = desk.book.dividends.rows.find(r => r.symbol === "SAGBL")
        const before = Pv3Fixture.transactionCount
        panel.record(row)
        verify(add.tapAction === null, "busy while recording")
        panel.record(row)
        tryCompare(Pv3Fixture, "transactionCount", before + 1, 2000)
        const t = Pv3Fixture.lastTransaction
        compare(t.exactPrice, "9.5")
        compare(t.reason, "Dividend 2080/81")
        wait(100)
        compare(Pv3Fixture.transactionCount, before + 1)
        const after = desk.book.dividends.rows.find(r => r.symbol === "SAGBL")
        verify(after.canAdd, "the button stays once recorded")
        const again = child(child(panel, "deskPv3Dividend_SAGBL"), "deskPv3DividendAdd")
        tryVerify(() => again.visible && again.tapAction !== null, 2000)
        panel.record(after)
        tryCompare(Pv3Fixture, "transactionCount", before + 2, 2000)
        compare(Pv3Fixture.lastTransaction.reason, "Dividend 2080/81")
        const bonus = desk.book.dividends.rows.find(r => r.symbol === "PHEBL")
        verify(!bonus.canAdd, "a bonus offers no add")
    }

    // The demo portfolio at Rs 42,770: the key figures are the phone's and
    // home's (one computation each), and the declared dividends' cash is the
    // phone card's, apart from the dividends recorded.
    function test_demoKeyFigures() {
        const desk = openDesk("demo", 1440)
        Pv3Fixture.setPrices({ DEUBL: 309.8, ACHHP: 1024.1 })
        tryVerify(() => cellText(desk, "DEUBL", "ltp") === "309.80", 3000, "the prices")
        const value = stat => findChild(allNamed(desk, "deskPv3Kpi").find(k => k.label === stat), "statValue").text
        tryCompare(allNamed(desk, "deskPv3Kpi").find(k => k.label === "Profit if sold"), "value", "+Rs 6,388", 3000)
        compare(value("Invested"), "Rs 35,710")
        compare(value("Dividends"), "Rs 450")
        compare(value("All-time profit"), "+Rs 8,338")
        const panel = child(desk, "deskPv3Dividends")
        tryVerify(() => panel.visible, 3000)
        compare(child(panel, "deskPv3DividendNet").text, "Rs 1,496")
        compare(desk.book.dividends.addedText, "Rs 450")
    }

    // The declared text stays readable at the panel's widths: at the page's
    // usual widths it wraps inside its 40-pixel row instead of ending in
    // "..."; where even two lines are too few, hovering shows it whole.
    function test_dividendDeclaredTextFits_data() {
        return [ { tag: "1440", width: 1440 }, { tag: "1280", width: 1280 } ]
    }
    function test_dividendDeclaredTextFits(data) {
        const desk = openDesk("demo", data.width)
        const panel = child(desk, "deskPv3Dividends")
        tryVerify(() => panel.visible && allNamed(panel, "deskPv3DividendDeclared").length === 2, 3000, "the rows")
        for (const text of allNamed(panel, "deskPv3DividendDeclared")) {
            verify(/^\d+% cash on \d+ units$/.test(text.text), text.text)
            verify(!text.truncated, text.text + " whole in " + text.width)
            verify(text.height <= 40 - 4, "inside its row")
            verify(!findChild(text.parent, "deskPv3DividendDeclaredHover").enabled, "no tooltip for a whole text")
        }
        const declared = allNamed(panel, "deskPv3DividendDeclared")[0]
        const longText = "10% cash + 5.26% bonus on 1,50,000 units"
        declared.text = longText
        // The text lays out again once its column has its width: on a busy
        // machine that can be a frame later.
        tryVerify(() => declared.truncated, 3000, "too long for two lines")
        compare([declared.parent.ToolTip.text, declared.height <= 36], [declared.text, true])
        tryVerify(() => findChild(declared.parent, "deskPv3DividendDeclaredHover").enabled, 3000, "hovering shows it whole")
    }

    // The editor: a blank name keeps "Create portfolio" off; a saved one is
    // trimmed and selected.
    function test_editorCreates() {
        const desk = readyDesk(1440)
        mouseClick(child(desk, "deskPv3NewPortfolio"))
        const editor = child(overlay(), "deskPortfolioEditorDialog")
        const save = child(editor, "editorSave")
        compare(save.label, "Create portfolio")
        editor.name = "   "
        verify(!save.pressAction, "a blank name does not save")
        editor.name = "  Side bets "
        mouseClick(child(editor, "editorSwatch_ff3b82f6"))
        compare(editor.colorValue >>> 0, 0xFF3B82F6)
        mouseClick(save)
        tryVerify(() => findChild(overlay(), "deskPortfolioEditorDialog") === null, 2000)
        tryVerify(() => desk.portfolio.portfolios.some(p => p.name === "Side bets"), 2000)
        tryCompare(desk.portfolio.active, "name", "Side bets", 2000)
    }

    // The analysis view takes the main column; the header switches back.
    // The analysis follows the prices whether or not its view was shown
    // through the ticks: fresh when it opens, and in step while open.
    function test_analysisFollowsPricesShownOrNot() {
        const desk = readyDesk(1440)
        const at = () => JSON.stringify(desk.book.analysis)
        Pv3Fixture.setPrices({ SAGBL: 450, PHEBL: 520, DEUBL: 700 })
        tryVerify(() => cellText(desk, "SAGBL", "ltp") === "450.00", 3000, "the first prices")
        const first = at()
        Pv3Fixture.setPrices({ SAGBL: 900, PHEBL: 1040, DEUBL: 1400 })
        tryVerify(() => cellText(desk, "SAGBL", "ltp") === "900.00", 3000, "the new prices")
        desk.view = "analysis"
        tryVerify(() => child(desk, "deskPv3Analysis").visible, 2000)
        const shown = () => JSON.stringify(child(desk, "deskPv3Analysis").analysis)
        const second = at()
        verify(second !== first, "worked out again for the new prices")
        compare(shown(), second)
        Pv3Fixture.setPrices({ SAGBL: 450, PHEBL: 520, DEUBL: 700 })
        tryVerify(() => shown() === first, 3000, "the view in step while shown")
        desk.view = "holdings"
        Pv3Fixture.setPrices({ SAGBL: 900, PHEBL: 1040, DEUBL: 1400 })
        tryVerify(() => cellText(desk, "SAGBL", "ltp") === "900.00", 3000, "the new prices again")
        compare(at(), second)
    }

    function test_analysisView() {
        const desk = readyDesk(1440)
        const view = child(desk, "deskPv3View")
        verify(view.visible)
        desk.view = "analysis"
        const analysis = child(desk, "deskPv3Analysis")
        tryVerify(() => analysis.visible, 2000)
        verify(!child(desk, "deskPv3Holdings").visible)
        child(analysis, "deskPv3Concentration")
        child(analysis, "deskPv3Costs")
        const biggest = desk.book.analysis.biggest
        compare(child(analysis, "deskPv3Biggest").value, biggest !== "" ? biggest : "-")
    }

    // The analysis panels draw the book's rows: each suggestion with its tag
    // and amount, five of thirteen until the link shows twelve; the band as a
    // pill; a young stock tagged "new"; a losing stock without a share of the
    // gains; twelve stocks of twenty; the costs' total against the profit.
    function test_analysisPanelsShowTheirRows() {
        const action = kind => ({ symbol: "ABC", title: "Do " + kind, kind: kind, amountText: "Rs 1,235" })
        const actions = ["harvestableLoss", "longTermSoon", "taxOnExit", "missingCostBasis"]
        const list = []
        for (let i = 0; i < 12; ++i)
            list.push(action(actions[i % 4]))
        const contributions = []
        for (let i = 0; i < 20; ++i)
            contributions.push({ symbol: "S" + (i < 10 ? "0" : "") + i, invested: 1000, investedText: "1,000", profit: 20 - i,
                                 profitText: "+" + (20 - i), tone: "gain", gaining: true, share: 5, shareText: "5%" })
        contributions.push({ symbol: "LOSS", invested: 500, investedText: "500", profit: -50, profitText: "-50",
                             tone: "loss", gaining: false, share: 0, shareText: "0%" })
        const view = createTemporaryObject(analysisComponent, testCase, { analysis: {
            openCount: 3, sectorText: "-", biggest: "ABC 40%", actions: list, actionCount: 13,
            concentrations: [{ name: "ABC", isSector: false, percent: 40, shareText: "40%", amber: true, fallText: "-Rs 12,346" }],
            moreConcentrations: 2, riskLoading: false, band: "high", bandTooltip: "Annual volatility 40%",
            movers: [{ symbol: "ABC", percent: 100, shareText: "100%", amber: true, isNew: true, weightText: "92%" }],
            missing: "", brokerText: "Rs 300", taxText: "Rs 150", totalText: "Rs 450", ofProfitText: "25% of profit",
            noCosts: false, contributions: contributions } })
        const worth = child(view, "deskPv3WorthDoing")
        const more = child(worth, "deskPv3WorthDoingMore")
        compare(more.label, "Show 7 more")
        verify(findChild(worth, "deskPv3Action_4") !== null)
        verify(findChild(worth, "deskPv3Action_5") === null)
        compare(findChild(worth, "deskPv3Action_0").tooltip, "Booking this loss lowers the gains you pay tax on")
        const tags = []
        for (let i = 0; i < 4; ++i)
            tags.push(findChild(findChild(worth, "deskPv3Action_" + i), "deskPv3ActionTag").text)
        compare(tags, ["Offsets", "Saves", "Tax", "Add price"])
        compare(findChild(findChild(worth, "deskPv3Action_0"), "deskPv3ActionAmount").text, "Rs 1,235")
        verify(!findChild(findChild(worth, "deskPv3Action_3"), "deskPv3ActionAmount").visible)
        more.clickAction()
        tryVerify(() => findChild(worth, "deskPv3Action_11") !== null, 2000)
        compare(more.label, "Show less")

        const concentration = child(view, "deskPv3Concentration")
        compare(child(concentration, "deskPv3Sectors").value, "-")
        compare(child(concentration, "deskPv3ConcentrationMore").text, "2 more")
        const volatility = child(view, "deskPv3Volatility")
        const band = child(volatility, "deskPv3Band")
        verify(band.visible)
        compare(band.band.text, "Bumpy")
        verify(child(child(volatility, "deskPv3Mover_0"), "deskPv3Pill").visible)
        compare(child(view, "deskPv3CostTotal").sub, "25% of profit")

        const profit = child(view, "deskPv3Contributions")
        verify(findChild(profit, "deskPv3Contribution_S11") !== null)
        verify(findChild(profit, "deskPv3Contribution_S12") === null)
        verify(findChild(profit, "deskPv3Contribution_LOSS") === null)
        profit.sortBy(profit.columns[2])
        profit.sortBy(profit.columns[2])
        const loss = child(profit, "deskPv3Contribution_LOSS")
        verify(child(loss, "deskPv3ContributionShare").visible)
    }

    // The read-out of the latest day: from 380 wide the invested amount and
    // the gain's percent join the value and the gain, from 560 the legend's words.
    function test_performanceReadoutByWidth_data() {
        return [
            { tag: "narrow", width: 390, invested: false, gain: "+Rs 10,000", words: false },
            { tag: "roomy", width: 450, invested: true, gain: "+Rs 10,000  +10.00%", words: false },
            { tag: "labelled", width: 640, invested: true, gain: "+Rs 10,000  +10.00%", words: true }
        ]
    }
    // The panel's body follows the history's state: a failed read with no
    // prices kept shows the failure with Retry and no chart; one with kept
    // prices draws them with the failure and Retry beside them.
    function test_performanceFollowsTheHistoryState_data() {
        return [
            { tag: "loading", state: "loading", error: "", skeleton: true, failed: false, chart: false, stale: false },
            { tag: "failed", state: "failed", error: "Could not load the prices of HDL.", skeleton: false, failed: true, chart: false, stale: false },
            { tag: "kept", state: "filled", error: "Could not update the prices of HDL; the ones read before are shown.", skeleton: false, failed: false, chart: true, stale: true },
            { tag: "filled", state: "filled", error: "", skeleton: false, failed: false, chart: true, stale: false },
        ]
    }
    function test_performanceFollowsTheHistoryState(data) {
        const panel = createTemporaryObject(performanceComponent, testCase, { width: 640 })
        panel.portfolio.historyState = data.state
        panel.portfolio.historyError = data.error
        const failed = child(panel, "deskPv3HistoryFailed")
        const stale = child(panel, "deskPv3HistoryStale")
        tryCompare(failed, "visible", data.failed, 2000)
        compare(child(panel, "deskPv3Chart").visible, data.chart)
        compare(stale.visible, data.stale)
        compare(child(panel, "deskPv3HistoryLoading").visible, data.skeleton)
        if (data.failed) {
            compare(failed.message, data.error)
            compare(failed.actionLabel, "Retry")
            failed.action()
            compare(panel.portfolio.retries, 1)
        }
        if (data.stale) {
            child(stale, "deskPv3HistoryRetry").clickAction()
            compare(panel.portfolio.retries, 1)
        }
    }

    function test_performanceReadoutByWidth(data) {
        const panel = createTemporaryObject(performanceComponent, testCase, { width: data.width })
        const readout = child(panel, "deskPv3Readout")
        tryVerify(() => readout.visible && readout.width > 0, 2000)
        compare(child(readout, "deskPv3ReadoutValue").text, "Rs 1,10,000")
        compare(child(readout, "deskPv3ReadoutInvested").visible, data.invested)
        compare(child(readout, "deskPv3ReadoutGain").text, data.gain)
        compare(readout.labelled, data.words)
        // The hovered day's date pill: surface-coloured text on the text colour.
        const chart = child(panel, "deskPv3Chart")
        verify(Qt.colorEqual(chart.tooltipFill, DeskPalette.text))
        verify(Qt.colorEqual(chart.tooltipTextColor, DeskPalette.surface))
    }

    // A long label gives way to its value, which keeps its full width; a
    // group divides its lines, none for one, on its faint tint inset 2 pixels;
    // a notice carries the information icon in 8-pixel corners.
    function test_groupLinesKeepTheirValues() {
        const blocks = createTemporaryObject(groupComponent, testCase)
        const values = allNamed(blocks.group, "keyValueValue")
        const labels = allNamed(blocks.group, "keyValueLabel")
        tryVerify(() => values.length === 2 && values[0].width > 0, 2000)
        verify(!values[0].truncated, "the value in full")
        verify(labels[0].truncated, "the label cut")
        verify(!labels[1].truncated)
        compare(blocks.group.dividerYs.length, 1)
        compare(blocks.one.dividerYs.length, 0)
        compare(blocks.group.implicitHeight, 2 * 34 + 4)
        fuzzyCompare(blocks.group.color.a, DeskPalette.isDark ? 0.08 : 0.05, 0.01)
        compare(blocks.notice.icon, "info")
        compare(blocks.notice.radius, 8)
    }
}
