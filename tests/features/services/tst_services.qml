import QtQuick
import QtTest
import QtQuick.Window
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.Routing
import Tessaron.Services
import Tessaron.ServicesTesting

// The services hub at "/services": the desk, the sections, the search, the
// LIVE ribbon against a held market summary, the actions sheet and the desk
// editor, rendered in both themes; the desktop layout's hand-over page.
TestCase {
    id: testCase
    name: "ServicesScreen"
    when: windowShown
    width: 412
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    AppRouterWatch { id: routerWatch }
    ThemeWatch { id: theme }
    TradingDeskWatch { id: deskWatch }

    Component {
        id: viewComponent
        RouterView {}
    }
    Component {
        id: deskScopeComponent
        DeskScope {
            property alias loader: loader
            height: 900
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }
    AppText { id: deskBody; visible: false; text: "x"; style: DeskText.body }

    function useTheme(tag) {
        theme.value.setThemeMode(tag === "dark" ? darkMode : lightMode)
        tryCompare(AppColors, "isDark", tag === "dark")
    }

    function cleanup() {
        theme.value.setThemeMode(darkMode)
        ServicesFixture.noSummary()
    }

    function clearDesk() {
        const desk = deskWatch.value
        let pending = 0
        for (const title of desk.titles.slice()) {
            pending++
            desk.togglePin(title).then(() => pending--)
        }
        tryCompare(desk.titles, "length", 0, 2000)
    }

    property Item view: null

    function openHub(width) {
        testCase.width = width
        // The router is there before the view, so the view builds its page once.
        routerWatch.value.go("/services")
        view = createTemporaryObject(viewComponent, testCase.parent,
                                     { router: routerWatch.value, width: width, height: testCase.height })
        tryVerify(() => {
            const screen = findChild(view, "servicesScreen")
            return screen !== null && screen.visible && !view.stackView.busy
        }, 3000)
        return findChild(view, "servicesScreen")
    }

    // The phone hub once it sits in the window.
    function mobileHub(width) {
        const wide = width || 412
        const screen = openHub(wide)
        tryVerify(() => {
            const hub = findChild(screen, "servicesHub")
            return hub !== null && hub.Window.window !== null && hub.width === wide
        }, 3000)
        return findChild(screen, "servicesHub")
    }

    // Scrolls the hub's body until the item shows.
    function scrollTo(hub, item) {
        const body = findChild(hub, "hubBody")
        verify(frames.drawn(body)) // laid out
        const y = item.mapToItem(body.contentItem, 0, 0).y
        body.contentY = Math.max(0, Math.min(y - 16, body.contentHeight - body.height))
        verify(frames.drawn(body))
    }

    function cardTitles(grid) {
        const titles = []
        for (let i = 0; i < grid.children.length; ++i) {
            const child = grid.children[i]
            if (child.objectName.startsWith("card:"))
                titles.push(child.title)
        }
        return titles
    }

    function test_hub_showsTheDeskThenTheSections_data() {
        return [{ tag: "dark" }, { tag: "light" }]
    }

    function test_hub_showsTheDeskThenTheSections(data) {
        useTheme(data.tag)
        const hub = mobileHub()
        clearDesk()
        compare(hub.columns, 4)
        const desk = findChild(hub, "deskGrid")
        tryVerify(() => cardTitles(desk).length === 4)
        compare(cardTitles(desk), ["Portfolio", "Watchlist", "Trade Notes", "Stock Alerts"])
        verify(findChild(desk, "addServiceCard").visible)
        compare(cardTitles(findChild(hub, "grid:Stock Scanner"))[0], "RSI Filter")
        verify(kitRenders.save(hub, "ServicesHub-" + data.tag))
    }

    function test_search_filtersAsTyped_data() {
        return [{ tag: "dark" }, { tag: "light" }]
    }

    function test_search_filtersAsTyped(data) {
        useTheme(data.tag)
        const hub = mobileHub()
        mouseClick(findChild(hub, "searchButton"))
        verify(hub.searching)
        const field = findChild(hub, "searchField")
        tryVerify(() => field.activeFocus, 1000)
        verify(findChild(hub, "searchPrompt").visible)

        field.text = "ipo"
        compare(findChild(hub, "resultCount").text, "4 results")
        compare(cardTitles(findChild(hub, "resultsGrid")),
                ["Apply History", "IPO Result", "IPO/FPO Alert", "IPO Pipeline"])
        verify(kitRenders.save(hub, "ServicesSearch-" + data.tag))

        field.text = "rsi filter"
        compare(findChild(hub, "resultCount").text, "1 result")
        field.text = " "
        compare(findChild(hub, "resultCount").text, "83 results", "blanks are searched as typed")
        field.text = "zzzz"
        verify(findChild(hub, "noResults").visible)

        const clear = findChild(hub, "clearButton")
        tryVerify(() => clear.width > 0, 1000)
        mouseClick(clear)
        compare(field.text, "")
        verify(hub.searching, "the clear button keeps the search bar")
        verify(findChild(hub, "searchPrompt").visible)

        field.text = "news"
        mouseClick(findChild(hub, "searchBack"))
        verify(!hub.searching)
        compare(hub.results.length, 0)
        mouseClick(findChild(hub, "searchButton"))
        compare(field.text, "", "a new search starts empty")
    }

    function test_liveRibbon_followsTheMarketStatus_data() {
        return [{ tag: "dark" }, { tag: "light" }]
    }

    function test_liveRibbon_followsTheMarketStatus(data) {
        useTheme(data.tag)
        const hub = mobileHub()
        const scanners = findChild(hub, "grid:Stock Scanner")
        const rsi = findChild(scanners, "card:RSI Filter")
        const ribbon = findChild(rsi, "liveRibbon")
        verify(!ribbon.visible, "no summary yet")
        ServicesFixture.marketStatus(" OPEN ")
        tryCompare(ribbon, "visible", true, 1000)
        verify(!findChild(findChild(scanners, "card:MACD Signal"), "liveRibbon").visible)
        verify(kitRenders.save(rsi, "ServicesCard-live-" + data.tag))

        const desk = deskWatch.value
        desk.togglePin("RSI Filter")
        const deskGrid = findChild(hub, "deskGrid")
        tryVerify(() => findChild(deskGrid, "card:RSI Filter") !== null, 2000)
        verify(!findChild(findChild(deskGrid, "card:RSI Filter"), "liveRibbon").visible, "never on the desk")

        ServicesFixture.marketStatus("closed")
        tryCompare(ribbon, "visible", false, 1000)
        clearDesk()
    }

    function test_actionsSheet_offersTheDeskActionByState_data() {
        return [{ tag: "dark" }, { tag: "light" }]
    }

    function test_actionsSheet_offersTheDeskActionByState(data) {
        useTheme(data.tag)
        const hub = mobileHub()
        clearDesk()

        const fixed = hub.showActions("Stock Alerts")
        tryCompare(fixed, "opened", true, 2000)
        compare(findChild(fixed.body, "deskAction").enabled, false)
        compare(findChild(findChild(fixed.body, "deskAction"), "label").text, "Always on your desk")
        verify(findChild(fixed.body, "openAction").enabled)
        fixed.close()
        tryVerify(() => !fixed || !fixed.visible, 2000)

        const sheet = hub.showActions("Seasonality")
        tryCompare(sheet, "opened", true, 2000)
        const action = findChild(sheet.body, "deskAction")
        compare(findChild(action, "label").text, "Pin to Trading Desk")
        verify(kitRenders.save(sheet.body, "ServiceActionsSheet-" + data.tag))
        mouseClick(action)
        tryVerify(() => deskWatch.value.titles.indexOf("Seasonality") >= 0, 2000)
        tryVerify(() => findChild(findChild(hub, "deskGrid"), "card:Seasonality") !== null, 2000)

        const pinned = hub.showActions("Seasonality")
        tryCompare(pinned, "opened", true, 2000)
        compare(findChild(findChild(pinned.body, "deskAction"), "label").text, "Remove from Trading Desk")
        pinned.close()
        clearDesk()
    }

    function test_actionsSheet_headerShowsTheDescriptionWhenThereIsOne_data() {
        return [{ tag: "dark" }, { tag: "light" }]
    }

    function test_actionsSheet_headerShowsTheDescriptionWhenThereIsOne(data) {
        useTheme(data.tag)
        const hub = mobileHub()
        const described = hub.showActions("Education")
        tryCompare(described, "opened", true, 2000)
        compare(findChild(described.body, "sheetTitle").text, "Education")
        const description = findChild(described.body, "sheetDescription")
        verify(description.visible)
        compare(description.text, "Learn stock market basics, strategies & tips")
        verify(kitRenders.save(described.body, "ServiceActionsSheet-described-" + data.tag))
        described.close()
        tryVerify(() => !described || !described.visible, 2000)

        const plain = hub.showActions("Seasonality")
        tryCompare(plain, "opened", true, 2000)
        verify(!findChild(plain.body, "sheetDescription").visible, "the title alone")
        plain.close()
        tryVerify(() => !plain || !plain.visible, 2000)
    }

    function test_editor_pinsAndUnpinsInPlace_data() {
        return [{ tag: "dark" }, { tag: "light" }]
    }

    function test_editor_pinsAndUnpinsInPlace(data) {
        useTheme(data.tag)
        const hub = mobileHub()
        clearDesk()
        const editor = hub.showEditor()
        tryCompare(editor, "opened", true, 2000)
        compare(editor.height, testCase.height * 0.7)
        const row = findChild(editor.body, "addable:Calculator")
        verify(row)
        compare(findChild(row, "mark").name, "circle-plus")
        mouseClick(row)
        tryCompare(findChild(row, "mark"), "name", "check-circle-2", 2000)
        verify(editor.visible, "the editor stays open")
        verify(kitRenders.save(editor.body, "TradingDeskEditSheet-" + data.tag))
        mouseClick(row)
        tryCompare(findChild(row, "mark"), "name", "circle-plus", 2000)
        mouseClick(findChild(editor.body, "closeButton"))
        tryVerify(() => !editor || !editor.visible, 2000)
    }

    // Dragging the list drags the sheet between 40 % and 90 % of the page:
    // up, it grows before the list scrolls; down from the list's top, it shrinks.
    function test_editor_listDragsTheSheet() {
        const hub = mobileHub()
        const editor = hub.showEditor()
        tryCompare(editor, "opened", true, 2000)
        const list = findChild(editor.body, "editList")
        const x = list.width / 2
        const y = list.height / 2
        mouseDrag(list, x, y, 0, -90)
        tryVerify(() => editor.fraction > 0.75 && editor.fraction < 0.9, 2000)
        compare(list.contentY, 0, "the sheet moved, not the list")
        mouseDrag(list, x, y, 0, -300)
        tryCompare(editor, "fraction", 0.9, 2000)

        mouseDrag(list, x, y, 0, -200)
        tryVerify(() => list.contentY > 0, 2000)
        compare(editor.fraction, 0.9, "at its full height the list scrolls")
        list.cancelFlick()
        list.contentY = 0

        mouseDrag(list, x, 20, 0, 200)
        tryVerify(() => editor.fraction < 0.75 && editor.fraction > 0.6, 2000)
        mouseDrag(list, x, 20, 0, 500)
        tryCompare(editor, "fraction", 0.4, 2000)
        verify(editor.visible, "the sheet stays open at its smallest")
        mouseClick(findChild(editor.body, "closeButton"))
        tryVerify(() => !editor || !editor.visible, 2000)
    }

    function test_deskFull_refusesANinthTool() {
        const hub = mobileHub()
        clearDesk()
        const desk = deskWatch.value
        for (const title of ["Calculator", "Risk Reward", "Compare Stocks", "Advanced Chart", "Smart Portfolio",
                             "Seasonality", "Target Alert", "News"])
            desk.togglePin(title)
        tryCompare(desk, "full", true, 2000)
        const sheet = hub.showActions("Live NEPSE")
        tryCompare(sheet, "opened", true, 2000)
        const action = findChild(sheet.body, "deskAction")
        compare(findChild(action, "label").text, "Trading Desk is full")
        verify(!action.enabled)
        sheet.close()
        clearDesk()
    }

    function test_pageTool_opensItsPageWithoutARoute_data() {
        return [{ tag: "Candlestick Pattern", page: "CandlestickPatternPage", shown: "candlestickPatternPage" },
                { tag: "Comparable Stock", page: "ComparableStockPage", shown: "comparableStockPage" }]
    }

    // A tool whose page has no route pushes the page itself; until its feature
    // adds it, the router shows its placeholder over the hub.
    function test_pageTool_opensItsPageWithoutARoute(data) {
        const hub = mobileHub()
        const card = findChild(findChild(hub, "grid:Stock Scanner"), "card:" + data.tag)
        scrollTo(hub, card)
        mouseClick(card)
        const router = routerWatch.value
        tryCompare(router, "depth", 2, 2000)
        compare(router.currentLocation, "/services", "shown under the hub's location")
        tryVerify(() => {
            if (data.shown) {
                const page = findChild(view, data.shown)
                return page !== null && page.visible && findChild(view, "placeholderPage") === null && !view.stackView.busy
            }
            const placeholder = findChild(view, "placeholderPage")
            return placeholder !== null && placeholder.pageName === data.page && placeholder.visible
                   && !view.stackView.busy
        }, 3000)
        verify(router.pop())
        tryVerify(() => findChild(view, "placeholderPage") === null && !view.stackView.busy, 3000)
    }

    function cardsOf(hub) {
        const cards = []
        const grids = [findChild(hub, "deskGrid")]
        for (const section of ServicesCatalogue.hubSections())
            grids.push(findChild(hub, "grid:" + section.title))
        for (const grid of grids) {
            for (let i = 0; i < grid.children.length; ++i) {
                if (grid.children[i].objectName.startsWith("card:"))
                    cards.push(grid.children[i])
            }
        }
        return cards
    }

    function test_cardTitles_breakOnlyBetweenWords_data() {
        return [{ tag: "dark" }, { tag: "light" }]
    }

    // At the narrowest columns every catalogue title reads in full on two
    // lines at most, broken only between words: the type shrinks instead.
    function test_cardTitles_breakOnlyBetweenWords(data) {
        useTheme(data.tag)
        const hub = mobileHub(320)
        compare(hub.columns, 4)
        const cards = cardsOf(hub)
        verify(cards.length > 80)
        for (const card of cards) {
            const title = findChild(card, "cardTitle")
            compare(title.text, card.title, "no word is cut")
            verify(!title.truncated, card.title + " is elided")
            verify(title.lineCount <= 2, card.title)
            verify(title.contentWidth <= title.width + 0.5, card.title + " overflows its card")
            verify(title.font.pixelSize >= 8, card.title)
        }
        const longCard = findChild(findChild(hub, "grid:Unlocked Premium"), "card:Accumulation Distribution")
        verify(findChild(longCard, "cardTitle").font.pixelSize < 11, "shrunk at the narrowest columns")
        scrollTo(hub, longCard)
        verify(kitRenders.save(findChild(hub, "grid:Unlocked Premium"), "ServicesCard-longTitles-" + data.tag))
        verify(kitRenders.save(findChild(hub, "grid:Stock Scanner"), "ServicesCard-scanners-" + data.tag))
    }

    Component {
        id: cardComponent
        ServicesCard {}
    }

    // What does not fit even in the smallest type: a word is cut short, and
    // a title longer than two lines ends in an ellipsis.
    function test_cardTitle_atTheSmallestType() {
        const cut = createTemporaryObject(cardComponent, testCase,
                                          { title: "Hyperconsolidationalisms Scanner", width: 64, height: 64 })
        const cutTitle = findChild(cut, "cardTitle")
        compare(cutTitle.font.pixelSize, 8)
        const words = cutTitle.text.split(" ")
        verify(words[0].startsWith("Hyper") && words[0].endsWith("\u2026"), words[0])
        compare(words[1], "Scanner")
        verify(cutTitle.contentWidth <= cutTitle.width + 0.5)

        const wordy = createTemporaryObject(cardComponent, testCase,
                                            { title: "Alpha Beta Gamma Delta Epsilon Zeta Eta Theta Iota",
                                              width: 64, height: 64 })
        const wordyTitle = findChild(wordy, "cardTitle")
        compare(wordyTitle.font.pixelSize, 8)
        compare(wordyTitle.lineCount, 2)
        verify(wordyTitle.truncated)
    }

    // Without its desktop page yet, the desktop shows the hub, not the
    // router's placeholder (every tool entry of the sidebar leads here).
    function test_desktopLayout_showsTheHubUntilTheAllToolsPageExists() {
        const screen = openHub(1280)
        tryVerify(() => findChild(screen, "servicesHub") !== null, 3000)
        verify(!findChild(screen, "placeholderPage"))
    }

    // The desktop all-tools page on its own, as the desktop layout builds it.
    function openAllTools() {
        const scope = createTemporaryObject(deskScopeComponent, testCase.parent, { active: true, width: 1280 })
        scope.loader.setSource(pages.url("DesktopServicesPage"), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        tryVerify(() => findChild(scope.loader.item, "servicesGrid") !== null, 2000)
        return scope.loader.item
    }

    function test_allTools_sectionTitlesInTheDeskFamily_andAnotherViewFadesIn() {
        const page = openAllTools()
        const grid = findChild(page, "servicesGrid")
        const title = findChild(grid, "titleText")
        verify(title !== null)
        compare(title.font.family, deskBody.font.family)

        // Every section fills its rows to the metrics' column count.
        const sections = []
        const collect = item => {
            if (item.objectName === "servicesSectionGrid")
                sections.push(item)
            for (let i = 0; i < item.children.length; ++i)
                collect(item.children[i])
        }
        collect(grid)
        verify(sections.length > 1)
        for (const section of sections) {
            const tiles = []
            for (let i = 0; i < section.children.length; ++i) {
                if (section.children[i].visible && section.children[i].width > 0)
                    tiles.push(section.children[i])
            }
            const firstRow = tiles.filter(t => t.y === 0).length
            compare(firstRow, Math.min(grid.metrics.columns, tiles.length), "a full first row")
        }

        tryVerify(() => !grid.fade.running, 1000)
        page.select(page.categories[3].section)
        verify(grid.fade.running, "a category fades in")
        compare(grid.fade.duration, 120)
        tryVerify(() => !grid.fade.running, 1000)
        page.select(-1)
        verify(grid.fade.running, "and all tools again")
        tryVerify(() => !grid.fade.running, 1000)
    }

    // "Trade Tools" draws its tinted picture where the other categories
    // draw a glyph, in the row's icon colour.
    function test_allTools_categoryRowsDrawTheirPictureOrGlyph_data() {
        return [
            { tag: "trade tools", title: "Trade Tools", picture: "/qt/qml/Tessaron/Services/assets/images/icons/calculator.svg" },
            { tag: "stock scanner", title: "Stock Scanner", picture: "" },
            { tag: "all tools", title: "All Tools", picture: "" },
        ]
    }
    function test_allTools_categoryRowsDrawTheirPictureOrGlyph(data) {
        const page = openAllTools()
        const row = findChild(page, "servicesCategory_" + data.title)
        verify(row !== null)
        const picture = findChild(row, "categoryPicture")
        const glyph = findChild(row, "categoryGlyph")
        compare(picture.visible, data.picture.length > 0)
        compare(glyph.visible, data.picture.length === 0)
        if (data.picture.length === 0)
            return
        compare(picture.width, 16)
        compare(String(picture.source), "image://tinted/" + String(DeskPalette.textSecondary).slice(1) + data.picture)
        tryCompare(picture, "status", Image.Ready, 2000)
        page.select(row.section)
        tryCompare(row, "isSelected", true, 1000)
        compare(String(picture.source), "image://tinted/" + String(DeskPalette.brandGreen).slice(1) + data.picture)
        tryCompare(picture, "status", Image.Ready, 2000)
        page.select(-1)
    }

    // A lifted tile drops its shadow, darker on the dark palette; it is gone
    // again once the mouse leaves.
    function test_allTools_tileShadowWhileLifted_data() {
        return [
            { tag: "dark", alpha: 0.4 },
            { tag: "light", alpha: 0.1 },
        ]
    }
    function test_allTools_tileShadowWhileLifted(data) {
        useTheme(data.tag)
        const page = openAllTools()
        const tile = findChild(page, "deskServiceTile_Portfolio")
        verify(tile !== null)
        const shadow = findChild(tile, "deskServiceTileShadow")
        verify(shadow !== null)
        compare(shadow.opacity, 0)
        fuzzyCompare(shadow.color.a, data.alpha, 0.01)
        compare(shadow.radius, 10)
        compare(shadow.blur, 16)
        compare(shadow.spread, -3)
        compare(shadow.offsetY, 5)
        // Once the side pane stands left of the grid.
        tryVerify(() => tile.mapToItem(null, 0, 0).x > 264, 2000)
        mouseMove(tile, tile.width / 2, tile.height / 2)
        tryCompare(shadow, "opacity", 1, 1000)
        mouseMove(page, 1, 1)
        tryCompare(shadow, "opacity", 0, 1000)
    }
}
