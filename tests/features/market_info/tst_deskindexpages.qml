import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame

// The market indices and sector heatmap pages over the test's indices, in
// both themes.
TestCase {
    id: testCase
    name: "DeskIndexPages"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int darkMode: 2
    readonly property int lightMode: 1

    ThemeWatch { id: theme }

    Component {
        id: scoped
        DeskScope {
            property alias loader: loader
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function open(page, width) {
        const scope = createTemporaryObject(scoped, testCase, {width: width, height: 900, active: true})
        scope.loader.setSource(pages.url(page), {})
        tryCompare(scope.loader, "status", Loader.Ready)
        return scope.loader.item
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    // The 52-week list read NABIL at 405; the live list, which the quick view
    // beside the table reads, has it at 408, its 52-week high. The row shows
    // that price and stands in "At 52W high" on it.
    function test_fiftyTwoWeekRowsShowTheLivePrice() {
        const page = open("WHighLowPage", 1440)
        const desk = findChild(page, "desk52WeekPage")
        verify(desk !== null)
        tryVerify(() => findChild(desk, "desk52WeekTable") !== null, 5000)
        const rows = findChild(desk, "desk52WeekTable").model
        const ltpOf = symbol => {
            for (let i = 0; i < rows.count; ++i) {
                if (rows.get(i).symbol === symbol)
                    return rows.get(i).ltp
            }
            return "<no row " + symbol + ">"
        }
        tryCompare(rows, "count", 4, 5000)
        tryVerify(() => ltpOf("NABIL") === 408, 5000, "once the live list is in")
        compare(ltpOf("NICA"), 394)
        compare(ltpOf("GONE"), 50, "a stock the live list lacks keeps the list's price")
        compare(ltpOf("API"), 396.8, "a row without a price takes the live one")
        const atHigh = findChild(findChild(desk, "desk52WeekViews"), "option3")
        verify(atHigh !== null)
        compare(atHigh.modelData.label, "At 52W high")
        compare(atHigh.modelData.count, 2, "NABIL, and API whose live 396.80 is above the list's 300.00")
    }

    function test_indicesRenderInBothThemes_data() {
        return [{tag: "dark", mode: darkMode}, {tag: "light", mode: lightMode}]
    }

    function test_indicesRenderInBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(DeskPalette, "isDark", data.mode === darkMode)
        const desk = findChild(open("MarketIndicesPage", 1440), "deskMarketIndicesPage")
        verify(desk)
        tryVerify(() => findChild(desk, "deskIndexStrip") !== null, 5000)
        compare(findChild(desk, "deskIndexStripValue").text, "2,654.32")
        verify(findChild(desk, "deskIndexStripRange").visible)
        const sub = findChild(desk, "deskIndicesSub")
        verify(sub.visible, "two columns from 900")
        tryVerify(() => sub.rows.count === 3)
        compare(findChild(desk, "deskSectorMovesUp").text, "1 up")
        compare(findChild(desk, "deskSectorMovesDown").text, "1 down")
        waitForRendering(desk)
    }

    function test_indicesNarrowBodyDropsTheSectorMoves() {
        const desk = findChild(open("MarketIndicesPage", 860), "deskMarketIndicesPage")
        tryVerify(() => findChild(desk, "deskIndicesMoves") !== null, 5000)
        compare(findChild(desk, "deskIndicesMoves").visible, false)
        compare(findChild(desk, "deskIndicesSub").visible, false)
        verify(findChild(desk, "deskIndicesSubNarrow").visible)
    }

    // A phone-wide window: the header's freshness never draws under its
    // actions, and the one column of tables fits the body.
    function test_indicesFitAPhoneWideWindow() {
        const desk = findChild(open("MarketIndicesPage", 412), "deskMarketIndicesPage")
        tryVerify(() => findChild(desk, "deskIndicesSubNarrow") !== null, 5000)
        const actions = findChild(desk, "toolHeaderActions")
        const trailing = findChild(desk, "toolHeaderTrailing")
        const title = findChild(desk, "toolHeaderTitle")
        const actionsLeft = actions.mapToItem(desk, 0, 0).x
        if (trailing.visible)
            verify(trailing.mapToItem(desk, trailing.width, 0).x <= actionsLeft + actions.leftPadding,
                   "the freshness ends before the actions")
        verify(trailing.clip, "the freshness is cut to its box")
        verify(title.mapToItem(desk, title.width, 0).x <= actionsLeft + actions.leftPadding, "the title ends before the actions")
        verify(actions.mapToItem(desk, actions.width, 0).x <= 412)
        for (const name of ["deskIndicesMain", "deskIndicesSubNarrow"]) {
            const table = findChild(desk, name)
            verify(table.visible, name)
            const right = table.mapToItem(desk, table.width, 0).x
            verify(right <= 412, name + " ends at " + right)
            verify(table.tableWidth >= 90 + 72 + 78, name + " has room for its figures")
        }
        waitForRendering(desk)
    }

    function test_heatmapRendersInBothThemes_data() {
        return [{tag: "dark", mode: darkMode}, {tag: "light", mode: lightMode}]
    }

    function test_heatmapRendersInBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(DeskPalette, "isDark", data.mode === darkMode)
        const desk = findChild(open("SectorHeatmapPage", 1440), "deskSectorHeatmapPage")
        verify(desk)
        tryVerify(() => findChild(desk, "deskHeatmapMain") !== null, 5000)
        const main = findChild(desk, "deskHeatmapMain")
        const sub = findChild(desk, "deskHeatmapSub")
        tryCompare(sub.children, "length", 4) // three cards and the repeater
        compare(main.children.length, 2, "the float and sensitive indices are left out")
        verify(findChild(desk, "deskHeatmapBreadth").visible)
        waitForRendering(desk)
    }

    function test_heatmapOrdersCardsAndOpensOnlySectorsWithAnId() {
        const desk = findChild(open("SectorHeatmapPage", 1440), "deskSectorHeatmapPage")
        tryVerify(() => findChild(desk, "deskHeatmapSub") !== null, 5000)
        const sub = findChild(desk, "deskHeatmapSub")
        tryCompare(sub.children, "length", 4)
        const names = () => [0, 1, 2].map(i => sub.children[i].row.index)
        compare(names(), ["Hydropower Index", "Mutual Fund", "Banking SubIndex"])
        findChild(desk, "deskHeatmapSort").contentItem.changeAction(1)
        tryCompare(sub.children[0].row, "index", "Banking SubIndex")

        let opened = []
        desk.openLocation = location => opened.push(location)
        for (let i = 0; i < 3; ++i) {
            const card = sub.children[i]
            if (card.interactive)
                card.tapAction()
        }
        compare(opened, ["/sector-stocks?index-name=Banking%20SubIndex&sub-index-id=51",
                         "/sector-stocks?index-name=Hydropower%20Index&sub-index-id=52"])
    }
}
