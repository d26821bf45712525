import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// The pill rails: where the highlight stands, what taps report, and how the
// scrolling rails keep the selected pill in view.
TestCase {
    id: testCase
    name: "PillRails"
    when: windowShown
    visible: true
    width: 412
    height: 400

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    property var calls: []

    ThemeWatch { id: theme }

    Component {
        id: railComponent
        AppPillRail {
            width: 360
            values: ["buy", "sell", "hold", "all"]
            selected: "hold"
            labelOf: v => v.toUpperCase()
            colorOf: v => v === "sell" ? AppColors.loss : AppColors.gain
        }
    }
    Component {
        id: rowComponent
        BIAnimatedPillRow {
            width: 300
            options: ["All", "Commercial Banks", "Hydro Power", "Life Insurance", "Microfinance", "Manufacturing", "Hotels", "Others"]
            selected: "All"
        }
    }

    function init() {
        calls = []
    }
    function cleanup() {
        theme.value.setThemeMode(darkMode)
    }

    function test_fullWidthHighlightTakesItsQuarter_AndTapsReportOthersOnly() {
        const rail = createTemporaryObject(railComponent, testCase)
        rail.valueSelected.connect(v => calls.push("selected:" + v))
        rail.selectionClick.connect(() => calls.push("click"))
        rail.lightImpact.connect(() => calls.push("impact"))
        const highlight = findChild(rail, "pillRailHighlight")
        const inner = rail.width - 2 * rail.gap - 2 * rail.pad
        tryCompare(highlight, "x", rail.pad + 2 * inner / 4)
        fuzzyCompare(highlight.width, inner / 4, 0.01)
        compare(highlight.color, AppColors.gain)

        verify(frames.drawn(rail))
        mouseClick(findChild(rail, "pill2"))
        compare(calls, [], "the selected pill does nothing")
        mousePress(findChild(rail, "pill0"))
        compare(calls, ["click"], "a click on touch-down")
        mouseRelease(findChild(rail, "pill0"))
        compare(calls, ["click", "impact", "selected:buy"])
    }

    function test_aValueNotListedShowsNoHighlight() {
        const rail = createTemporaryObject(railComponent, testCase, { selected: "none" })
        verify(!findChild(rail, "pillRailHighlight").visible)
    }

    function test_scrollableRailMeasuresAndKeepsTheChoiceInView() {
        const rail = createTemporaryObject(railComponent, testCase, {
            fullWidth: false, width: 220, tinted: true, selected: "buy",
            values: ["buy", "sell", "hold", "accumulate", "distribute", "neutral"] })
        tryVerify(() => rail.measured !== null, 1000)
        const highlight = findChild(rail, "pillRailHighlight")
        verify(highlight.visible)
        compare(highlight.width, rail.measured[0].width)

        const scroller = rail.scroller
        rail.selected = "neutral"
        const last = rail.measured[5]
        const expected = Math.min(scroller.contentWidth - scroller.width, last.left + last.width + 12 - scroller.width)
        tryCompare(scroller, "contentX", expected, 1500)

        rail.values = ["buy", "sell", "hold", "accumulate", "distribute"]
        compare(rail.measured, null, "a new number of values drops the measurement")
        verify(!highlight.visible)
        tryVerify(() => rail.measured !== null && rail.measured.length === 5, 1000)
    }

    function test_rowScrollsToTheEnds_AndEveryTapReports() {
        const row = createTemporaryObject(rowComponent, testCase)
        tryVerify(() => row.isMeasured, 1000)
        const highlight = findChild(row, "pillRowHighlight")
        tryCompare(highlight, "opacity", 1, 1000)
        const scroller = row.scroller
        row.selected = "Others"
        tryCompare(scroller, "contentX", scroller.contentWidth - scroller.width, 1500)
        row.selected = "All"
        tryCompare(scroller, "contentX", 0, 1500)

        row.valueSelected.connect(v => calls.push(v))
        row.selectionClick.connect(() => calls.push("click"))
        verify(frames.drawn(row))
        mouseClick(findChild(row, "pill0"))
        compare(calls, ["click", "All"], "the selected pill reports too")
        row.selected = "Nowhere"
        tryCompare(highlight, "width", 0, 1000)
    }

    Component {
        id: gallery
        Rectangle {
            width: 412
            height: column.implicitHeight + 32
            color: AppColors.background
            Column {
                id: column
                y: 16
                width: 412
                spacing: 14
                AppPillRail { values: ["Buy", "Sell", "Neutral"]; selected: "Sell"; colorOf: v => v === "Buy" ? AppColors.gain : v === "Sell" ? AppColors.loss : AppColors.brandGreen }
                AppPillRail { values: ["Bullish", "Bearish", "All"]; selected: "Bullish"; tinted: true; colorOf: v => v === "Bearish" ? AppColors.loss : AppColors.gain }
                AppPillRail { fullWidth: false; values: ["Doji", "Hammer", "Engulfing", "Morning star", "Shooting star"]; selected: "Hammer" }
                BIAnimatedPillRow { options: ["All", "Commercial Banks", "Hydro Power", "Life Insurance", "Microfinance"]; selected: "Hydro Power" }
            }
        }
    }

    function test_render() {
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            const page = createTemporaryObject(gallery, testCase)
            wait(500) // measured, highlights settled
            verify(frames.drawn(page))
            verify(kitRenders.save(page, "PillRails-" + (mode === darkMode ? "dark" : "light")))
        }
    }
}
