import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme

// The market information pages' phone bodies as their routes open them below
// the desktop width, over the test's day of six stocks, its 52-week list and
// its indices, drawn in both themes.
TestCase {
    id: testCase
    name: "PhonePages"
    when: windowShown
    visible: true
    width: 412
    height: 800

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: holder
        Loader { width: 412; height: 800 }
    }

    function open(page, properties) {
        const loader = createTemporaryObject(holder, testCase)
        loader.setSource(pages.url(page), properties || {})
        tryCompare(loader, "status", Loader.Ready)
        return loader.item
    }

    function drawnInBothThemes(item) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            verify(frames.drawn(item))
        }
    }

    function shownRows(table) {
        const rows = []
        for (let i = 0; i < table.rowsModel.count; ++i)
            rows.push(table.rowsModel.rowAt(i))
        return rows
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_topLists_data() {
        return [
            {tag: "gainers", page: "TopGainersPage", first: ["1", "UPPER", "12.00", "3.00%", "412.00"], count: 3},
            {tag: "losers", page: "TopLosersPage", first: ["1", "NICA", "-6.00", "-1.50%", "394.00"], count: 2},
            {tag: "turnover", page: "TopTurnoverPage", first: ["1", "NABIL", "12.60 Cr", "408.00", "2.00%"], count: 6},
            {tag: "volume", page: "TopTransactionsPage", first: ["1", "NABIL", "3.15 L", "408.00", "2.00%"], count: 6}
        ]
    }

    // Each list in its table's own sort, "SN" the provider's rank; no desk body.
    function test_topLists(data) {
        const page = open(data.page)
        compare(findChild(page, "deskTopListPage"), null)
        const table = findChild(page, "topListTable")
        tryVerify(() => table.visible && table.rowsModel.count === data.count, 5000)
        compare(shownRows(table)[0], data.first)
        drawnInBothThemes(page)
    }

    // One sector choice for the four lists: a sector chosen on the gainers
    // page narrows the losers page too.
    function test_topListSectorNarrowsEveryList() {
        const gainers = open("TopGainersPage")
        const table = findChild(gainers, "topListTable")
        tryVerify(() => table.rowsModel.count === 3, 5000)
        const model = findChild(gainers, "topListModel")
        model.chooseSector("Hydro Power")
        tryCompare(table.rowsModel, "count", 1)
        compare(findChild(gainers, "topListSector").label, "Hydro Power")
        const losers = open("TopLosersPage")
        const losersTable = findChild(losers, "topListTable")
        tryVerify(() => losersTable.rowsModel.count === 1, 5000)
        compare(shownRows(losersTable)[0][1], "API")
        model.chooseSector("All")
        tryCompare(losersTable.rowsModel, "count", 2)
    }

    function test_fiftyTwoWeekTabsAndSectors() {
        const page = open("WHighLowPage")
        compare(findChild(page, "desk52WeekPage"), null)
        const all = findChild(page, "wHighLowTable0")
        tryVerify(() => all !== null && all.rowsModel.count === 4, 5000)
        compare(shownRows(all)[2], ["API", "300.00", "—", "200.00"])
        const pills = findChild(page, "wHighLowSectors")
        tryVerify(() => pills.visible, 5000, "once the stock list is in")
        compare(pills.options, ["All", "Commercial Banks", "Hydro Power"])
        pills.valueSelected("Commercial Banks")
        tryCompare(all.rowsModel, "count", 2)

        const tabs = findChild(page, "wHighLowTabs")
        const pages = findChild(page, "wHighLowPages")
        pages.currentIndex = 3
        tryCompare(tabs, "currentIndex", 3)
        tabs.tabChanged(0)
        tryCompare(pages, "currentIndex", 0)
        drawnInBothThemes(page)
    }

    function test_indices() {
        const page = open("MarketIndicesPage")
        compare(findChild(page, "deskMarketIndicesPage"), null)
        tryVerify(() => findChild(page, "indicesBody") !== null && findChild(page, "indicesBody").visible, 5000)
        compare(findChild(page, "nepseValue").value, "2,654.32")
        compare(findChild(page, "indicesMain").rows.length, 3)
        const sub = findChild(page, "indicesSub")
        compare(sub.rows.length, 3)
        compare(sub.rows[0], ["Banking SubIndex", "1,402.70", "-6.40", "-0.45%"])
        drawnInBothThemes(page)
    }

    function test_heatmap() {
        const page = open("SectorHeatmapPage")
        compare(findChild(page, "deskSectorHeatmapPage"), null)
        tryVerify(() => findChild(page, "heatmapBody") !== null && findChild(page, "heatmapBody").visible, 5000)
        const cards = findChild(page, "heatmapSubCards")
        compare(cards.count, 3)
        compare(cards.itemAt(0).card.index, "Hydropower Index")
        compare(cards.itemAt(1).card.tone, "neutral")
        compare(cards.itemAt(2).card.badge, "-0.45%")
        verify(findChild(page, "heatmapMainHeader").visible, "NEPSE is left; the float and sensitive indices are not")
        drawnInBothThemes(page)
    }

    function test_sectorStocks() {
        const page = open("SectorStocksPage", {indexName: "Banking SubIndex", subIndexId: 51})
        compare(findChild(page, "deskSectorStocksPage"), null)
        const table = findChild(page, "sectorStocksTable")
        tryVerify(() => table.visible && table.rowsModel.count === 4, 5000)
        compare(shownRows(table).map(row => row[1]), ["ADBL", "NABIL", "NICA", "SBL"])
        compare(shownRows(table)[0][0], "4", "SN keeps the stock list's order")
        compare(shownRows(table)[3].slice(3, 5), ["+0.00", "+0.00%"], "an unchanged stock reads as a gain")
        drawnInBothThemes(page)
    }

    function test_highestDividend() {
        const page = open("HighestDividendPage")
        const table = findChild(page, "dividendTable")
        tryVerify(() => table.visible && table.rowsModel.count === 4, 5000)
        compare(shownRows(table)[0], ["1", "NABIL", "30.00%", "408.00"])
        table.rowsModel.tapHeader(1)
        compare(shownRows(table)[0].slice(0, 2), ["4", "API"], "SN stays with its row")
        drawnInBothThemes(page)
    }

    function test_priceHistoryPagesAtTheEnd() {
        const page = open("PriceHistoryPage")
        const list = findChild(page, "priceHistoryList")
        tryVerify(() => list.visible && list.count === 30, 5000)
        verify(findChild(page, "priceHistoryMore").visible, "another page exists")
        // The first day is unchanged: "+0.00%" as a gain; prices in the money style.
        const first = list.itemAtIndex(0)
        compare(findChild(first, "priceHistoryClose").text, "Rs 1,102.50")
        compare(findChild(first, "priceHistoryHigh").value, "Rs 1,104.00")
        compare(findChild(first, "priceHistoryChange").text, "+0.00%")
        verify(Qt.colorEqual(findChild(first, "priceHistoryChange").color, AppColors.success))
        drawnInBothThemes(page)
        list.positionViewAtEnd()
        tryCompare(list, "count", 45, 5000)
        list.positionViewAtEnd()
        tryVerify(() => !findChild(page, "priceHistoryMore").visible, 5000)
    }

    function test_floorSheetFramesTheSharedView() {
        const page = open("FloorSheetPage")
        compare(findChild(page, "deskFloorSheetPage"), null)
        verify(findChild(page, "floorsheetView"))
    }
}
