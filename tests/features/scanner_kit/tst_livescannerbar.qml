import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// The live scanner bar: the mode and timeframe rails (what they select, what
// a tap reports, the live pill's colour), the result line's freshness, the
// crossing chips, and a render of them all in both themes.
TestCase {
    id: testCase
    name: "LiveScannerBar"
    when: windowShown
    visible: true
    width: 412
    height: 700

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    // Mar 5, 2025, 2:59 PM in Nepal.
    readonly property var fetched: new Date(Date.UTC(2025, 2, 5, 9, 14))
    property var calls: []

    ThemeWatch { id: theme }

    Component { id: modeComponent; LiveModeRail { width: 380 } }
    Component { id: timeframeComponent; LiveTimeframeRail { width: 380; timeframes: ["1D", "1W", "1M"]; timeframe: "1W" } }
    Component { id: headerComponent; LiveResultHeader { width: 380 } }
    Component { id: chipComponent; LiveCrossingChip { label: "Into oversold" } }
    Component {
        id: rowComponent
        LiveCrossingRow {
            width: 380
            chips: [LiveCrossingChip { label: "Into oversold"; count: 3 }, LiveCrossingChip { label: "Into overbought"; isUp: false; count: 0 }]
        }
    }

    Component { id: emptyRowComponent; LiveCrossingRow { width: 380 } }

    function record(name) { return (...args) => testCase.calls.push(args.length ? name + ":" + args.join(",") : name) }

    function init() {
        calls = []
    }
    function cleanup() {
        theme.value.setThemeMode(darkMode)
    }

    function labels(rail) {
        const all = []
        for (let i = 0; i < rail.values.length; ++i)
            all.push(rail.labelOf(rail.values[i]))
        return all
    }

    function test_modeRailSelectsAndColoursTheLivePillByTheMarket() {
        const cases = [
            { isLive: true, marketOpen: true, selected: "__live__", accent: AppColors.gain },
            { isLive: true, marketOpen: false, selected: "__live__", accent: AppColors.brandGreen },
            { isLive: false, marketOpen: true, selected: "settled", accent: AppColors.brandGreen },
        ]
        for (const c of cases) {
            const rail = createTemporaryObject(modeComponent, testCase, { isLive: c.isLive, marketOpen: c.marketOpen })
            compare(rail.values, ["__live__", "settled"])
            compare(labels(rail), ["Live", "Last session"])
            compare(rail.selected, c.selected, JSON.stringify(c))
            compare(rail.accent, c.accent, JSON.stringify(c))
            verify(rail.fullWidth && !rail.tinted)
        }

        const rail = createTemporaryObject(modeComponent, testCase, { isLive: true, marketOpen: true, changeAction: record("live") })
        verify(frames.drawn(rail))
        mouseClick(findChild(rail, "pill0"))
        compare(calls, [], "the selected pill reports nothing")
        mouseClick(findChild(rail, "pill1"))
        rail.isLive = false
        mouseClick(findChild(rail, "pill0"))
        compare(calls, ["live:false", "live:true"])
    }

    function test_timeframeRailFallsBackToLive_AndReportsWhichPill() {
        const rail = createTemporaryObject(timeframeComponent, testCase, { marketOpen: true,
            liveAction: record("live"), timeframeAction: record("timeframe") })
        compare(labels(rail), ["Live", "1D", "1W", "1M"])
        compare(rail.selected, "1W")
        compare(rail.accent, AppColors.brandGreen, "a timeframe is brand green")
        rail.timeframe = "3M"
        compare(rail.selected, "__live__", "a timeframe no longer offered shows Live")
        compare(rail.accent, AppColors.gain)
        rail.marketOpen = false
        compare(rail.accent, AppColors.brandGreen)

        verify(frames.drawn(rail))
        mouseClick(findChild(rail, "pill3"))
        rail.timeframe = "1M"
        mouseClick(findChild(rail, "pill0"))
        compare(calls, ["timeframe:1M", "live"])
    }

    function test_resultHeaderShowsUpdatingOrItsFreshness() {
        const day = new Date(2025, 2, 5)
        const cases = [
            { props: { count: 1, isLive: true, marketOpen: true, fetchedAt: fetched }, noun: "stock",
              freshness: "Live \u00b7 Mar 5, 2:59 PM", dot: true },
            { props: { count: 0, isLive: true, marketOpen: false, fetchedAt: fetched }, noun: "stocks",
              freshness: "Last session \u00b7 Mar 5, 2:59 PM", dot: false },
            { props: { count: 12, noun: "signal", isLive: true, marketOpen: true, fetchedAt: null, marketDate: day },
              noun: "signals", freshness: "", dot: false },
            { props: { count: 3, isLive: false, marketOpen: true, marketDate: day }, noun: "stocks",
              freshness: "Mar 5, 2025", dot: false },
            { props: { count: 3, isLive: true, marketOpen: true, fetchedAt: fetched, refreshing: true }, noun: "stocks",
              freshness: null, dot: false },
        ]
        for (const c of cases) {
            const header = createTemporaryObject(headerComponent, testCase, c.props)
            const what = JSON.stringify(c.props)
            compare(findChild(header, "liveCount").text, String(c.props.count))
            compare(findChild(header, "liveNoun").text, c.noun, what)
            compare(findChild(header, "liveUpdating").visible, c.props.refreshing === true, what)
            const freshness = findChild(header, "liveFreshness")
            compare(freshness.visible, !!c.freshness, what)
            if (c.freshness !== null)
                compare(header.freshness, c.freshness, what)
            compare(findChild(header, "liveDot").visible && freshness.visible, c.dot, what)
        }
    }

    function test_crossingChipWithoutResultsIsDisabledUnlessSelected() {
        const cases = [
            { props: { count: 0, selected: false }, enabled: false, badge: true },
            { props: { count: 0, selected: true }, enabled: true, badge: true },
            { props: { count: null, selected: false }, enabled: true, badge: false },
            { props: { count: 4, selected: false }, enabled: true, badge: true },
        ]
        for (const c of cases) {
            calls = []
            const chip = createTemporaryObject(chipComponent, testCase, Object.assign({ tapAction: record("tap") }, c.props))
            chip.selectionClick.connect(record("click"))
            const what = JSON.stringify(c.props)
            compare(chip.opacity, c.enabled ? 1 : 0.45, what)
            compare(findChild(chip, "crossingCount").visible, c.badge, what)
            verify(frames.drawn(chip))
            mouseClick(chip)
            compare(calls, c.enabled ? ["click", "tap"] : [], what)
        }
        const down = createTemporaryObject(chipComponent, testCase, { isUp: false, selected: true })
        tryCompare(down, "color", Qt.rgba(AppColors.loss.r, AppColors.loss.g, AppColors.loss.b, 0.14))
    }

    function test_crossingRowTakesNoSpaceWithoutChips_AndClears() {
        const empty = createTemporaryObject(emptyRowComponent, testCase)
        compare(empty.height, 0)
        verify(!empty.visible)

        const row = createTemporaryObject(rowComponent, testCase, { clearAction: record("clear") })
        row.selectionClick.connect(record("click"))
        const clear = findChild(row, "crossingClear")
        verify(!clear.visible)
        row.showClear = true
        verify(frames.drawn(row))
        mouseClick(clear)
        compare(calls, ["click", "clear"])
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
                LiveModeRail { isLive: true; marketOpen: true }
                LiveModeRail { isLive: false; marketOpen: true }
                LiveTimeframeRail { timeframes: ["1D", "1W", "1M"]; isLive: true; marketOpen: false }
                LiveTimeframeRail { timeframes: ["1D", "1W", "1M"]; timeframe: "1W"; marketOpen: true }
                LiveResultHeader { x: 16; width: 380; count: 12; isLive: true; marketOpen: true; fetchedAt: testCase.fetched }
                LiveResultHeader { x: 16; width: 380; count: 1; noun: "signal"; isLive: true; marketOpen: false; fetchedAt: testCase.fetched }
                LiveResultHeader { x: 16; width: 380; count: 7; isLive: false; marketDate: new Date(2025, 2, 5) }
                LiveResultHeader { x: 16; width: 380; count: 7; isLive: true; marketOpen: true; refreshing: true }
                LiveCrossingRow {
                    width: 412
                    showClear: true
                    chips: [
                        LiveCrossingChip { label: "Into oversold"; count: 3; selected: true },
                        LiveCrossingChip { label: "Into overbought"; isUp: false; count: 0 },
                        LiveCrossingChip { label: "Out of oversold"; count: null }
                    ]
                }
            }
        }
    }

    function test_render() {
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            const page = createTemporaryObject(gallery, testCase)
            wait(450) // highlights and chip tints settled
            verify(frames.drawn(page))
            verify(kitRenders.save(page, "LiveScannerBar-" + (mode === darkMode ? "dark" : "light")))
        }
    }
}
