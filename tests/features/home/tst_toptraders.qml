import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.Market

// The top traders page as its route opens it, over the canned rankings of
// leaders_qmltest.cpp.
TestCase {
    id: testCase
    name: "TopTradersScreen"
    when: windowShown
    width: 412
    height: 860

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    TopTradersSectorWatch { id: sector }

    Component {
        id: loaderComponent
        Loader {}
    }

    function open(properties) {
        const loader = createTemporaryObject(loaderComponent, testCase.parent,
                                             { width: testCase.width, height: testCase.height })
        loader.setSource(pages.url("TopTradersScreen"), properties)
        tryCompare(loader, "status", Loader.Ready)
        return loader.item
    }

    function currentTable(page) {
        const strip = findChild(page, "topTradersPages")
        return findChild(strip.currentItem, "rankingTable")
    }

    function cleanup() {
        sector.value.state = 0
        theme.value.setThemeMode(testCase.darkMode)
    }

    function test_opensOnItsTab_data() {
        return [
            { tag: "volume", index: 3, tab: 3, metric: "VOLUME" },
            { tag: "past the end", index: 9, tab: 4, metric: "TRADES" },
            { tag: "before the start", index: -2, tab: 0, metric: "CH" }
        ]
    }
    function test_opensOnItsTab(data) {
        const page = open({ initialIndex: data.index })
        compare(page.currentTab, data.tab)
        compare(findChild(page, "topTradersTabs").currentIndex, data.tab)
        tryVerify(() => currentTable(page) !== null && currentTable(page).rows.length > 0)
        compare(currentTable(page).headers[2], data.metric)
        compare(page.activeColour, data.tab === 0 ? AppColors.gain : AppColors.info)
    }

    function test_tablesOfTheTabs() {
        const page = open({ initialIndex: 0 })
        tryVerify(() => currentTable(page) !== null && currentTable(page).rows.length === 12)
        const gainers = currentTable(page)
        compare(gainers.rows[0], ["1", "NABIL", "19.00", "9.50%", "200.00"])
        compare(gainers.sortColumn, 3)

        // A swipe to the losers turns the strip to the loss colour.
        findChild(page, "topTradersPages").currentIndex = 1
        compare(page.currentTab, 1)
        compare(page.activeColour, AppColors.loss)
        compare(findChild(page, "topTradersTabs").currentIndex, 1)

        page.currentTab = 2
        tryVerify(() => currentTable(page) !== null && currentTable(page).rows.length > 0)
        const turnover = currentTable(page)
        compare(turnover.rows[3][2], "950")
        compare(turnover.rows[0][3], "+9.50%")
        // Ascending by turnover reads the units: 950 < 1.20K < 3.40L < 1.10Cr.
        turnover.rowsModel.tapHeader(2)
        const ascending = []
        for (let i = 0; i < 4; ++i)
            ascending.push(turnover.rowsModel.rowAt(i)[2])
        compare(ascending[0], "950")
        compare(ascending[1], "1.2 K")
        compare(ascending[2], "3.40 L")
    }

    function test_sectorErrorsAndEmptyListsStayOnTheirTab() {
        const page = open({ initialIndex: 2 })
        tryVerify(() => currentTable(page) !== null && currentTable(page).rows.length > 0)
        sector.value.state = 13 // Others: the canned server fails
        const view = findChild(page, "topTradersPages").currentItem
        tryVerify(() => findChild(view, "tabError").visible)
        compare(findChild(view, "tabErrorText").text, "Error: Server error. Please try again later.")
        verify(findChild(view, "tabRetry").visible)

        sector.value.state = 12 // Mutual Fund: nothing ranked
        tryVerify(() => findChild(view, "tabEmpty").visible)
        compare(findChild(view, "tabEmpty").text, "No top turnover data available")
        compare(findChild(page, "sectorFilter").label, "Mutual Fund")
    }

    function test_rendersInBothThemes() {
        for (const mode of [testCase.lightMode, testCase.darkMode]) {
            const dark = mode === testCase.darkMode
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", dark)
            const page = open({ initialIndex: 0 })
            tryVerify(() => currentTable(page) !== null && currentTable(page).rows.length > 0)
            wait(50)
            verify(kitRenders.save(page, "TopTradersScreen" + (dark ? "-dark" : "-light")))
        }
    }
}
