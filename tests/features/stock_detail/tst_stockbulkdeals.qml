import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StockDetail

// One stock's bulk deals over canned pages (stockdetail_qmltest.cpp) in both
// themes.
TestCase {
    id: testCase
    name: "StockBulkDealsView"
    when: windowShown
    visible: true
    width: 412
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    Component { id: viewComponent; StockBulkDealsView { width: testCase.width; height: testCase.height } }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_dealsInBothThemes_data() {
        return [{tag: "light", mode: lightMode}, {tag: "dark", mode: darkMode}]
    }

    function test_dealsInBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        const view = createTemporaryObject(viewComponent, testCase, { symbol: "NABIL" })
        tryVerify(() => view.notifier && !view.notifier.loading && !view.notifier.isEmpty, 3000)
        tryVerify(() => findChild(view, "bulkDeal-0") !== null, 2000)
        compare(child(view, "bulkCount").text, "57 DEALS")
        compare(child(view, "bulkMoneyLabel").text, "Bulk money in NABIL")
        compare(child(view, "bulkDate").text, "Jan 5", "the Nepal day of the first deal")
        const first = child(view, "bulkDeal-0")
        compare(child(first, "dealTime").text, "1:05 PM", "Nepal wall time")
        const buyer = child(first, "dealBuyer")
        compare(buyer.text, "<b>Bold</b> Securities", "a server name shows its tags")
        compare(buyer.textFormat, Text.PlainText)
        compare(child(child(view, "bulkDeal-2"), "dealBuyer").text, "Shown after 3:10 PM")
        const dominance = child(view, "bulkDominance")
        verify(dominance.visible)
        compare(dominance.hints[0].text, "#58 bought in 2 of 3 deals")
        waitForRendering(view)
        verify(kitRenders.save(view, "StockBulkDeals-" + data.tag))
    }

    function test_orderPillFlipsTheOrder() {
        const view = createTemporaryObject(viewComponent, testCase, { symbol: "NABIL" })
        tryVerify(() => findChild(view, "bulkDeal-0") !== null, 3000)
        const pill = child(view, "bulkOrder")
        verify(child(pill, "bulkOrderIcon").visible, "the pill shows its icon beside the label")
        compare(child(child(view, "bulkDeal-0"), "dealAmount").text, "Rs 61.20 L")
        mouseClick(pill)
        tryCompare(child(view, "bulkDeal-0").deal, "contractId", 501)
        mouseClick(pill)
        tryCompare(child(view, "bulkDeal-0").deal, "contractId", 500)
    }

    function test_scrollingToTheEndLoadsTheNextPage() {
        const view = createTemporaryObject(viewComponent, testCase, { symbol: "MANY", height: 600 })
        tryVerify(() => view.notifier && !view.notifier.loading && !view.notifier.isEmpty, 3000)
        compare(child(view, "bulkCount").text, "45 DEALS")
        compare(child(view, "bulkFootnote").text, "Totals cover the 20 deals loaded so far.")
        const list = child(view, "bulkList")
        list.positionViewAtEnd()
        tryVerify(() => view.notifier.transactions.count === 40, 3000, "the second page")
        tryVerify(() => list.count === 40)
        compare(child(view, "bulkFootnote").text, "Totals cover the 40 deals loaded so far.")
    }

    function test_failedAndEmpty_data() {
        return [{tag: "failed", symbol: "FAIL", shown: "bulkError"}, {tag: "empty", symbol: "EMPTY", shown: "bulkEmpty"}]
    }

    function test_failedAndEmpty(data) {
        const view = createTemporaryObject(viewComponent, testCase, { symbol: data.symbol })
        tryVerify(() => child(view, data.shown).visible, 3000)
        verify(!child(view, "bulkList").visible)
    }
}
