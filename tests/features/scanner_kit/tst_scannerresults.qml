import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme
import Tessaron.ScannerKit

// The mobile results drawn from a scan's description (the DeskScanResults
// the desktop frame takes): the states, the tiles from the columns, the
// open action, and a small scanner page built only from its description,
// rendered in both themes.
TestCase {
    id: testCase
    name: "ScannerResults"
    when: windowShown
    visible: true
    width: 412
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    property var calls: []

    ThemeWatch { id: theme }

    ListModel {
        id: threeRows
        ListElement { symbol: "NABIL"; name: "Nabil Bank Limited"; ltp: 512.4; changePercent: 1.25; rsi: 24.6; zone: "Oversold"; volume: 182400 }
        ListElement { symbol: "UPPER"; name: "Upper Tamakoshi Hydropower"; ltp: 198.1; changePercent: -2.4; rsi: 74.2; zone: "Overbought"; volume: 953000 }
        ListElement { symbol: "NICA"; name: "NIC Asia Bank"; ltp: 402; changePercent: 0; rsi: 28.9; zone: "Oversold"; volume: 0 }
    }
    ListModel { id: noRows }

    // The description of an RSI scan, as its desktop page gives it.
    Component {
        id: descriptionComponent
        DeskScanResults {
            titleForCount: n => n + (n === 1 ? " stock" : " stocks")
            columns: [
                DeskScanColumn { kind: "stock"; priority: 0 },
                DeskScanColumn { kind: "ltp"; role: "ltp"; priority: 1 },
                DeskScanColumn { kind: "change"; role: "changePercent"; priority: 1 },
                DeskScanColumn { kind: "volume"; role: "volume"; priority: 4 },
                DeskScanColumn { kind: "tag"; label: "Zone"; role: "zone"; priority: 2 },
                DeskScanColumn { kind: "number"; label: "RSI"; role: "rsi"; priority: 0
                                 format: v => typeof v === "number" ? v.toFixed(1) : "-"
                                 colorOf: row => row.rsi < 30 ? AppColors.gain : AppColors.loss }
            ]
        }
    }
    Component { id: freshnessComponent; DeskScanFreshness {} }
    Component { id: sectionComponent; ScannerResultsSection { width: 380 } }

    function record(name) { return (...args) => testCase.calls.push(args.length ? name + ":" + args.join(",") : name) }

    function init() {
        calls = []
    }
    function cleanup() {
        theme.value.setThemeMode(darkMode)
    }

    function makeSection(description, properties) {
        const results = createTemporaryObject(descriptionComponent, testCase, description)
        return createTemporaryObject(sectionComponent, testCase, Object.assign({ results: results }, properties || {}))
    }

    function tiles(section) {
        const column = findChild(section, "resultsTiles")
        const found = []
        for (let i = 0; column && i < column.children.length; ++i) {
            if (column.children[i].row !== undefined)
                found.push(column.children[i])
        }
        return found
    }

    function test_statesFollowTheRecord() {
        const cases = [
            { record: { loading: true }, state: "loading", shows: "resultsLoading" },
            { record: { error: "The server took too long to answer." }, state: "error", shows: "resultsError" },
            { record: {}, state: "idle", shows: "" },
            { record: { rows: noRows, error: "stale" }, state: "error", shows: "resultsError" },
            { record: { rows: noRows }, state: "results", shows: "resultsEmpty" },
            { record: { rows: threeRows, loading: true, error: "kept rows" }, state: "results", shows: "resultsTiles" },
        ]
        for (const c of cases) {
            const section = makeSection(c.record)
            const what = JSON.stringify(c.record)
            compare(section.resultsState, c.state, what)
            if (c.shows.length === 0) {
                tryVerify(() => section.height === 0, 1000, what)
                continue
            }
            tryVerify(() => findChild(section, c.shows) !== null, 1000, what)
            verify(findChild(section, c.shows).visible, what)
        }

        const failed = makeSection({ error: "The server took too long to answer.", retryAction: record("retry") })
        tryVerify(() => findChild(failed, "errorRetry") !== null, 1000)
        compare(findChild(failed, "errorMessage").text, "The server took too long to answer.")
        verify(frames.drawn(failed))
        mouseClick(findChild(failed, "errorRetry"))
        compare(calls, ["retry"])
    }

    function test_tilesDrawTheColumns_StatsByPriority() {
        const section = makeSection({ rows: threeRows }, { statCount: 2 })
        tryCompare(section, "count", 3)
        tryVerify(() => tiles(section).length === 3, 1000)
        const first = tiles(section)[0]
        compare(findChild(first, "tileSymbol").text, "NABIL")
        compare(findChild(first, "tileName").text, "Nabil Bank Limited")
        compare(findChild(first, "tilePrice").text, DeskFormat.price(512.4))
        compare(findChild(first, "tileChange").text, DeskFormat.percent(1.25, 2, true))
        compare(first.statColumns.map(c => c.label), ["RSI", "Zone"], "priority 0 before 2; volume (4) left out")
        const stats = findChild(first, "tileStats")
        compare(first.statText(first.statColumns[0]), "24.6")
        compare(first.statColor(first.statColumns[0]), AppColors.gain)
        compare(first.statColor(first.statColumns[1]), AppColors.textPrimary, "a column without colorOf")
        verify(stats.visible)
        compare(findChild(section, "resultsHeader").count, 3)

        section.statCount = 3
        compare(first.statColumns.map(c => c.label), ["RSI", "Zone", "Vol"])
        compare(first.statText(first.statColumns[2]), DeskFormat.compact(182400, 2))
        compare(tiles(section)[2].statText(first.statColumns[2]), "-", "no volume")
    }

    function test_aNotifiersGadgetListFeedsTheTiles() {
        gadgetListFixture.show("NABIL:512.4 UPPER:198.1")
        const section = makeSection({ rows: gadgetListFixture.quotes })
        tryVerify(() => tiles(section).length === 2, 1000)
        compare(findChild(tiles(section)[1], "tileSymbol").text, "UPPER")
        compare(findChild(tiles(section)[1], "tilePrice").text, DeskFormat.price(198.1))
        gadgetListFixture.show("NICA:402")
        tryVerify(() => tiles(section).length === 1, 1000)
        compare(findChild(section, "resultsHeader").count, 1)
        gadgetListFixture.show("")
    }

    function test_aTapOpensTheRowThroughTheRecord_AndARescanDims() {
        const section = makeSection({ rows: threeRows, openAction: row => calls.push("open:" + row.symbol) })
        section.selectionClick.connect(record("click"))
        tryVerify(() => tiles(section).length === 3, 1000)
        verify(frames.drawn(section))
        mouseClick(tiles(section)[1])
        compare(calls, ["click", "open:UPPER"])

        const list = findChild(section, "resultsTiles")
        section.results.refreshing = true
        tryCompare(list, "opacity", 0.45, 1000)
        verify(findChild(section, "liveUpdating").visible)
        section.results.refreshing = false
        tryCompare(list, "opacity", 1, 1000)
    }

    function test_noMatchesShowsTheCountOverTheEmptyCard() {
        const section = makeSection({ rows: noRows }, { emptyTitle: "No stock is oversold" })
        tryVerify(() => findChild(section, "resultsEmpty") !== null, 1000)
        compare(findChild(section, "liveNoun").text, "stocks")
        compare(findChild(section, "liveCount").text, "0")
        compare(tiles(section).length, 0)
    }

    // A mobile scanner page made of nothing but descriptions.
    Component {
        id: page
        Rectangle {
            width: 412
            height: column.implicitHeight + 32
            color: AppColors.background

            DeskScanFreshness { id: freshness; live: true; marketOpen: true; asOf: new Date(Date.UTC(2025, 2, 5, 9, 14)) }
            Loader { id: description; sourceComponent: descriptionComponent }
            Binding { target: description.item; property: "rows"; value: threeRows; when: description.item !== null }

            Column {
                id: column
                x: 16
                y: 16
                width: 380
                spacing: 14
                ScannerHero { icon: "activity"; title: "RSI Filter"; subtitle: "Live intraday RSI"; learnAction: () => {} }
                LiveModeRail { x: -16; width: 412; isLive: true; marketOpen: true }
                ScannerResultsSection {
                    objectName: "pageResults"
                    results: description.item
                    freshness: freshness
                }
            }
        }
    }

    function test_render() {
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            const shown = createTemporaryObject(page, testCase)
            tryVerify(() => tiles(findChild(shown, "pageResults")).length === 3, 1000)
            wait(450) // the results faded in, the rail's highlight settled
            verify(frames.drawn(shown))
            verify(kitRenders.save(shown, "ScannerResults-" + (mode === darkMode ? "dark" : "light")))
        }
    }
}
