import QtQuick
import QtQuick.Controls as T
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.StockDetail
import Tessaron.BrokerFlow
import Tessaron.KitTesting

// The pieces the desktop stock tabs share: placeholders, the stats strip,
// the key-value grid, the proportion bar, the chip, the dividend columns and
// the figure, rank and broker cells made in C++.
TestCase {
    id: testCase
    name: "DeskStockParts"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    function named(root, name) {
        const found = []
        const walk = (item) => {
            if (item.objectName === name)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(root)
        return found
    }

    Component {
        id: tableSkeleton
        DeskTableSkeleton { width: 700; height: 600 }
    }

    function test_tableSkeletonBarsFollowRowAndColumn() {
        const skeleton = createTemporaryObject(tableSkeleton, testCase, { columns: 7 })
        const firstRow = []
        const secondRow = []
        for (let c = 0; c < 7; ++c) {
            firstRow.push(skeleton.barWidth(0, c))
            secondRow.push(skeleton.barWidth(1, c))
        }
        compare(firstRow, [34, 61, 43, 70, 52, 34, 61])
        compare(secondRow, [52, 34, 61, 43, 70, 52, 34])
        const bars = named(skeleton, "tableSkeletonBar")
        compare(bars.length, 12 * 7)
        // The first column's bar at the left, the others at their cell's right.
        compare(bars[0].mapToItem(skeleton, 0, 0).x, 12)
        compare(bars[1].mapToItem(skeleton, 0, 0).x + bars[1].width, 200 - 12)
        verify(skeleton.clip, "a short area cuts the lower rows off")
    }

    Component {
        id: stripComponent
        DeskStatsStrip {
            width: 600
            stats: [
                DeskStripStat { label: "Open"; value: "512.00"; tooltip: "First trade" },
                DeskStripStat { label: "Turnover"; value: "Rs 2.30 Cr"; sub: "today"; flex: 2 },
                DeskStripStat { label: "Trades"; value: "1,204"; tooltip: "" }
            ]
        }
    }
    Component {
        id: singleStrip
        DeskStatsStrip { width: 300; stats: [DeskStripStat { label: "Open"; value: "1" }] }
    }

    function test_statsStripSharesItsWidthByFlex() {
        const strip = createTemporaryObject(stripComponent, testCase)
        compare(strip.height, 64)
        const cells = [0, 1, 2].map(i => findChild(strip, "deskStripStat" + i))
        compare(cells.map(c => c.width), [150, 300, 150])
        compare(named(strip, "deskStripDivider").filter(d => d.visible).length, 2)
        const single = createTemporaryObject(singleStrip, testCase)
        compare(named(single, "deskStripDivider").filter(d => d.visible).length, 0, "one figure, no divider")
    }

    function test_statsStripWhileLoadingShowsPlaceholdersAndNoTooltips() {
        const strip = createTemporaryObject(stripComponent, testCase)
        const cells = [0, 1, 2].map(i => findChild(strip, "deskStripStat" + i))
        compare(cells.map(c => c.hasTooltip), [true, false, false], "an empty tooltip never shows")
        compare(named(strip, "deskStripValuePlaceholder").filter(p => p.visible).length, 0)
        strip.loading = true
        compare(cells.map(c => c.hasTooltip), [false, false, false])
        compare(named(strip, "deskStripValuePlaceholder").filter(p => p.visible).length, 3)
        compare(named(strip, "deskStripValue").filter(v => v.visible).length, 0)
    }

    Component {
        id: miniBar
        DeskMiniBar { }
    }

    function test_miniBarClampsItsFraction() {
        const cases = [[-0.5, 0], [0, 0], [0.5, 45], [1, 90], [1.7, 90], [NaN, 0], [Infinity, 0]]
        for (const [fraction, fill] of cases) {
            const bar = createTemporaryObject(miniBar, testCase, { fraction: fraction })
            compare(findChild(bar, "deskMiniBarFill").width, fill, "fraction " + fraction)
        }
    }

    Component {
        id: chip
        DeskMetaChip { }
    }

    function test_metaChipCutsALongLabel() {
        const longChip = createTemporaryObject(chip, testCase, { label: "A very long category name ".repeat(8) })
        const text = findChild(longChip, "deskMetaChipLabel")
        compare(text.width, 240)
        verify(text.truncated)
        const shortChip = createTemporaryObject(chip, testCase, { label: "Hydro" })
        verify(findChild(shortChip, "deskMetaChipLabel").width < 240)
    }

    Component {
        id: gridComponent
        DeskKeyValueGrid {
            columns: 2
            minColumnWidth: 150
            entries: [
                { label: "Open", value: "1" }, { label: "Prev close", value: "2" },
                { label: "High", value: "3" }, { label: "Low", value: "4" },
                { label: "Close", value: "5" }, { label: "Hidden", value: "x", shown: false },
                { label: "Vol", value: "6" }, { label: "Turnover", value: "7" },
                { label: "Trades", value: "8" }, { label: "Avg price", value: "9", tooltip: "Turnover / shares traded" },
                { label: "120 day avg", value: "10" }, { label: "180 day avg", value: "11", icon: "lock" }
            ]
        }
    }

    function test_keyValueGridReadsAcrossThenDown() {
        const grid = createTemporaryObject(gridComponent, testCase, { width: 400 })
        compare(grid.columnCount, 2)
        compare(grid.rowCount, 6, "11 shown entries in 2 columns")
        compare(grid.height, 6 * 34)
        const cells = named(grid, "deskKvCell")
        compare(cells.length, 12)
        compare(cells.filter(c => !!c.entry).length, 11, "the last row has one empty line")
        compare(cells[1].entry.label, "Prev close")
        compare(cells[2].entry.label, "High")
        compare(cells[2].mapToItem(grid, 0, 0).y, 34)
        compare(cells[5].entry.label, "Vol", "the hidden entry is left out")
        compare(cells[1].mapToItem(grid, 0, 0).x, (400 - 24) / 2 + 24)
        // Hairlines under every line but the last row's.
        compare(named(grid, "deskKvHairline").filter(h => h.visible).length, 10)
        verify(cells[8].hasTooltip)
        verify(named(cells[10], "deskKvIcon")[0].visible)
        compare(named(cells[0], "deskKvIcon").length, 0, "no icon laid out for a line without one")
        // New entries in place: the kept lines show them, an icon comes and goes.
        const entries = grid.entries.slice()
        entries[0] = { label: "Open", value: "1.5", icon: "lock", tone: "gain" }
        entries[11] = { label: "180 day avg", value: "11" }
        grid.entries = entries
        compare(named(grid, "deskKvCell")[0], cells[0], "the line is kept")
        compare(named(cells[0], "deskKvValue")[0].text, "1.5")
        verify(Qt.colorEqual(named(cells[0], "deskKvValue")[0].color, DeskPalette.gain), "a tone tints the value")
        verify(named(cells[0], "deskKvIcon")[0].visible)
        compare(named(cells[10], "deskKvIcon").length, 0)

        grid.width = 299
        compare(grid.columnCount, 1, "below two minimum widths, one column")
        compare(grid.rowCount, 11)
        grid.width = 0
        grid.entries = []
        compare(grid.height, 0)
    }

    // Only a line with a tooltip watches the pointer, and shows it on hover.
    function test_keyValueTooltipShowsOnHover() {
        const grid = createTemporaryObject(gridComponent, testCase, { width: 400 })
        const cells = named(grid, "deskKvCell")
        const tipped = cells[8]
        compare(tipped.entry.tooltip, "Turnover / shares traded")
        compare(named(tipped, "deskKvTooltip").length, 1)
        compare(named(cells[0], "deskKvTooltip").length, 0, "a plain line has none")
        // The one shared tooltip of the window.
        const shown = T.ToolTip.toolTip
        mouseMove(tipped, tipped.width / 2, tipped.height / 2)
        tryCompare(shown, "visible", true, 2000)
        compare(shown.text, "Turnover / shares traded")
        mouseMove(grid, 1, grid.height + 20)
        tryCompare(shown, "visible", false, 2000)
    }

    ListModel {
        id: dividendRows
        ListElement { fiscalYearAd: "2023/24"; fiscalYearBs: "2080/81"; bonusPct: 10; cashPct: 5.26; totalDividendPct: 15.26; bookClosureDateAd: "2024-07-15" }
        ListElement { fiscalYearAd: "2022/23"; fiscalYearBs: "2079/80"; bonusPct: 0; cashPct: 30; totalDividendPct: 30; bookClosureDateAd: "" }
        ListElement { fiscalYearAd: "2021/22"; fiscalYearBs: "2078/79"; bonusPct: 0; cashPct: 0; totalDividendPct: 0; bookClosureDateAd: "2022/09/01" }
    }

    Component {
        id: dividendTable
        Item {
            id: holder
            property alias columnSet: columnSet
            property alias table: table
            property bool full: true
            property real largest: 30
            width: 900
            height: 300
            DeskDividendColumns { id: columnSet; full: holder.full; largestTotal: holder.largest }
            DeskTable { id: table; anchors.fill: parent; model: dividendRows; columns: columnSet.columns }
        }
    }

    function test_dividendColumnsFullAndCompact() {
        const full = createTemporaryObject(dividendTable, testCase, { full: true, largest: 30 })
        compare(Array.from(full.columnSet.columns).map(c => c.label),
                ["Fiscal year", "Year (BS)", "Bonus", "Cash", "Total", "Book closure"])
        compare(Array.from(full.columnSet.columns).map(c => c.numeric), [false, false, true, true, true, true])
        waitForRendering(full)
        const bars = named(full.table, "dividendTotalBar")
        compare(bars.length, 3)
        const fills = bars.map(b => b.shown).sort()
        compare(fills[0], 0)
        fuzzyCompare(fills[1], 15.26 / 30, 1e-9)
        compare(fills[2], 1)
        compare(named(full.table, "dividendTotal").map(t => t.text).sort(), ["0.00%", "15.26%", "30.00%"])

        const compact = createTemporaryObject(dividendTable, testCase, { full: false, largest: 0 })
        compare(Array.from(compact.columnSet.columns).map(c => c.label), ["Fiscal year", "Bonus", "Cash", "Total"])
        waitForRendering(compact)
        compare(named(compact.table, "dividendTotalBar").filter(b => b.visible).length, 0, "no bars when compact")

        const none = createTemporaryObject(dividendTable, testCase, { full: true, largest: 0 })
        waitForRendering(none)
        compare(named(none.table, "dividendTotalBar").map(b => b.shown), [0, 0, 0], "no largest total, empty bars")
    }

    function test_bookClosureDates() {
        compare(DeskStockFormat.deskIsoDate(null), "-")
        compare(DeskStockFormat.deskIsoDate("  "), "-")
        compare(DeskStockFormat.deskIsoDate("2022/09/01"), "2022/09/01")
        compare(DeskStockFormat.bigRupees(12345678901), "Rs 1,235 Cr")
    }

    Component {
        id: partsSample
        Rectangle {
            width: 760
            height: 560
            color: DeskPalette.background
            Column {
                x: 16; y: 16; width: parent.width - 32; spacing: 12
                DeskStatsStrip {
                    width: parent.width
                    stats: [DeskStripStat { label: "Open"; value: "512.00" },
                        DeskStripStat { label: "Turnover"; value: "Rs 2.30 Cr"; sub: "today"; flex: 2 },
                        DeskStripStat { label: "Trades"; value: "1,204" }]
                }
                DeskStatsStrip { width: parent.width; loading: true; stats: [DeskStripStat { label: "Open" }, DeskStripStat { label: "Close" }] }
                DeskKeyValueGrid {
                    width: parent.width
                    columns: 2
                    entries: [{ label: "Open", value: "512.00" }, { label: "1 year yield", value: "+4.20%", valueColor: DeskPalette.gain },
                        { label: "Promoter shares", value: "1.2 Cr (51.00%)", icon: "lock", iconColor: DeskPalette.amber }]
                }
                Row {
                    spacing: 12
                    DeskMiniBar { fraction: 0.4 }
                    DeskMetaChip { label: "Hydro"; tone: DeskPalette.gain }
                    DeskMetaChip { label: "Neutral" }
                }
                DeskLoadingMoreBar { width: parent.width }
                DeskTableSkeleton { width: parent.width; height: 200; columns: 5 }
            }
        }
    }


    // The same figures twice, DeskNum cells beside the C++ ones; the row
    // without a figure shows its "-" muted.
    Component {
        id: figureTable
        DeskTable {
            id: table
            width: 400
            height: 200
            rowHeight: 40
            model: ListModel {
                ListElement { figure: "20,000" }
                ListElement { figure: "1.01 Cr" }
                ListElement { figure: "12,345,678,901.25" }
                ListElement { figure: "-" }
            }
            readonly property appTextStyle strong: DeskText.number.size(13).weight(600).color(DeskPalette.gain)
            // Both between others, so that both have the same insets.
            columns: [edgeColumn, qmlColumn, madeColumn, edgeColumn]
            DeskColumn { id: edgeColumn; label: ""; width: 40 }
            DeskColumn {
                id: qmlColumn
                label: "DeskNum"; width: 90; numeric: true
                cell: Component {
                    DeskNum {
                        objectName: "qmlFigure"
                        required property var row
                        strong: true
                        color: row.figure === "-" ? DeskPalette.textMuted : DeskPalette.gain
                        text: row.figure
                    }
                }
            }
            DeskColumn {
                id: madeColumn
                label: "Made"; width: 90; numeric: true; cellFills: true
                cell: Component { DeskNum { required property var row; text: row.figure } }
                cellMaker: DeskTextCellMaker { role: "figure"; style: table.strong; placeholderColor: DeskPalette.textMuted }
            }
        }
    }

    function test_figureCellsDrawAsDeskNumInBothThemes() {
        for (const mode of [lightMode, darkMode]) {
            const table = createTemporaryObject(figureTable, testCase)
            waitForRendering(table)
            const drawn = named(table, "qmlFigure")
            const made = named(table, "deskTextCell")
            compare(made.length, 4)
            compare(drawn.length, 4)
            for (let i = 0; i < 4; ++i) {
                compare(made[i].text, table.model.get(i).figure)
                compare(made[i].width, drawn[i].width)
                compare(made[i].height, drawn[i].height)
                compare(made[i].y, drawn[i].y)
                verify(grabImage(made[i]).equals(grabImage(drawn[i])), "row " + i + " draws alike")
            }
            // A theme switch restyles the cells made already.
            theme.value.setThemeMode(mode === lightMode ? darkMode : lightMode)
            waitForRendering(table)
            for (let i = 0; i < 4; ++i)
                verify(grabImage(made[i]).equals(grabImage(drawn[i])), "row " + i + " after the switch")
            table.model.setProperty(0, "figure", "19,500")
            compare(made[0].text, "19,500", "a changed row shows its new text")
        }
    }

    // The same ranks twice, DeskRankDot cells beside the C++ ones: the first
    // three on the list's tint, the rest muted.
    Component {
        id: rankTable
        DeskTable {
            id: table
            width: 300
            height: 200
            rowHeight: 40
            model: ListModel {
                ListElement { rank: 1 }
                ListElement { rank: 3 }
                ListElement { rank: 4 }
                ListElement { rank: 12 }
            }
            columns: [edgeColumn, qmlColumn, madeColumn, edgeColumn]
            DeskColumn { id: edgeColumn; label: ""; width: 40 }
            DeskColumn {
                id: qmlColumn
                label: "#"; width: 34
                cell: Component { DeskRankDot { objectName: "qmlRank"; required property var row; rank: row.rank; tint: DeskPalette.loss } }
            }
            DeskColumn {
                id: madeColumn
                label: "#"; width: 34
                cell: Component { DeskRankDot { required property var row; rank: row.rank } }
                cellMaker: DeskRankCellMaker {
                    role: "rank"
                    tint: DeskPalette.loss
                    fill: DeskControls.neutralFill
                    style: DeskText.numberSmall.size(11).weight(700).color(DeskPalette.textSecondary)
                }
            }
        }
    }

    function test_rankCellsDrawAsDeskRankDotInBothThemes() {
        for (const mode of [lightMode, darkMode]) {
            const table = createTemporaryObject(rankTable, testCase)
            waitForRendering(table)
            const drawn = named(table, "qmlRank")
            const made = named(table, "deskRankCell")
            compare(made.length, 4)
            compare(drawn.length, 4)
            for (let i = 0; i < 4; ++i) {
                compare(made[i].rank, table.model.get(i).rank)
                compare(made[i].width, drawn[i].width)
                compare(made[i].height, drawn[i].height)
                compare(made[i].y, drawn[i].y)
                verify(grabImage(made[i]).equals(grabImage(drawn[i])), "rank row " + i + " draws alike")
            }
            // A theme switch restyles the cells made already.
            theme.value.setThemeMode(mode === lightMode ? darkMode : lightMode)
            waitForRendering(table)
            for (let i = 0; i < 4; ++i)
                verify(grabImage(made[i]).equals(grabImage(drawn[i])), "rank row " + i + " after the switch")
            // A row reused for another rank takes its look.
            table.model.setProperty(3, "rank", 2)
            compare(made[3].rank, 2)
            waitForRendering(table)
            verify(grabImage(made[3]).equals(grabImage(drawn[3])), "a rank moved onto the podium")
        }
    }

    // A broker list twice: the tag and short name in QML, and made in C++. A
    // padded name is the tooltip trimmed, a blank one none, no id a "-".
    ListModel {
        id: brokerRows
        ListElement { brokerId: "58"; name: "  Fifty Eight Securities "; shortName: "Fifty Eight" }
        ListElement { brokerId: "7"; name: "  "; shortName: "A broker whose short name is far too long for its column" }
        ListElement { brokerId: "102"; name: "Hundred Two Capital"; shortName: "Hundred Two" }
        ListElement { brokerId: ""; name: "Someone"; shortName: "" }
    }
    Component {
        id: brokerTable
        DeskTable {
            id: table
            property bool made: false
            width: 300
            height: 220
            rowHeight: 40
            model: brokerRows
            columns: [edgeColumn, brokerColumn, edgeColumn]
            DeskColumn { id: edgeColumn; label: ""; width: 40 }
            DeskColumn {
                id: brokerColumn
                label: "Broker"; flex: 1
                cell: Component {
                    Item {
                        required property var row
                        DeskBrokerTag {
                            id: brokerTag
                            anchors.verticalCenter: parent.verticalCenter
                            brokerId: parent.row.brokerId
                            name: parent.row.name
                        }
                        AppText {
                            anchors.left: brokerTag.right
                            anchors.leftMargin: 8
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: parent.row.shortName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            style: DeskText.body
                        }
                    }
                }
                cellMaker: table.made ? maker : null
            }
            DeskBrokerCellMaker {
                id: maker
                fill: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"
                idStyle: DeskText.numberSmall.weight(600).color(DeskPalette.text)
                nameStyle: DeskText.body
                dashStyle: DeskText.numberSmall.color(DeskPalette.textMuted)
            }
        }
    }

    function test_brokerCellsDrawAsTheTagInBothThemes() {
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            const drawn = createTemporaryObject(brokerTable, testCase)
            const made = createTemporaryObject(brokerTable, testCase, { x: 320, made: true })
            waitForRendering(made)
            const cells = named(made, "deskBrokerCell")
            compare(cells.length, 4)
            compare(named(drawn, "deskBrokerCell").length, 0)
            compare(cells.map(cell => cell.brokerId), ["58", "7", "102", ""])
            verify(grabImage(made).equals(grabImage(drawn)), "the lists draw alike")
            // A theme switch restyles the cells made already.
            theme.value.setThemeMode(mode === lightMode ? darkMode : lightMode)
            waitForRendering(made)
            verify(grabImage(made).equals(grabImage(drawn)), "the lists draw alike after the switch")
            // A row that loses its id shows the dash; one that gains an id, its pill.
            brokerRows.setProperty(0, "brokerId", "")
            brokerRows.setProperty(3, "brokerId", "9")
            waitForRendering(made)
            compare(cells[0].brokerId, "")
            verify(grabImage(made).equals(grabImage(drawn)), "changed rows draw alike")
            brokerRows.setProperty(0, "brokerId", "58")
            brokerRows.setProperty(3, "brokerId", "")
        }
    }

    // The made pill reads as the tag's button and shows the trimmed name on
    // hover; a blank name shows none.
    function test_brokerCellPillIsANamedButtonWithItsTooltip() {
        const made = createTemporaryObject(brokerTable, testCase, { made: true })
        waitForRendering(made)
        const pills = named(made, "deskBrokerTagPill")
        compare(pills.length, 4)
        compare(pills[0].Accessible.role, Accessible.Button)
        compare(pills[0].Accessible.name, "Broker 58")
        compare(pills[2].Accessible.name, "Broker 102")
        verify(!pills[3].visible, "no id: no pill")
        verify(!pills[0].activeFocusOnTab, "a tag without a click action is no Tab stop")
        const shown = T.ToolTip.toolTip
        mouseMove(pills[0], pills[0].width / 2, pills[0].height / 2)
        tryCompare(shown, "visible", true, 2000)
        compare(shown.text, "Fifty Eight Securities")
        mouseMove(made, made.width - 2, made.height - 2)
        tryCompare(shown, "visible", false, 2000)
        mouseMove(pills[1], pills[1].width / 2, pills[1].height / 2)
        wait(700)
        verify(!shown.visible, "a blank name has no tooltip")
    }

    function test_partsRenderInBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const sample = createTemporaryObject(partsSample, testCase)
            waitForRendering(sample)
            verify(kitRenders.save(sample, "DeskStockParts-" + (mode === darkMode ? "dark" : "light")))
        }
    }
}
