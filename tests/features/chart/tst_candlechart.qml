import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Chart

TestCase {
    id: testCase
    name: "CandleChart"
    when: windowShown
    visible: true
    width: 480
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    ChartStyleWatch { id: chartStyle }

    Component {
        id: chartComponent
        Rectangle {
            property alias chart: candles
            width: 468
            height: candles.height + 16
            color: AppColors.background

            CandleChart {
                id: candles
                x: 8
                y: 8
                width: 452
                chartHeight: 226
                initialVisible: 90
                showTimeframes: true
                showStyleToggle: true
                showControls: true
            }
        }
    }

    Component {
        id: galleryComponent
        Rectangle {
            property alias selected: first
            width: 468
            height: column.height + 16
            color: AppColors.background

            Column {
                id: column
                x: 8
                y: 8
                width: 452
                spacing: 12
                CandleChart { id: first; width: parent.width; symbol: "NABIL"; initialVisible: 40
                              showTimeframes: true; showStyleToggle: true; showControls: true }
                CandleChart { width: parent.width; symbol: "EMPTY"; chartHeight: 120 }
                CandleChart { width: parent.width; symbol: "DOWN"; chartHeight: 160 }
            }
        }
    }

    function init() {
        theme.value.setThemeMode(lightMode)
        tryCompare(AppColors, "isDark", false)
    }

    function open(symbol) {
        const box = createTemporaryObject(chartComponent, testCase)
        box.chart.symbol = symbol
        return box.chart
    }

    function part(chart, name) { return findChild(chart, name) }
    // Clicks a part once the layout has placed it.
    function click(chart, name) {
        const item = part(chart, name)
        verify(frames.drawn(item))
        mouseClick(item)
    }

    // NABIL's 200 daily bars at "1M", 90 of them showing: (110, 90).
    function openMonth() {
        const chart = open("NABIL")
        tryCompare(chart.plot, "hasData", true, 2000)
        click(chart, "candleChartTimeframe1M")
        tryCompare(chart.plot, "totalCount", 200, 2000)
        compare(chart.notifier.timeframe, "1M")
        verify(!chart.plot.intraday)
        compare(chart.plot.firstVisible, 110)
        compare(chart.plot.visibleCount, 90)
        return chart
    }

    function test_opensOnTheNewestBarsOfTheTimeframe() {
        const day = open("INDEX")
        tryCompare(day.plot, "hasData", true, 2000)
        compare(day.notifier.timeframe, "1D", "a new notifier starts at one day")
        compare(day.plot.totalCount, 60)
        verify(day.plot.intraday)
        compare(day.plot.visibleCount, 60)

        const chart = openMonth()
        compare(part(chart, "candleChartBars").text, "90 / 200 bars")
        compare(chart.plot.plotWidth, 400)
        verify(!part(chart, "candleChartEmpty").visible)
        verify(!part(chart, "candleChartError").visible)
    }

    function test_tapSelectsAndTapsAgainToClear() {
        const chart = openMonth()
        const plot = chart.plot
        // 90 slots over 400: the third slot holds bar 112.
        mouseClick(plot, 10, 100)
        compare(plot.selectedIndex, 112)
        mouseClick(plot, 10, 100)
        compare(plot.selectedIndex, -1)
        mouseClick(plot, 430, 100)
        compare(plot.selectedIndex, 199, "the price axis maps to the newest bar")
        mouseClick(plot, 200, 100)
        compare(plot.selectedIndex, 155, "another bar moves the selection")
    }

    function test_longPressSlidesTheSelection() {
        const chart = openMonth()
        const plot = chart.plot
        mousePress(plot, 10, 100)
        tryCompare(plot, "longPressing", true, 2000)
        compare(plot.selectedIndex, 112)
        const first = plot.firstVisible
        for (let x = 20; x <= 100; x += 20)
            mouseMove(plot, x, 100)
        compare(plot.selectedIndex, 132)
        compare(plot.firstVisible, first, "a long press does not pan")
        mouseRelease(plot, 100, 100)
        compare(plot.longPressing, false)
        compare(plot.selectedIndex, 132, "the selection stays")
    }

    function test_dragPansByWholeBars() {
        const chart = openMonth()
        const plot = chart.plot
        mousePress(plot, 300, 100)
        for (let x = 290; x >= 200; x -= 10)
            mouseMove(plot, x, 100)
        mouseRelease(plot, 200, 100)
        compare(plot.firstVisible, 110, "dragging left at the newest bar stays put")

        mousePress(plot, 100, 100)
        for (let x = 110; x <= 300; x += 10)
            mouseMove(plot, x, 100)
        mouseRelease(plot, 300, 100)
        // Up to 200 pixels of 400 / 90 each: about 45 bars older.
        verify(plot.firstVisible < 75 && plot.firstVisible >= 65, plot.firstVisible)
        compare(plot.visibleCount, 90)
    }

    function test_wheelZoomsAroundThePointerAndScrollsSideways() {
        const chart = openMonth()
        const plot = chart.plot
        mouseWheel(plot, 200, 100, 0, 120)
        compare(plot.visibleCount, 64)
        compare(plot.firstVisible, 123)
        mouseWheel(plot, 200, 100, 0, -120)
        compare(plot.visibleCount, 90)
        mouseWheel(plot, 200, 100, 120, 0)
        verify(plot.firstVisible < 110, plot.firstVisible)
    }

    function test_pinchZoomsIn() {
        const chart = openMonth()
        const plot = chart.plot
        const touch = touchEvent(plot)
        touch.press(0, plot, 170, 100).press(1, plot, 230, 100).commit()
        // Touch moves wait for the next frame, so each move gets one.
        for (let d = 40; d <= 160; d += 20) {
            touch.move(0, plot, 200 - d, 100).move(1, plot, 200 + d, 100).commit()
            verify(frames.drawn(plot))
        }
        touch.release(0, plot, 40, 100).release(1, plot, 360, 100).commit()
        verify(plot.visibleCount < 90, plot.visibleCount)
        verify(plot.visibleCount >= 12)
    }

    function test_controlRowZoomsFitsAndResets() {
        const chart = openMonth()
        const plot = chart.plot
        mouseClick(part(chart, "candleChartZoomIn"))
        compare(part(chart, "candleChartBars").text, "64 / 200 bars")
        compare(plot.firstVisible, 123)
        mouseClick(part(chart, "candleChartFitAll"))
        compare(part(chart, "candleChartBars").text, "200 / 200 bars")
        verify(!plot.canZoomOut)
        mouseClick(part(chart, "candleChartZoomOut"))
        compare(plot.visibleCount, 200, "a disabled button does nothing")
        mouseClick(plot, 10, 100)
        verify(plot.selectedIndex >= 0)
        mouseClick(part(chart, "candleChartReset"))
        compare(plot.visibleCount, 90)
        compare(plot.firstVisible, 110)
        compare(plot.selectedIndex, -1)
    }

    function test_emptyAndFailedLoadsShowTheirOwnStates() {
        const empty = open("EMPTY")
        tryVerify(() => part(empty, "candleChartEmpty").visible, 2000)
        compare(part(empty, "candleChartEmpty").item.text, "No chart data available")
        verify(!empty.plot.visible, "the blank plot is hidden behind the message")
        verify(empty.plot.blankChart)
        verify(!part(empty, "candleChartError").visible)
        verify(!part(empty, "candleChartControls").visible, "no control row without candles")

        const flaky = open("FLAKY")
        tryVerify(() => part(flaky, "candleChartError").visible, 2000)
        verify(!part(flaky, "candleChartEmpty").visible)
        compare(part(flaky, "candleChartErrorMessage").text, "Please check your internet connection.")
        mouseClick(part(flaky, "candleChartRetry"))
        tryCompare(flaky.plot, "hasData", true, 2000)
        verify(!part(flaky, "candleChartError").visible)
    }

    function test_loadingShowsARingUntilTheCandlesCome() {
        const chart = open("SLOW")
        verify(part(chart, "candleChartLoading").visible)
        verify(!chart.settling)
        tryCompare(chart.plot, "hasData", true, 3000)
        verify(!part(chart, "candleChartLoading").visible)
        // Until the fade ends the box shows next to nothing: the screen
        // runner waits for it.
        verify(chart.settling, "the first candles fade in")
        verify(chart.plot.opacity < 1)
        tryCompare(chart, "settling", false, 2000)
        compare(chart.plot.opacity, 1)
        verify(!chart.plot.blankChart)
    }

    function test_styleToggleChoosesAndKeepsTheStyle() {
        const chart = open("NABIL")
        const wasCandle = chartStyle.value.candle
        mouseClick(part(chart, "chartStyleCandles"))
        verify(chartStyle.value.candle)
        mouseClick(part(chart, "chartStyleLine"))
        verify(!chartStyle.value.candle)
        chartStyle.value.candle = wasCandle
    }

    function test_renders_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.mode === testCase.darkMode)
        const gallery = createTemporaryObject(galleryComponent, testCase)
        const chart = gallery.selected
        tryCompare(chart.plot, "hasData", true, 2000)
        click(chart, "candleChartTimeframe1M")
        tryCompare(chart.plot, "totalCount", 200, 2000)
        tryCompare(chart.plot, "opacity", 1, 2000)
        mouseClick(chart.plot, 120, 100)
        verify(chart.plot.selectedIndex >= 0)
        verify(kitRenders.save(gallery, "CandleChart-" + data.tag))
    }
}
