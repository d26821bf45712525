import QtQuick
import QtTest
import Tessaron.Chart
import Tessaron.ChartFakes
import Tessaron.Theme

// The indicator chart page as its route opens it, over canned series
// (indicatorchart_qmltest.cpp; "FAILONCE" fails its first load of each kind).
TestCase {
    id: testCase
    name: "IndicatorChartPage"
    when: windowShown
    visible: true
    width: 900
    height: 1400

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: loaderComponent
        Loader {
            property string symbol
            property var config
            width: testCase.width
            height: testCase.height
            Component.onCompleted: setSource(pages.url("IndicatorChartPage"), { symbol: symbol, config: config })
        }
    }
    Component {
        id: otherModel
        IndicatorChartModel { }
    }

    function open(symbol, config) {
        const loader = createTemporaryObject(loaderComponent, testCase, { symbol: symbol, config: config })
        tryCompare(loader, "status", Loader.Ready)
        return loader.item
    }
    function calls(key) {
        return ChartFakeCalls[key] || 0
    }
    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_rsiPage_readsTheIndicator_inBothThemes() {
        const page = open("NICA", IndicatorChartConfigs.rsi(14, "oversold"))
        const status = findChild(page, "statusText")
        tryVerify(() => status && status.text.startsWith("RSI is at "), 5000)
        tryCompare(findChild(page, "indicatorLoading"), "visible", false)
        const chart = findChild(page, "indicatorChart")
        verify(chart.height > 500, "the chart leaves room for its panel")
        compare(findChild(page, "whyTitle").text.length > 0, true)
        chart.showCrosshairAt(chart.width / 2, 60)
        verify(chart.crosshairIndex >= 0)
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            wait(50)
            verify(kitRenders.save(page, "IndicatorChartPage-rsi-" + (mode === darkMode ? "dark" : "light")))
        }
        chart.hideCrosshair()
        compare(chart.crosshairIndex, -1)
    }

    function test_macdAndMovingAveragePages_inBothThemes_data() {
        return [
            { tag: "macd", config: IndicatorChartConfigs.macd("bullish_crossover"), reading: "MACD sits " },
            { tag: "ema", config: IndicatorChartConfigs.ema("ema", 9, 21, "bullish"), reading: "EMA 9 sits " },
        ]
    }
    function test_macdAndMovingAveragePages_inBothThemes(data) {
        const page = open("NICA", data.config)
        const status = findChild(page, "statusText")
        tryVerify(() => status && status.text.startsWith(data.reading), 5000)
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            wait(50)
            verify(kitRenders.save(page, "IndicatorChartPage-" + data.tag + "-" + (mode === darkMode ? "dark" : "light")))
        }
    }

    function test_newestFirstBars_readAndDrawAsAscendingDays_data() {
        return [
            { tag: "rsi", config: IndicatorChartConfigs.rsi(14, "oversold"), reading: "RSI is at " },
            { tag: "macd", config: IndicatorChartConfigs.macd("bullish_crossover"), reading: "MACD sits " },
            { tag: "ema", config: IndicatorChartConfigs.ema("ema", 9, 21, "bullish"), reading: "EMA 9 sits " },
        ]
    }
    function test_newestFirstBars_readAndDrawAsAscendingDays(data) {
        const settled = page => {
            const status = findChild(page, "statusText")
            tryVerify(() => status && status.text.startsWith(data.reading), 5000)
            tryCompare(findChild(page, "indicatorLoading"), "visible", false)
            return page
        }
        const names = ["statusText", "whyTitle", "whyBody"]
        const ascending = settled(open("NICA", data.config))
        const texts = names.map(name => findChild(ascending, name).text)
        const drawn = grabImage(findChild(ascending, "indicatorChart"))
        ascending.parent.visible = false // the window's picture is grabbed: only one page in it
        const newestFirst = settled(open("NEWESTFIRST", data.config))
        compare(names.map(name => findChild(newestFirst, name).text), texts)
        verify(grabImage(findChild(newestFirst, "indicatorChart")).equals(drawn),
            "the newest bar on the right, the events on their days")
    }

    function test_timeframeChoice_requestsBothSeriesAgain() {
        const page = open("HBL", IndicatorChartConfigs.macd("above_zero"))
        tryVerify(() => calls("macd_HBL") === 1 && findChild(page, "indicatorBody") !== null, 5000)
        const before = calls("price_HBL")
        mouseClick(findChild(page, "segment_1W"))
        tryVerify(() => calls("macd_HBL") === 2, 5000)
        tryVerify(() => findChild(page, "indicatorBody") !== null, 5000)
        verify(calls("price_HBL") > before)
        mouseClick(findChild(page, "segment_1W"))
        wait(50)
        compare(calls("macd_HBL"), 2, "the same choice again requests nothing")
    }

    function test_tryAgain_reloadsOnlyTheFailedRequest() {
        const other = createTemporaryObject(otherModel, testCase, { symbol: "NABIL", config: IndicatorChartConfigs.rsi(14) })
        tryCompare(other, "hasCandles", true)
        const nabilPrices = calls("price_NABIL")

        const page = open("FAILONCE", IndicatorChartConfigs.rsi(14))
        tryVerify(() => findChild(page, "chartError") !== null, 5000)
        compare(findChild(page, "chartErrorMessage").text, "Prices are resting right now.")
        tryCompare(ChartFakeCalls, "rsi_FAILONCE", 1)
        compare(calls("price_FAILONCE"), 1)

        mouseClick(findChild(page, "chartRetry"))
        tryVerify(() => findChild(page, "indicatorBody") !== null, 5000)
        compare(calls("price_FAILONCE"), 2)
        compare(calls("price_NABIL"), nabilPrices, "another cached series is not reloaded")
        compare(calls("rsi_FAILONCE"), 1, "the candles' retry leaves the indicator alone")

        const error = findChild(page, "indicatorError")
        tryCompare(error, "visible", true)
        compare(findChild(page, "indicatorErrorMessage").text, "RSI history is not available for this stock.")
        verify(findChild(page, "whyMatchedCard").visible, "the card stays beside the error")
        mouseClick(findChild(page, "indicatorRetry"))
        tryCompare(error, "visible", false)
        compare(calls("rsi_FAILONCE"), 2)
        compare(calls("price_FAILONCE"), 2, "the indicator's retry leaves the candles alone")
        tryVerify(() => findChild(page, "statusText").text.startsWith("RSI is at "), 5000)
    }

    function test_noBars_showsTheEmptyState() {
        const page = open("EMPTY", IndicatorChartConfigs.rsi(14))
        tryVerify(() => findChild(page, "chartEmpty") !== null, 5000)
        compare(findChild(page, "timeframeRangeBar"), null)
    }
}
