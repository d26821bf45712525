import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

TestCase {
    id: testCase
    name: "DeskTable"
    when: windowShown
    visible: true
    width: 520
    height: 420

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    // A price of -1 stands for "no price": its sort key is null.
    ListModel {
        id: prices
        ListElement { symbol: "NABIL"; ltp: 510; sector: "Banking" }
        ListElement { symbol: "adbl"; ltp: -1; sector: "Banking" }
        ListElement { symbol: "NICA"; ltp: 812; sector: "Banking" }
        ListElement { symbol: "API"; ltp: 245.5; sector: "Hydropower" }
        ListElement { symbol: "Barun"; ltp: 399; sector: "Hydropower" }
    }

    ListModel { id: nothing }

    Component {
        id: priceCell
        AppText {
            required property var row
            objectName: "priceCell"
            text: row.ltp < 0 ? "-" : row.ltp.toFixed(2)
            style: DeskText.number
        }
    }

    Component {
        id: tableComponent
        DeskTable {
            width: 500
            height: 300
            model: prices
            rowHeight: 40
            shrinkWrap: false
            showHeader: true
            horizontalPadding: 12
            columns: [
                DeskColumn { label: "Symbol"; role: "symbol"; sortRole: "symbol" },
                DeskColumn { label: "Sector"; role: "sector"; tooltip: "Sector of the listing" },
                DeskColumn {
                    label: "LTP"; width: 110; numeric: true; cell: priceCell
                    sortKey: row => row.ltp < 0 ? null : row.ltp
                }
            ]

            Rectangle { anchors.fill: parent; z: -1; color: DeskPalette.background }
        }
    }

    // A right-aligned figure beside left-aligned text, between two outer columns.
    Component {
        id: meetingColumns
        DeskTable {
            width: 500
            height: 200
            model: prices
            rowHeight: 40
            shrinkWrap: false
            showHeader: true
            horizontalPadding: 12
            columns: [
                DeskColumn { label: "Symbol"; role: "symbol" },
                DeskColumn { label: "LTP"; role: "ltp"; width: 80; numeric: true },
                DeskColumn { label: "Sector"; role: "sector"; width: 120 },
                DeskColumn { label: "Close"; role: "ltp"; width: 90; numeric: true }
            ]
        }
    }

    Component {
        id: customEmpty
        AppText { objectName: "customEmpty"; text: "No stocks match"; style: DeskText.bodyMuted }
    }

    Component {
        id: gadgetTable
        DeskTable {
            width: 400
            height: 200
            model: gadgetListFixture.quotes
            shrinkWrap: true
            rowHeight: 38
            horizontalPadding: 16
            initialSortColumn: 1
            initialAscending: false
            columns: [
                DeskColumn { label: "Symbol"; role: "symbol" },
                DeskColumn { label: "LTP"; numeric: true; role: "ltp"; sortRole: "ltp"; cell: priceCell }
            ]
        }
    }

    Component {
        id: liveHeader
        DeskTableHeader {
            width: 400
            horizontalPadding: 12
            columns: [
                DeskColumn { label: "Symbol"; sortRole: "symbol" },
                DeskColumn { label: "Sector" },
                DeskColumn { label: "LTP"; width: 90; numeric: true; sortRole: "ltp" }
            ]
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    // Two columns that share one kind of cell.
    Component {
        id: typedCell
        AppText {
            required property var row
            property var column
            objectName: "typedCell"
            text: (column ? column.label : "") + ":" + row.symbol
            style: DeskText.body
        }
    }
    // A cell that notes the width it had when it was completed.
    Component {
        id: sizedCell
        AppText {
            required property var row
            property real completedWidth: -1
            objectName: "sizedCell"
            text: row.symbol
            style: DeskText.body
            Component.onCompleted: completedWidth = width
        }
    }
    Component {
        id: fillingCell
        AppText {
            required property var row
            property real completedWidth: -1
            objectName: "fillingCell"
            text: row.ltp
            style: DeskText.number
            horizontalAlignment: Text.AlignRight
            Component.onCompleted: completedWidth = width
        }
    }
    property DeskColumn sized: DeskColumn { label: "Sized"; width: 120; numeric: true; cell: sizedCell }
    property DeskColumn filling: DeskColumn { label: "Filling"; width: 120; numeric: true; cellFills: true; cell: fillingCell }
    property DeskColumn typedA: DeskColumn { label: "A"; width: 90; cellType: "typed"; cell: typedCell }
    property DeskColumn typedB: DeskColumn { label: "B"; width: 90; cellType: "typed"; cell: typedCell }

    function init() {
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(AppColors, "isDark", true)
    }

    function makeTable(properties) {
        return createTemporaryObject(tableComponent, testCase.parent, properties)
    }

    function shown(table) {
        const symbols = []
        for (let i = 0; i < table.rows.count; ++i)
            symbols.push(table.rows.rowAt(i).symbol)
        return symbols
    }

    function headerCell(table, column) {
        return findChild(table, "headerCell" + column)
    }

    function clickHeader(table, column) {
        const surface = findChild(headerCell(table, column), "headerCellSurface")
        mouseClick(surface)
    }

    function rowAt(table, position) {
        table.list.forceLayout()
        return table.list.itemAtIndex(position)
    }

    function test_headerClicksSortTwoStatesWithMissingPricesLast() {
        const table = makeTable({})
        compare(shown(table), ["NABIL", "adbl", "NICA", "API", "Barun"])
        for (let c = 0; c < 3; ++c)
            verify(!findChild(headerCell(table, c), "sortMark").visible, "no mark before a sort")

        const steps = [
            { column: 2, active: 2, ascending: false, rows: ["NICA", "NABIL", "Barun", "API", "adbl"] },
            { column: 2, active: 2, ascending: true, rows: ["API", "Barun", "NABIL", "NICA", "adbl"] },
            { column: 1, active: 2, ascending: true, rows: ["API", "Barun", "NABIL", "NICA", "adbl"] },
            { column: 0, active: 0, ascending: true, rows: ["API", "Barun", "NABIL", "NICA", "adbl"] },
            { column: 0, active: 0, ascending: false, rows: ["adbl", "NICA", "NABIL", "Barun", "API"] },
            { column: 2, active: 2, ascending: false, rows: ["NICA", "NABIL", "Barun", "API", "adbl"] }
        ]
        for (const step of steps) {
            clickHeader(table, step.column)
            compare(table.sortColumn, step.active, "after a click on " + step.column)
            compare(table.ascending, step.ascending, "after a click on " + step.column)
            compare(shown(table), step.rows, "after a click on " + step.column)
            const mark = findChild(headerCell(table, step.active), "sortMark")
            verify(mark.visible)
            compare(mark.name, step.ascending ? "chevron-up" : "chevron-down")
        }
        compare(prices.get(0).symbol, "NABIL", "the page's rows keep their order")
        // The numeric column's mark stands before its label.
        const numericCell = headerCell(table, 2)
        verify(findChild(numericCell, "sortMark").mapToItem(numericCell, 0, 0).x
            < findChild(numericCell, "headerLabel").mapToItem(numericCell, 0, 0).x)
        verify(!findChild(headerCell(table, 1), "headerCellSurface").interactive)
        compare(findChild(headerCell(table, 1), "headerCellSurface").tooltip, "Sector of the listing")
    }

    function test_rowClicksReportTheRow() {
        const taps = []
        const secondary = []
        const table = makeTable({ initialSortColumn: 2, initialAscending: false })
        table.rowTap = (row, sourceRow) => taps.push(row.symbol + "@" + sourceRow)
        table.rowSecondaryTap = (row, sourceRow) => secondary.push(row.symbol)
        compare(shown(table)[0], "NICA")

        mouseClick(rowAt(table, 1))
        mouseClick(rowAt(table, 0), 20, 20, Qt.RightButton)
        compare(taps, ["NABIL@0"])
        compare(secondary, ["NICA"])
        const surface = findChild(rowAt(table, 0), "rowSurface")
        verify(surface.interactive)

        // Without rowTap: no click look, but the secondary click still arrives.
        table.rowTap = null
        verify(!surface.interactive)
        mouseClick(rowAt(table, 2), 20, 20, Qt.RightButton)
        compare(secondary, ["NICA", "Barun"])
        compare(taps.length, 1)
    }

    // A row's tint: the selection over a press over the pointer or the ring;
    // a table whose rows take no tap gives them no hover tint.
    function test_rowTintsFollowThePointerTheRingAndTheSelection() {
        const table = makeTable({ isSelected: row => row.symbol === "NICA", rowTap: row => {} })
        const surface = position => findChild(rowAt(table, position), "rowSurface")
        const none = Qt.rgba(0, 0, 0, 0)
        compare([surface(0).backgroundColor, surface(0).border.color], [none, none], "resting")

        mouseMove(rowAt(table, 0), 30, 20)
        tryVerify(() => surface(0).hovering)
        compare(surface(0).backgroundColor, DeskPalette.hover, "under the pointer")
        mousePress(rowAt(table, 0), 30, 20)
        verify(surface(0).pressing)
        compare(surface(0).backgroundColor, DeskPalette.pressed, "pressed")
        mouseRelease(rowAt(table, 0), 30, 20)
        verify(!surface(0).pressing)

        mouseMove(rowAt(table, 2), 30, 20)
        tryVerify(() => surface(2).hovering && !surface(0).hovering)
        compare(surface(2).backgroundColor, DeskPalette.selected, "the selection wins over the pointer")
        compare(surface(0).backgroundColor, none, "the pointer gone")

        table.currentRow = 3
        table.focusRows()
        verify(surface(3).focusShown && surface(3).ringShown)
        compare(surface(3).backgroundColor, DeskPalette.hover, "the ring's row")
        tryCompare(surface(3).border, "color", DeskPalette.focusRing)
        verify(!surface(1).focusShown)

        table.rowTap = null
        mouseMove(rowAt(table, 1), 30, 20)
        tryVerify(() => surface(1).hovering)
        compare(surface(1).backgroundColor, none, "no tap, no hover tint")
    }

    function test_linesStopAtTheLastAndSelectedRows() {
        const table = makeTable({ isSelected: row => row.symbol === "NICA" })
        const lines = []
        for (let i = 0; i < table.rows.count; ++i)
            lines.push(findChild(rowAt(table, i), "rowLine").visible)
        compare(lines, [true, true, false, true, false])
        verify(findChild(rowAt(table, 2), "rowSurface").selected)
    }

    // The texts a person sees in an item, left to right.
    function visibleTexts(item) {
        const found = []
        const walk = node => {
            for (let i = 0; i < node.children.length; ++i) {
                const child = node.children[i]
                if (!child.visible)
                    continue
                if (typeof child.text === "string" && child.text.length > 0)
                    found.push({ x: child.mapToItem(item, 0, 0).x, text: child.text })
                walk(child)
            }
        }
        walk(item)
        return found.sort((a, b) => a.x - b.x).map(f => f.text)
    }

    // Figures a made cell formats itself, beside the QML cell a table made
    // for them before.
    ListModel {
        id: figures
        ListElement { symbol: "NABIL"; figure: 1234.5 }
        ListElement { symbol: "NICA"; figure: 455000 }
        ListElement { symbol: "API"; figure: 0.004 }
    }
    Component {
        id: figureCell
        DeskCellText {
            objectName: "qmlFigure"
            required property var row
            horizontalAlignment: Text.AlignRight
            text: DeskFormat.price(row.figure)
            style: DeskText.number
        }
    }
    Component {
        id: formattedTable
        DeskTable {
            width: 500
            height: 200
            model: figures
            rowHeight: 44
            columns: [
                DeskColumn { label: "Symbol"; role: "symbol" },
                DeskColumn { label: "QML"; width: 100; numeric: true; cell: figureCell },
                DeskColumn {
                    label: "Price"; width: 100; numeric: true; cellFills: true; cell: figureCell
                    cellMaker: DeskTextCellMaker { role: "figure"; format: "price"; style: DeskText.number }
                },
                DeskColumn {
                    label: "Compact"; width: 100; numeric: true; cellFills: true; cell: figureCell
                    cellMaker: DeskTextCellMaker { role: "figure"; format: "compact"; style: DeskText.number }
                }
            ]
        }
    }

    function itemsNamed(item, name) {
        const found = []
        const walk = node => {
            for (let i = 0; i < node.children.length; ++i) {
                if (node.children[i].objectName === name)
                    found.push(node.children[i])
                walk(node.children[i])
            }
        }
        walk(item)
        return found.sort((a, b) => a.mapToItem(item, 0, 0).y - b.mapToItem(item, 0, 0).y
                                    || a.mapToItem(item, 0, 0).x - b.mapToItem(item, 0, 0).x)
    }

    function test_madeCellsFormatTheirFiguresAndDrawAsTheQmlCell() {
        figures.setProperty(2, "figure", NaN) // no figure: "-"
        const table = createTemporaryObject(formattedTable, testCase)
        waitForRendering(table)
        const drawn = itemsNamed(table, "qmlFigure")
        const made = itemsNamed(table, "deskTextCell")
        compare(drawn.length, 3)
        compare(made.length, 6)
        for (let i = 0; i < 3; ++i) {
            const figure = figures.get(i).figure
            compare([made[2 * i].text, made[2 * i + 1].text], [DeskFormat.price(figure), DeskFormat.compact(figure)])
            compare(made[2 * i].width, drawn[i].width)
            compare(made[2 * i].height, drawn[i].height)
            compare(made[2 * i].mapToItem(table, 0, 0).y, drawn[i].mapToItem(table, 0, 0).y)
            verify(grabImage(made[2 * i]).equals(grabImage(drawn[i])), "row " + i + " draws alike")
        }
        compare(made[4].text, "-")
        figures.setProperty(0, "figure", 19500)
        compare([made[0].text, made[1].text], [DeskFormat.price(19500), DeskFormat.compact(19500)],
                "a changed row shows its new figure")
        figures.setProperty(0, "figure", 1234.5)
        figures.setProperty(2, "figure", 0.004)
    }

    // Stocks and signed changes whose cells are made in C++.
    Component {
        id: stockTable
        DeskTable {
            property alias symbolMaker: symbolMaker
            property alias stocks: stocks
            width: 400
            height: 200
            rowHeight: 44
            model: ListModel {
                id: stocks
                ListElement { symbol: "NABIL"; name: " Nabil Bank "; figure: 12.5 }
                ListElement { symbol: "API"; name: "   "; figure: -3.25 }
                ListElement { symbol: "NICA"; name: "NIC Asia"; figure: 0.004 }
            }
            columns: [
                DeskColumn {
                    label: "Stock"; rowFields: ["symbol", "name"]; cell: figureCell
                    cellMaker: DeskSymbolCellMaker { id: symbolMaker; captionRole: "name" }
                },
                DeskColumn {
                    label: "Ch"; width: 100; numeric: true; cellFills: true; cell: figureCell
                    cellMaker: DeskTextCellMaker { role: "figure"; format: "signed"; style: DeskText.number; toneBySign: true }
                }
            ]
        }
    }

    // A made stock cell shows the badge, the symbol and the caption it is
    // told to, a blank caption taking no line; a signed figure takes the tone
    // of the sign it reads as; both follow a changed row and a new look.
    function test_madeStockCellsAndSignedFigures() {
        const table = createTemporaryObject(stockTable, testCase)
        waitForRendering(table)
        const stocks = itemsNamed(table, "deskSymbolCell")
        const figures = itemsNamed(table, "deskTextCell")
        const caption = cell => findChild(cell, "symbolCaption")
        compare(stocks.map(cell => [cell.symbol, cell.caption, caption(cell).visible]),
                [["NABIL", "Nabil Bank", true], ["API", "", false], ["NICA", "NIC Asia", true]])
        verify(caption(stocks[0]).y > findChild(stocks[0], "symbolText").y, "the caption under the symbol")
        verify(stocks[0].height > stocks[1].height, "a blank caption takes no line")
        compare(findChild(stocks[0], "symbolBadgeInitials").text, "NA")
        compare(figures.map(cell => cell.text), ["+12.50", "-3.25", DeskFormat.signedNumber(0.004)])
        for (let i = 0; i < 3; ++i)
            compare(figures[i].children[0].color, DeskPalette.tones.change(table.stocks.get(i).figure), "tone " + i)

        table.stocks.set(0, {symbol: "upper", name: "Upper Tamakoshi", figure: -1})
        compare([stocks[0].symbol, stocks[0].caption, figures[0].text], ["upper", "Upper Tamakoshi", "-1.00"])
        compare(findChild(stocks[0], "symbolBadgeInitials").text, "UP")
        compare(figures[0].children[0].color, DeskPalette.tones.change(-1), "a new sign, a new tone")
        table.symbolMaker.captionRole = ""
        compare(stocks.map(cell => caption(cell).visible), [false, false, false], "no caption told, none shown")
    }

    function test_newColumnsKeepTheirCellsAndPassOnCellsOfTheSameType() {
        const table = makeTable()
        const symbol = table.columns[0]
        const ltp = table.columns[2]
        const steps = [
            { columns: [symbol, ltp, testCase.typedA], header: ["Symbol", "LTP", "A"], row: ["NABIL", "510.00", "A:NABIL"] },
            { columns: [testCase.typedB, ltp], header: ["B", "LTP"], row: ["B:NABIL", "510.00"] },
            { columns: [ltp, symbol], header: ["LTP", "Symbol"], row: ["510.00", "NABIL"] },
            { columns: [symbol, testCase.typedA, ltp], header: ["Symbol", "A", "LTP"], row: ["NABIL", "A:NABIL", "510.00"] }
        ]
        let price = null
        let typed = null
        for (const step of steps) {
            table.columns = step.columns
            const row = rowAt(table, 0)
            compare(visibleTexts(findChild(table, "tableHeader")), step.header)
            compare(visibleTexts(row), step.row)
            verify(!headerCell(table, step.columns.length), "no header cell past the columns")
            const priceNow = findChild(row, "priceCell")
            if (price)
                verify(priceNow === price, "a kept column keeps its cell: " + JSON.stringify(step.header))
            price = priceNow
            const typedNow = findChild(row, "typedCell")
            if (typed && typedNow)
                verify(typedNow === typed, "a cell of the same type passes to the new column")
            typed = typedNow ?? typed
        }
    }

    // A cell box makes the role's text only for a column without its own
    // cell; one whose column brings its cell has none, shown or hidden.
    function test_onlyAColumnWithoutItsOwnCellMakesTheRoleText() {
        const table = makeTable()
        const row = rowAt(table, 0)
        // A column's own cell is made straight into its box.
        const boxOf = cell => cell.parent
        const defaultTexts = box => {
            const found = []
            const walk = node => {
                for (let i = 0; i < node.children.length; ++i) {
                    const child = node.children[i]
                    if (child.objectName === "defaultCell")
                        found.push(child.text)
                    walk(child)
                }
            }
            walk(box)
            return found
        }
        const price = boxOf(findChild(row, "priceCell"))
        compare(defaultTexts(price), [], "the price column's own cell")
        compare(defaultTexts(row).sort(), ["Banking", "NABIL"], "the role texts of the other columns")
        table.columns = [table.columns[2], testCase.typedA]
        waitForRendering(table)
        compare(visibleTexts(rowAt(table, 0)), ["510.00", "A:NABIL"])
        compare(defaultTexts(boxOf(findChild(rowAt(table, 0), "typedCell"))), [], "a new column with its own cell")
    }

    // The cell of a column with cellFills is made at its box's inner width,
    // so it is laid out once at the width it shows, and keeps that width;
    // other cells are as wide as they need (a numeric one to the right).
    function test_fillingCellsAreMadeAtTheirBoxWidth_othersTakeTheirOwn() {
        const table = makeTable()
        waitForRendering(table)
        table.columns = [table.columns[0], testCase.sized, testCase.filling]
        waitForRendering(table)
        const row = rowAt(table, 0)
        const cases = [
            { name: "sizedCell", fills: false },
            { name: "fillingCell", fills: true }
        ]
        for (const c of cases) {
            const cell = findChild(row, c.name)
            verify(cell, c.name)
            const box = cell.parent
            verify(cell.implicitWidth < box.innerWidth, c.name + ": its text is narrower than the box")
            if (c.fills)
                compare(cell.completedWidth, box.innerWidth, c.name + ": made at the inner width")
            compare(cell.width, c.fills ? box.innerWidth : cell.implicitWidth, c.name + ": its width")
            compare(cell.x, c.fills ? box.leadInset : box.width - box.trailInset - cell.width, c.name + ": its place")
        }
    }

    // A column that stays, past one that changed, keeps its cell on show at
    // its width through the change: it is not hidden and narrowed on the way.
    function test_aKeptColumnPastAChangedOneKeepsItsCellOnShow() {
        const table = makeTable()
        waitForRendering(table)
        const symbol = table.columns[0]
        const ltp = table.columns[2]
        const cell = findChild(rowAt(table, 0), "priceCell")
        const box = cell.parent
        const width = cell.width
        const hidden = createTemporaryObject(signalSpy, testCase, { target: box, signalName: "visibleChanged" })
        const narrowed = createTemporaryObject(signalSpy, testCase, { target: cell, signalName: "widthChanged" })
        table.columns = [symbol, testCase.typedA, ltp]
        waitForRendering(table)
        compare(visibleTexts(rowAt(table, 0)), ["NABIL", "A:NABIL", "510.00"])
        verify(findChild(rowAt(table, 0), "priceCell") === cell, "the column keeps its cell")
        compare(hidden.count, 0)
        compare(narrowed.count, 0)
        compare(cell.width, width)
    }

    // A list is written one column at a time; once the table is drawn, the
    // rows and the header take only the list as it stands at the next frame.
    function test_aNewColumnListReachesTheRowsWholeByTheNextFrame() {
        const table = makeTable()
        waitForRendering(table)
        const symbol = table.columns[0]
        const ltp = table.columns[2]
        const handed = createTemporaryObject(signalSpy, testCase, { target: table.rows, signalName: "columnsChanged" })
        table.columns = [ltp, symbol, testCase.typedA]
        waitForRendering(table)
        compare(handed.count, 1, "the rows take the whole list, not each step of its writing")
        compare(table.rows.columns.length, 3)
        compare(visibleTexts(findChild(table, "tableHeader")), ["LTP", "Symbol", "A"])
        compare(visibleTexts(rowAt(table, 0)), ["510.00", "NABIL", "A:NABIL"])
        compare(table.rowColumnBoxes.length, 3)
    }

    // The colour behind the rows drawn under them changes no pixel, in
    // either theme.
    function test_anOpaqueRowBackgroundLooksTheSame() {
        for (const mode of [testCase.lightMode, testCase.darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === testCase.darkMode)
            const plain = makeTable({ rowTap: row => {}, isSelected: row => row.symbol === "NICA" })
            waitForRendering(plain)
            const before = grabImage(plain)
            verify(!findChild(rowAt(plain, 0), "rowBackground").visible)
            plain.visible = false
            const backed = makeTable({ rowTap: row => {}, isSelected: row => row.symbol === "NICA",
                                       rowBackground: DeskPalette.background })
            waitForRendering(backed)
            verify(findChild(rowAt(backed, 0), "rowBackground").visible)
            verify(grabImage(backed).equals(before), "mode " + mode)
            backed.visible = false
        }
    }

    Component {
        id: filledStrip
        Rectangle {
            width: 60
            height: 12
            color: "#ff0000"
            property alias fill: fill
            DeskRowFill { id: fill; anchors.fill: parent; inset: 10; color: "#0000ff" }
        }
    }

    // A row fill paints only inside its inset, before and after a whole
    // repaint: its sides show what is under them.
    function test_aRowFillLeavesItsSidesClear() {
        const strip = createTemporaryObject(filledStrip, testCase)
        waitForRendering(strip)
        for (const pass of ["first", "repainted"]) {
            const picture = grabImage(strip)
            for (const x of [0, 9, 50, 59])
                compare(String(picture.pixel(x, 6)), String(Qt.color("#ff0000")), pass + " side at " + x)
            for (const x of [10, 30, 49])
                compare(String(picture.pixel(x, 6)), String(Qt.color("#0000ff")), pass + " fill at " + x)
            strip.fill.repaintWhole()
            waitForRendering(strip)
        }
    }

    // Rows that show other rows, or change in place, repaint under an opaque
    // row fill as they do without one.
    ListModel {
        id: moving
        ListElement { symbol: "NABIL"; ltp: 510; sector: "Banking" }
        ListElement { symbol: "NICA"; ltp: 812; sector: "Banking" }
        ListElement { symbol: "API"; ltp: 245.5; sector: "Hydropower" }
    }

    function test_rowsShowingOtherRowsUnderAnOpaqueFillLookTheSame() {
        const tables = [makeTable({ model: moving }), makeTable({ model: moving, rowBackground: DeskPalette.background })]
        const pictures = []
        for (const table of tables) {
            for (const other of tables)
                other.visible = other === table
            waitForRendering(table)
            pictures.push(grabImage(table))
        }
        verify(pictures[1].equals(pictures[0]), "before the change")
        // The backed table is on show, drawn: its rows change under it.
        moving.move(2, 0, 1)
        moving.setProperty(1, "ltp", 1234.5)
        moving.setProperty(2, "sector", "Finance")
        waitForRendering(tables[1])
        const backed = grabImage(tables[1])
        tables[1].visible = false
        tables[0].visible = true
        waitForRendering(tables[0])
        verify(backed.equals(grabImage(tables[0])), "after the change")
        verify(!backed.equals(pictures[1]), "the rows changed")
    }

    // A notifier's list with no row in common is removed, then inserted:
    // the rows stay on show through it; a list left empty shows the empty
    // state by the next frame.
    function test_aReplacedListKeepsTheRowsOnShow_AnEmptiedOneShowsTheEmptyState() {
        gadgetListFixture.show("NABIL:510 API:245.5")
        const table = makeTable({ model: gadgetListFixture.quotes })
        waitForRendering(table)
        const list = findChild(table, "rowList")
        const flips = createTemporaryObject(signalSpy, testCase, { target: list, signalName: "visibleChanged" })
        gadgetListFixture.show("NICA:812 HBL:201")
        compare(flips.count, 0, "the rows are not hidden and shown again")
        waitForRendering(table)
        compare(shown(table), ["NICA", "HBL"])
        compare(findChild(rowAt(table, 0), "priceCell").text, "812.00")

        gadgetListFixture.show("")
        tryVerify(() => findChild(table, "emptyText") !== null && findChild(table, "emptyText").visible, 1000)
        verify(!list.visible)
    }

    // A live list that re-ranks its rows while nobody touches the table:
    // nothing in the table moves but the rows, so the window draws no frames
    // beyond the tick's own (a view's unseen highlight, left to follow its
    // current row, glided after it at the display's rate).
    function test_rowsReRankedAtRestMoveNothingUnseen() {
        gadgetListFixture.show("A:10 B:9 C:8 D:7")
        const table = makeTable({ model: gadgetListFixture.quotes, initialSortColumn: 2, initialAscending: false })
        waitForRendering(table)
        const list = findChild(table, "rowList")
        const ticks = ["A:6 B:9 C:8 D:7", "A:6 B:5 C:8 D:12", "A:13 B:5 C:8 D:12", "A:13 B:5 C:4 D:12"]
        let moves = 0
        let watched = null
        const counted = () => ++moves
        for (const tick of ticks) {
            if (list.highlightItem !== watched) {
                watched = list.highlightItem
                if (watched)
                    watched.yChanged.connect(counted)
            }
            gadgetListFixture.show(tick)
            waitForRendering(table)
            moves = 0
            wait(150)
            compare(moves, 0, tick + ": nothing moves on after the tick's frame")
        }
        compare(shown(table), ["A", "D", "B", "C"])
    }

    function test_emptyTablesKeepTheirHeader() {
        const cases = [
            { properties: { model: nothing }, name: "emptyText", text: "Nothing to show" },
            { properties: { model: nothing, empty: customEmpty }, name: "customEmpty", text: "No stocks match" },
            { properties: { maxRows: 0 }, name: "emptyText", text: "Nothing to show" }
        ]
        for (const c of cases) {
            const table = makeTable(c.properties)
            verify(findChild(table, "tableHeader").visible)
            const empty = findChild(table, c.name)
            verify(empty && empty.visible, c.name)
            compare(empty.text, c.text)
            compare(empty.mapToItem(table, 0, 0).y, 32 + 28)
            verify(!findChild(table, "rowList").visible)
        }
    }

    function test_withoutHeaderRowsStartAtTheTopAndTheLimitCutsTheSorted() {
        const table = makeTable({ showHeader: false, maxRows: 2, initialSortColumn: 2, initialAscending: true })
        verify(!findChild(table, "tableHeader").visible)
        compare(findChild(table, "rowList").y, 0)
        compare(shown(table), ["API", "Barun"])
    }

    function test_rowsOfANotifiersList() {
        gadgetListFixture.show("NABIL:510 API:245.5 NICA:812")
        const table = createTemporaryObject(gadgetTable, testCase.parent)
        compare(table.rows.count, 3)
        compare(table.rows.rowAt(0).symbol, "NICA")
        compare(table.implicitHeight, 32 + 3 * 38)
        gadgetListFixture.show("NABIL:900 API:245.5")
        compare(table.rows.rowAt(0).symbol, "NABIL")
        compare(findChild(table, "priceCell").text, "900.00")
        // Cells line up with their header cells (padding 16 = 4 outside + 12 inside).
        const header = findChild(table, "headerCell1")
        const label = findChild(header, "headerLabel")
        const cell = findChild(table, "priceCell")
        compare(Math.round(cell.mapToItem(table, cell.width, 0).x),
            Math.round(label.mapToItem(table, label.width, 0).x) + 2)
    }

    // A cell that counts the rows handed to it and shows its column's field.
    Component {
        id: countingCell
        AppText {
            required property var row
            property var column
            property int handed: 0
            onRowChanged: ++handed
            objectName: "countingCell"
            text: column ? column.label + ":" + row[column.label] : ""
            style: DeskText.body
        }
    }
    Component {
        id: namedFieldsTable
        DeskTable {
            width: 400
            height: 200
            model: gadgetListFixture.quotes
            rowHeight: 38
            columns: [
                DeskColumn { label: "symbol"; cellType: "counting"; cell: countingCell; rowFields: ["symbol"] },
                DeskColumn { label: "LTP"; numeric: true; width: 90; cell: priceCell }
            ]
        }
    }
    property DeskColumn countedLtp: DeskColumn { label: "ltp"; cellType: "counting"; cell: countingCell; rowFields: ["ltp"] }

    // A column naming the row fields its cell reads hands it a new row only
    // when one of them changed; a cell passed to a column reading other
    // fields shows the latest row.
    function test_aCellTakesOnlyRowsThatChangeTheFieldsItsColumnNames() {
        gadgetListFixture.show("NABIL:510 API:245.5")
        const table = createTemporaryObject(namedFieldsTable, testCase.parent)
        const cell = findChild(rowAt(table, 0), "countingCell")
        compare(cell.text, "symbol:NABIL")
        const handed = cell.handed
        gadgetListFixture.show("NABIL:900 API:245.5")
        compare(findChild(rowAt(table, 0), "priceCell").text, "900.00", "a column without named fields follows")
        compare(cell.handed, handed, "the symbol did not change")
        gadgetListFixture.show("NABIL:900 API:250")
        compare(cell.handed, handed, "another row's change")
        table.columns = [testCase.countedLtp, table.columns[1]]
        tryCompare(cell, "text", "ltp:900", 1000)
        verify(findChild(rowAt(table, 0), "countingCell") === cell, "the cell passed to the new column")
        gadgetListFixture.show("NABIL:910 API:250")
        compare(cell.text, "ltp:910")
    }

    // A top list of the quotes, dearest first, whose cells are made in C++.
    Component {
        id: topQuotesTable
        DeskTable {
            width: 400
            height: 260
            model: gadgetListFixture.quotes
            rowHeight: 40
            maxRows: 4
            initialSortColumn: 1
            initialAscending: false
            columns: [
                DeskColumn {
                    label: "Stock"; rowFields: ["symbol"]; cell: figureCell
                    cellMaker: DeskSymbolCellMaker { }
                },
                DeskColumn {
                    label: "LTP"; width: 100; numeric: true; cellFills: true; sortRole: "ltp"
                    rowFields: ["ltp"]; cell: figureCell
                    cellMaker: DeskTextCellMaker { role: "ltp"; format: "price"; style: DeskText.number }
                }
            ]
        }
    }

    // Rows that re-rank in a top list take the stock cells that already
    // show them (their texts stay laid out); each row shows its own stock
    // and price, the cells placed in their boxes as a row's own cells are.
    function test_rowsThatReRankTakeTheCellsShowingThem() {
        gadgetListFixture.show("A:10 B:9 C:8 D:7 E:1")
        const table = createTemporaryObject(topQuotesTable, testCase.parent)
        waitForRendering(table)
        const cellsOf = (position) => [findChild(rowAt(table, position), "deskSymbolCell"),
                                       findChild(rowAt(table, position), "deskTextCell")]
        const ticks = [
            {name: "unchanged", quotes: "A:10 B:9 C:8 D:7 E:1", shown: ["A", "B", "C", "D"]},
            {name: "one rises to the top", quotes: "A:10 B:9 C:8 D:11 E:1", shown: ["D", "A", "B", "C"]},
            {name: "two swap, one repriced", quotes: "A:10 B:12 C:8 D:11 E:1", shown: ["B", "D", "A", "C"]},
            {name: "one joins as one leaves", quotes: "A:10 B:12 C:8 D:11 E:13", shown: ["E", "B", "D", "A"]},
            {name: "the list reordered only", quotes: "E:13 D:11 B:12 A:10 C:8", shown: ["E", "B", "D", "A"]},
            {name: "the top falls to the bottom", quotes: "E:9 D:11 B:12 A:10 C:8", shown: ["B", "D", "A", "E"]},
            {name: "reversed", quotes: "E:20 D:21 B:19 A:22 C:8", shown: ["A", "D", "E", "B"]},
        ]
        for (const tick of ticks) {
            const before = {}
            for (let i = 0; i < 4; ++i) {
                const [stock, price] = cellsOf(i)
                before[stock.symbol] = stock
            }
            gadgetListFixture.show(tick.quotes)
            const prices = {}
            for (const token of tick.quotes.split(" "))
                prices[token.split(":")[0]] = DeskFormat.price(Number(token.split(":")[1]))
            const first = cellsOf(0)
            for (let i = 0; i < 4; ++i) {
                const [stock, price] = cellsOf(i)
                const symbol = tick.shown[i]
                compare([stock.symbol, price.text], [symbol, prices[symbol]], tick.name + ": row " + i)
                compare(findChild(stock, "symbolText").text, symbol, tick.name + ": drawn symbol " + i)
                if (before[symbol])
                    verify(stock === before[symbol], tick.name + ": " + symbol + " kept its cell")
                compare([stock.x, price.x, price.width], [first[0].x, first[1].x, first[1].width],
                        tick.name + ": placed " + i)
                compare(stock.y, (stock.parent.height - stock.height) / 2, tick.name + ": centred " + i)
            }
        }
    }

    function test_aHeaderStripOverAnOrderKeptByThePage() {
        const strip = createTemporaryObject(liveHeader, testCase.parent)
        const clicks = createTemporaryObject(signalSpy, testCase, { target: strip, signalName: "headerClicked" })
        compare(strip.height, 32)
        for (let c = 0; c < 3; ++c) {
            verify(!findChild(strip, "headerCell" + c).active, "no sort record: no active column")
            mouseClick(findChild(findChild(strip, "headerCell" + c), "headerCellSurface"))
        }
        compare(clicks.count, 2)
        compare(clicks.signalArguments.map(args => args[0]), [0, 2])
        strip.sortColumn = 2
        strip.ascending = true
        verify(findChild(strip, "headerCell2").active)
        compare(findChild(findChild(strip, "headerCell2"), "sortMark").name, "chevron-up")
    }

    // Where two columns meet, neither header nor cell text runs to the
    // edge: a right-aligned figure keeps clear of the next column's text and
    // stays under its header; the table's outer edges take no inset.
    function test_textKeepsClearWhereColumnsMeet() {
        const table = createTemporaryObject(meetingColumns, testCase.parent)
        const edges = item => {
            const at = item.mapToItem(table, 0, 0)
            return { left: at.x, right: at.x + item.width }
        }
        const label = c => edges(findChild(headerCell(table, c), "headerLabel"))
        const box = c => edges(headerCell(table, c))
        const texts = []
        const walk = node => {
            for (let i = 0; i < node.children.length; ++i) {
                const child = node.children[i]
                if (child.objectName === "defaultCell" && child.visible)
                    texts.push(edges(child))
                walk(child)
            }
        }
        walk(rowAt(table, 0))
        const cell = texts.sort((a, b) => a.left - b.left)
        compare(cell.length, 4)
        const meetings = [
            { tag: "header", figure: label(1), text: label(2) },
            { tag: "cells", figure: cell[1], text: cell[2] },
        ]
        for (const m of meetings)
            verify(m.text.left - m.figure.right >= 8, m.tag + ": " + (m.text.left - m.figure.right) + " px between the columns")
        compare(label(1).right - cell[1].right, label(3).right - cell[3].right, "header and cell take the same inset")
        compare(cell[0].left, box(0).left, "the first column's left edge")
        compare(cell[3].right, box(3).right, "the last column's right edge")
    }

    function test_enterOnAFocusedRowAndTheRowPaddingClamp() {
        const taps = []
        const table = makeTable({ horizontalPadding: 2, rowTap: row => taps.push(row.symbol) })
        const surface = findChild(rowAt(table, 3), "rowSurface")
        compare(surface.horizontalPadding, 0)
        compare(findChild(table, "headerCell0").mapToItem(table, 0, 0).x, 2)
        surface.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(taps, ["API"])
    }

    function test_rendersInBothThemes() {
        for (const mode of [testCase.lightMode, testCase.darkMode]) {
            const dark = mode === testCase.darkMode
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", dark)
            const suffix = dark ? "-dark" : "-light"
            const sorted = makeTable({ initialSortColumn: 2, initialAscending: false,
                isSelected: row => row.symbol === "API", rowTap: row => {} })
            verify(kitRenders.save(sorted, "DeskTable-sorted" + suffix))
            const empty = makeTable({ model: nothing, height: 160 })
            verify(kitRenders.save(empty, "DeskTable-empty" + suffix))
        }
    }
}
