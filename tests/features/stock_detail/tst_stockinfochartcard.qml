import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Chart
import Tessaron.StockDetail

TestCase {
    id: testCase
    name: "StockInfoChartCard"
    when: windowShown
    visible: true
    width: 420
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    ChartStyleWatch { id: chartStyle }

    // Records the locations the card pushes.
    QtObject {
        id: fakeRouter
        property var pushed: []
        function pushLocation(location) { pushed = pushed.concat([location]) }
    }

    Component {
        id: cardComponent
        Rectangle {
            property alias card: chartCard
            property string symbol
            width: 408
            height: chartCard.height + 16
            color: AppColors.background
            StockInfoChartCard { id: chartCard; x: 8; y: 8; width: 392; router: fakeRouter; symbol: parent.symbol }
        }
    }

    function init() {
        chartStyle.value.candle = false
        fakeRouter.pushed = []
        theme.value.setThemeMode(lightMode)
        tryCompare(AppColors, "isDark", false)
    }

    function open(symbol) {
        return createTemporaryObject(cardComponent, testCase, { symbol: symbol })
    }

    function test_periodTellsBothCharts_andTheSameOneReloadsNothing() {
        const box = open("NABIL")
        const card = box.card
        tryVerify(() => card.chart && card.chart.hasData, 2000)
        compare(card.chart.points.length, 60)
        compare(card.model.timeframe, "1D")
        compare(card.model.candleTimeframe, "1D")
        // 60 intraday points: six labelled positions (the last one among them), AM/PM cut.
        const labelled = card.model.bottomTexts.filter(t => t !== "")
        compare(labelled.length, 6)
        compare(card.model.bottomTexts[59], "03:55")
        // Under the line the times read at round hours, between the points around them.
        const line = findChild(card, "stockPriceLine")
        tryVerify(() => line.bottomPlaces.length > 0, 2000)
        compare(line.bottomPlaces.map(p => p.text), ["11:00", "12:00", "01:00", "02:00", "03:00"])

        card.model.selectTimeframe("1M")
        compare(card.chart.timeframe, "1M")
        tryVerify(() => card.chart.hasData && card.chart.points.length === 21, 2000)
        compare(card.model.candleTimeframe, "1M")
        compare(card.model.bottomTexts.filter(t => t !== "").length, 5)
        compare(card.model.bottomValues.length, 0, "days go by the period's own labels")

        const loaded = card.chart.points
        card.model.selectTimeframe("1M")
        verify(!card.chart.loading, "the selected period reloads nothing")
        compare(card.chart.points, loaded)
    }

    function test_anEmptyLineSaysNoData_aFailedOneOffersRetry() {
        const empty = open("EMPTY")
        tryVerify(() => findChild(empty.card, "stockChartEmpty").visible, 2000)
        verify(!findChild(empty.card, "stockChartFailed").visible)

        const down = open("DOWN")
        const failed = findChild(down.card, "stockChartFailed")
        tryVerify(() => failed.visible, 2000)
        verify(!findChild(down.card, "stockChartEmpty").visible, "a failure is not a period without prices")
        verify(!findChild(down.card, "stockPriceLine").visible)
    }

    function test_retryLoadsTheLine_andAFailedReloadKeepsIt() {
        const box = open("FLAKY")
        const card = box.card
        tryVerify(() => findChild(card, "stockChartFailed").visible, 2000)
        mouseClick(findChild(card, "stockChartRetry"))
        tryVerify(() => findChild(card, "stockPriceLine").visible, 2000)
        verify(!findChild(card, "stockChartFailed").visible)
        verify(!findChild(card, "stockChartStale").visible)

        card.chart.refreshData()
        tryVerify(() => !card.chart.loading && card.chart.error !== "", 2000)
        verify(findChild(card, "stockPriceLine").visible, "the shown line stays through a failed reload")
        verify(findChild(card, "stockChartStale").visible, "with the failure beside it")
        compare(card.chart.points.length, 60)
    }

    function test_candleStyle_showsTheCandleChartAtTheCardsPeriod() {
        const box = open("NABIL")
        const card = box.card
        tryVerify(() => card.chart && card.chart.hasData, 2000)
        card.model.selectTimeframe("1W")
        chartStyle.value.candle = true
        tryVerify(() => findChild(card, "stockCandleChart") !== null, 2000)
        const candles = findChild(card, "stockCandleChart")
        tryVerify(() => candles.notifier && candles.notifier.timeframe === "1W", 2000)
    }

    function test_linkOpensTheAdvanceChart() {
        const box = open("NABIL")
        const link = findChild(box.card, "viewAdvancedChart")
        verify(frames.drawn(link))
        mouseClick(link)
        compare(fakeRouter.pushed, ["/advance-chart?symbol=NABIL"])
    }

    function test_renders_data() {
        return [ { tag: "light-line", mode: testCase.lightMode, candle: false },
                 { tag: "dark-line", mode: testCase.darkMode, candle: false },
                 { tag: "light-candle", mode: testCase.lightMode, candle: true },
                 { tag: "dark-candle", mode: testCase.darkMode, candle: true } ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.mode === testCase.darkMode)
        chartStyle.value.candle = data.candle
        const box = open("NABIL")
        tryVerify(() => box.card.chart && box.card.chart.hasData, 2000)
        if (data.candle) {
            tryVerify(() => findChild(box.card, "stockCandleChart") !== null, 2000)
            const candles = findChild(box.card, "stockCandleChart")
            tryVerify(() => candles.plot.hasData, 2000)
            tryCompare(candles.plot, "opacity", 1, 2000)
        }
        compare(box.card.chart.timeframe, "1D", "a line left at another period follows the card")
        compare(box.card.chart.labels[0], "11:00 AM")
        const fade = findChild(box.card, "stockChartFade")
        tryVerify(() => !fade.settling, 2000)
        verify(kitRenders.save(box, "StockInfoChartCard-" + data.tag))
    }
}
