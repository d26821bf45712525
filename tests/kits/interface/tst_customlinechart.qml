import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "CustomLineChart"
    when: windowShown
    width: 400
    height: 300

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    // A morning of index values, rising to the close.
    readonly property var morning: [1012.4, 1010.8, 1014.2, 1018.9, 1016.3, 1021.7, 1025.0, 1023.1, 1028.6,
        1031.2, 1029.4, 1034.8, 1038.1, 1036.5, 1041.9, 1045.3, 1043.0, 1048.7]
    readonly property var times: ["11:00", "11:15", "11:30", "11:45", "12:00", "12:15", "12:30", "12:45",
        "13:00", "13:15", "13:30", "13:45", "14:00", "14:15", "14:30", "14:45", "14:50", "15:00"]

    function points(values) {
        return values.map((y, i) => Qt.point(i, y))
    }

    Component {
        id: chartComponent
        CustomLineChart {
            width: 360
            height: 220
            lineColor: AppColors.gain
            areaColor: AppColors.withOpacityFactor(AppColors.gain, 0.4)
        }
    }

    Component {
        id: pageComponent
        Rectangle {
            property alias chart: chart
            width: 380
            height: 250
            color: AppColors.background
            CustomLineChart {
                id: chart
                x: 10
                y: 15
                width: 360
                height: 220
                spots: testCase.points(testCase.morning)
                lineColor: AppColors.gain
                areaColor: AppColors.withOpacityFactor(AppColors.gain, 0.4)
                bottomInterval: 4
                bottomTitle: x => testCase.times[Math.trunc(x)] ?? ""
                tooltipFormatter: (index, y) => testCase.times[index] + "\n" + y.toFixed(2)
            }
        }
    }

    function plotOf(chart) {
        return findChild(chart, "plot")
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
    }

    function test_rangeAndGridFollowThePoints_data() {
        return [
            { tag: "no points", spots: [], lo: 0, hi: 100, grid: [0, 25, 50, 75, 100] },
            { tag: "flat", spots: [50, 50, 50], lo: 50, hi: 50.5, grid: [50, 50.125, 50.25, 50.375, 50.5] },
            { tag: "120 to 220", spots: [120, 170, 220], lo: 115, hi: 225, grid: [115, 142.5, 170, 197.5, 225] },
            { tag: "0 to 100", spots: [0, 100], lo: 0, hi: 105, grid: [0, 26.25, 52.5, 78.75, 105] },
        ]
    }

    function test_rangeAndGridFollowThePoints(data) {
        const chart = createTemporaryObject(chartComponent, testCase.parent, { spots: points(data.spots) })
        const plot = plotOf(chart)
        tryCompare(plot, "rangeLow", data.lo)
        compare(plot.rangeHigh, data.hi)
        compare(plot.gridLines.map(line => line.value), data.grid)
        // Each line at its value's height in the plot (220 - 30 high).
        for (const line of plot.gridLines)
            fuzzyCompare(line.y, 190 * (data.hi - line.value) / (data.hi - data.lo), 1e-9)
        compare(plot.kitePlaced, data.spots.length >= 2)
    }

    function test_leftLabelsAreTheGridValuesCutToWholeNumbersUnlessTheBuilderSaysOtherwise() {
        const chart = createTemporaryObject(chartComponent, testCase.parent, { spots: points([120, 220]) })
        tryVerify(() => findChild(chart, "plot").gridLines.length === 5)
        verify(frames.drawn(chart))
        const labels = () => {
            const texts = []
            for (let i = 0; i < chart.children.length; ++i) {
                if (chart.children[i].horizontalAlignment === Text.AlignRight)
                    texts.push(chart.children[i].text)
            }
            return texts
        }
        compare(labels(), ["115", "142", "170", "197", "225"])
        chart.leftTitle = y => (y / 1000).toFixed(1) + "K"
        compare(labels(), ["0.1K", "0.1K", "0.2K", "0.2K", "0.2K"])
    }

    function test_bottomLabelsStayInside_andGiveWayToTheLastTime() {
        // Labels every fourth point and at the last one, which sits close to the one before it.
        const chart = createTemporaryObject(chartComponent, testCase.parent, {
            spots: points(morning), bottomInterval: 1,
            bottomTitle: x => [0, 8, 16, 17].includes(Math.trunc(x)) ? times[Math.trunc(x)] + " PM" : ""
        })
        tryVerify(() => findChild(chart, "plot").bottomLabels.length === 18)
        verify(frames.drawn(chart))
        const shown = []
        for (let i = 0; i < chart.children.length; ++i) {
            const label = chart.children[i]
            if (label.text === undefined || label.horizontalAlignment === Text.AlignRight || !label.visible
                    || label.text === "")
                continue
            verify(label.x >= 0 && label.x + label.width <= chart.width, label.text + " inside the chart")
            shown.push(label.text)
        }
        compare(shown, ["11:00 PM", "13:00 PM", "15:00 PM"])
    }

    function test_bottomValuesChosenByThePage_takeThePlaceOfTheInterval() {
        // Round times fall between points: labels at the page's values, wherever they lie.
        const chart = createTemporaryObject(chartComponent, testCase.parent, {
            spots: points(morning), bottomInterval: 1, bottomTitle: x => String(x)
        })
        const plot = findChild(chart, "plot")
        chart.bottomValues = [0.5, 8.25]
        tryVerify(() => plot.bottomLabels.length === 2)
        compare(plot.bottomLabels.map(label => label.value), [0.5, 8.25])
        verify(plot.bottomLabels[0].x > plot.plotRect.x, "half a point in from the first")
        compare(chart.bottomPlaces.map(place => place.text), ["0.5", "8.25"])
        chart.bottomValues = []
        tryVerify(() => plot.bottomLabels.length === 18, 1000, "back to every point")
    }

    function test_aLivePointMovesAndRetitlesTheLabelsItShows() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const chart = page.chart
        const plot = plotOf(chart)
        tryVerify(() => plot.bottomLabels.length > 0)
        verify(frames.drawn(page))
        const bottom = () => {
            const items = []
            for (let i = 0; i < chart.children.length; ++i) {
                if (chart.children[i].placeX !== undefined)
                    items.push(chart.children[i])
            }
            return items
        }
        const before = bottom()
        const startX = before.map(label => label.x)
        compare(before.length, plot.bottomLabels.length)

        // Two more points: the labels close up, as many as before.
        chart.spots = points(morning.concat([1046.2, 1049.9]))
        tryVerify(() => bottom()[1].x < startX[1], 5000, "the labels close up for the longer day")
        const texts = () => plot.bottomLabels.map(label => testCase.times[Math.trunc(label.value)] ?? "")
        let after = bottom()
        compare(after.length, before.length)
        verify(after.every((label, i) => label === before[i]), "the same labels, moved")
        compare(after.map(label => label.placeX), plot.bottomLabels.map(label => label.x))
        compare(after.map(label => label.text), texts())

        // Two more: one more label at the end.
        chart.spots = points(morning.concat([1046.2, 1049.9, 1051.3, 1050.8]))
        tryCompare(plot.bottomLabels, "length", before.length + 1)
        after = bottom()
        compare(after.map(label => label.placeX), plot.bottomLabels.map(label => label.x))
        compare(after.map(label => label.text), texts())

        chart.bottomTitle = x => "T" + Math.trunc(x)
        compare(after.map(label => label.text), plot.bottomLabels.map(label => "T" + Math.trunc(label.value)))
    }

    // The label lists are kept between reads: each input they come from
    // must show in the next read.
    function test_labelListsFollowTheSizeTheTicksAndTheInterval() {
        const chart = createTemporaryObject(chartComponent, testCase.parent, { spots: points(morning) })
        const plot = plotOf(chart)
        tryVerify(() => plot.bottomLabels.length > 0)
        const xs = () => plot.bottomLabels.map(label => label.x)
        compare(plot.bottomLabels.map(label => label.value), [0, 4, 8, 12, 16])
        const wide = xs()
        chart.width = 200
        verify(xs()[1] < wide[1], "narrower, the labels close up")
        plot.bottomInterval = 8
        compare(plot.bottomLabels.map(label => label.value), [0, 8, 16])
        plot.tickValues = [1020, 1040]
        compare(plot.gridLines.map(line => line.value), [1020, 1040])
        compare(plot.gridLines.map(line => line.label), ["1,020", "1,040"])
        const high = plot.gridLines[0].y
        chart.height = 120
        verify(plot.gridLines[0].y < high, "lower, the lines close up")
    }

    function test_boundsGivenWithThePointsAreUsed() {
        const chart = createTemporaryObject(chartComponent, testCase.parent, { spots: points([120, 220]) })
        const plot = plotOf(chart)
        tryCompare(plot, "rangeLow", 115)
        // A page changes the bounds together with the points.
        chart.spots = points([130, 210])
        chart.minY = 100
        chart.maxY = 250
        tryCompare(plot, "rangeLow", 100)
        compare(plot.rangeHigh, 250)
        compare(plot.gridInterval, 37.5) // a quarter of the range
        chart.minY = null
        chart.maxY = undefined
        chart.spots = points([130, 210])
        wait(50)
        compare(plot.rangeLow, 100) // the same points keep their configuration
        chart.spots = points([130, 200, 210])
        tryCompare(plot, "rangeLow", 126)
    }

    function test_touchShowsTheTooltipOfTheNearestPoint() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const chart = page.chart
        const plot = plotOf(chart)
        tryVerify(() => plot.kitePlaced)
        verify(frames.drawn(page))
        mouseMove(page, page.width - 2, page.height - 2) // off the chart
        verify(!chart.touching)

        // Hovering over the last point.
        const last = morning.length - 1
        mouseMove(chart, chart.width - 3, 100)
        tryCompare(chart, "touchedIndex", last)
        verify(chart.touching)
        const main = findChild(chart, "tooltipMain")
        const caption = findChild(chart, "tooltipCaption")
        compare(main.text, "1048.70")
        compare(caption.text, "15:00")
        verify(caption.visible)
        verify(main.y < caption.y, "the price is above its time")
        compare(main.font.weight, Font.Bold)
        // The tooltip stays inside the chart.
        const tip = main.parent.parent
        verify(tip.x + tip.width <= chart.width, tip.x + tip.width)
        verify(tip.y >= 0)
        verify(Qt.colorEqual(tip.color, AppColors.brandGreen))

        // Pressing and dragging follows the pointer; lifting it ends the touch.
        const xOf = i => plot.plotRect.x + plot.plotRect.width * i / last
        mousePress(chart, xOf(3), 150)
        compare(chart.touchedIndex, 3)
        mouseMove(chart, xOf(6) + 4, 150)
        compare(chart.touchedIndex, 6)
        mouseRelease(chart, xOf(6) + 4, 150)
        compare(chart.touchedIndex, -1)
        verify(!chart.touching)

        // Between two far-apart points nothing is touched.
        chart.spots = points([100, 200])
        tryCompare(plot, "rangeHigh", 205)
        mouseMove(chart, xOf(last / 2), 100)
        compare(chart.touchedIndex, -1)
        mouseMove(chart, chart.width - 5, 100)
        compare(chart.touchedIndex, 1)
        compare(main.text, "200.00")
        // A one-line text is all main text.
        chart.tooltipFormatter = (index, y) => "Rs " + y.toFixed(2)
        compare(main.text, "Rs 200.00")
        verify(!caption.visible)
        chart.tooltipFormatter = null
        compare(main.text, "200.00")
        mouseMove(page, page.width - 2, page.height - 2)
        compare(chart.touchedIndex, -1)
    }

    function test_tooltipTakesTheLineColourUnlessItIsTheGainColour() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        page.chart.lineColor = AppColors.loss
        verify(frames.drawn(page))
        mouseMove(page.chart, page.chart.width - 3, 100)
        tryVerify(() => page.chart.touching)
        verify(Qt.colorEqual(findChild(page.chart, "tooltipMain").parent.parent.color, AppColors.loss))
    }

    function test_renders_data() {
        return [{ tag: "light", mode: lightMode, dark: false }, { tag: "dark", mode: darkMode, dark: true }]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.dark)
        const page = createTemporaryObject(pageComponent, testCase.parent)
        tryVerify(() => plotOf(page.chart).kitePlaced)
        verify(frames.drawn(page))
        verify(kitRenders.save(page, "CustomLineChart-rising-" + data.tag))
        const plot = plotOf(page.chart)
        mousePress(page.chart, plot.plotRect.x + plot.plotRect.width * 6 / 17, 150)
        compare(page.chart.touchedIndex, 6)
        verify(frames.drawn(page))
        verify(kitRenders.save(page, "CustomLineChart-touched-" + data.tag))
        mouseRelease(page.chart, plot.plotRect.x + plot.plotRect.width * 6 / 17, 150)
        page.chart.lineColor = AppColors.loss
        page.chart.areaColor = AppColors.withOpacityFactor(AppColors.loss, 0.15)
        page.chart.spots = points(morning.slice().reverse())
        verify(frames.drawn(page))
        verify(kitRenders.save(page, "CustomLineChart-falling-" + data.tag))
    }
}
