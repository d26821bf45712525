import QtQuick
import QtQuick.Templates as T
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.ScannerKit

TestCase {
    id: testCase
    name: "DeskScannerFrame"
    when: windowShown
    visible: true
    width: 1440
    height: 760

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: router }

    ListModel {
        id: threeRows
        ListElement { symbol: "NABIL"; name: "Nabil Bank Limited"; ltp: 540.5; change: 1.79; rsi: 27.4; zone: "Oversold" }
        ListElement { symbol: "UNL"; name: "Unilever Nepal Limited"; ltp: 41000; change: -1.2; rsi: 74.1; zone: "Overbought" }
        ListElement { symbol: "XYZ"; name: ""; ltp: 100; change: 0; rsi: 50; zone: "" }
    }
    ListModel { id: noRows }
    // The same stocks in the same places as another scan (another kind of
    // the same tool) finds them, with values of its own.
    ListModel {
        id: otherScanRows
        ListElement { symbol: "NABIL"; name: "Nabil Bank Limited"; ltp: 540.5; change: 1.79; rsi: 45.2; zone: "Neutral" }
        ListElement { symbol: "UNL"; name: "Unilever Nepal Limited"; ltp: 41000; change: -1.2; rsi: 61.0; zone: "Neutral" }
        ListElement { symbol: "XYZ"; name: ""; ltp: 100; change: 0; rsi: 50; zone: "" }
    }

    // An RSI scanner's desktop page as the kit shapes it.
    Component {
        id: frameComponent
        DeskScannerFrame {
            id: frame
            property int retries: 0
            property int refreshes: 0
            property var opened: []
            property var reported: []
            property var charted: []
            width: 1400
            height: 720
            title: "RSI Filter"
            icon: "activity"
            freshness: DeskScanFreshness { live: true; marketOpen: true }
            refreshAction: () => ++frame.refreshes
            resetAction: () => {}
            filters: [
                DeskScanFilterGroup {
                    DeskScanSubLabel { text: "RSI range" }
                    DeskScanNumberRow { fields: [{ label: "Min", value: 0, hint: "0" }, { label: "Max", value: 30, hint: "100" }] }
                },
                DeskScanFilterGroup {
                    DeskScanSwitchRow { label: "Only crossed today"; value: true }
                }
            ]
            results: DeskScanResults {
                titleForCount: count => count + (count === 1 ? " stock" : " stocks")
                summary: "RSI 14 below 30"
                retryAction: () => ++frame.retries
                whyTitle: "Signal"
                chartActionLabel: "RSI chart"
                chartAction: row => frame.charted.push(row.symbol)
                openAction: row => frame.opened.push(row.symbol)
                selectedAction: row => frame.reported.push(row.symbol)
                columns: [
                    DeskScanColumn { kind: "stock"; priority: 0 },
                    DeskScanColumn { kind: "ltp"; role: "ltp"; priority: 1 },
                    DeskScanColumn { kind: "change"; role: "change"; priority: 1 },
                    DeskScanColumn { kind: "number"; label: "RSI"; role: "rsi"; width: 70; priority: 0
                                     format: v => ScanKit.plainPct(v).replace("%", "") }
                    ,
                    DeskScanColumn { kind: "tag"; label: "Zone"; role: "zone"; width: 110; priority: 2
                                     colorOf: row => row.rsi < 30 ? "#00FF88" : "#FF5A5A" }
                ]
                why: Component {
                    DeskScanWhy {
                        required property var row
                        DeskScanCallout { icon: "trending-down"; title: row.zone || "Neutral"; body: "RSI " + row.rsi + " on the daily close." }
                        DeskScanFacts { facts: [{ label: "RSI (14)", value: String(row.rsi) }, { label: "Zone", value: row.zone || "-" }] }
                    }
                }
            }
        }
    }

    function makeFrame(properties) {
        const frame = createTemporaryObject(frameComponent, testCase, properties ?? {})
        verify(frame)
        return frame
    }

    function visibleChild(item, name) {
        const child = findChild(item, name)
        return child !== null && child.visible ? child : null
    }

    function test_loading_placeholderRowsNoTitle() {
        const frame = makeFrame()
        frame.results.loading = true
        compare(frame.resultsState, "loading")
        verify(visibleChild(frame, "scanLoading"))
        compare(findChild(frame, "scanLoading").count, 12)
        compare(findChild(frame, "resultsTitle").text, "")
        verify(visibleChild(frame, "scanInspectorPlaceholder"))
    }

    function test_errorWithoutRows_CouldntLoadAndRetry_withRowsKeepsThem() {
        const frame = makeFrame()
        frame.results.error = "The server is busy."
        compare(frame.resultsState, "error")
        const error = visibleChild(frame, "scanError")
        verify(error)
        error.retryAction()
        compare(frame.retries, 1)

        frame.results.rows = threeRows
        compare(frame.resultsState, "table", "rows already shown stay")
    }

    function test_idleAndEmpty() {
        const frame = makeFrame()
        compare(frame.resultsState, "idle")
        tryVerify(() => findChild(frame, "scanIdle").item !== null, 1000)
        compare(findChild(frame, "scanIdle").item.title, "Ready to scan")
        frame.results.rows = noRows
        compare(frame.resultsState, "empty")
        tryVerify(() => findChild(frame, "scanEmpty").item !== null, 1000)
        compare(findChild(frame, "scanEmpty").item.title, "0 stocks")
    }

    function test_results_titleSelectionAndInspector() {
        const frame = makeFrame()
        frame.results.rows = threeRows
        compare(findChild(frame, "resultsTitle").text, "3 stocks")
        compare(frame.selection.selected, "NABIL")
        tryVerify(() => frame.reported.join() === "NABIL", 1000)
        tryVerify(() => findChild(frame, "scanWhy") !== null, 2000)
        verify(findChild(frame, "scanChartLink").visible)
        findChild(frame, "scanChartLink").clickAction()
        compare(frame.charted, ["NABIL"])

        threeRows.setProperty(0, "rsi", 26.0) // a rebuild with the same stocks: no second report
        wait(0)
        compare(frame.reported, ["NABIL"])
    }

    // The quick look is a dialog over the page: a page opened from it closes
    // it, a chart shown in a dialog of its own leaves it open below.
    function test_quickLook_aPageOpenedFromItClosesIt_data() {
        return [
            { tag: "open stock", part: "quickViewOpen", chart: null, location: "/stock-detail?symbol=NABIL" },
            { tag: "chart page", part: "scanChartLink", chart: "/stock-detail?symbol=UNL", location: "/stock-detail?symbol=UNL" },
            { tag: "chart dialog", part: "scanChartLink", chart: "", location: "" },
        ]
    }
    function test_quickLook_aPageOpenedFromItClosesIt(data) {
        const frame = makeFrame({ width: 900 })
        frame.results.rows = threeRows
        if (data.chart !== null)
            frame.results.chartAction = row => data.chart !== "" ? router.value.pushLocation(data.chart) : frame.charted.push(row.symbol)
        const closed = { done: false }
        frame.showPreview("NABIL")
        let look = null
        tryVerify(() => (look = findChild(T.Overlay.overlay, "scanQuickLook")) !== null, 2000, "the quick look opens")
        let target = null
        tryVerify(() => (target = findChild(look, data.part)) !== null && target.visible, 2000)
        const dialog = PopupPages.holder(look)
        verify(dialog, "in a dialog")
        tryVerify(() => dialog.opened, 2000)
        const depth = router.value.depth
        if (data.part === "quickViewOpen")
            target.pressAction()
        else
            target.clickAction()
        if (data.location !== "") {
            compare(router.value.depth, depth + 1)
            compare(router.value.currentLocation, data.location)
            tryVerify(() => !dialog.visible, 2000, "the quick look leaves the page in sight")
            router.value.pop()
        } else {
            compare(frame.charted, ["NABIL"])
            compare(router.value.depth, depth)
            wait(50)
            verify(dialog.opened, "still open under the chart's dialog")
            dialog.closeWith(undefined)
            tryVerify(() => !dialog.visible, 2000)
        }
    }

    function test_wideClickSelects_doubleClickOpens() {
        const frame = makeFrame()
        frame.results.rows = threeRows
        const table = frame.table
        verify(table)
        tryVerify(() => table.list.count === 3, 1000)
        const second = table.list.itemAtIndex(1)
        verify(second)
        mouseClick(second)
        compare(frame.selection.selected, "UNL")
        tryVerify(() => frame.reported.join() === "NABIL,UNL", 1000, "reported: " + frame.reported)
        mouseClick(second)
        compare(frame.opened, ["UNL"])
    }

    // Too narrow for the filters (a workspace pane): their footer goes with
    // them instead of showing over the header.
    function test_theFilterFooterShowsOnlyWithTheFilters_data() {
        return [ { tag: "wide", width: 1400, shown: true }, { tag: "narrow", width: 420, shown: false } ]
    }
    function test_theFilterFooterShowsOnlyWithTheFilters(data) {
        const frame = makeFrame({ width: data.width })
        frame.results.rows = threeRows
        tryCompare(frame.layout, "sideShown", data.shown)
        const footer = findChild(frame, "scanFilterFooter")
        compare(footer.visible, data.shown)
    }

    // Rows of another scan in place of the shown ones: the inspector shows
    // the selected stock's row of the new scan, also when it keeps its place.
    function test_inspectorFollowsRowsOfAnotherScan() {
        const frame = makeFrame()
        frame.results.rows = threeRows
        compare(frame.selection.selected, "NABIL")
        tryVerify(() => findChild(frame, "scanInspectorView") !== null, 2000)
        compare(findChild(frame, "scanInspectorView").row.zone, "Oversold")
        frame.results.rows = otherScanRows
        compare(frame.selection.selected, "NABIL")
        tryVerify(() => {
            const view = findChild(frame, "scanInspectorView")
            return view !== null && view.row !== null && view.row.zone === "Neutral"
        }, 2000, "the inspector shows the new scan's row")
        compare(findChild(frame, "scanInspectorView").row.rsi, 45.2)
    }

    // The why section follows the selected stock's new row, and a scan that
    // comes back without rows takes it away without it reading a row that
    // is gone (the page prints no error).
    function test_whySectionFollowsTheRowAndGoesWithIt() {
        const frame = makeFrame()
        frame.results.rows = threeRows
        tryVerify(() => findChild(frame, "scanWhy") !== null, 2000)
        const why = findChild(findChild(frame, "scanWhy"), "whyHolder").section
        verify(why)
        compare(why.row.zone, "Oversold")
        frame.results.rows = otherScanRows
        tryVerify(() => why.row.zone === "Neutral", 2000, "the section shows the new scan's row")
        frame.results.rows = noRows
        tryVerify(() => findChild(frame, "scanWhy") === null, 2000)
    }

    // The pointer's own double click, as a mouse sends it, opens the row too.
    function test_aDoubleClickOpens() {
        const frame = makeFrame()
        frame.results.rows = threeRows
        const table = frame.table
        tryVerify(() => table.list.count === 3, 1000)
        const second = table.list.itemAtIndex(1)
        mouseDoubleClickSequence(second)
        compare(frame.selection.selected, "UNL")
        compare(frame.opened, ["UNL"])
    }

    // A new table key starts the table afresh, a new sort included, without
    // making every row and cell again.
    function test_aNewTableKeyRestartsTheSortInTheSameTable() {
        const frame = makeFrame()
        frame.results.tableKey = "rsi-a"
        frame.results.rows = threeRows
        const table = frame.table
        verify(table)
        mouseClick(findChild(findChild(table, "headerCell3"), "headerCellSurface"))
        compare(table.sortColumn, 3)
        compare(table.rows.rowAt(0).symbol, "UNL")
        frame.results.tableKey = "rsi-b"
        verify(frame.table === table, "the table is kept")
        compare(table.sortColumn, -1)
        compare(table.rows.rowAt(0).symbol, "NABIL")
        frame.results.rows = noRows
        verify(!frame.table, "no table over no rows")
    }

    function test_refreshing_dimsRowsWithAProgressLine() {
        const frame = makeFrame()
        frame.results.rows = threeRows
        frame.results.refreshing = true
        verify(visibleChild(frame, "scanProgress"))
        frame.results.rows = noRows
        verify(!visibleChild(frame, "scanProgress"), "an empty result is not dimmed")
    }

    function test_columnsDropByPriorityWhenNarrow() {
        const frame = makeFrame({ width: 760 })
        frame.results.rows = threeRows
        const labels = []
        for (let i = 0; i < frame.table.columns.length; ++i)
            labels.push(frame.table.columns[i].label)
        verify(labels.indexOf("Stock") >= 0 && labels.indexOf("RSI") >= 0)
        verify(labels.indexOf("Zone") < 0, "the zone column drops first: " + labels)
    }

    // The first visible text item under `item` reading `text`.
    function textItem(item, text) {
        if (item.visible === false)
            return null
        if (item.text === text)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = textItem(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    Component { id: columnComponent; DeskScanColumn {} }

    // Words sit on their header's side: right in a numeric column, else left.
    function test_wordsLineUpWithTheirHeader() {
        const frame = makeFrame()
        frame.results.columns = [
            columnComponent.createObject(frame, { kind: "stock", priority: 0 }),
            columnComponent.createObject(frame, { kind: "word", label: "Broke", role: "zone", width: 160, numeric: true }),
            columnComponent.createObject(frame, { kind: "word", label: "Said", role: "zone", width: 160 })
        ]
        frame.results.rows = threeRows
        tryVerify(() => frame.table.list.count === 3, 1000)
        waitForRendering(frame)
        const left = item => item.mapToItem(frame, 0, 0).x
        const paintedLeft = item => left(item) + (item.horizontalAlignment === Text.AlignRight ? item.width - item.contentWidth : 0)
        const paintedRight = item => paintedLeft(item) + item.contentWidth
        const row = frame.table.list.itemAtIndex(0)
        const words = []
        const collect = item => {
            if (item.visible === false)
                return
            if (item.text === "Oversold" && item.contentWidth !== undefined)
                words.push(item)
            for (let i = 0; i < item.children.length; ++i)
                collect(item.children[i])
        }
        collect(row)
        words.sort((a, b) => left(a) - left(b))
        compare(words.length, 2)
        fuzzyCompare(paintedRight(words[0]), paintedRight(textItem(frame.table, "Broke")), 6)
        fuzzyCompare(paintedLeft(words[1]), paintedLeft(textItem(frame.table, "Said")), 6)
    }

    // A tag column is a numeric one: its chips stand at the right, under
    // their right-aligned header, and a row without a tag shows the dash there.
    function test_tagsStandAtTheRightUnderTheirHeader() {
        const frame = makeFrame()
        const zone = columnComponent.createObject(frame, { kind: "tag", label: "Zone", role: "zone", width: 160 })
        frame.results.columns = [columnComponent.createObject(frame, { kind: "stock", priority: 0 }), zone]
        frame.results.rows = threeRows
        tryVerify(() => frame.table.list.count === 3, 1000)
        waitForRendering(frame)
        verify(zone.numeric)
        const left = item => item.mapToItem(frame, 0, 0).x
        const paintedRight = item => left(item) + (item.horizontalAlignment === Text.AlignRight ? item.width : item.contentWidth)
        // The drawn text of a row, not what the row tells assistive technology.
        const drawnText = (item, text) => {
            if (item.visible === false)
                return null
            if (item.text === text && item.contentWidth !== undefined)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = drawnText(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }
        const header = paintedRight(textItem(frame.table, "Zone"))
        // The chip keeps 7 px beside its text.
        fuzzyCompare(paintedRight(drawnText(frame.table.list.itemAtIndex(0), "Oversold")) + 7, header, 6)
        fuzzyCompare(paintedRight(drawnText(frame.table.list.itemAtIndex(2), "-")), header, 6)
    }

    ListModel { id: manyRows }

    // The table's rows under its list, made so far (a row the list keeps for
    // reuse counts too).
    function madeRows(list) {
        const rows = []
        const children = list.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i].sourceRow !== undefined)
                rows.push(children[i])
        }
        return rows
    }

    // A first show of 500 rows makes the rows in view, not all of them, and
    // scrolling to the end makes no more than that again.
    function test_aLongResultMakesOnlyTheRowsInView() {
        manyRows.clear()
        for (let i = 0; i < 500; ++i)
            manyRows.append({ symbol: "S" + i, name: "Company " + i, ltp: 100 + i, change: i % 7 - 3, rsi: i % 100, zone: "" })
        const frame = makeFrame()
        frame.results.rows = manyRows
        const list = frame.table.list
        tryVerify(() => list.count === 500, 1000)
        waitForRendering(frame)
        const inView = Math.ceil(list.height / frame.results.rowHeight) + 1
        verify(inView < 30, "a frame this tall shows some 15 rows: " + inView)
        const first = madeRows(list)
        verify(first.length <= inView, first.length + " rows made for " + inView + " in view")
        compare(list.itemAtIndex(0).row.symbol, "S0")

        for (let y = 0; y <= list.contentHeight - list.height; y += list.height / 2) {
            list.contentY = y
            waitForRendering(frame)
        }
        list.positionViewAtEnd()
        waitForRendering(frame)
        const made = madeRows(list)
        verify(made.length <= 2 * inView, made.length + " rows made after scrolling, " + inView + " in view")
        compare(list.itemAtIndex(499).row.symbol, "S499")
    }

    function test_withoutRefreshResetOrFreshness_noButtonFooterOrPill() {
        const frame = makeFrame({ refreshAction: null, resetAction: null, freshness: null })
        verify(!visibleChild(frame, "scanRefresh"))
        verify(!visibleChild(frame, "scanStatusPill"))
        verify(frame.layout.sideFooter === null)
    }

    function test_rendersTheStatesInBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            const suffix = mode === darkMode ? "dark" : "light"

            const loading = makeFrame()
            loading.results.loading = true
            verify(kitRenders.save(loading, "DeskScannerFrame-loading-" + suffix))

            const empty = makeFrame()
            empty.results.rows = noRows
            verify(kitRenders.save(empty, "DeskScannerFrame-empty-" + suffix))

            const error = makeFrame()
            error.results.error = "The server is busy."
            verify(kitRenders.save(error, "DeskScannerFrame-error-" + suffix))

            const results = makeFrame()
            results.results.rows = threeRows
            tryVerify(() => findChild(results, "scanWhy") !== null, 2000)
            verify(kitRenders.save(results, "DeskScannerFrame-results-" + suffix))
        }
    }
}
