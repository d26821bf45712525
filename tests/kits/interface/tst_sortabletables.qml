import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "SortableTables"
    when: windowShown
    visible: true
    width: 400
    height: 700

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property var turnoverRows: [
        ["1", "NABIL", "12.5 Cr", "+1.20%"],
        ["2", "ADBL", "3.2 L", "-0.50%"],
        ["3", "NICA", "850K"],
        ["4", "HIDCL", "1,234.5", "+3.00%"],
        ["5", "API", "N/A", "0.00%"]
    ]
    readonly property var turnoverSorts: [
        { columnIndex: 1, type: SortTypes.SortType.string },
        { columnIndex: 2, type: SortTypes.SortType.numeric },
        { columnIndex: 3, type: SortTypes.SortType.percentage }
    ]

    ThemeWatch { id: theme }

    Component {
        id: sortableComponent
        SortableUniversalTable {
            width: 375
            height: 400
            headers: ["SN", "SYM", "TURNOVER", "CH%"]
            rows: testCase.turnoverRows
            sortableColumns: testCase.turnoverSorts
        }
    }

    Component {
        id: changeCell
        AppText {
            property int position
            property int column
            objectName: "changeCell"
            style: AppTextStyle.text12Bold.gain
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    function init() {
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(AppColors, "isDark", true)
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(signalSpy, testCase, { target: target, signalName: signalName })
    }

    function shown(table, column) {
        const texts = []
        for (let i = 0; i < table.rowsModel.count; ++i)
            texts.push(table.rowsModel.rowAt(i)[column] ?? "-")
        return texts
    }

    function visibleNamed(item, name) {
        const found = findChild(item, name)
        return found !== null && found.visible
    }

    function test_headerTapsSortAndClearSortRestoresThePageOrder() {
        const table = createTemporaryObject(sortableComponent, testCase.parent)
        const sorts = spyOn(table, "sortChanged")
        verify(frames.drawn(table))
        verify(visibleNamed(table, "sortHintBar"))
        verify(!visibleNamed(table, "clearSortChip"))

        mouseClick(findChild(table, "header2"))
        compare(shown(table, 2), ["12.5 Cr", "850K", "3.2 L", "1,234.5", "N/A"])
        compare(table.sortOrder, TableSortOrders.TableSortOrder.descending)
        tryVerify(() => visibleNamed(table, "clearSortChip"))
        mouseClick(findChild(table, "header2"))
        compare(shown(table, 2), ["N/A", "1,234.5", "3.2 L", "850K", "12.5 Cr"])
        compare(findChild(findChild(table, "header2"), "sortArrow").name, "arrow-up")
        mouseClick(findChild(table, "header0")) // not sortable
        compare(table.sortColumn, 2)
        mouseClick(findChild(table, "header1"))
        compare(shown(table, 1), ["ADBL", "API", "HIDCL", "NABIL", "NICA"])

        mouseClick(findChild(table, "clearSortChip"))
        compare(shown(table, 1), ["NABIL", "ADBL", "NICA", "HIDCL", "API"])
        tryVerify(() => !visibleNamed(table, "clearSortChip"))
        compare(table.rows, testCase.turnoverRows)

        compare(sorts.signalArguments.map(args => Array.from(args)), [
                    [2, TableSortOrders.TableSortOrder.descending],
                    [2, TableSortOrders.TableSortOrder.ascending],
                    [1, TableSortOrders.TableSortOrder.ascending],
                    [-1, TableSortOrders.TableSortOrder.none]])
    }

    function test_rowTapReportsTheRowShownThere() {
        const table = createTemporaryObject(sortableComponent, testCase.parent)
        const taps = spyOn(table, "rowTap")
        verify(frames.drawn(table))
        mouseClick(findChild(table, "header3")) // CH% largest first: HIDCL on top
        tryVerify(() => findChild(table, "row0") !== null)
        mouseClick(findChild(table, "row0"), 5, 5)
        mouseClick(findChild(table, "row2"), 5, 5)
        compare(taps.count, 2)
        compare(taps.signalArguments[0][0], 0)
        compare(taps.signalArguments[0][1], ["4", "HIDCL", "1,234.5", "+3.00%"])
        compare(taps.signalArguments[1][0], 2)
        compare(taps.signalArguments[1][1], ["3", "NICA", "850K"])
    }

    function test_withoutSortableColumnsNothingSorts() {
        const table = createTemporaryObject(sortableComponent, testCase.parent, { sortableColumns: [] })
        const sorts = spyOn(table, "sortChanged")
        verify(frames.drawn(table))
        verify(!visibleNamed(table, "sortHintBar"))
        mouseClick(findChild(table, "header2"))
        compare(sorts.count, 0)
        compare(shown(table, 1), ["NABIL", "ADBL", "NICA", "HIDCL", "API"])
    }

    function test_initialSortShowsFromTheFirstFrame() {
        const table = createTemporaryObject(sortableComponent, testCase.parent,
                                            { initialSortColumn: 3, shrinkWrap: true })
        compare(table.sortColumn, 3)
        compare(shown(table, 1), ["HIDCL", "NABIL", "NICA", "API", "ADBL"])
        verify(visibleNamed(table, "clearSortChip"))
        const headerCell = findChild(table, "header3")
        verify(Qt.colorEqual(headerCell.color, AppColors.withOpacityFactor(AppColors.brandGreen, 0.1)))
        const arrow = findChild(headerCell, "sortArrow")
        verify(arrow.visible)
        compare(arrow.name, "arrow-down")
        verify(!findChild(findChild(table, "header2"), "sortArrow").visible)
        // Every row is laid out: the table is as tall as its content.
        verify(findChild(table, "row4") !== null)
        tryCompare(table, "implicitHeight", findChild(table, "headerRow").height
                   + findChild(table, "sortHintBar").height + 5 * table.rowHeight)
    }

    function test_cellBuildersDrawTheirColumns() {
        const table = createTemporaryObject(sortableComponent, testCase.parent,
                                            { cellBuilders: { 3: changeCell }, shrinkWrap: true })
        verify(frames.drawn(table))
        mouseClick(findChild(table, "header1"))
        const built = findChild(findChild(table, "row1"), "changeCell") // API
        verify(built !== null)
        compare(built.text, "0.00%")
        compare(built.position, 1)
        compare(built.column, 3)
        // NICA has no change cell.
        compare(findChild(findChild(table, "row4"), "changeCell").text, "-")
        mouseClick(findChild(table, "header1")) // Z to A: NICA on top
        compare(findChild(findChild(table, "row0"), "changeCell").text, "-")
        compare(findChild(findChild(table, "row0"), "changeCell").position, 0)
    }

    Component {
        id: longPage
        Flickable {
            width: 375
            height: 300
            contentHeight: table.height
            readonly property alias table: table
            SortableUniversalTable {
                id: table
                width: parent.width
                shrinkWrap: true
                scrollingIn: parent.parent
                headers: ["SN", "SYM"]
                rows: Array.from({ length: 2000 }, (_, i) => [String(i + 1), "S" + i])
                sortableColumns: [{ columnIndex: 0, type: SortTypes.SortType.numeric }]
            }
        }
    }

    // In a scrolling page the table is as tall as all its rows, but only the
    // rows in sight are made, each where it would lie among all of them.
    function test_aLongTableMakesOnlyTheRowsInSight() {
        const page = createTemporaryObject(longPage, testCase.parent)
        const table = page.table
        verify(frames.drawn(page))
        const top = findChild(table, "headerRow").height + findChild(table, "sortHintBar").height
        compare(table.implicitHeight, top + 2000 * table.rowHeight)
        verify(findChild(table, "row0") !== null)
        verify(findChild(table, "row1999") === null)

        page.contentY = page.contentHeight - page.height
        tryVerify(() => findChild(table, "row1999") !== null)
        verify(findChild(table, "row0") === null)
        const last = findChild(table, "row1999")
        compare(last.mapToItem(page.contentItem, 0, 0).y, top + 1999 * table.rowHeight)
        const taps = spyOn(table, "rowTap")
        mouseClick(last, 5, 5)
        compare(taps.signalArguments[0][1], ["2000", "S1999"])

        // A sort redraws the rows in sight in the new order.
        mouseClick(findChild(table, "header0")) // largest first
        page.contentY = 0
        tryVerify(() => findChild(table, "row0") !== null)
        compare(findChild(table, "row0").texts, ["2000", "S1999"])
    }

    // ---- the plain tables ------------------------------------------------

    Component {
        id: marketComponent
        MarketDataTable {
            width: 375
            headers: ["INDICES", "VALUE", "CH", "CH%"]
            rows: [
                ["NEPSE", "2,745.12", "+12.40", "+0.45%"],
                ["Banking", "1,402.77", "-3.10", "-0.22%"],
                ["Hydropower", "3,310.05", "0.00", "0.00%"],
                ["Finance", "2,101.90", "N/A"]
            ]
            signColumns: [2, 3]
        }
    }

    function test_marketCellsTakeTheColourOfTheirSign() {
        const table = createTemporaryObject(marketComponent, testCase.parent)
        const taps = spyOn(table, "rowTap")
        verify(frames.drawn(table))
        const colourAt = (row, column) => findChild(findChild(table, "marketRow" + row), "cell" + column).color
        verify(Qt.colorEqual(colourAt(0, 2), AppColors.gain))
        verify(Qt.colorEqual(colourAt(0, 3), AppColors.gain))
        verify(Qt.colorEqual(colourAt(1, 2), AppColors.loss))
        verify(Qt.colorEqual(colourAt(2, 3), AppColors.gain))
        verify(Qt.colorEqual(colourAt(0, 1), AppColors.textPrimary))
        verify(Qt.colorEqual(colourAt(3, 2), AppColors.textPrimary))
        verify(Qt.colorEqual(colourAt(3, 3), AppColors.textPrimary))
        compare(findChild(findChild(table, "marketRow3"), "cell3").text, "-")
        compare(findChild(findChild(table, "marketRow0"), "cell2").font.family, "PoppinsTabular")

        mouseClick(findChild(table, "marketRow2"))
        compare(taps.count, 1)
        compare(taps.signalArguments[0][0], 2)
    }

    // ---- renders in both themes -------------------------------------------

    Component {
        id: renderPage
        Rectangle {
            property alias table: loader.item
            property Component tableComponent
            width: 375
            height: loader.height + 32
            color: AppColors.background
            Loader {
                id: loader
                y: 16
                width: parent.width
                sourceComponent: parent.tableComponent
            }
        }
    }

    Component {
        id: sortableRender
        SortableUniversalTable {
            headers: ["SN", "SYM", "TURNOVER", "CH%"]
            rows: testCase.turnoverRows.concat([["6", "SHIVM", "42.75 Cr", "-1.10%"]])
            sortableColumns: testCase.turnoverSorts
            columnAlignments: [Text.AlignHCenter, Text.AlignHCenter, Text.AlignHCenter, Text.AlignHCenter]
            columnTextColors: ({ 3: AppColors.gain })
            columnFlex: ({ 0: 1, 1: 2, 2: 2, 3: 2 })
            initialSortColumn: 2
            shrinkWrap: true
        }
    }

    Component {
        id: scrollingRender
        SortableUniversalTable {
            height: 260
            headers: ["DATE", "LTP", "CH%", "QTY"]
            rows: [["2025-01-06", "512.00", "+1.20%", "12,400"], ["2025-01-05", "505.90", "-0.45%", "9,120"],
                ["2025-01-02", "508.20", "+0.10%"], ["2024-12-31", "507.70", "-2.05%", "30,050"],
                ["2024-12-30", "518.30", "+0.60%", "4,800"], ["2024-12-29", "515.20", "0.00%", "7,000"]]
            sortableColumns: [{ columnIndex: 1, type: SortTypes.SortType.numeric },
                { columnIndex: 2, type: SortTypes.SortType.percentage }]
        }
    }

    Component {
        id: universalRender
        UniversalTable {
            headers: ["ORDERS", "QTY", "BUY PRICE"]
            rows: [["12", "1,200", "512.00"], ["4", "350", "511.50"], ["9", "2,040"], ["1", "10", "510.00"]]
            headerColor: AppColors.withOpacityFactor(AppColors.gain, 0.2)
            rowColor: AppColors.surface
            columnAlignments: [Text.AlignLeft, Text.AlignRight, Text.AlignRight]
        }
    }

    // A wider name column: the shares split the row, header and cells alike,
    // and a row's extra cell keeps an even share.
    function test_marketColumnsTakeTheirFlex() {
        const table = createTemporaryObject(marketComponent, testCase.parent, { columnFlex: { 0: 2 } })
        verify(frames.drawn(table))
        const row = findChild(table, "marketRow0")
        const cellWidth = column => findChild(row, "cell" + column).width
        const inner = table.width - 24
        fuzzyCompare(cellWidth(0), inner * 2 / 5, 0.01)
        fuzzyCompare(cellWidth(1), inner / 5, 0.01)
        fuzzyCompare(cellWidth(3), inner / 5, 0.01)
    }

    Component {
        id: marketRender
        MarketDataTable {
            headers: ["SUB-INDICES", "VALUE", "CH", "CH%"]
            rows: [
                ["Banking SubIndex", "1,402.77", "-3.10", "-0.22%"],
                ["Hydropower Index", "3,310.05", "+41.25", "+1.26%"],
                ["Finance Index", "2,101.90", "0.00", "0.00%"],
                ["Life Insurance", "12,545.30", "N/A"]
            ]
            columnAlignments: [Text.AlignLeft, Text.AlignRight, Text.AlignRight, Text.AlignRight]
            signColumns: [2, 3]
        }
    }

    function test_renders_data() {
        return [
            { tag: "SortableUniversalTable-sorted", component: sortableRender },
            { tag: "SortableUniversalTable-scrolling", component: scrollingRender },
            { tag: "UniversalTable-buyOrders", component: universalRender },
            { tag: "MarketDataTable-subIndices", component: marketRender }
        ]
    }

    function test_renders(data) {
        for (const [mode, suffix] of [[testCase.lightMode, "light"], [testCase.darkMode, "dark"]]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === testCase.darkMode)
            const page = createTemporaryObject(renderPage, testCase.parent, { tableComponent: data.component })
            verify(page.table)
            verify(frames.drawn(page))
            verify(kitRenders.save(page, data.tag + "-" + suffix))
        }
    }

    // From the keyboard: the sortable headers are stops (SN is not), Enter
    // sorts, "Clear Sort" clears and hands the focus to the headers, and the
    // rows are one stop that Down moves and Enter taps; a reader hears each
    // row as its cells under their headers.
    function test_keyboardSortsAndWalksTheRows() {
        const table = createTemporaryObject(sortableComponent, testCase)
        const taps = spyOn(table, "rowTap")
        const sym = findChild(table, "header1")
        compare(findChild(table, "header0").activeFocusOnTab, false, "SN sorts nothing")
        compare(sym.Accessible.role, Accessible.ColumnHeader)
        compare(sym.Accessible.name, "SYM")
        compare(sym.nextItemInFocusChain(true), findChild(table, "header2"), "Tab from SYM")
        findChild(table, "header2").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        compare(table.sortColumn, 2, "Enter sorts by the turnover")

        const chip = findChild(table, "clearSortChip")
        tryVerify(() => chip.visible)
        chip.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(table.sortOrder, TableSortOrders.TableSortOrder.none, "Space clears the sort")
        compare(testCase.Window.activeFocusItem, sym, "the focus goes on to the first sortable header")

        const rows = findChild(table, "tableRows")
        compare(rows.Accessible.role, Accessible.Table)
        compare(findChild(table, "header3").nextItemInFocusChain(true), rows, "Tab from the last header")
        rows.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(rows.currentIndex, 2)
        compare(rows.currentItem.Accessible.role, Accessible.Row)
        compare(rows.currentItem.Accessible.name, "SN 3, SYM NICA, TURNOVER 850K, CH% -")
        keyClick(Qt.Key_Return)
        compare(taps.count, 1)
        compare(taps.signalArguments[0][0], 2)
        compare(taps.signalArguments[0][1][1], "NICA")
    }
}
