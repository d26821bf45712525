import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Routing
import Tessaron.Desk
import Tessaron.Workspace

// The workspace page as its route opens it: tabs, the arrangement per width,
// the narrow pane chooser, the pane keys and the dividers, in both themes.
TestCase {
    id: testCase
    name: "DeskWorkspacePage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    AppRouterWatch { id: routerWatch }
    ThemeWatch { id: theme }
    DeskWorkspaceWatch { id: store }

    Component {
        id: viewComponent
        RouterView {}
    }

    Component {
        id: fieldComponent
        TextInput { width: 100; height: 20; text: "x" }
    }

    // A script object nothing refers to, as earlier work leaves them.
    Component {
        id: leftoverComponent
        QtObject { Component.onDestruction: testCase.leftoverCollected = true }
    }
    property bool leftoverCollected: false
    function leaveLeftover() {
        leftoverComponent.createObject(null)
    }

    // The last test's view goes with a deferred delete: its page must be gone
    // before the next one takes keys.
    property var lastView: null

    function shownPage(item) {
        if (item.objectName === "deskWorkspacePage")
            return item.visible ? item : null
        for (let i = 0; i < item.children.length; ++i) {
            const found = shownPage(item.children[i])
            if (found !== null)
                return found
        }
        return null
    }

    function openPage(width, height) {
        tryVerify(() => lastView === null, 2000, "the last view is gone")
        // The stack first, so the view builds one page from it.
        routerWatch.value.go("/workspace")
        const view = createTemporaryObject(viewComponent, testCase,
                                           { router: routerWatch.value, width: width, height: height ?? testCase.height })
        tryVerify(() => findChild(view, "deskWorkspacePage") !== null, 3000)
        tryCompare(view.stackView, "busy", false, 2000)
        // A page left on the router's stack by the last test may sit hidden below.
        tryVerify(() => shownPage(view) !== null, 2000)
        const page = shownPage(view)
        tryVerify(() => page.loaded, 2000)
        lastView = view
        return { view: view, page: page }
    }

    // A single workspace in the starter's shape, whatever earlier tests left.
    function reset() {
        const book = store.value
        book.ensureLoaded()
        book.add()
        const keep = book.activeId
        for (const w of book.workspaces.slice()) {
            if (w.id !== keep)
                book.close(w.id)
        }
        book.setLayoutByName("grid4")
        book.setLinked(true)
        book.openChartIn(book.active.panes[0].id, "NEPSE")
    }

    function init() {
        reset()
    }

    function grid(page) {
        return findChild(page, "workspaceGrid")
    }

    function test_arrangementPerWidth_data() {
        return [
            { tag: "three columns at 1000", layout: "cols3", width: 1000, key: "cols3-2col/r" },
            { tag: "2 x 3 at 1000", layout: "grid6", width: 1000, key: "grid6-2col/r" },
            { tag: "2 x 2 at 1000", layout: "grid4", width: 1000, key: "grid4/r" },
            { tag: "1 + 2 at 1000", layout: "bigLeft", width: 1000, key: "bigLeft/r" },
            { tag: "2 x 3 at 1440", layout: "grid6", width: 1440, key: "grid6/r" },
        ]
    }

    function test_arrangementPerWidth(data) {
        const opened = openPage(data.width)
        store.value.setLayoutByName(data.layout)
        tryVerify(() => grid(opened.page) !== null && grid(opened.page).node.key === data.key, 2000)
        const count = { cols3: 3, grid6: 6, grid4: 4, bigLeft: 3 }[data.layout]
        for (let i = 0; i < count; ++i)
            tryVerify(() => findChild(opened.page, "pane_" + opened.page.visiblePanes[i].id).visible, 1000, "pane " + i)
    }

    function test_narrowShowsTheFocusedPaneAndItsChooser() {
        const opened = openPage(700)
        const page = opened.page
        verify(grid(page) === null)
        const chooser = findChild(page, "paneChooser")
        verify(chooser.visible)
        compare(chooser.options.length, 4)
        compare(chooser.options[0].label, "1  NEPSE")
        compare(chooser.options[1].label, "2  Empty")
        chooser.changeAction(chooser.options[2].value)
        const third = page.visiblePanes[2].id
        compare(findChild(page, "workspaceSolo").paneId, third)
        tryVerify(() => findChild(page, "pane_" + third).visible)
        render(page, "DeskWorkspacePage-narrow")
    }

    function test_paneKeys() {
        const page = openPage(1440).page
        const ctrlAlt = Qt.ControlModifier | Qt.AltModifier
        verify(page.onTop)
        keyClick(Qt.Key_2, ctrlAlt)
        compare(page.focusId, page.visiblePanes[1].id)
        keyClick(Qt.Key_5, ctrlAlt) // only four panes: taken, nothing changes
        compare(page.focusId, page.visiblePanes[1].id)
        page.toggleMaximised(page.visiblePanes[3].id)
        keyClick(Qt.Key_1, ctrlAlt)
        compare(page.maximisedPaneId, page.visiblePanes[0].id)
        compare(findChild(page, "workspaceSolo").paneId, page.visiblePanes[0].id)
        page.toggleMaximised(page.visiblePanes[0].id)
        compare(page.maximisedPaneId, "")

        // A text field keeps the keys: AltGr arrives as Ctrl+Alt on some systems.
        const field = createTemporaryObject(fieldComponent, testCase)
        field.forceActiveFocus()
        tryVerify(() => field.activeFocus)
        keyClick(Qt.Key_3, ctrlAlt)
        compare(page.focusId, page.visiblePanes[0].id)
    }

    function test_leavingTheLayoutEndsTheMaximisedView() {
        const page = openPage(1440).page
        page.toggleMaximised(page.visiblePanes[3].id)
        compare(page.maximisedPaneId, page.visiblePanes[3].id)
        store.value.setLayoutByName("single")
        compare(page.maximisedPaneId, "")
        compare(page.focusId, page.visiblePanes[0].id)
    }

    function test_aPaneKeepsItsItemAcrossViews() {
        const page = openPage(1440).page
        const id = page.visiblePanes[2].id
        tryVerify(() => findChild(page, "pane_" + id) !== null)
        const item = findChild(page, "pane_" + id)
        page.toggleMaximised(id)
        tryVerify(() => item.visible && item.width > 1000)
        page.toggleMaximised(id)
        tryVerify(() => item.visible && item.width < 800)
        compare(findChild(page, "pane_" + id), item)
        store.value.setLayoutByName("grid6")
        store.value.setLayoutByName("grid4")
        tryVerify(() => item.visible)
        compare(findChild(page, "pane_" + id), item)
    }

    function test_aDividerDragSavesOnceOnRelease() {
        const page = openPage(1440).page
        tryVerify(() => grid(page) !== null)
        const box = grid(page)
        const divider = findChild(box, "divider_0")
        verify(divider !== null)
        const before = box.fractions[0]
        const chart = page.visiblePanes.find(p => p.kind === "chart")
        verify(chart !== undefined)
        const chartPane = findChild(page, "pane_" + chart.id)
        compare(chartPane.resizing, false)
        const pagePane = page.visiblePanes.find(p => p.kind === "page")
        verify(pagePane !== undefined)
        const scroller = findChild(findChild(page, "pane_" + pagePane.id), "pageScroller")
        const laidOut = scroller.contentHeight
        const heightBefore = scroller.height
        const content = findChild(scroller, "pageContent")
        compare(content.layer.enabled, false)
        mouseMove(divider, 6, divider.height / 2)
        tryCompare(content.layer, "enabled", true, 1000, "a page's picture is made as the pointer comes onto a divider")
        compare(scroller.contentHeight, laidOut, "and the page stays as it was")
        mousePress(divider, 6, divider.height / 2)
        mouseMove(divider, 6, divider.height / 2 - 100)
        mouseMove(divider, 6, divider.height / 2 - 5000)
        verify(box.liveFractions !== null)
        compare(store.value.active.ratios["grid4/r"], undefined, "nothing saved while dragging")
        compare(chartPane.resizing, true, "the charts stretch while the divider moves")
        verify(scroller.height !== heightBefore)
        compare(scroller.contentHeight, laidOut, "a page keeps its layout while the divider moves")
        compare(content.layer.enabled, true, "and is drawn as one picture meanwhile")
        mouseRelease(divider, 6, divider.height / 2 - 5000)
        compare(chartPane.resizing, false, "and draw anew once it rests")
        compare(scroller.contentHeight, Math.max(scroller.height, scroller.minimumHeight), "and is laid out at its new size")
        compare(content.layer.enabled, false, "and drawn live again")
        const saved = store.value.active.ratios["grid4/r"]
        verify(saved !== undefined)
        fuzzyCompare(saved[0] * box.room, 150, 0.5, "the top row keeps 150 px")
        verify(saved[0] < before)
        mouseDoubleClickSequence(divider, 6, divider.height / 2)
        compare(store.value.active.ratios["grid4/r"], undefined)
    }

    function test_aDividerPressCollectsTheScriptHeapBeforeTheDragMoves() {
        const page = openPage(1440).page
        tryVerify(() => grid(page) !== null)
        const divider = findChild(grid(page), "divider_0")
        mouseMove(divider, 6, divider.height / 2)
        leftoverCollected = false
        leaveLeftover()
        compare(leftoverCollected, false)
        mousePress(divider, 6, divider.height / 2)
        compare(leftoverCollected, true, "collected in the press, so no step of the drag pays for it")
        mouseMove(divider, 6, divider.height / 2 - 60)
        mouseRelease(divider, 6, divider.height / 2 - 60)
        verify(store.value.active.ratios["grid4/r"] !== undefined, "and the drag works as before")
    }

    function test_aLayoutChangeMidDragEndsTheStretch() {
        const page = openPage(1440).page
        tryVerify(() => grid(page) !== null)
        const divider = findChild(grid(page), "divider_0")
        mousePress(divider, 6, divider.height / 2)
        mouseMove(divider, 6, divider.height / 2 - 100)
        compare(page.resizing, true)
        store.value.setLayoutByName("single")
        tryVerify(() => findChild(page, "divider_0") === null)
        compare(page.resizing, false, "charts draw exactly again, not stretched until their next tick")
    }

    function test_tabs() {
        const page = openPage(1440).page
        const book = store.value
        compare(findChild(page, "tabClose").visible, false, "a single tab has no close button")
        book.add()
        const added = book.workspaces[book.workspaces.length - 1]
        compare(book.activeId, added.id)
        const chip = findChild(page, "tab_" + added.name)
        verify(chip !== null)
        chip.startRename()
        const editor = findChild(chip, "tabEditor")
        tryVerify(() => editor.activeFocus)
        editor.text = "   "
        keyClick(Qt.Key_Return)
        compare(book.workspaces[book.workspaces.length - 1].name, added.name, "blanks keep the old name")
        chip.startRename()
        tryVerify(() => editor.activeFocus)
        editor.text = "Trading"
        keyClick(Qt.Key_Escape)
        compare(book.workspaces[book.workspaces.length - 1].name, added.name, "Escape keeps the old name")
        chip.startRename()
        tryVerify(() => editor.activeFocus)
        editor.text = "  Swing  "
        editor.focus = false
        tryCompare(book.workspaces[book.workspaces.length - 1], "name", "Swing")
        render(page, "DeskWorkspacePage-tabs")
    }

    function test_aPagePaneBrowsesOnItsOwnRouterAndKeepsItsPlace() {
        const page = openPage(1440).page
        const id = page.visiblePanes[1].id // an empty page pane after the reset
        tryVerify(() => findChild(page, "pane_" + id) !== null)
        const pane = findChild(page, "pane_" + id)
        verify(findChild(pane, "startPage").visible)
        compare(findChild(pane, "paneTitle").text, "Pages")
        const mainDepth = routerWatch.value.depth
        mouseClick(findChild(pane, "tile_Watchlist"))
        tryCompare(pane.paneRouter, "location", "/watchlist", 2000)
        compare(page.paneData(id).location, "/watchlist")
        compare(routerWatch.value.depth, mainDepth, "the main window stays")
        pane.paneRouter.open("/news")
        tryCompare(pane.paneRouter, "location", "/news", 2000)
        pane.paneRouter.back()
        tryCompare(pane.paneRouter, "location", "/watchlist", 2000)
        verify(pane.paneRouter.canForward)
        compare(page.paneData(id).location, "/watchlist")
        render(page, "DeskWorkspacePage-pages")
        pane.paneRouter.back()
        tryCompare(pane.paneRouter, "location", "", 2000)
        compare(page.paneData(id).location, undefined, "the start page clears the stored location")

        // A chart from the start page: a chart pane of the pane's colour.
        const link = page.paneData(id).link
        // The start page takes clicks once it is back on top.
        tryCompare(findChild(pane, "paneRouterView").stackView, "busy", false, 2000)
        mouseClick(findChild(pane, "tile_Chart"))
        const chart = page.visiblePanes[1]
        compare(chart.kind, "chart")
        compare(chart.link, link)
        verify(chart.id !== id)
    }

    // A tool picked just before going Back is not the page Back shows.
    function test_aPendingToolIsNotRememberedForAPageBackShows() {
        const page = openPage(1440).page
        const id = page.visiblePanes[1].id
        tryVerify(() => findChild(page, "pane_" + id) !== null)
        const pane = findChild(page, "pane_" + id)
        pane.paneRouter.open("/market-indices")
        tryCompare(pane.paneRouter, "location", "/market-indices", 2000)
        pane.paneRouter.open("/news")
        tryCompare(pane.paneRouter, "location", "/news", 2000)
        const before = WsCatalog.describe("/market-indices", null).title
        pane.pendingService = { title: "RSI Filter" }
        pane.pendingServiceAt = Date.now()
        pane.paneRouter.back()
        tryCompare(pane.paneRouter, "location", "/market-indices", 2000)
        compare(pane.pendingService, null)
        compare(WsCatalog.describe("/market-indices", null).title, before)
        compare(findChild(pane, "paneTitle").text, before)
    }

    function test_aPublishedSymbolSwitchesTheChartsOfItsColour() {
        const page = openPage(1440).page
        const book = store.value
        book.openChartIn(book.active.panes[3].id, "ADBL")
        book.setPaneLink(book.active.panes[0].id, "green")
        book.setPaneLink(book.active.panes[3].id, "blue")
        const green = page.visiblePanes[0].id
        const blue = page.visiblePanes[3].id
        tryVerify(() => findChild(findChild(page, "pane_" + green), "paneChart") !== null, 2000)
        tryVerify(() => findChild(findChild(page, "pane_" + blue), "paneChart") !== null, 2000)
        book.publishByName("green", "NABIL")
        tryCompare(findChild(findChild(page, "pane_" + green), "paneChart").notifier, "symbol", "NABIL")
        compare(findChild(findChild(page, "pane_" + blue), "paneChart").notifier.symbol, "ADBL")
        compare(findChild(findChild(page, "pane_" + green), "paneTitle").text, "NABIL")
        render(page, "DeskWorkspacePage-charts")
    }

    // The page a page pane shows, as its router view made it.
    function panePage(pane) {
        const view = findChild(pane, "paneRouterView")
        const host = view ? view.stackView.currentItem : null
        return host ? host.item : null
    }

    function test_pagesInAPaneAreEmbeddedAndPublishToTheirColour() {
        const page = openPage(1440).page
        const book = store.value
        book.setPaneLink(book.active.panes[0].id, "green")
        book.openChartIn(book.active.panes[2].id, "ADBL")
        book.setPaneLink(book.active.panes[2].id, "blue")
        const id = page.visiblePanes[1].id
        book.setPaneLink(id, "green")
        tryVerify(() => findChild(page, "pane_" + id) !== null)
        const pane = findChild(page, "pane_" + id)
        mouseClick(findChild(pane, "tile_Watchlist"))
        tryVerify(() => panePage(pane) !== null, 3000)
        const shown = panePage(pane)
        verify(DeskEmbedded.of(shown), "a page in a pane")
        verify(!DeskEmbedded.of(page), "the workspace page itself is in the main window")

        // What the page pushes opens in the pane, not the main window.
        const mainDepth = routerWatch.value.depth
        verify(shown.router !== routerWatch.value)
        shown.router.pushLocation("/news")
        tryCompare(pane.paneRouter, "location", "/news", 2000)
        compare(routerWatch.value.depth, mainDepth)
        tryVerify(() => panePage(pane) !== null && panePage(pane) !== shown, 3000)

        const green = page.visiblePanes[0].id
        const blue = page.visiblePanes[2].id
        DeskWorkspaceLink.publish(panePage(pane), "SAGBL")
        compare(page.paneData(green).symbol, "SAGBL")
        compare(page.paneData(blue).symbol, "ADBL")

        // Unlinked, a pane's page changes no chart.
        book.setLinked(false)
        DeskWorkspaceLink.publish(panePage(pane), "PHEBL")
        compare(page.paneData(green).symbol, "SAGBL")
        // Nor does a page of the main window (no dialog, no pane).
        book.setLinked(true)
        DeskWorkspaceLink.publish(page, "PHEBL")
        compare(page.paneData(green).symbol, "SAGBL")
    }

    function test_aLinkButtonOffersTheColoursAndEscapeKeepsTheLink() {
        const page = openPage(1440).page
        const book = store.value
        const id = page.visiblePanes[0].id
        book.setPaneLink(id, "none")
        const pane = findChild(page, "pane_" + id)
        const button = findChild(pane, "linkButton")
        const surface = findChild(button, "linkButtonSurface")
        compare(surface.tooltip, "Link")
        book.setPaneLink(id, "purple")
        compare(surface.tooltip, "Purple link")

        mouseClick(surface)
        tryVerify(() => button.contentItem !== null && button.panel.opened, 2000)
        render(page.Window.window.contentItem, "DeskWorkspacePage-linkMenu")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !button.panel.visible, 2000)
        verify(!button.controller.isOpen)
        compare(page.paneData(id).link, "purple")

        mouseClick(surface)
        tryVerify(() => button.contentItem !== null && button.panel.opened, 2000)
        const blue = findChild(button.contentItem, "menuItem_Blue")
        mouseClick(blue)
        compare(page.paneData(id).link, "blue")
        tryVerify(() => !button.panel.visible, 2000)

        book.setLinked(false)
        verify(!button.visible, "no link button in an unlinked workspace")
    }

    function test_thePagePickerSearchesWithTheKeysAndOpensInThePane() {
        const page = openPage(1440).page
        const id = page.visiblePanes[1].id
        tryVerify(() => findChild(page, "pane_" + id) !== null)
        const pane = findChild(page, "pane_" + id)
        const title = findChild(pane, "paneTitleButton")
        mouseClick(findChild(pane, "paneTitle"))
        tryVerify(() => title.contentItem !== null && title.panel.opened, 2000)
        const picker = title.contentItem
        compare(picker.rows[0].item.chart, true, "a page pane's picker starts with a chart")
        render(page.Window.window.contentItem, "DeskWorkspacePage-pagePicker")

        keyClick("r"); keyClick("s"); keyClick("i")
        tryCompare(picker, "query", "rsi")
        const headers = picker.shown.filter(e => e.header !== undefined).map(e => e.header)
        verify(headers.indexOf("Stock Scanner") >= 0, headers)
        verify(headers.indexOf("Pages") < 0, headers)
        verify(picker.rows.some(r => r.item.title === "RSI Filter"))
        // The highlight stays within the rows.
        for (let i = 0; i < picker.rows.length + 2; ++i)
            keyClick(Qt.Key_Down)
        compare(picker.highlighted, picker.rows.length - 1)
        for (let i = 0; i < picker.rows.length + 2; ++i)
            keyClick(Qt.Key_Up)
        compare(picker.highlighted, 0)
        // Enter right after typing picks the first row of the new list.
        for (let i = 0; i < 3; ++i)
            keyClick(Qt.Key_Backspace)
        for (const c of "floor") keyClick(c)
        tryCompare(picker, "query", "floor")
        const first = picker.rows[0].item.title
        compare(first, "Floor Sheet")
        keyClick(Qt.Key_Return)
        tryVerify(() => pane.paneRouter.location !== "", 3000)
        tryVerify(() => !title.panel.visible, 2000)
        compare(findChild(pane, "paneTitle").text, first, "the tool opened names its page")
        compare(page.paneData(id).title, first)

        // Nothing matches: no rows, and the keys do nothing.
        mouseClick(findChild(pane, "paneTitle"))
        tryVerify(() => title.contentItem !== null && title.panel.opened, 2000)
        for (const c of "zzzq") keyClick(c)
        tryCompare(title.contentItem, "query", "zzzq")
        verify(findChild(title.contentItem, "noMatches").visible)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !title.panel.visible, 2000)
    }

    function test_aPressInAPaneBodyFocusesItAndADoubleClickOnItsHeaderMaximisesIt() {
        const page = openPage(1440).page
        const second = page.visiblePanes[2].id
        const pane = findChild(page, "pane_" + second)
        verify(page.focusId !== second)
        mouseClick(findChild(pane, "paneBody"), 20, 60)
        compare(page.focusId, second)
        mouseDoubleClickSequence(findChild(pane, "paneHeader"), 300, 18)
        compare(page.maximisedPaneId, second)
        mouseDoubleClickSequence(findChild(pane, "paneHeader"), 300, 18)
        compare(page.maximisedPaneId, "")
    }

    function test_aChartPaneKeepsItsSeriesAcrossStylesAndLoadsAnotherRange() {
        const page = openPage(1440).page
        const book = store.value
        const id = page.visiblePanes[0].id
        book.setChartSymbol(id, "adbl")
        compare(page.paneData(id).symbol, "ADBL")
        const pane = findChild(page, "pane_" + id)
        tryVerify(() => findChild(pane, "paneChart") !== null, 3000)
        const series = findChild(pane, "paneChart").notifier
        compare(series.timeframe, "1D")

        compare(findChild(pane, "paneLine").notifier, null, "the hidden line follows no series")
        book.setChartStyle(id, "line")
        tryVerify(() => findChild(pane, "paneLineChart").item !== null, 2000)
        const line = findChild(pane, "paneLineChart").item
        tryVerify(() => line.points.length > 0 && line.points.length === line.timestamps.length, 2000)
        compare(line.range, "1D")
        compare(findChild(pane, "paneLine").notifier, series, "a style change keeps the series")
        book.setChartStyle(id, "candle")
        compare(findChild(pane, "paneLine").notifier, null)

        findChild(pane, "rangeSegments").changeAction("oneWeek")
        compare(page.paneData(id).tf, "oneWeek")
        tryVerify(() => findChild(pane, "paneChart") && findChild(pane, "paneChart").notifier !== series, 2000)
        compare(findChild(pane, "paneChart").notifier.timeframe, "1W")
        compare(findChild(pane, "paneChart").notifier.symbol, "ADBL")

        // A symbol picked in a green pane goes to every green chart; one without a link only to itself.
        const other = page.visiblePanes[3].id
        book.openChartIn(other, "NEPSE")
        const second = page.visiblePanes[3].id
        book.setPaneLink(id, "green")
        book.setPaneLink(second, "green")
        pane.pickSymbol("SAGBL")
        compare(page.paneData(id).symbol, "SAGBL")
        compare(page.paneData(second).symbol, "SAGBL")
        book.setPaneLink(id, "none")
        pane.pickSymbol("PHEBL")
        compare(page.paneData(id).symbol, "PHEBL")
        compare(page.paneData(second).symbol, "SAGBL")
    }

    // The candle chart's controls and first window follow the room inside the
    // chart's insets: just under 240 high or 520 wide is too small.
    function test_candleChartControlsFollowTheChartsRoom_data() {
        return [
            { tag: "small", width: 540, height: 330, controls: false, initial: 50 },
            { tag: "roomy", width: 760, height: 420, controls: true, initial: 90 },
        ]
    }

    function test_candleChartControlsFollowTheChartsRoom(data) {
        const page = openPage(data.width, data.height).page
        const id = page.visiblePanes[0].id
        store.value.setChartSymbol(id, "ADBL")
        const pane = findChild(page, "pane_" + id)
        tryVerify(() => findChild(pane, "paneChart") !== null, 3000)
        const area = findChild(pane, "paneCandleArea")
        const chart = findChild(pane, "paneChart")
        if (!data.controls) {
            verify(area.height >= 228 && area.height < 240, area.height)
            verify(area.width >= 500 && area.width < 520, area.width)
        }
        compare(chart.showControls, data.controls)
        compare(chart.chartHeight, area.height - (data.controls ? 38 : 0))
        compare(chart.initialVisible, data.initial)
    }

    function render(page, name) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            verify(kitRenders.save(page, name + "-" + (mode === darkMode ? "dark" : "light")), name)
        }
    }
}
