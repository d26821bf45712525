import QtQuick
import QtTest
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
}
