import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.BrokerFlow

// The desk broker kit's pieces over plain values, in both themes.
TestCase {
    id: testCase
    name: "DeskBrokerKit"
    when: windowShown
    visible: true
    width: 900
    height: 700

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Item { id: page; anchors.fill: parent }

    Component { id: summaryComponent; DeskTradeSummary { width: 340 } }
    Component { id: dotComponent; DeskRankDot {} }
    Component { id: miniComponent; SmMiniList { width: 320 } }
    Component { id: keyValueComponent; DeskKeyValueList { width: 300 } }
    Component { id: freshnessComponent; DeskBrokerFreshness {} }
    Component { id: timeframesComponent; DeskTimeframeList { width: 240 } }
    Component { id: pickedComponent; DeskPickedStockCard { width: 260 } }
    Component { id: fieldComponent; DeskPickerField { width: 240; icon: "calendar" } }
    Component { id: surfaceComponent; DeskTableSurface { width: 400; height: 300 } }
    Component {
        id: flowRows
        ListModel {
            ListElement { symbol: "<b>Ex</b> Capital Pvt. Ltd."; sector: "58"; qty: 120; amount: 36000; avgRate: 300; totalPercent: 0
                          buyQty: 150; sellQty: 30; buyAmt: 45000; sellAmt: 9600 }
            ListElement { symbol: "No Number Securities"; sector: ""; qty: 10; amount: 3000; avgRate: 0; totalPercent: 0
                          buyQty: 10; sellQty: 30; buyAmt: 3000; sellAmt: 9300 }
        }
    }
    Component {
        id: flowTool
        DeskBrokerFlowTool {
            height: 700
            title: "Broker Activity"
            subject: BrokerFlows.Broker
            subjectName: "NABIL"
            countLabel: "2 buyers"
            emptyText: "0 buyers"
            actionLabelOf: row => row.sector !== "" ? "Open broker " + row.sector : ""
        }
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
    }

    function tile(root, block, name) {
        return findChild(findChild(findChild(root, block), name), "deskTileValue")
    }
    function caption(root, block, name) {
        return findChild(findChild(findChild(root, block), name), "deskTileCaption")
    }

    function test_tradeSummary_data() {
        return [
            {tag: "kept some", bought: 150, boughtAmt: 45000, sold: 30, soldAmt: 9600,
             cells: ["150", "Rs 45.0 K", "Rs 300.00", "30", "Rs 9.6 K", "Rs 320.00"],
             kept: ["Shares kept", "120", "gain"], money: ["Money put in", "Rs 35.4 K", "gain"]},
            {tag: "sold without buying", bought: 0, boughtAmt: 0, sold: 500, soldAmt: 150000,
             cells: ["None", "-", "-", "500", "Rs 1.50 L", "Rs 300.00"],
             kept: ["Sold beyond buys", "500", "loss"], money: ["Money taken out", "Rs 1.50 L", "loss"]},
            {tag: "even", bought: 40, boughtAmt: 8000, sold: 40, soldAmt: 8000,
             cells: ["40", "Rs 8.0 K", "Rs 200.00", "40", "Rs 8.0 K", "Rs 200.00"],
             kept: ["Shares kept", "0", "gain"], money: ["Money put in", "Rs 0", "gain"]},
        ]
    }
    function test_tradeSummary(data) {
        const s = createTemporaryObject(summaryComponent, page, {boughtQty: data.bought, boughtAmount: data.boughtAmt,
                                                                 soldQty: data.sold, soldAmount: data.soldAmt})
        const names = ["shares", "amount", "average"]
        for (let i = 0; i < 6; ++i)
            compare(tile(s, i < 3 ? "deskTradeBought" : "deskTradeSold", names[i % 3]).text, data.cells[i], names[i % 3])
        compare(caption(s, "deskTradeLeft", "keptShares").text, data.kept[0])
        compare(tile(s, "deskTradeLeft", "keptShares").text, data.kept[1])
        compare(String(tile(s, "deskTradeLeft", "keptShares").color), String(DeskPalette[data.kept[2]]))
        compare(caption(s, "deskTradeLeft", "keptMoney").text, data.money[0])
        compare(tile(s, "deskTradeLeft", "keptMoney").text, data.money[1])
        compare(String(tile(s, "deskTradeLeft", "keptMoney").color), String(DeskPalette[data.money[2]]))
        if (data.bought === 0)
            compare(String(tile(s, "deskTradeBought", "shares").color), String(DeskPalette.textMuted))
    }

    function test_summaryFromAnEntry() {
        const s = createTemporaryObject(summaryComponent, page,
                                        {entry: {buyQty: 10, buyAmt: 3000, sellQty: 30, sellAmt: 9300}})
        compare(tile(s, "deskTradeBought", "average").text, "Rs 300.00")
        compare(tile(s, "deskTradeSold", "average").text, "Rs 310.00")
        compare(caption(s, "deskTradeLeft", "keptShares").text, "Sold beyond buys")
        compare(tile(s, "deskTradeLeft", "keptShares").text, "20")
    }

    function test_rankDotHighlightsTheFirstThree() {
        const third = createTemporaryObject(dotComponent, page, {rank: 3, tint: DeskPalette.loss})
        const fourth = createTemporaryObject(dotComponent, page, {rank: 4, tint: DeskPalette.loss})
        compare(third.width, 22)
        compare(String(findChild(third, "deskRankNumber").color), String(DeskPalette.loss))
        compare(String(findChild(fourth, "deskRankNumber").color), String(DeskPalette.textSecondary))
        compare(String(fourth.color), String(DeskControls.neutralFill))
    }

    function test_miniList() {
        const none = createTemporaryObject(miniComponent, page, {title: "Top buyers", rows: []})
        verify(!none.visible)
        compare(none.height, 0, "no rows and no empty text take no space")
        const empty = createTemporaryObject(miniComponent, page, {title: "Top buyers", rows: [], emptyText: "No buyers"})
        verify(empty.visible)
        compare(findChild(empty, "smMiniListEmpty").text, "No buyers")
        let tapped = 0
        const list = createTemporaryObject(miniComponent, page, {
            title: "Top buyers",
            rows: [{title: "<i>Ex</i> Capital", tag: "58", caption: "NABIL", value: "Rs 2.1 L", onTap: () => ++tapped},
                   {title: "Second", value: "Rs 9.0 K"}]})
        compare(findChild(list, "smMiniRow0").height, 40)
        compare(findChild(list, "smMiniRow1").height, 34)
        mouseClick(findChild(list, "smMiniRow0"))
        compare(tapped, 1)
    }

    function test_keyValueDividers() {
        const one = createTemporaryObject(keyValueComponent, page, {rows: [{label: "Net", value: "+200"}]})
        verify(!findChild(one, "deskKeyValueDivider0").visible, "a list of one has no divider")
        const two = createTemporaryObject(keyValueComponent, page,
                                          {rows: [{label: "A", value: "1", color: DeskPalette.gain}, {label: "B", value: "2"}]})
        verify(findChild(two, "deskKeyValueDivider0").visible)
        verify(!findChild(two, "deskKeyValueDivider1").visible)
        compare(two.height, 64)
        compare(String(findChild(two, "deskKeyValue0").color), String(DeskPalette.gain))
    }

    function test_freshness_data() {
        return [
            {tag: "a range", dataDate: "2026-07-01 to 2026-07-14", time: null, shown: true},
            {tag: "no dates, a time", dataDate: "", time: new Date(2026, 6, 14, 15, 0), shown: true},
            {tag: "nothing", dataDate: "", time: null, shown: false},
            {tag: "an invalid time", dataDate: "", time: new Date(NaN), shown: false},
        ]
    }
    function test_freshness(data) {
        const pill = createTemporaryObject(freshnessComponent, page, {dataDate: data.dataDate, dataTime: data.time})
        compare(pill.visible, data.shown)
        compare(pill.live, false)
        if (data.dataDate !== "")
            compare(pill.asOf, DeskFormat.dataDate(data.dataDate))
        else if (data.shown)
            compare(pill.asOf, DeskFormat.day(data.time))
    }

    function test_timeframeListCallsOnlyForAnotherPeriod() {
        const picked = []
        const list = createTemporaryObject(timeframesComponent, page, {value: 2, pickAction: v => picked.push(v)})
        compare(list.options.map(o => o.label), ["1 day", "3 days", "1 week", "1 month", "3 months", "6 months", "1 year"])
        list.changeAction(2)
        compare(picked, [])
        list.changeAction(4)
        compare(picked, [4])
    }

    function test_pickedStockNotListed() {
        const card = createTemporaryObject(pickedComponent, page, {symbol: "ZZZQ", stocks: null})
        compare(findChild(card, "deskPickedStockSymbol").text, "ZZZQ")
        verify(!findChild(card, "deskPickedStockName").visible)
        verify(!findChild(card, "deskPickedStockPrice").visible)
        verify(!findChild(card, "deskPickedStockClear").visible)
        let cleared = 0
        const clearable = createTemporaryObject(pickedComponent, page, {symbol: "ZZZQ", stocks: null, clearAction: () => ++cleared})
        mouseClick(findChild(clearable, "deskPickedStockClear"))
        compare(cleared, 1)
    }

    function test_pickerField() {
        let opened = 0
        let cleared = 0
        const placeholder = createTemporaryObject(fieldComponent, page, {text: "Latest", isPlaceholder: true, tapAction: () => ++opened})
        compare(placeholder.height, 34)
        compare(String(findChild(placeholder, "deskPickerFieldText").color), String(DeskPalette.textMuted))
        verify(!findChild(placeholder, "deskPickerFieldClear").visible)
        mouseClick(placeholder)
        compare(opened, 1)
        const chosen = createTemporaryObject(fieldComponent, page, {text: "Tue, Jul 14", tapAction: () => ++opened,
                                                                    clearAction: () => ++cleared})
        compare(String(findChild(chosen, "deskPickerFieldText").color), String(DeskPalette.text))
        mouseClick(findChild(chosen, "deskPickerFieldClear"))
        compare(cleared, 1)
        compare(opened, 1, "Clear does not open the picker")
    }

    function test_tableSurfaceFooter() {
        const bare = createTemporaryObject(surfaceComponent, page)
        compare(findChild(bare, "deskTableSurfaceContent").height, 300)
        verify(!findChild(bare, "deskTableSurfaceFooter").visible)
        const footed = createTemporaryQmlObject(
            "import QtQuick; import Tessaron.BrokerFlow; DeskTableSurface { width: 400; height: 300\n"
            + "footer: Item { objectName: 'footerRow' }\n Item { objectName: 'tableChild' } }", page)
        compare(findChild(footed, "deskTableSurfaceContent").height, 255)
        compare(findChild(footed, "tableChild").height, 255)
        compare(findChild(footed, "deskTableSurfaceFooter").height, 44)
        verify(findChild(footed, "footerRow") !== null)
    }

    function test_toneOnTheLightPaletteOnly() {
        theme.value.setThemeMode(testCase.darkMode)
        compare(String(DeskBrokerKit.toneOn(DeskPalette.gain, DeskPalette.isDark)), String(DeskPalette.gain))
        theme.value.setThemeMode(testCase.lightMode)
        tryVerify(() => !DeskPalette.isDark)
        const toned = DeskBrokerKit.toneOn(DeskPalette.gain, DeskPalette.isDark)
        fuzzyCompare(toned.r, DeskPalette.gain.r * 0.88, 0.005)
        fuzzyCompare(toned.g, DeskPalette.gain.g * 0.88, 0.005)
    }

    function test_sharesOfList() {
        const rows = [{buyAmt: 300, sellAmt: 100, amount: 50}, {buyAmt: 700, sellAmt: 0, amount: 150},
                      {buyAmt: 4, sellAmt: 0, amount: -20}]
        compare(DeskBrokerKit.sharesOfList(rows, BrokerFlows.Buy), [30, 70, -1])
        compare(DeskBrokerKit.sharesOfList(rows, BrokerFlows.Sell), [100, -1, -1])
        compare(DeskBrokerKit.sharesOfList(rows, BrokerFlows.Holding), [28, 83, -1])
        compare(DeskBrokerKit.sharesOfList([rows[0]], BrokerFlows.Buy), [-1], "a list of one")
    }

    function columnLabels(tool) {
        const table = findChild(tool, "flowToolTable")
        const labels = []
        for (let i = 0; i < table.columns.length; ++i)
            labels.push(table.columns[i].label)
        return labels
    }

    function test_flowToolColumnsByWidthAndFlow_data() {
        // Without side sections the table takes the tool's width less the body's padding, and
        // the inspector from 1180.
        return [
            {tag: "holding, narrow", flow: BrokerFlows.Holding, width: 880,
             labels: ["#", "Broker", "Kept", "Kept worth", "Of holding", "Avg price"]},
            {tag: "holding, wide", flow: BrokerFlows.Holding, width: 940,
             labels: ["#", "Broker", "Kept", "Kept worth", "Of holding", "Avg price", "Bought", "Sold"]},
            {tag: "buy, wide", flow: BrokerFlows.Buy, width: 1400,
             labels: ["#", "Broker", "Shares", "Amount", "Kept", "Of buying", "Avg price", "Sold"]},
            {tag: "sell, wide", flow: BrokerFlows.Sell, width: 1400,
             labels: ["#", "Broker", "Shares", "Amount", "Kept", "Of selling", "Avg price", "Bought"]},
        ]
    }
    function test_flowToolColumnsByWidthAndFlow(data) {
        const rows = createTemporaryObject(flowRows, testCase)
        const tool = createTemporaryObject(flowTool, page, {width: data.width, flow: data.flow, rows: rows})
        tryVerify(() => tool.rowsShown)
        const table = findChild(tool, "flowToolTable")
        tryVerify(() => table.width > 0)
        const x = table.width - 24
        if (data.flow === BrokerFlows.Holding)
            compare(x >= 858, data.labels.indexOf("Bought") >= 0, "x = " + x)
        compare(columnLabels(tool), data.labels)
    }

    function test_flowToolCellsAndInspector() {
        const rows = createTemporaryObject(flowRows, testCase)
        const tool = createTemporaryObject(flowTool, page, {width: 1400, flow: BrokerFlows.Buy, rows: rows})
        tryVerify(() => tool.rowsShown)
        tryVerify(() => findChild(tool, "flowKept") !== null)
        const kept = []
        const shares = []
        const table = findChild(tool, "flowToolTable")
        // The kept shares and the slice of the buying, by row.
        compare(tool.shares, [94, 6])
        compare(tool.shareOf(tool.entries[0]), 94)
        compare(findChild(tool, "flowToolResults").title, "2 buyers")
        // The inspector shows the first row: its heading and its action.
        tryVerify(() => findChild(tool, "flowEntryAction") !== null)
        compare(findChild(tool, "flowEntryAction").label, "Open broker 58")
        compare(findChild(findChild(tool, "flowEntryHeading"), "deskEntrySubtitle").text, "Broker 58 · NABIL")
        compare(findChild(findChild(tool, "flowEntryHeading"), "deskEntryTitle").text, "<b>Ex</b> Capital")
        // One row: no slice of the list.
        rows.remove(1)
        tryVerify(() => tool.entries.length === 1)
        compare(tool.shares, [-1])
    }

    function test_flowToolClicks() {
        const rows = createTemporaryObject(flowRows, testCase)
        const acted = []
        const tool = createTemporaryObject(flowTool, page, {width: 1400, flow: BrokerFlows.Buy, rows: rows,
                                                            action: row => acted.push(row.sector)})
        tryVerify(() => tool.rowsShown)
        const first = tool.entries[0]
        const second = tool.entries[1]
        tool.rowTapped(second)
        compare(tool.selectedKey, "|No Number Securities")
        tool.rowTapped(second)
        compare(acted, [], "no broker number: a double click does nothing")
        tool.rowTapped(first)
        tool.rowTapped(second)
        compare(acted, [], "two rows are no double click")
        compare(tool.selectedIndex, 1)
        tool.rowTapped(first)
        tool.rowTapped(first)
        compare(acted, ["58"], "a double click opens the broker")
        compare(tool.selectedIndex, 0)
        // A reload with the same rows keeps the selection.
        tool.rowTapped(second)
        wait(400)
        const copy = [rows.get(0), rows.get(1)].map(r => tool.plain(r))
        rows.clear()
        rows.append(copy)
        tryVerify(() => tool.entries.length === 2)
        compare(tool.selectedIndex, 1)
    }

    function test_flowToolNarrowOpensADialog() {
        const rows = createTemporaryObject(flowRows, testCase)
        const acted = []
        const tool = createTemporaryObject(flowTool, page, {width: 900, flow: BrokerFlows.Buy, rows: rows,
                                                            action: row => acted.push(row.sector)})
        tryVerify(() => tool.rowsShown)
        verify(!tool.wide)
        tool.rowTapped(tool.entries[0])
        tryVerify(() => findChild(testCase.Overlay.overlay, "flowDialogAction") !== null, 2000)
        mouseClick(findChild(testCase.Overlay.overlay, "flowDialogAction"))
        tryVerify(() => acted.length === 1, 2000)
        compare(acted, ["58"])
        tryVerify(() => findChild(testCase.Overlay.overlay, "flowDialogAction") === null, 2000)
    }

    function test_flowToolStates() {
        const rows = createTemporaryObject(flowRows, testCase)
        const tool = createTemporaryObject(flowTool, page, {width: 1400, rows: rows, error: "boom"})
        verify(findChild(tool, "flowToolError").visible)
        compare(findChild(tool, "flowToolResults").title, "")
        verify(!findChild(tool, "flowToolShare").visible)
        tool.error = ""
        tool.loading = true
        compare(findChild(tool, "flowToolResults").title, "Loading")
        verify(findChild(tool, "flowToolLoading").visible)
        tool.loading = false
        rows.clear()
        tryVerify(() => findChild(tool, "flowToolEmpty").visible)
        compare(findChild(tool, "flowToolEmpty").title, "0 buyers")
    }
}
