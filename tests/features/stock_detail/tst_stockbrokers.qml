import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.BrokerFlow
import Tessaron.StockDetail
import Tessaron.StockDetailTesting

// The broker activity tab and its views over canned answers
// (stockdetail_qmltest.cpp) in both themes.
TestCase {
    id: testCase
    name: "StockBrokerViews"
    when: windowShown
    visible: true
    width: 412
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    Component { id: activityComponent; BrokerAnalysisTabView { width: testCase.width; height: testCase.height } }
    Component { id: topComponent; TopBrokersTabView { width: testCase.width; height: testCase.height } }
    Component { id: dominanceComponent; BrokerDominanceTabView { width: testCase.width; height: testCase.height } }
    Component { id: accDictComponent; AccDictTabView { width: testCase.width; height: testCase.height } }
    Component { id: chartComponent; MiniBarChart { width: 380 } }
    Component { id: signalSpy; SignalSpy {} }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function themes() {
        return [{tag: "light", mode: lightMode}, {tag: "dark", mode: darkMode}]
    }

    function test_topBrokersInBothThemes_data() { return themes() }
    function test_topBrokersInBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        const view = createTemporaryObject(topComponent, testCase, { symbol: "NABIL" })
        tryVerify(() => view.rows.length === 20, 3000)
        compare(child(view, "topBrokersAsOf").text, "Data as of Dec 05, 2025", "the Nepal day")
        const chart = child(view, "miniBarChart")
        compare(chart.values.length, 12, "twelve bars of twenty rows")
        compare(chart.labels[0], "58")
        tryVerify(() => findChild(view, "topBroker-0") !== null, 2000)
        const first = child(view, "topBroker-0")
        const name = child(first, "brokerName")
        compare(name.text, "<b>Bold</b> Securities (58)")
        compare(name.textFormat, Text.PlainText)
        compare(child(first, "brokerFigure-0").text, "12.35 L")
        compare(child(first, "brokerNoOtherSide").text, "No sold transactions")
        const scope = child(view, "brokerShareScope")
        compare(scope.shownRows.length, 10, "the picture takes the first ten")
        compare(scope.shareTitle, "Top Buyers \u00b7 NABIL")
        const lines = scope.shareText.split("\n")
        compare(lines[0], "Top Buyers \u00b7 NABIL \u00b7 NEPSE")
        compare(lines[1], "1. Broker 58 \u00b7 <b>Bold</b> Securities  12.35 L  Rs 61.73 Cr")
        verify(lines.indexOf("Data as of Dec 05, 2025") > 0, "the Nepal day in the summary")
        waitForRendering(view)
        verify(kitRenders.save(view, "TopBrokersTab-" + data.tag))
    }

    function test_topBrokersSwitchListsWithoutReloading() {
        const view = createTemporaryObject(topComponent, testCase, { symbol: "NABIL" })
        tryVerify(() => view.rows.length === 20, 3000)
        view.listIndex = 2
        compare(view.rows.length, 1)
        verify(!view.notifier.loading)
        tryVerify(() => findChild(view, "topBroker-0") !== null, 2000)
        compare(child(child(view, "topBroker-0"), "brokerNoOtherSide").text, "No bought transactions")
        view.listIndex = 1
        tryVerify(() => findChild(view, "topBroker-0") !== null, 2000)
        verify(!child(child(view, "topBroker-0"), "brokerOtherSide").visible, "holders have no strip")
    }

    function test_topBrokersNewTimespanReloads() {
        const view = createTemporaryObject(topComponent, testCase, { symbol: "NABIL" })
        tryVerify(() => view.rows.length === 20, 3000)
        view.pickTimeframe(3)
        tryVerify(() => !view.notifier.loading && view.rows.length === 20, 3000)
        compare(view.notifier.timeframe, 3)
        compare(view.timeframe, 3)
    }

    // The same brokers over a new period, their rows changed in place: the
    // first row's figures follow.
    function test_topBrokersNewTimespanRedrawsTheRows() {
        const view = createTemporaryObject(topComponent, testCase, { symbol: "NABIL" })
        tryVerify(() => view.rows.length === 20 && findChild(view, "topBroker-0") !== null, 3000)
        const qty = () => child(child(view, "topBroker-0"), "brokerFigure-0").text
        compare(qty(), StockBrokersKit.qty(1234567))
        view.pickTimeframe(3)
        tryVerify(() => !view.notifier.loading && view.notifier.timeframe === 3, 3000)
        compare(view.rows[0].qty, 2469134)
        compare(qty(), StockBrokersKit.qty(2469134))
        view.pickTimeframe(0)
        tryVerify(() => !view.notifier.loading && view.notifier.timeframe === 0 && qty() === StockBrokersKit.qty(1234567), 3000)
    }

    function test_topBrokersError() {
        const view = createTemporaryObject(topComponent, testCase, { symbol: "FAIL" })
        tryVerify(() => child(view, "topBrokersError").visible, 3000)
        compare(child(view, "topBrokersErrorText").text, "<b>Server</b> is down")
        compare(child(view, "topBrokersErrorText").textFormat, Text.PlainText)
        compare(child(view, "topBrokersRetry").type, ButtonType.Text, "a text button")
    }

    function test_miniBarChart_data() {
        return [{tag: "zeros", values: [0, 0], labels: ["1", "2"], top: 1, touch: 0, broker: "Broker 1", value: "0"},
                {tag: "scale", values: [100, 50], labels: ["58", "12"], top: 110, touch: 0, broker: "Broker 58", value: "100"},
                {tag: "millions", values: [1234567], labels: ["58"], top: 1234567 * 1.1, touch: 0, broker: "Broker 58", value: "12.35 L"},
                {tag: "no label", values: [5, 999], labels: ["7"], top: 999 * 1.1, touch: 1, broker: "", value: "999"},
                {tag: "empty label", values: [5], labels: [""], top: 5 * 1.1, touch: 0, broker: "Broker ", value: "5"}]
    }
    function test_miniBarChart(data) {
        const chart = createTemporaryObject(chartComponent, testCase, { values: data.values, labels: data.labels })
        fuzzyCompare(chart.scaleTop, data.top, 1e-6)
        chart.touched = data.touch
        compare(child(chart, "miniBarTipBroker").text, data.broker)
        compare(child(chart, "miniBarTipValue").text, data.value)
    }

    function test_emptyChartTakesNoSpace() {
        const chart = createTemporaryObject(chartComponent, testCase, { values: [], labels: [] })
        compare(chart.height, 0)
        verify(!chart.visible)
    }

    function test_dominanceInBothThemes_data() { return themes() }
    function test_dominanceInBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        const view = createTemporaryObject(dominanceComponent, testCase, { symbol: "NABIL" })
        tryCompare(view, "phase", "data", 3000)
        const top5 = view.words.topBuy
        view.group = 1
        compare(view.phase, "data", "regrouping loads nothing")
        verify(view.words.topBuy !== top5, "the top 10 bought more than the top 5")
        waitForRendering(view)
        verify(kitRenders.save(view, "BrokerDominanceTab-" + data.tag))
    }

    function test_dominanceMessages_data() {
        return [{tag: "nobody traded", symbol: "QUIET", state: "none", title: "No broker trades yet", retry: false},
                {tag: "failed", symbol: "FAILS", state: "error", title: "Could not load broker data", retry: true}]
    }
    function test_dominanceMessages(data) {
        const view = createTemporaryObject(dominanceComponent, testCase, { symbol: data.symbol })
        tryCompare(view, "phase", data.state, 3000)
        compare(child(view, "dominanceMessageTitle").text, data.title)
        compare(child(view, "dominanceRetry").visible, data.retry)
        compare(child(view, "dominanceRetry").type, ButtonType.Text, "a text button")
    }

    function test_dominanceReloads_aFailureShowsAndAnErrorStaysUntilTheRetryLands() {
        const view = createTemporaryObject(dominanceComponent, testCase, { symbol: "FLAKY" })
        tryCompare(view, "phase", "data", 3000)
        view.notifier.refresh()
        tryCompare(view, "phase", "error", 3000, "a failed reload shows its error, not the older flow")
        compare(child(view, "dominanceMessageTitle").text, "Could not load broker data")
        const message = child(view, "dominanceMessageBody").text
        verify(message !== "")

        const changes = signalSpy.createObject(view, { target: view, signalName: "phaseChanged" })
        view.notifier.refresh()
        tryVerify(() => !view.notifier.loading, 3000)
        compare(changes.count, 0, "the error body stays while the retry runs")
        compare(view.phase, "error")
        compare(child(view, "dominanceMessageBody").text, message)
    }

    function test_accDictInBothThemes_data() { return themes() }
    function test_accDictInBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        StockDetailCalls.reset()
        const view = createTemporaryObject(accDictComponent, testCase, { symbol: "NABIL" })
        const acc = child(view, "accTab")
        const dist = child(view, "distTab")
        verify(acc.isActive && !dist.isActive)
        compare(acc.symbol, "NABIL")
        tryVerify(() => StockDetailCalls.bySymbol() === 1, 2000, "only the shown table asks")
        child(view, "accDictTabs").currentIndex = 1
        tryVerify(() => dist.isActive && !acc.isActive)
        tryVerify(() => StockDetailCalls.bySymbol() === 2, 2000, "the distribution table asks when shown")
        view.timeframe = 2
        tryVerify(() => findChild(view, "distTab") !== dist, 1000, "a new timespan makes the tables anew")
        compare(child(view, "distTab").timeframe, 2)
        verify(child(view, "distTab").isActive)
        tryVerify(() => StockDetailCalls.bySymbol() === 3 && StockDetailCalls.lastTimeframe() === "1_week", 2000)
        waitForRendering(view)
        verify(kitRenders.save(view, "AccDictTab-" + data.tag))
    }

    function test_activityTabInBothThemes_data() { return themes() }
    function test_activityTabInBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        const tab = createTemporaryObject(activityComponent, testCase, { symbol: "NABIL", bottomInset: 24 })
        verify(child(tab, "topBrokersTabView"))
        compare(child(tab, "brokerBottomBar").height, DesignMetrics.w(60) + 24)
        const views = child(tab, "brokerViews")
        views.currentIndex = 2
        tryVerify(() => findChild(tab, "brokerDominanceTabView") !== null)
        tryVerify(() => findChild(tab, "topBrokersTabView") === null, 1000, "only the shown view exists")
        waitForRendering(tab)
        verify(kitRenders.save(tab, "BrokerActivityTab-" + data.tag))
        views.currentIndex = 0
        tryVerify(() => findChild(tab, "topBrokersTabView") !== null)
        compare(child(tab, "topBrokersTabView").timeframe, 0, "back to its defaults")
    }
}
