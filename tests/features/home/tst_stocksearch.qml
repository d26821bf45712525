import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Routing
import Tessaron.Home
import Tessaron.StockListTesting

// The search page and the select-stock page over the test market (NABIL and
// NICA, a closed market).
TestCase {
    id: testCase
    name: "StockSearchPages"
    when: windowShown
    visible: true
    width: 412
    height: 800

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    AppRouterWatch { id: routerWatch }
    ThemeWatch { id: theme }

    Component {
        id: viewComponent
        RouterView {}
    }
    Component {
        id: sheetComponent
        StockSearchSheet {}
    }

    // The page on top once the view has settled (pages take no input while
    // they move in).
    function settled(view, shownName) {
        const stack = view.stackView
        tryVerify(() => !stack.busy && stack.currentItem && findChild(stack.currentItem, shownName) !== null, 3000,
                  shownName)
        return findChild(stack.currentItem, shownName)
    }

    function open(location, shownName) {
        routerWatch.value.go(location)
        const view = createTemporaryObject(viewComponent, testCase,
                                           { router: routerWatch.value, width: testCase.width, height: testCase.height })
        const page = settled(view, shownName)
        verify(frames.drawn(page))
        return { view: view, page: page }
    }

    function type(field, text) {
        field.forceActiveFocus()
        field.clear()
        for (const ch of text)
            keyClick(ch)
    }

    function render(item, name) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            verify(frames.drawn(item))
            verify(kitRenders.save(item, name + "-" + (mode === darkMode ? "dark" : "light")), name)
        }
    }

    function test_searchPage_filtersOnEveryKeystroke_andOpensTheStock() {
        const shown = open("/search", "searchScreen")
        const page = shown.page
        const field = findChild(page, "searchField")
        compare(field.placeholderText, "Search stocks by symbol or name")
        tryVerify(() => findChild(page, "searchResults") !== null, 3000)
        tryCompare(findChild(page, "searchResults"), "count", 2)
        render(page, "SearchScreen")

        type(field, "nab")
        tryCompare(findChild(page, "searchResults"), "count", 1)
        const tile = findChild(findChild(page, "searchResults"), "title")
        compare(tile.text, "NABIL")
        compare(findChild(page, "ltpPill").children[0].text, "500.00")
        compare(findChild(page, "changePill").children[0].text, "+0.00")
        compare(findChild(page, "percentPill").children[0].text, "+0.00%")

        type(field, "zzz")
        tryVerify(() => findChild(page, "searchNoMatch") !== null)
        render(page, "SearchScreen-noMatch")

        type(field, "nica")
        // The content is made again as it changes: read the one shown now.
        const content = findChild(page, "content")
        tryVerify(() => content.item && content.item.objectName === "searchResults" && content.item.count === 1)
        tryVerify(() => content.item.itemAtIndex(0) !== null && content.item.itemAtIndex(0).modelData.symbol === "NICA")
        mouseClick(findChild(content.item.itemAtIndex(0), "title"))
        tryCompare(routerWatch.value, "currentLocation", "/stock-detail?symbol=NICA")
    }

    function chipTitles(bar) {
        const titles = []
        for (const chip of findChildren(bar, "serviceChip"))
            titles.push(chip.Accessible.name)
        return titles.sort()
    }

    function findChildren(item, name) {
        let found = []
        const children = item && item.children ? item.children : []
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child.objectName === name)
                found.push(child)
            found = found.concat(findChildren(child, name))
        }
        return found
    }

    function test_searchFromHome_asksForStocksOrServices() {
        const shown = open("/search?from-home=true", "searchScreen")
        const page = shown.page
        const field = findChild(page, "searchField")
        compare(field.placeholderText, "Search stocks or services")
        const bar = findChild(page, "serviceChipsBar")
        verify(bar.visible)
        tryCompare(bar.tools, "length", 4)
        const drawn = chipTitles(bar)
        render(page, "SearchScreen-fromHome")

        type(field, "rsi")
        tryCompare(bar.tools, "length", 2)
        compare(chipTitles(bar), ["AI Watchlist", "RSI Filter"])
        type(field, "scan")
        compare(bar.tools.length, 5, "the first five matches")
        type(field, "zzzz")
        verify(!bar.visible, "no tool matches")
        field.clear()
        compare(chipTitles(bar), drawn, "the same four tools until the page opens again")

        type(field, "rsi")
        const rsi = findChildren(bar, "serviceChip").find(chip => chip.Accessible.name === "RSI Filter")
        mouseClick(rsi)
        tryCompare(routerWatch.value, "currentLocation", "/rsi-filter")
    }

    function test_searchNotFromHome_offersNoTools() {
        const shown = open("/search", "searchScreen")
        verify(!findChild(shown.page, "serviceChipsBar").visible)
    }

    function test_selectStock_handsBackThePick_orNullOnBack() {
        const shown = open("/search", "searchScreen")
        let picked = "unset"
        routerWatch.value.pushLocation("/select-stock").then(stock => picked = stock)
        const page = settled(shown.view, "selectStockPage")
        tryVerify(() => findChild(page, "selectList") !== null, 3000)
        verify(frames.drawn(page))
        compare(findChild(page, "countLine").text, "2 stocks found")
        render(page, "SelectStockPage")

        const field = findChild(findChild(page, "searchField"), "field")
        type(field, "   ")
        compare(findChild(page, "countLine").text, "2 stocks found")
        type(field, "nica")
        tryCompare(findChild(page, "countLine"), "text", "1 stock found")
        type(field, "zzz")
        tryVerify(() => findChild(page, "selectNoMatch") !== null)
        render(page, "SelectStockPage-noMatch")
        mouseClick(findChild(findChild(page, "selectNoMatch"), "actionButton"))
        // The list is made again after the no-match view: read the one shown now.
        const body = findChild(page, "body")
        tryVerify(() => body.item && body.item.objectName === "selectList"
                  && findChild(body.item, "countLine").text === "2 stocks found")
        mouseClick(findChild(body.item, "stockRow_NICA"))
        tryVerify(() => picked !== "unset", 3000)
        compare(picked.symbol, "NICA")

        picked = "unset"
        routerWatch.value.pushLocation("/select-stock").then(stock => picked = stock)
        mouseClick(findChild(settled(shown.view, "selectStockPage"), "backButton"))
        tryVerify(() => picked !== "unset", 3000)
        verify(picked === null || picked === undefined, "back hands back no stock")
    }
    // A stock list that failed says so with Retry, a name typed or not; it
    // never reads as a name that matches nothing.
    function test_aFailedStockList_saysSo_data() {
        return [
            {tag: "search page", typed: ""},
            {tag: "search page, a name typed", typed: "nab"},
            {tag: "select-stock page, a name typed", typed: "nab", select: true},
            {tag: "sheet, a name typed", typed: "nab", sheet: true},
        ]
    }
    function test_aFailedStockList_saysSo(data) {
        const failing = FailedStockList.notifier
        tryVerify(() => failing.phase === "failed", 3000)
        let page
        if (data.sheet) {
            page = createTemporaryObject(sheetComponent, testCase)
            page.open()
            tryVerify(() => page.opened, 3000)
        } else {
            page = open(data.select ? "/select-stock" : "/search", data.select ? "selectStockPage" : "searchScreen").page
        }
        findChild(page, "search").source = failing
        const field = data.sheet ? findChild(page.contentItem, "sheetSearchField")
                    : data.select ? findChild(findChild(page, "searchField"), "field") : findChild(page, "searchField")
        if (data.typed !== "")
            type(field, data.typed)
        const root = data.sheet ? page.contentItem : page
        const failed = data.sheet ? "sheetFailed" : data.select ? "selectFailed" : "searchFailed"
        tryVerify(() => findChild(root, failed) !== null, 3000, "the failure shows")
        verify(findChild(root, data.sheet ? "sheetNoMatch" : data.select ? "selectNoMatch" : "searchNoMatch") === null,
               "not \"No stocks found\"")
    }
}
