import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme

// The live market, sector and change summary pages as their routes open them,
// over the test setup's closed market of NABIL and NICA.
TestCase {
    id: testCase
    name: "LiveMarketPages"
    when: windowShown
    visible: true
    width: 412
    height: 760

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: loaderComponent
        Loader { }
    }

    function open(page, properties) {
        const loader = createTemporaryObject(loaderComponent, testCase.parent,
                                             { width: testCase.width, height: testCase.height })
        loader.setSource(pages.url(page), properties || {})
        tryCompare(loader, "status", Loader.Ready)
        return loader.item
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.lightMode)
        tryCompare(AppColors, "isDark", false)
    }

    function test_liveNepse_listsTheMarket_andSortsByTheTappedHeader() {
        const page = open("LiveNepsePage")
        const list = findChild(page, "liveRows")
        tryCompare(list, "count", 2)
        const label = findChild(page, "sortLabelText")
        compare(label.text, "Top gainers")
        compare(findChild(page, "sectorMenuValue").text, "All")

        mouseClick(findChild(page, "headerSYM"))
        tryCompare(label, "text", "A to Z")
        mouseClick(findChild(page, "headerLTV"))
        compare(label.text, "A to Z")
        mouseClick(findChild(page, "headerSYM"))
        tryCompare(label, "text", "Z to A")
        mouseClick(findChild(page, "headerCH%"))
        tryCompare(label, "text", "Top gainers")
        verify(findChild(page, "marketIndicators").visible)
        verify(!findChild(page, "liveBadge").visible)
    }

    function test_sectorPage_opensOnNepse() {
        const page = open("LiveNepseSectorPage")
        tryVerify(() => findChild(page, "chip_NEPSE") !== null)
        verify(findChild(page, "chip_NEPSE").selected)
        compare(findChild(page, "sortMenuValue").text, "% Change (High)")
        verify(findChild(page, "summaryBox").visible)
    }

    function test_changeSummary_clampsATabOutOfRange() {
        const page = open("ChangeSummaryScreen", { initialIndex: 9 })
        compare(findChild(page, "changeTabs").currentIndex, 4)
        tryCompare(findChild(page, "changePager"), "currentIndex", 4)
        const unchanged = open("ChangeSummaryScreen", { initialIndex: 2 })
        tryVerify(() => findChild(unchanged, "changeTab2") !== null)
        tryCompare(findChild(findChild(unchanged, "changeTab2"), "changeRows"), "count", 2)
    }

    // Rows of the stand-in's advancing prices, as the table writes them.
    ListModel {
        id: widePrices
        ListElement { symbol: "KAVHP"; ltpText: "1,458.90"; highText: "1,464.50"; lowText: "1,387.10"; changeText: "+49.30"; changePercentText: "+3.50%"; previousCloseText: "1,409.60"; positive: true }
        ListElement { symbol: "DEUIL"; ltpText: "2,137.00"; highText: "2,137.00"; lowText: "2,036.60"; changeText: "+57.70"; changePercentText: "+2.77%"; previousCloseText: "2,079.40"; positive: true }
        ListElement { symbol: "DOLAHCL"; ltpText: "2,181.00"; highText: "2,209.90"; lowText: "2,108.70"; changeText: "+29.80"; changePercentText: "+1.39%"; previousCloseText: "2,151.20"; positive: true }
    }

    // Seven equal columns of a 412 px phone leave a price of four digits
    // about 53 px: every figure stays whole, only a symbol may be cut.
    function test_changeSummary_showsEveryPriceWhole() {
        const page = open("ChangeSummaryScreen", { initialIndex: 0 })
        tryVerify(() => findChild(page, "changeTab0") !== null)
        const rows = findChild(findChild(page, "changeTab0"), "changeRows")
        rows.model = widePrices
        tryCompare(rows, "count", widePrices.count)
        for (let r = 0; r < rows.count; ++r) {
            const row = rows.itemAtIndex(r)
            verify(row !== null)
            for (let c = 1; c < 7; ++c) {
                const cell = findChild(row, "changeCell" + c)
                const tag = cell.text + " in column " + c
                verify(!cell.truncated, tag + " is cut")
                verify(cell.contentWidth <= cell.width - cell.leftPadding - cell.rightPadding + 0.5, tag + " overflows")
            }
        }
    }

    // The router builds a page before it sizes it, and the rows of a loaded
    // stock list may come first: once sized, shorter than its rows, the
    // table starts at its sort line and column headers, not at its first row.
    function test_changeSummary_opensAtTheTopOfItsTable() {
        const loader = createTemporaryObject(loaderComponent, testCase.parent, { width: 0, height: 0 })
        loader.setSource(pages.url("ChangeSummaryScreen"), { initialIndex: 2 })
        tryCompare(loader, "status", Loader.Ready)
        tryVerify(() => findChild(loader.item, "changeTab2") !== null)
        const rows = findChild(findChild(loader.item, "changeTab2"), "changeRows")
        tryCompare(rows, "count", 2)
        loader.width = testCase.width
        loader.height = 120
        tryVerify(() => rows.height > 0 && rows.headerItem.height > 0 && rows.contentHeight > rows.height, 5000,
                  "the rows need scrolling")
        waitForRendering(loader.item)
        compare(rows.contentY, rows.originY)
    }

    function test_renders_data() {
        const rows = []
        for (const mode of [["light", testCase.lightMode], ["dark", testCase.darkMode]]) {
            rows.push({ tag: "LiveNepsePage-" + mode[0], page: "LiveNepsePage", mode: mode[1], properties: {} })
            rows.push({ tag: "LiveNepseSectorPage-" + mode[0], page: "LiveNepseSectorPage", mode: mode[1],
                        properties: {} })
            rows.push({ tag: "ChangeSummaryScreen-" + mode[0], page: "ChangeSummaryScreen", mode: mode[1],
                        properties: { initialIndex: 2 } })
        }
        return rows
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.mode === testCase.darkMode)
        const page = open(data.page, data.properties)
        wait(100)
        verify(kitRenders.save(page, data.tag))
    }
}
