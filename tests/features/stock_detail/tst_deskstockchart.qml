import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Chart
import Tessaron.StockDetail
import Tessaron.StockDetailTesting

// The overview's price chart panel and its line over the canned price lines
// ("EMPTY" has none, "DOWN" fails) and candles.
TestCase {
    id: testCase
    name: "DeskStockChart"
    when: windowShown
    visible: true
    width: 900
    height: 600

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    ChartStyleWatch { id: chartStyle }

    Component {
        id: panelComponent
        Rectangle {
            id: box
            property alias panel: chartPanel
            property var chosen: []
            property string symbol: "NABIL"
            property string timeframe: "1D"
            property real change: 1.25
            width: 860
            height: chartPanel.height + 24
            color: DeskPalette.background
            DeskStockChartPanel {
                id: chartPanel
                x: 12
                y: 12
                width: 836
                stock: ({ symbol: box.symbol, change: box.change, changePercent: box.change / 4, previousClose: 505 })
                timeframe: box.timeframe
                bodyHeight: 470
                timeframeChanged: (tf) => { box.chosen = box.chosen.concat([tf]); box.timeframe = tf }
            }
        }
    }

    function init() {
        chartStyle.value.candle = false
        theme.value.setThemeMode(darkMode)
    }

    function open(properties) {
        return createTemporaryObject(panelComponent, testCase, properties || {})
    }

    function lineOf(box) {
        const line = findChild(box.panel, "deskStockLineChart")
        tryVerify(() => line !== null && line.visible, 3000, "the line shows")
        // A line still held from another panel comes back to this one's timeframe.
        tryVerify(() => box.panel.model.chart.timeframe === box.panel.timeframe && !box.panel.model.chart.loading, 3000)
        return line
    }

    function test_lineRendersInBothThemes_withTheDaysChangeAndColour() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const box = open()
            const line = lineOf(box)
            compare(line.points.length, 60)
            compare(line.previousClose, 505, "1D draws the previous close")
            compare(line.lineColor, DeskPalette.gain, "a rising day")
            compare(box.panel.model.change, 1.25 / 4, "the pill shows the day's change, not the points'")
            verify(findChild(box.panel, "deskChartChange").visible)
            line.hoverAt(300)
            verify(line.hoveredIndex > 0)
            waitForRendering(box)
            verify(kitRenders.save(box, "DeskStockChartPanel-line-" + (mode === darkMode ? "dark" : "light")))
        }
    }

    function test_lineColourFollowsTheDay() {
        const cases = [{ change: 0, colour: DeskPalette.blue }, { change: -2, colour: DeskPalette.loss },
                       { change: 3, colour: DeskPalette.gain }]
        for (const c of cases) {
            const box = open({ change: c.change })
            compare(lineOf(box).lineColor, c.colour, "day change " + c.change)
        }
    }

    function test_otherTimeframesMeasureTheirOwnPoints() {
        const box = open({ timeframe: "1W" })
        const line = lineOf(box)
        tryCompare(line, "timeframe", "1W")
        tryVerify(() => line.points.length === 5, 3000)
        const first = line.points[0].y
        const last = line.points[4].y
        compare(box.panel.model.change, (last - first) / first * 100)
        compare(line.lineColor, DeskPalette.gain)
        compare(line.Accessible.role, Accessible.Chart)
        compare(line.Accessible.name, "NABIL price, 1W: last " + DeskFormat.price(last), "what it shows, and its last price")
    }

    function test_selectingTellsThePageAndBothDataSets_theSameOneNothing() {
        const box = open()
        lineOf(box)
        const fetches = StockPageFixture.chartFetches("NABIL")
        const switcher = findChild(box.panel, "deskChartTimeframes")
        switcher.changeAction("1D")
        compare(box.chosen, [], "the selected one changes nothing")
        wait(50)
        compare(StockPageFixture.chartFetches("NABIL"), fetches, "and loads nothing")

        switcher.changeAction("6M")
        compare(box.chosen, ["6M"])
        tryVerify(() => box.panel.model.chart.timeframe === "6M", 2000)
        tryVerify(() => box.panel.model.candle.timeframe === "6M", 2000, "the candles follow too")
        tryVerify(() => lineOf(box).timeframe === "6M" && lineOf(box).points.length === 120, 3000)
    }

    function test_failureAndEmpty_retryReloadsTheLine() {
        const failed = open({ symbol: "DOWN" })
        const error = findChild(failed.panel, "deskChartError")
        tryVerify(() => error !== null && error.visible, 3000, "Couldn't load")
        compare(failed.panel.model.change, undefined, "no pill without a chart")
        verify(!findChild(failed.panel, "deskChartChange").visible)
        const before = StockPageFixture.chartFetches("DOWN")
        error.retryAction()
        tryVerify(() => StockPageFixture.chartFetches("DOWN") === before + 1, 2000)

        const empty = open({ symbol: "EMPTY" })
        const none = findChild(empty.panel, "deskChartEmpty")
        tryVerify(() => none !== null && none.visible, 3000)
        compare(none.title, "No chart data")
    }

    function test_candleStyleAtSixMonths_loadsThemAndStands38Shorter() {
        const box = open({ timeframe: "6M" })
        lineOf(box)
        chartStyle.value.candle = true
        tryVerify(() => box.panel.model.candle !== null && box.panel.model.candle.timeframe === "6M"
                  && box.panel.model.candle.hasData, 3000, "the candles load six months")
        let chart = null
        tryVerify(() => { chart = findChild(box.panel, "deskCandleChart"); return chart !== null && chart.visible }, 3000)
        compare(chart.chartHeight, 432)
        verify(chart.plot.Accessible.name.startsWith("NABIL candles, 6M: last "), chart.plot.Accessible.name)
        verify(box.panel.model.change !== undefined, "the candles' change in the pill")
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(chart.plot, "opacity", 1, 2000)
            waitForRendering(box)
            verify(kitRenders.save(box, "DeskStockChartPanel-candles-" + (mode === darkMode ? "dark" : "light")))
        }
    }
}
