import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.VolumeScanner
import Tessaron.VolumeFakes
import Tessaron.SnackBar

// The volume scanner as its route opens it, over canned replies
// (volume_qmltest.cpp): the phone page, its sheets, and the desktop frame
// with the alert dialog, in both themes.
TestCase {
    id: testCase
    name: "VolumeScannerPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }
    VolumeScannerWatch { id: volume }

    Component {
        id: scopeComponent
        DeskScope {
            id: scope
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function openPage(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1440 : 412 })
        scope.loader.setSource(pages.url("VolumeScannerPage"), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    // Taps reach every page under the pointer: a page done with steps aside.
    function setAside(page) {
        page.parent.parent.visible = false
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function init() {
        // The controller outlives its pages: each test starts from the live list.
        if (volume.value) {
            volume.value.setViewMode("live")
            volume.value.resetFilters()
        }
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
        SnackBar.bar.clearQueue()
        for (const key of ["alertStored", "alertOptions", "alertLoadFailure", "alertSaveFailure", "alertDeleteFailure"])
            VolumeFakeCalls[key] = null
    }

    function snackText() {
        return SnackBar.bar.showing ? SnackBar.bar.message : ""
    }

    function test_phone_showsLiveSpikes_andSwitchesViews() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            const spikes = child(page, "spikes")
            tryCompare(spikes, "count", 2)
            verify(child(page, "resultHeader").visible)
            verify(!child(page, "spikesEmpty").visible)
            compare(child(page, "appBar").title, "Volume Scanner")
            waitForRendering(page)
        }
        const page = openPage(false)
        tryCompare(child(page, "spikes"), "count", 2)
        compare(child(page, "sectorPills").selectedIndex, 0, "no sector: \"All sectors\" is the one selected")
        tryVerify(() => findChild(page, "quick-big") !== null)
        mouseClick(findChild(page, "quick-big"))
        tryCompare(volume.value, "quickScan", "big")
        volume.value.setViewMode("1W")
        tryCompare(child(page, "spikes"), "count", 1)
        compare(child(page, "viewMode").selectedIndex, 2)
        volume.value.setViewMode("live")
        volume.value.setSector("Hydro Power")
        tryVerify(() => child(page, "spikesEmpty").visible)
        compare(child(page, "sectorPills").selected, "Hydro Power")

        page.selectTab(1)
        tryVerify(() => child(page, "trendTab").visible)
        tryCompare(volume.value, "hasTrend", true)
        verify(!child(page, "spikingTab").visible)
    }

    function test_phone_livePoll_runsOnlyOnTheLiveTabWhileTheMarketIsOpen() {
        const page = openPage(false)
        const poll = child(page, "livePoll")
        compare(poll.active, page.marketOpen && volume.value.isLive)
        page.selectTab(1)
        compare(poll.active, false)
        page.selectTab(0)
        volume.value.setViewMode("1D")
        compare(poll.active, false)
    }

    function test_phone_sheetsOpen_withTheirContent() {
        const page = openPage(false)
        tryCompare(child(page, "spikes"), "count", 2)
        page.openPreview(volume.value.rows.get(0))
        tryVerify(() => findChild(page, "openDetails") !== null && findChild(page, "readingLine") !== null)
        tryVerify(() => volume.value.snapshotFor("NABIL") !== undefined && volume.value.snapshotFor("NABIL") !== null)
        tryVerify(() => findChild(page, "seriesChart") !== null && findChild(page, "seriesChart").visible)
        verify(findChild(page, "readingLine").text.indexOf("a very big") > 0)

        page.openFilters()
        tryVerify(() => findChild(page, "showResults") !== null)
        const chips = child(page, "thresholdChips")
        tryVerify(() => chips.children.length >= 3)

        page.openAlerts()
        tryVerify(() => findChild(page, "alertEditor") !== null && findChild(page, "alertEditor").visible)
        verify(findChild(page, "saveAlert") !== null)
    }

    // The bottom sheet a part of the sheet's content lies in.
    function sheetOf(item) {
        while (item && item.objectName !== "bottomSheetBody")
            item = item.parent
        verify(item, "inside a bottom sheet")
        return item.sheet
    }

    function test_phone_sheetsOpenAtTheirSizes_data() {
        return [
            { tag: "preview", open: page => page.openPreview(volume.value.rows.get(0)), part: "openDetails", sizes: [0.88, 0.5, 0.95] },
            { tag: "filters", open: page => page.openFilters(), part: "showResults", sizes: [0.7, 0.5, 0.92] },
            { tag: "alerts", open: page => page.openAlerts(), part: "alertEditor", sizes: [0.88, 0.5, 0.95] },
        ]
    }
    function test_phone_sheetsOpenAtTheirSizes(data) {
        const page = openPage(false)
        tryCompare(child(page, "spikes"), "count", 2)
        data.open(page)
        tryVerify(() => findChild(page, data.part) !== null)
        const sheet = sheetOf(findChild(page, data.part))
        tryCompare(sheet, "opened", true)
        compare([sheet.initialSize, sheet.minSize, sheet.maxSize], data.sizes)
        fuzzyCompare(sheet.height, sheet.parent.height * data.sizes[0], 1)
        sheet.close()
        tryVerify(() => findChild(page, data.part) === null, 2000, "the sheet closes")
    }

    function calls(kind) {
        return VolumeFakeCalls[kind] ?? 0
    }

    function test_phone_tabsStayPinned_andPullToRefreshReloadsTheOpenView() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            tryCompare(child(page, "spikes"), "count", 2)
            const tabs = child(page, "tabs")
            compare(tabs.options.map(o => o.label), ["Spiking now", "Trend"])
            const header = child(page, "tabHeader")
            const flick = child(page, "scannerBody")
            const resting = header.y
            flick.contentY = resting + 200
            compare(header.y, flick.contentY, "the header stays at the top")
            flick.contentY = 0
            compare(header.y, resting)
            waitForRendering(page)
            mouseClick(tabs, tabs.width * 3 / 4, tabs.height / 2)
            compare(page.tab, 1)
            tryVerify(() => child(page, "trendTab").visible)
            mouseClick(tabs, tabs.width / 4, tabs.height / 2)
            compare(page.tab, 0)
            setAside(page)
        }

        // What a pull reloads after the discovery: the trend on its tab, else the shown view.
        const page = openPage(false)
        tryCompare(child(page, "spikes"), "count", 2)
        const pull = child(page, "pullRefresh")
        const cases = [
            { tab: 1, mode: "live", reloads: "trend" },
            { tab: 0, mode: "live", reloads: "today" },
            { tab: 0, mode: "1W", reloads: "scan" }
        ]
        for (const c of cases) {
            page.selectTab(c.tab)
            volume.value.setViewMode(c.mode)
            tryVerify(() => !volume.value.viewLoading && !volume.value.isLoadingTrend)
            const before = { discovery: calls("discovery"), today: calls("today"), scan: calls("scan"), trend: calls("trend") }
            pull.show()
            verify(pull.refreshing)
            tryVerify(() => !pull.refreshing, 2000, "the spinner stops when the reloads end")
            compare(calls("discovery"), before.discovery + 1, c.reloads)
            for (const kind of ["today", "scan", "trend"])
                compare(calls(kind) - before[kind], kind === c.reloads ? 1 : 0, c.reloads + ": " + kind)
        }
    }

    function test_phone_trendGrid_rowsOpenTheirPreview() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            page.selectTab(1)
            const grid = child(page, "trendTab")
            tryCompare(grid, "shown", "grid")
            compare(child(grid, "trendLine").text, "Across the last 3 trading sessions \u00b7 brighter = bigger spike.")
            const header = child(grid, "trendHeader")
            compare(paintedTexts(header, header, []).map(t => t.text), ["STOCK", "Jan 1", "Jan 2", "Jan 3"])
            const nabil = child(grid, "trendRow-NABIL")
            verify(paintedTexts(nabil, nabil, []).map(t => t.text).join(" ").startsWith("NABIL 2/3 2.4\u00d7 12\u00d7 \u2014"))
            waitForRendering(page)
            setAside(page)
        }

        // A stock in the spike list opens with its numbers; one outside it with the first cell's.
        const cases = [
            { symbol: "NABIL", price: "1,210.00" },
            { symbol: "SHIVM", price: "\u2014" }
        ]
        for (const c of cases) {
            const page = openPage(false)
            tryCompare(child(page, "spikes"), "count", 2)
            page.selectTab(1)
            tryCompare(child(page, "trendTab"), "shown", "grid")
            const row = child(page, "trendRow-" + c.symbol)
            mouseClick(row)
            tryVerify(() => findChild(page, "openDetails") !== null, 2000, c.symbol)
            compare(page.previewRow.symbol, c.symbol)
            compare(page.previewRow.ratio, c.symbol === "NABIL" ? 6.25 : 4.2)
            const preview = findChild(page, "openDetails").parent
            const stats = paintedTexts(preview, preview, []).map(t => t.text)
            verify(stats.indexOf(c.price) >= 0, c.symbol + " PRICE " + c.price)
            preview.dialog.closeWith("dismissed")
            tryVerify(() => findChild(page, "openDetails") === null)
            setAside(page)
        }
    }

    function typeInto(field, text) {
        const input = child(field, "customInput")
        input.text = ""
        input.field.forceActiveFocus()
        for (const ch of text)
            keyClick(ch)
    }

    function test_phone_filterSheet_appliesEachControlAtOnce() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            page.openFilters()
            tryVerify(() => findChild(page, "showResults") !== null)
            const sheet = findChild(page, "showResults").parent
            compare(paintedTexts(child(sheet, "thresholdChips"), sheet, []).map(t => t.text).slice(0, 3), ["2\u00d7", "3\u00d7", "5\u00d7"])
            compare(child(sheet, "directionTiles").children.length > 0, volume.value.directions.length > 0)
            waitForRendering(sheet)
            sheet.dialog.closeWith("done")
            tryVerify(() => findChild(page, "showResults") === null)
            setAside(page)
        }

        const page = openPage(false)
        page.openFilters()
        tryVerify(() => findChild(page, "showResults") !== null)
        const sheet = findChild(page, "showResults").parent
        tryCompare(sheet.dialog, "opened", true)
        waitForRendering(sheet)
        mouseClick(child(sheet, "threshold-3"))
        compare(volume.value.threshold, 3)
        mouseClick(child(sheet, "period-10"))
        compare(volume.value.period, 10)
        if (volume.value.directions.some(d => d.key === "bullish")) {
            mouseClick(child(sheet, "direction-bullish"))
            compare(volume.value.direction, "bullish")
        }

        // Typed values: refused with a sentence, or applied (days rounded).
        const threshold = child(sheet, "thresholdCustom")
        const period = child(sheet, "periodCustom")
        mouseClick(child(threshold, "customChip"))
        verify(threshold.editing)
        compare(child(threshold, "customInput").text, "3", "the box opens on the current value")
        const cases = [
            { field: threshold, typed: "abc", error: "Enter a number", key: "threshold", value: 3 },
            { field: threshold, typed: "25", error: "Must be 1.5 to 20", key: "threshold", value: 3 },
            { field: threshold, typed: "2.5", error: "", key: "threshold", value: 2.5 },
            { field: period, typed: "4.6", error: "Must be 5 to 100", key: "period", value: 10 },
            { field: period, typed: "99.6", error: "", key: "period", value: 100 }
        ]
        for (const c of cases) {
            if (!c.field.editing)
                mouseClick(child(c.field, "customChip"))
            typeInto(c.field, c.typed)
            mouseClick(child(c.field, "customApply"))
            compare(child(c.field, "customError").visible, c.error !== "", c.typed)
            compare(c.field.error, c.error, c.typed)
            compare(volume.value[c.key], c.value, c.typed)
        }
        typeInto(period, "1")
        compare(period.error, "", "typing clears the message")

        mouseClick(child(sheet, "filterReset"))
        compare(volume.value.threshold, 2)
        compare(volume.value.period, 20)
        verify(threshold.editing, "an open box stays open over a reset")
        mouseClick(child(sheet, "showResults"))
        tryVerify(() => findChild(page, "showResults") === null)
        compare(volume.value.threshold, 2, "closing keeps what was applied")
        setAside(page)
    }

    function test_phone_filterSheet_opensTheCustomBoxOnAValueNoPresetMatches() {
        volume.value.setThreshold(2.5)
        const page = openPage(false)
        page.openFilters()
        tryVerify(() => findChild(page, "showResults") !== null)
        const sheet = findChild(page, "showResults").parent
        const threshold = child(sheet, "thresholdCustom")
        verify(threshold.editing)
        compare(child(threshold, "customInput").text, "2.5")
        verify(!child(sheet, "periodCustom").editing)
        verify(!child(sheet, "threshold-2").selected && !child(sheet, "threshold-3").selected)
        sheet.dialog.closeWith("done")
        tryVerify(() => findChild(page, "showResults") === null)
    }

    function openAlertSheet(page) {
        page.openAlerts()
        const root = page.Window.window.contentItem
        const editor = () => findChild(page, "alertEditor") ?? findChild(root, "alertEditor")
        tryVerify(() => editor() !== null && editor().visible, 3000)
        const sheet = editor().parent
        tryVerify(() => !sheet.dialog || sheet.dialog.opened, 3000)
        return sheet
    }

    function test_alertSheet_picksStocksToWatch_inBothLayouts() {
        for (const desktop of [false, true]) {
            for (const mode of [darkMode, lightMode]) {
                theme.value.setThemeMode(mode)
                const page = openPage(desktop)
                const sheet = openAlertSheet(page)
                sheet.edit("mode", "selected")
                tryVerify(() => child(sheet, "symbolPicker").visible)
                verify(child(sheet, "noSymbols").visible)

                // The search of the layout opens, and closing it picks nothing.
                // The button may lie below the sheet's fold.
                child(sheet, "addSymbol").tapped()
                const pickerName = desktop ? "deskStockPicker" : "stockSearchSheet"
                let picker = null
                tryVerify(() => (picker = findChild(page.Window.window.contentItem, pickerName) ?? findChild(sheet, pickerName)) !== null
                          && picker.opened, 3000, pickerName)
                picker.close()
                tryVerify(() => !picker || !picker.visible)
                compare(sheet.draft.symbols, [])
                waitForRendering(sheet)
                sheet.dialog.closeWith("done")
                tryVerify(() => findChild(page.Window.window.contentItem, "alertEditor") === null, 3000)
                setAside(page)
            }
        }

        const page = openPage(false)
        const sheet = openAlertSheet(page)
        sheet.edit("mode", "selected")
        const body = sheet.dialog.scrolled
        const toEnd = () => { body.contentY = Math.max(0, body.contentHeight - body.height); waitForRendering(sheet) }
        toEnd()
        const saves = calls("alertSaves")
        mouseClick(child(sheet, "saveAlert"))
        compare(snackText(), "Pick at least one stock to watch first.")
        compare(SnackBar.bar.typeName, "error")
        compare(calls("alertSaves"), saves, "nothing is sent")

        const picks = [
            { stock: { symbol: " nabil " }, symbols: ["NABIL"] },
            { stock: { symbol: "NABIL" }, symbols: ["NABIL"] },
            { stock: { symbol: "  " }, symbols: ["NABIL"] },
            { stock: null, symbols: ["NABIL"] },
            { stock: { symbol: "hbl" }, symbols: ["NABIL", "HBL"] }
        ]
        for (const p of picks) {
            sheet.addPicked(p.stock)
            compare(sheet.draft.symbols, p.symbols, JSON.stringify(p.stock))
        }
        tryVerify(() => findChild(sheet, "remove-NABIL") !== null)
        toEnd()
        mouseClick(child(sheet, "remove-NABIL"))
        compare(sheet.draft.symbols, ["HBL"])
        mouseClick(child(sheet, "saveAlert"))
        tryCompare(VolumeFakeCalls, "alertSaves", saves + 1)
        compare(VolumeFakeCalls.alertSymbols, ["HBL"])
        alertClosed(page)
    }

    // A part counts as shown when it and every item up to the sheet are visible.
    function shownIn(root, name) {
        const item = findChild(root, name)
        if (item === null)
            return false
        for (let node = item; node !== null && node !== root; node = node.parent) {
            if (!node.visible)
                return false
        }
        return true
    }

    function labelsOf(row) {
        const out = []
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].label !== undefined)
                out.push({ label: row.children[i].label, selected: row.children[i].selected })
        }
        return out
    }

    function alertClosed(page) {
        tryVerify(() => findChild(page.Window.window.contentItem, "alertEditor") === null, 3000, "the sheet closes")
    }

    function test_alertSheet_rendersItsParts_inBothLayoutsAndThemes() {
        for (const desktop of [false, true]) {
            for (const mode of [darkMode, lightMode]) {
                theme.value.setThemeMode(mode)
                const page = openPage(desktop)
                const sheet = openAlertSheet(page)
                const layout = (desktop ? "desk" : "phone") + (mode === darkMode ? "-dark" : "-light")
                for (const part of ["alertTitle", "notificationsRow", "multiplierChips", "periodChips", "directionSegments",
                                    "modeSegments", "earlySessionHint", "saveAlert"])
                    verify(shownIn(sheet, part), layout + ": " + part)
                verify(!shownIn(sheet, "deleteAlert"), layout + ": no rule, no delete")
                verify(!shownIn(sheet, "symbolPicker"), layout + ": the whole market picks nothing")
                verify(child(sheet, "notificationsSwitch").checked)
                const toggle = child(sheet, "notificationsSwitch")
                fuzzyCompare(toggle.mapToItem(sheet, toggle.width, 0).x, sheet.width, 1, layout + ": the switch ends the row")
                compare(shownIn(sheet, "alertGrabber"), desktop, layout + ": the phone's sheet has its own handle")
                compare(child(sheet, "earlySessionHintText").text, "You get one alert per stock each day, only while the market is open. Early in the day volume is still building, so spikes usually show up later.")
                compare(child(child(sheet, "saveAlert"), "solidButtonLabel").text, "Turn on alerts")
                // A new rule from the built-in options.
                compare(labelsOf(child(sheet, "multiplierChips")), [
                    { label: "2× normal", selected: true }, { label: "3× normal", selected: false }, { label: "5× normal", selected: false }])
                compare(labelsOf(child(sheet, "periodChips")), [
                    { label: "Last 7 days", selected: false }, { label: "Last 10 days", selected: false }, { label: "Last 20 days", selected: true }])
                compare(labelsOf(child(sheet, "directionSegments")), [
                    { label: "Any", selected: true }, { label: "Going up", selected: false }, { label: "Going down", selected: false }])
                compare(labelsOf(child(sheet, "modeSegments")), [
                    { label: "Whole market", selected: true }, { label: "My picks", selected: false }])
                compare(child(sheet, "direction-bearish").accent, AppColors.loss)
                compare(child(sheet, "direction-bullish").accent, AppColors.brandGreen)
                const window = page.Window.window
                if (desktop) {
                    // 540 wide at most, 90 % of the window tall; the sheet opens at 0.88 of H / 0.95.
                    const dialog = sheet.dialog
                    compare(dialog.width, Math.min(540, window.width - 48))
                    fuzzyCompare(dialog.height, Math.min(window.height - 48, window.height * 0.9), 1)
                    const fill = child(dialog.contentItem, "volumeDeskSheetFill")
                    fuzzyCompare(child(fill, "volumeDeskSheetPanel").height, dialog.height * 0.88 / 0.95, 1)
                    verify(child(fill, "volumeDeskSheetClose").y + child(fill, "volumeDeskSheetClose").height
                           <= dialog.height - child(fill, "volumeDeskSheetPanel").height + 1, "the close button sits above the sheet")
                    waitForRendering(dialog.contentItem)
                    verify(kitRenders.save(dialog.contentItem, "VolumeSpikeAlertDialog-" + layout))
                } else {
                    waitForRendering(sheet)
                    verify(kitRenders.save(sheet.dialog.contentItem.parent, "VolumeSpikeAlertSheet-" + layout))
                }
                sheet.dialog.closeWith("done")
                alertClosed(page)
                setAside(page)
            }
        }
    }

    // In the desk dialog the sheet's top edge drags it between half its box
    // and the whole dialog.
    function test_alertDialog_dragsTheSheetBetweenItsSizes() {
        const page = openPage(true)
        const sheet = openAlertSheet(page)
        const dialog = sheet.dialog
        const fill = child(dialog.contentItem, "volumeDeskSheetFill")
        const panel = child(fill, "volumeDeskSheetPanel")
        const grip = child(fill, "volumeDeskSheetGrip")
        const drags = [
            { by: -dialog.height, height: dialog.height },
            { by: dialog.height, height: dialog.height * 0.5 / 0.95 }
        ]
        for (const d of drags) {
            mouseDrag(grip, grip.width / 2, grip.height / 2, 0, d.by)
            tryVerify(() => Math.abs(panel.height - d.height) <= 1, 2000, "dragged by " + d.by + ": " + panel.height)
        }
        dialog.closeWith("done")
        alertClosed(page)
    }

    function test_alertSheet_chipsFollowTheStoredRuleAndTheOptions_data() {
        return [
            { tag: "a stored rule off the presets",
              stored: { enabled: true, multiplier: 2.5, period: 14, direction: "sideways", mode: "all", symbols: [] },
              options: null,
              multipliers: [["2× normal", false], ["2.5× normal", true], ["3× normal", false], ["5× normal", false]],
              periods: [["Last 7 days", false], ["Last 10 days", false], ["Last 14 days", true], ["Last 20 days", false]],
              directions: [["Any", false], ["Going up", false], ["Going down", false]] },
            { tag: "options without multipliers and two directions",
              stored: null,
              options: { presets: { multiplier: [], period: [10, 10] }, bounds: { multiplier: { default: 4 }, period: { default: 10 } },
                         directions: ["all", "bullish"] },
              multipliers: [["2× normal", false], ["3× normal", false], ["4× normal", true], ["5× normal", false], ["10× normal", false]],
              periods: [["Last 10 days", true], ["Last 10 days", true]],
              directions: [["Any", true], ["Going up", false]] }
        ]
    }
    function test_alertSheet_chipsFollowTheStoredRuleAndTheOptions(data) {
        VolumeFakeCalls.alertStored = data.stored
        VolumeFakeCalls.alertOptions = data.options
        const page = openPage(false)
        const sheet = openAlertSheet(page)
        const pairs = row => labelsOf(child(sheet, row)).map(c => [c.label, c.selected])
        compare(pairs("multiplierChips"), data.multipliers)
        compare(pairs("periodChips"), data.periods)
        compare(pairs("directionSegments"), data.directions)
        compare(shownIn(sheet, "deleteAlert"), data.stored !== null)
        compare(child(child(sheet, "saveAlert"), "solidButtonLabel").text, data.stored ? "Save changes" : "Turn on alerts")
        sheet.dialog.closeWith("done")
        alertClosed(page)
    }

    // Each control changes its one field; the PUT carries the edited rule,
    // picked symbols only while "My picks" is chosen.
    function test_alertSheet_controlsEditTheDraft_andSavingSendsTheRule() {
        for (const desktop of [false, true]) {
            VolumeFakeCalls.alertStored = null
            const page = openPage(desktop)
            const sheet = openAlertSheet(page)
            const clicks = []
            const onClick = () => clicks.push("tick")
            sheet.selectionClick.connect(onClick)
            const steps = [
                { tap: "multiplier-3", key: "multiplier", value: 3 },
                { tap: "period-7", key: "period", value: 7 },
                { tap: "direction-bearish", key: "direction", value: "bearish" },
                { tap: "mode-selected", key: "mode", value: "selected" }
            ]
            for (const step of steps) {
                const before = Object.assign({}, sheet.draft)
                child(sheet, step.tap).tapped()
                compare(sheet.draft[step.key], step.value, step.tap)
                for (const key of Object.keys(before)) {
                    if (key !== step.key)
                        compare(sheet.draft[key], before[key], step.tap + " leaves " + key)
                }
                verify(child(sheet, step.tap).selected, step.tap)
            }
            compare(clicks.length, steps.length, "each tap ticks")
            verify(shownIn(sheet, "symbolPicker"))
            sheet.addPicked({ symbol: "nabil" })
            child(sheet, "mode-all").tapped()
            verify(!shownIn(sheet, "symbolPicker"))
            compare(sheet.draft.symbols, ["NABIL"], "kept while the whole market is watched")

            const saves = calls("alertSaves")
            mouseClick(child(sheet, "saveAlert"))
            tryCompare(VolumeFakeCalls, "alertSaves", saves + 1)
            compare(JSON.parse(VolumeFakeCalls.alertBody),
                    { enabled: true, multiplier: 3, period: 7, direction: "bearish", mode: "all", symbols: [] })
            alertClosed(page)
            compare(snackText(), "Alert saved. We will ping you on big volume jumps.")
            compare(SnackBar.bar.typeName, "success")
            SnackBar.bar.clearQueue()

            // Reopened, the rule exists: "Save changes" and the delete button.
            const again = openAlertSheet(page)
            compare(child(child(again, "saveAlert"), "solidButtonLabel").text, "Save changes")
            verify(shownIn(again, "deleteAlert"))
            compare(again.draft.multiplier, 3)
            again.dialog.closeWith("done")
            alertClosed(page)
            setAside(page)
        }
    }

    function test_alertSheet_deleteRemovesAtOnce_andCloses() {
        VolumeFakeCalls.alertStored = { enabled: true, multiplier: 3, period: 10, direction: "all", mode: "all", symbols: [] }
        const page = openPage(true)
        const sheet = openAlertSheet(page)
        const deletes = calls("alertDeletes")
        mouseClick(child(sheet, "deleteAlert"))
        tryCompare(VolumeFakeCalls, "alertDeletes", deletes + 1)
        alertClosed(page)
        compare(snackText(), "Alert turned off.")
        compare(VolumeFakeCalls.alertStored, undefined)
    }

    // A failed write shows its sentence and keeps the sheet, the draft and
    // working buttons; a failed load offers "Try again".
    function test_alertSheet_failuresShowTheirSnackBar_andLoseNothing_data() {
        return [
            { tag: "save", failure: "alertSaveFailure", press: "saveAlert", counter: "alertSaves" },
            { tag: "delete", failure: "alertDeleteFailure", press: "deleteAlert", counter: "alertDeletes" }
        ]
    }
    function test_alertSheet_failuresShowTheirSnackBar_andLoseNothing(data) {
        VolumeFakeCalls.alertStored = { enabled: true, multiplier: 3, period: 10, direction: "all", mode: "selected", symbols: ["HBL"] }
        const page = openPage(false)
        const sheet = openAlertSheet(page)
        child(sheet, "multiplier-5").tapped()
        sheet.addPicked({ symbol: "NICA" })
        const draft = JSON.stringify(sheet.draft)
        VolumeFakeCalls[data.failure] = "Server error. Please try again later."
        const count = calls(data.counter)
        mouseClick(child(sheet, data.press))
        tryCompare(VolumeFakeCalls, data.counter, count + 1)
        tryCompare(sheet, "busy", false)
        compare(snackText(), "Server error. Please try again later.")
        compare(SnackBar.bar.typeName, "error")
        verify(shownIn(sheet, "alertForm"), "the sheet stays open")
        compare(JSON.stringify(sheet.draft), draft)
        verify(child(sheet, "saveAlert").active && child(sheet, "deleteAlert").active, "both buttons work again")

        VolumeFakeCalls[data.failure] = null
        mouseClick(child(sheet, data.press))
        alertClosed(page)
    }

    function test_alertSheet_loadFailure_offersTryAgain() {
        VolumeFakeCalls.alertLoadFailure = "Exception: Failed to fetch volume-spike config: down"
        const page = openPage(false)
        page.openAlerts()
        let sheet = null
        tryVerify(() => (sheet = findChild(page, "volumeSpikeAlertSheet")) !== null && shownIn(sheet, "alertError"), 3000)
        compare(child(sheet, "alertErrorMessage").text, "Failed to fetch volume-spike config: down")
        verify(!shownIn(sheet, "alertForm"))
        waitForRendering(sheet)
        VolumeFakeCalls.alertLoadFailure = null
        mouseClick(child(sheet, "alertRetry"))
        tryVerify(() => shownIn(sheet, "alertForm"), 3000)
        verify(!shownIn(sheet, "alertError"))
        sheet.dialog.closeWith("done")
        alertClosed(page)
    }

    Component {
        id: seriesCardComponent
        VolumeSeriesCard { width: 360 }
    }

    function test_seriesCard_showsOneStateAtATime() {
        const points = [{ volume: 30000, avgVolume: 35000, direction: "flat" },
                        { volume: 250000, avgVolume: 40000, direction: "bullish" }]
        const cases = [
            { name: "loading", series: null, loading: true, error: "", shows: "seriesLoading" },
            { name: "failed", series: null, loading: false, error: "History is down.", shows: "seriesError" },
            { name: "refetching over a series", series: { points: points }, loading: true, error: "x", shows: "seriesChart" },
            { name: "no points", series: { points: [] }, loading: false, error: "", shows: "seriesNone" },
            { name: "nothing yet", series: null, loading: false, error: "", shows: "seriesNone" }
        ]
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            for (const c of cases) {
                const card = createTemporaryObject(seriesCardComponent, testCase,
                                                   { series: c.series, loading: c.loading, error: c.error })
                for (const name of ["seriesLoading", "seriesError", "seriesChart", "seriesNone"])
                    compare(child(card, name).visible, name === c.shows, c.name + ": " + name)
                compare(child(card, "seriesLegend").visible, c.shows === "seriesChart", c.name)
                if (c.shows === "seriesChart") {
                    const chart = child(card, "seriesChart")
                    compare(chart.layout.bars.length, 2)
                    compare(chart.layout.bars[1].opacity, 1)
                }
                waitForRendering(card)
            }
        }
    }

    function test_desktop_showsTheFrame_andTheAlertDialog() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            const page = openPage(true)
            const desk = child(page, "volumeScannerDesk")
            tryCompare(desk, "count", 2)
            waitForRendering(page)
        }
        const page = openPage(true)
        tryCompare(child(page, "volumeScannerDesk"), "count", 2)
        // The spike table carries no notice above it.
        compare(child(page, "spikeFrame").results.notice, null)
        page.openAlerts()
        tryVerify(() => {
            const editor = findChild(page.Window.window ? page.Window.window.contentItem : page, "alertEditor")
            return editor !== null && editor.visible
        }, 3000)
    }

    // The freshness is the answer's: the live list's own time, a settled
    // scan's trading day; the phone header's time is the live list's too.
    function test_freshness_isTheAnswersOwnTime() {
        const page = openPage(true)
        tryCompare(child(page, "volumeScannerDesk"), "count", 2)
        const spikeFrame = child(page, "spikeFrame")
        verify(spikeFrame.freshness !== null)
        compare(spikeFrame.freshness.asOf.getTime(), new Date("2025-01-05T14:55:00+05:45").getTime())
        volume.value.setViewMode("1D")
        tryVerify(() => volume.value.hasView && !volume.value.viewLoading, 3000)
        tryCompare(spikeFrame.freshness, "live", false)
        compare(spikeFrame.freshness.asOf.getTime(), new Date("2025-01-03T12:00:00+05:45").getTime())
        volume.value.setViewMode("live")

        const phone = openPage(false)
        const header = child(phone, "resultHeader")
        tryVerify(() => header.visible, 3000)
        compare(header.fetchedAt.getTime(), new Date("2025-01-05T14:55:00+05:45").getTime())
    }

    // Texts of the inspector's section, each with its painted left and right
    // edges in the section's coordinates.
    function paintedTexts(item, section, out) {
        if (!item.visible)
            return out
        if (item.text !== undefined && item.paintedWidth !== undefined && item.text.length > 0) {
            const free = item.width - item.paintedWidth
            const left = item.horizontalAlignment === Text.AlignRight ? free
                       : item.horizontalAlignment === Text.AlignHCenter ? free / 2 : 0
            const from = item.mapToItem(section, left, 0).x
            out.push({ text: item.text, from: from, to: from + item.paintedWidth })
        }
        for (let i = 0; i < item.children.length; ++i)
            paintedTexts(item.children[i], section, out)
        return out
    }

    function test_desktop_inspector_stacksItsPartsInsideItsColumn() {
        const page = openPage(true)
        tryCompare(child(page, "volumeScannerDesk"), "count", 2)
        tryVerify(() => findChild(page, "scanWhy") !== null, 3000)
        const symbol = volume.value.rows.get(0).symbol
        tryVerify(() => volume.value.seriesFor(symbol) !== null && volume.value.seriesFor(symbol) !== undefined, 3000)
        const why = findChild(page, "scanWhy").children[0].children[0]
        waitForRendering(page)

        let bottom = 0
        for (let i = 0; i < why.children.length; ++i) {
            const part = why.children[i]
            if (!part.visible)
                continue
            verify(part.height > 0, "part " + i + " has a height")
            verify(part.y >= bottom, "part " + i + " starts below the part before it")
            bottom = part.y + part.height
        }
        for (const text of paintedTexts(why, why, [])) {
            verify(text.from >= 0, "\"" + text.text + "\" starts inside the column")
            verify(text.to <= why.width + 0.5, "\"" + text.text + "\" ends inside the column")
        }

        // The ratio reads as a fact (the latest reading's), in the colour of the price move.
        tryVerify(() => volume.value.snapshotFor(symbol) !== null && volume.value.snapshotFor(symbol) !== undefined, 3000)
        const facts = Array.from(why.children).find(part => part.facts !== undefined).facts
        const vsNormal = facts.find(fact => fact.label === "Vs normal")
        compare(vsNormal.value, "6.5×")
        verify(Qt.colorEqual(vsNormal.color, DeskPalette.gain))
    }

    Component {
        id: fakeScannerComponent
        QtObject {
            property int revision: 0
            property real threshold: 2
            property int period: 20
            property bool isLive: true
            property string seriesLoadingSymbol: ""
            property string seriesError: ""
            property string snapshotLoadingSymbol: ""
            property string snapshotError: ""
            property var snapshots: ({})
            property var seriesHeld: ({})
            property var asked: []
            signal stateChanged()
            function snapshotFor(symbol) { return snapshots[symbol] ?? null }
            function seriesFor(symbol) { return seriesHeld[symbol] ?? null }
            function series(symbol) { asked = asked.concat([symbol]) }
        }
    }
    Component { id: spikeWhyComponent; VolumeDeskSpikeWhy { width: 320 } }
    Component { id: trendWhyComponent; VolumeDeskTrendWhy { width: 320 } }
    Component { id: historyComponent; VolumeDeskHistory { width: 320 } }
    Component { id: trendCellComponent; VolumeDeskTrendCell { } }

    readonly property var nabilRow: ({ symbol: "NABIL", companyName: "Nabil Bank", sector: "", volume: 250000,
                                       avgVolume: 40000, ratio: 6.25, close: 1210, prevClose: 1180, direction: "bullish" })

    function factsOf(why) {
        return Array.from(why.children).find(part => part.facts !== undefined && part !== why).facts
    }

    function test_desktop_spikeInspector_readsTheLatestReadingOverTheRow() {
        const cases = [
            { name: "no reading, above the threshold", snapshot: null, live: true,
              title: "6.3× normal volume", body: "Price up", tint: "gain",
              labels: ["Vol today", "20-day avg", "Vs normal", "LTP", "Ch %"], vsNormal: "6.3×", price: 1210 },
            { name: "a reading that is not spiking", live: false,
              snapshot: { ratio: 1.4, volume: 56000, avgVolume: 40000, close: 1190, isSpiking: false },
              title: "1.4× normal volume", body: "Below 2×", tint: "muted",
              labels: ["Vol", "20-day avg", "Vs normal", "Close", "Ch %"], vsNormal: "1.4×", price: 1190 },
            { name: "a reading without its own close", live: true,
              snapshot: { ratio: 6.5, volume: 260000, avgVolume: 40000, close: null, isSpiking: true },
              title: "6.5× normal volume", body: "Price up", tint: "gain",
              labels: ["Vol today", "20-day avg", "Vs normal", "LTP", "Ch %"], vsNormal: "6.5×", price: 1210 }
        ]
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            for (const c of cases) {
                const scanner = createTemporaryObject(fakeScannerComponent, testCase,
                                                      { isLive: c.live, snapshots: c.snapshot ? { NABIL: c.snapshot } : {} })
                const why = createTemporaryObject(spikeWhyComponent, testCase, { row: nabilRow, scanner: scanner })
                const callout = child(why, "spikeCallout")
                compare(callout.title, c.title, c.name)
                compare(callout.body, c.body, c.name)
                verify(Qt.colorEqual(callout.tone, c.tint === "gain" ? DeskPalette.gain : DeskPalette.textMuted), c.name)
                const facts = factsOf(why)
                compare(facts.map(f => f.label), c.labels, c.name)
                compare(facts[2].value, c.vsNormal, c.name)
                compare(facts[3].value, DeskFormat.price(c.price), c.name)
                compare(facts[4].value, DeskFormat.percent((1210 - 1180) / 1180 * 100), c.name + ": the change is the row's")
                waitForRendering(why)
            }
        }
        const scanner = createTemporaryObject(fakeScannerComponent, testCase)
        const flat = Object.assign({}, nabilRow, { prevClose: 0, direction: "flat", close: 0 })
        const why = createTemporaryObject(spikeWhyComponent, testCase, { row: flat, scanner: scanner })
        compare(factsOf(why).map(f => f.label), ["Vol today", "20-day avg", "Vs normal", "LTP"], "no change without a previous close")
        compare(factsOf(why)[3].value, "-")
        compare(child(why, "spikeCallout").body, "", "no phrase for a flat move")
    }

    function test_desktop_trendInspector_labelsEachSession() {
        const scanner = createTemporaryObject(fakeScannerComponent, testCase)
        const row = { symbol: "SHIVM", daysSeen: 2, cells: [
            { day: "2025-01-01", ratio: 4.2, direction: "bearish" },
            { day: null, ratio: null, direction: null },
            { day: null, ratio: 3, direction: null }
        ] }
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const why = createTemporaryObject(trendWhyComponent, testCase,
                                              { row: row, scanner: scanner, days: ["2024-12-31", "2025-01-02"] })
            compare(child(why, "trendCallout").title, "Spiked 2 of 3 sessions")
            const facts = factsOf(why)
            compare(facts.map(f => f.label), [DeskFormat.day("2025-01-01T12:00:00+05:45"),
                                              DeskFormat.day("2025-01-02T12:00:00+05:45"), "Day 3"])
            compare(facts.map(f => f.value), ["4.2×, price down", "Normal", "3×"])
            verify(Qt.colorEqual(facts[0].color, DeskPalette.loss))
            verify(Qt.colorEqual(facts[1].color, DeskPalette.textMuted))
            waitForRendering(why)
        }
    }

    function test_desktop_historyBox_showsItsStateAndAsksOnceForAMissingSeries() {
        const points = [{ volume: 30000, avgVolume: 35000, direction: "flat" },
                        { volume: 250000, avgVolume: 40000, direction: "bullish" }]
        const cases = [
            { name: "nothing held", held: {}, loading: "", error: "", shows: "loading", asks: 1 },
            { name: "loading", held: {}, loading: "NABIL", error: "", shows: "loading", asks: 0 },
            { name: "failed", held: {}, loading: "", error: "Down.", shows: "failed", asks: 0 },
            { name: "held, no points", held: { NABIL: { points: [] } }, loading: "", error: "", shows: "none", asks: 0 },
            { name: "held", held: { NABIL: { points: points } }, loading: "", error: "", shows: "chart", asks: 0 }
        ]
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            for (const c of cases) {
                const scanner = createTemporaryObject(fakeScannerComponent, testCase,
                                                      { seriesHeld: c.held, seriesLoadingSymbol: c.loading, seriesError: c.error })
                const box = createTemporaryObject(historyComponent, testCase, { scanner: scanner, symbol: "NABIL" })
                compare(box.shown, c.shows, c.name)
                scanner.stateChanged()
                scanner.stateChanged()
                waitForRendering(box)
                compare(scanner.asked.length, c.asks, c.name + ": series asked")
                compare(child(box, "historyChart").visible, c.shows === "chart", c.name)
                compare(child(box, "historyLoading").visible, c.shows === "loading", c.name)
                compare(child(box, "historyNote").visible, c.shows === "failed" || c.shows === "none", c.name)
                if (c.shows === "failed" || c.shows === "none")
                    compare(child(box, "historyNote").text, c.shows === "failed" ? "Couldn't load" : "No history")
                compare(child(box, "historySessions").text, c.shows === "chart" ? "2 sessions" : "", c.name)
                compare(paintedTexts(child(box, "historyLegend"), box, []).map(t => t.text), ["Up", "Down", "20-day avg"])
            }
        }
    }

    Component { id: resultCardComponent; VolumeResultCard { width: 380 } }
    Component { id: ratioCellComponent; VolumeDeskRatio { } }
    Component { id: previewComponent; VolumePreviewSheet { width: 380 } }

    // The big-spike marks and the spiking test read the ratio itself, not
    // its one-decimal text: 4.99 is drawn "5.0×" but is not a 5× spike.
    function test_spikeMarks_readTheRatioItself() {
        const cases = [
            { ratio: 5.0, big: true, spiking: true, size: "a very big" },
            { ratio: 4.99, big: false, spiking: true, size: "a big" },
            { ratio: 2.99, big: false, spiking: true, size: "a clear" },
            { ratio: 2.0, big: false, spiking: true, size: "a clear" },
            { ratio: 1.99, big: false, spiking: false, size: "a clear" }
        ]
        const scanner = createTemporaryObject(fakeScannerComponent, testCase)
        for (const c of cases) {
            const row = Object.assign({}, nabilRow, { symbol: "ZZZ", ratio: c.ratio, changePercent: 2.5 })
            const card = createTemporaryObject(resultCardComponent, testCase, { row: row })
            compare(child(card, "bigSpikeIcon").visible, c.big, c.ratio + ": card")
            const cell = createTemporaryObject(ratioCellComponent, testCase, { row: row })
            compare(child(cell, "hotMark").visible, c.big, c.ratio + ": desk cell")
            const why = createTemporaryObject(spikeWhyComponent, testCase, { row: row, scanner: scanner })
            compare(why.spiking, c.spiking, c.ratio + ": inspector against 2×")
            compare(child(why, "spikeCallout").body, c.spiking ? "Price up" : "Below 2\u00d7", c.ratio)
            const preview = createTemporaryObject(previewComponent, testCase, { row: row, scanner: scanner })
            compare(preview.spiking, c.spiking, c.ratio + ": preview against 2×")
            compare(child(preview, "spikeBadgeIcon").name, c.spiking ? "zap" : "bar-chart-3", c.ratio + ": badge icon")
            verify(child(preview, "readingLine").text.indexOf(c.size + " jump") >= 0, c.ratio + ": " + child(preview, "readingLine").text)
        }
    }

    function test_desktop_cells_markBigSpikesAndShadeSessions() {
        const page = openPage(true)
        tryCompare(child(page, "volumeScannerDesk"), "count", 2)
        tryVerify(() => findChild(page, "ratioCell") !== null, 3000)
        waitForRendering(page)
        const cells = []
        const collect = item => {
            if (item.objectName === "ratioCell")
                cells.push(item)
            for (let i = 0; i < item.children.length; ++i)
                collect(item.children[i])
        }
        collect(page)
        const bySymbol = {}
        for (const cell of cells)
            bySymbol[cell.row.symbol] = cell
        verify(child(bySymbol["NABIL"], "hotMark").visible, "6.25× is a big spike")
        verify(!child(bySymbol["HBL"], "hotMark").visible, "3× is not")
        compare(child(bySymbol["HBL"], "ratioText").text, "3×")
        verify(Qt.colorEqual(child(bySymbol["HBL"], "ratioText").color, DeskPalette.loss))

        const shades = [
            { cell: { ratio: 1.5, direction: "bullish" }, opacity: 0.18, white: false, tip: "1.5× normal, price up" },
            { cell: { ratio: 4.5, direction: null }, opacity: 0.18 + 0.62 * 3 / 8.5, white: true, tip: "4.5× normal, any direction" },
            { cell: { ratio: 12, direction: "bearish" }, opacity: 0.8, white: true, tip: "12× normal, price down" },
            { cell: { ratio: null, direction: "bullish" }, opacity: -1, white: false, tip: "" },
            { cell: null, opacity: -1, white: false, tip: "" }
        ]
        for (const c of shades) {
            const cell = createTemporaryObject(trendCellComponent, testCase, { trendCell: c.cell })
            const label = JSON.stringify(c.cell)
            compare(child(cell, "trendCellText").visible, c.opacity >= 0, label)
            compare(cell.tip, c.tip, label)
            if (c.opacity >= 0) {
                fuzzyCompare(child(cell, "trendCellBox").color.a, c.opacity, 0.01, label)
                compare(Qt.colorEqual(child(cell, "trendCellText").color, "white"), c.white, label)
            }
        }
    }

    function test_desktop_trendView_showsSessionsAndItsInspector() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            const page = openPage(true)
            const desk = child(page, "volumeScannerDesk")
            tryCompare(desk, "count", 2)
            compare(desk.frame.results.titleForCount(2), "2 stocks spiking")
            child(page, "deskView").changeAction(1)
            compare(page.tab, 1)
            tryVerify(() => findChild(page, "trendFrame") !== null && desk.count === 2, 3000)
            const frame = child(page, "trendFrame")
            compare(frame.results.titleForCount(2), "2 stocks spiked in 3 sessions")
            compare(frame.results.titleForCount(0), "0 stocks spiked in 3 sessions")
            verify(frame.freshness !== null, "settled as of the trend's first day")
            const days = Array.from(frame.results.columns).map(c => c.label).slice(-3)
            verify(days[0].startsWith("Jan 1") && days[1].startsWith("Jan 2") && days[2].startsWith("Jan 3"), days.join())
            tryVerify(() => findChild(page, "trendCallout") !== null, 3000)
            compare(child(page, "trendCallout").title, "Spiked 2 of 3 sessions")
            tryVerify(() => findChild(page, "sessionCell") !== null)
            tryVerify(() => findChild(page, "historyChart") !== null && findChild(page, "historyChart").visible, 3000)
            waitForRendering(page)
            child(page, "deskView").changeAction(0)
            tryVerify(() => findChild(page, "spikeFrame") !== null)
            setAside(page)
        }
    }

    function test_desktop_filters_applyThroughTheControllerAndReloadTheTrend() {
        const page = openPage(true)
        tryCompare(child(page, "volumeScannerDesk"), "count", 2)
        child(page, "deskWindow").changeAction(2)
        compare(volume.value.timeframe, "1W")
        compare(volume.value.isLive, false)
        child(page, "deskWindow").changeAction(0)
        verify(volume.value.isLive)

        page.selectTab(1)
        tryVerify(() => findChild(page, "trendFrame") !== null && volume.value.hasTrend, 3000)
        const cases = [
            { control: "deskQuickScans", act: c => c.toggleAction("big"), key: "quickScan", value: "big" },
            { control: "deskSectors", act: c => c.toggleAction("Hydro Power"), key: "sector", value: "Hydro Power" },
            { control: "deskSectors", act: c => c.toggleAction(""), key: "sector", value: undefined },
            { control: "deskThresholdCustom", act: c => c.fields[0].changeAction(0.5), key: "threshold", value: 1.5 },
            { control: "deskPeriodCustom", act: c => c.fields[0].changeAction(250), key: "period", value: 100 },
            { control: "deskPeriodCustom", act: c => c.fields[0].changeAction(12.5), key: "period", value: 13 },
            { control: "deskPeriods", act: c => c.toggleAction(10), key: "period", value: 10 },
            { control: "deskThresholds", act: c => c.toggleAction(3), key: "threshold", value: 3 }
        ]
        for (const c of cases) {
            const trends = calls("trend")
            c.act(child(page, c.control))
            compare(volume.value[c.key], c.value, c.control)
            tryVerify(() => calls("trend") > trends, 2000, c.control + " reloads the trend")
        }
        const threshold = volume.value.threshold
        child(page, "deskThresholdCustom").fields[0].changeAction(null)
        compare(volume.value.threshold, threshold, "a cleared field changes nothing")
        const count = child(page, "fineTuneCount")
        verify(count.visible)
        compare(count.count, 2, "threshold and period differ from the defaults")
    }
}
