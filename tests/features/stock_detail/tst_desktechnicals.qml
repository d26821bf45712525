import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.StockDetail

// The desktop technicals tab over the canned documents and candles of
// techdesk_qmltest.cpp, in both themes and at the grid's three widths.
TestCase {
    id: testCase
    name: "DeskTechnicals"
    when: windowShown
    visible: true
    width: 1600
    height: 1000

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: hostComponent
        DeskScope {
            id: scope
            property alias tab: tab
            property string symbol
            property real livePrice: 0
            property int opened: 0
            height: testCase.height
            availableWidth: width
            active: true
            DeskTechnicalsTab {
                id: tab
                anchors.fill: parent
                symbol: scope.symbol
                livePrice: scope.livePrice
                openSeasonality: () => { scope.opened += 1 }
            }
        }
    }

    function open(symbol, width) {
        const host = createTemporaryObject(hostComponent, testCase, {symbol: symbol, width: width || 1600})
        return host
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function cell(tab, panel) {
        return child(tab, "techCell_" + panel)
    }

    // A cell's top in the grid (cells stand in rows).
    function cellTop(tab, panel) {
        const item = cell(tab, panel)
        return item.mapToItem(child(tab, "techDashboard"), 0, 0).y
    }

    function dashboardOf(host) {
        tryVerify(() => host.tab.view === "content", 5000)
        const dashboard = child(host.tab, "techDashboard")
        // The panels below the first screen come in after the first frame;
        // the rows stand in place once the grid's column has laid them out.
        tryVerify(() => dashboard.isComplete(), 3000, "every panel built")
        waitForItemPolished(dashboard)
        return dashboard
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.lightMode)
    }

    function test_threeColumns_rowsAndHeights_data() {
        return [{tag: "light", mode: lightMode}, {tag: "dark", mode: darkMode}]
    }

    function test_threeColumns_rowsAndHeights(data) {
        theme.value.setThemeMode(data.mode)
        const host = open("FULL", 1600)
        const dashboard = dashboardOf(host)
        compare(dashboard.columns, 3)
        // The 24-pixel frame inset on each side leaves 1552 for the grid.
        compare(dashboard.width, 1552)
        const chart = cell(host.tab, "chart")
        const levels = cell(host.tab, "levels")
        compare(cellTop(host.tab, "chart"), cellTop(host.tab, "levels"), "the chart and the key levels share a row")
        compare(chart.height, 420)
        compare(levels.height, 420)
        compare(chart.width, (1552 - 16) / 3 * 2)
        const trend = cell(host.tab, "trend"), momentum = cell(host.tab, "momentum"), volume = cell(host.tab, "volume")
        compare(cellTop(host.tab, "trend"), cellTop(host.tab, "momentum"))
        compare(cellTop(host.tab, "momentum"), cellTop(host.tab, "volume"))
        verify(cellTop(host.tab, "trend") > cellTop(host.tab, "chart"))
        tryVerify(() => trend.height === momentum.height && momentum.height === volume.height && trend.height > 100)
        compare(cellTop(host.tab, "signals"), cellTop(host.tab, "votes"))
        compare(cellTop(host.tab, "candle"), cellTop(host.tab, "season"))
        verify(cellTop(host.tab, "signals") > cellTop(host.tab, "trend"))
        verify(cellTop(host.tab, "candle") > cellTop(host.tab, "signals"))
    }

    function test_narrowWidths_twoAndOneColumns() {
        const two = open("FULL", 900)
        const dashboard = dashboardOf(two)
        compare(dashboard.columns, 2, "852 wide after the inset")
        compare(cell(two.tab, "chart").width, dashboard.width)
        compare(cellTop(two.tab, "levels"), cellTop(two.tab, "trend"))
        compare(cellTop(two.tab, "votes"), cellTop(two.tab, "candle"))
        verify(cellTop(two.tab, "momentum") > cellTop(two.tab, "trend"))
        verify(cellTop(two.tab, "votes") > cellTop(two.tab, "signals"))

        const one = open("FULL", 700)
        const single = dashboardOf(one)
        compare(single.columns, 1, "652 wide after the inset")
        compare(cell(one.tab, "chart").height, 340)
        verify(cellTop(one.tab, "levels") > cellTop(one.tab, "chart"))
        verify(cellTop(one.tab, "trend") > cellTop(one.tab, "levels"))
    }

    function test_noNearLevel_theChartTakesTheRow() {
        const host = open("SHORT", 1600)
        const dashboard = dashboardOf(host)
        compare(cell(host.tab, "chart").width, dashboard.width)
        compare(findChild(host.tab, "techCell_levels"), null)
        compare(findChild(host.tab, "techCell_trend"), null)
        // A lone span-1 cell takes a third of the width after one gap.
        compare(cell(host.tab, "momentum").width, (dashboard.width - 16) / 3)
        verify(child(host.tab, "techSignalsEmpty").visible)
        compare(child(host.tab, "techVerdictLabel").text, "No score")
    }

    function test_verdictCard_readsTheSummary() {
        const host = open("FULL", 1600)
        dashboardOf(host)
        compare(child(host.tab, "techVerdictLabel").text, "Bullish")
        compare(child(host.tab, "techSignalCount").text, "4 signals")
        verify(child(host.tab, "techBalance").visible)
        verify(child(host.tab, "techTile_Volatility") !== null)
        const tiles = child(host.tab, "techTiles")
        const card = child(host.tab, "techVerdict")
        verify(tiles.y < card.height / 2, "wide: the tiles stand beside the score")
        compare(child(host.tab, "techTrendLabel").text, "Uptrend")
        compare(child(host.tab, "techVolumeRatio").text, "2.10x")
        compare(child(host.tab, "techOddsHeadline").text, "Up 64%")
        compare(child(host.tab, "techSeasonHeadline").text, "+3.1%")
        compare(child(host.tab, "techRsiZone").text, "Bullish zone")

        const narrow = open("FULL", 900)
        dashboardOf(narrow)
        const narrowCard = child(narrow.tab, "techVerdict")
        verify(child(narrow.tab, "techTiles").y > narrowCard.height / 2, "narrow: the tiles go below the rule")
    }

    // The verdict's tint fades from the top-left corner towards the bottom
    // edge 60 % across: the top-right corner is already plain surface.
    function test_verdictCard_tintRunsFromTheTopLeftCorner() {
        const host = open("FULL", 1600)
        dashboardOf(host)
        const tint = child(host.tab, "techVerdictTint")
        tryVerify(() => tint.available && tint.width > 400, 3000)
        const surface = DeskPalette.surface
        const pixel = (x, y) => tint.getContext("2d").getImageData(x, y, 1, 1).data
        const off = (x, y) => {
            const d = pixel(x, y)
            return Math.abs(d[0] - Math.round(surface.r * 255)) + Math.abs(d[1] - Math.round(surface.g * 255))
                   + Math.abs(d[2] - Math.round(surface.b * 255))
        }
        const inset = 16
        tryVerify(() => off(inset, inset) > 0 && off(tint.width - inset, inset) === 0
                        && off(inset, tint.height - inset) > 0, 3000,
                  "tinted at the top-left and down the left, plain at the top-right")
    }

    function test_signalsAndLevels() {
        const host = open("FULL", 1600)
        dashboardOf(host)
        const signalsPanel = child(host.tab, "techSignals")
        compare(signalsPanel.titleTrailing.text, "4")
        const rows = []
        for (let i = 0; i < signalsPanel.rows.length; ++i)
            rows.push(signalsPanel.rows[i].label)
        compare(rows, ["Bullish Engulfing", "Broke resistance", "Bullish crossover", "Golden cross"], "newest first")
        verify(child(host.tab, "techLtpRow") !== null)
        verify(child(host.tab, "techWeekRange").visible)
    }

    // Every text an item shows, itself and below.
    function textsOf(item) {
        let texts = item.text !== undefined && item.text !== "" ? [String(item.text)] : []
        for (let i = 0; i < item.children.length; ++i)
            texts = texts.concat(textsOf(item.children[i]))
        return texts
    }

    // The document was read at 1,200.00; the page's header shows the live
    // quote, and the key levels stand around that one as it moves.
    function test_keyLevels_followTheLivePrice() {
        const host = open("FULL", 1600)
        host.livePrice = 1210
        dashboardOf(host)
        const room = name => child(host.tab, name).read.value + " " + child(host.tab, name).read.caption
        verify(textsOf(child(host.tab, "techLtpRow")).includes("1,210.00"), textsOf(child(host.tab, "techLtpRow")))
        compare(room("techRoomUp"), "+1.24% R1 1,225.00")
        compare(room("techRoomDown"), "-1.24% PP 1,195.00")
        host.livePrice = 1190
        verify(textsOf(child(host.tab, "techLtpRow")).includes("1,190.00"))
        compare(room("techRoomUp"), "+0.42% PP 1,195.00", "the pivot is above the new price")
        compare(room("techRoomDown"), "-0.84% Fib 61.8% 1,180.00")
        host.livePrice = 0
        verify(textsOf(child(host.tab, "techLtpRow")).includes("1,200.00"), "no quote: the document's price")
    }

    function test_seasonOpen_runsThePagesAction() {
        const host = open("FULL", 1600)
        dashboardOf(host)
        const frame = child(host.tab, "techFrame")
        frame.contentY = frame.contentHeight - frame.height
        const link = findChild(child(host.tab, "techSeason"), "panelViewAll")
        verify(link !== null, "the header's Open link")
        waitForRendering(frame)
        mouseClick(link)
        compare(host.opened, 1)
    }

    function test_chart_drawsTheCandlesAndItsLevels() {
        const host = open("FULL", 1600)
        dashboardOf(host)
        const plot = child(host.tab, "techChartPlot")
        tryVerify(() => plot.item !== null && plot.item.plot.hasData, 5000)
        compare(plot.item.plot.totalCount, 60)
        compare(plot.item.overlay.levels.length, 4, "R, S, the nearest Fibonacci level and the break")
    }

    function test_chartRetry_reloadsOnlyTheChart() {
        const host = open("CHARTFLAKY", 1600)
        dashboardOf(host)
        const error = child(host.tab, "techChartError")
        tryVerify(() => error.visible, 5000)
        const notifier = host.tab.tabState.notifier
        const retry = findChild(error, "emptyAction")
        verify(retry !== null)
        mouseClick(retry)
        verify(!notifier.loading, "the signal document is not reloaded")
        const plot = child(host.tab, "techChartPlot")
        tryVerify(() => plot.item !== null && plot.item.plot.hasData, 5000)
        compare(host.tab.view, "content")
    }

    function test_emptyAndFailedDocuments() {
        const bare = open("BARE", 1600)
        tryVerify(() => bare.tab.view === "empty", 5000)
        verify(child(bare.tab, "techEmpty").visible)

        const flaky = open("FLAKY", 1600)
        tryVerify(() => flaky.tab.view === "error", 5000)
        const error = child(flaky.tab, "techError")
        const retry = findChild(error, "emptyAction")
        verify(retry !== null)
        mouseClick(retry)
        tryVerify(() => flaky.tab.view === "content", 5000)
    }

    // A tab opened again over the document another keeps loaded (as the
    // page's cache does) shows the dashboard from its first frame.
    function test_loadedDocument_showsTheDashboardAtOnce() {
        const first = open("FULL", 1600)
        dashboardOf(first)
        const again = open("FULL", 1600)
        compare(again.tab.view, "content")
        compare(child(again.tab, "techBody").item.objectName, "techDashboard")
        compare(findChild(again.tab, "techSkeleton"), null, "no skeleton made on the way")
    }

    Component { id: skeletonComponent; DeskTechSkeleton { } }

    function test_skeleton_followsTheGrid_data() {
        return [{tag: "3 columns", width: 1552, columns: 3, price: 420, priceWidth: (1552 - 16) / 3 * 2},
                {tag: "2 columns", width: 852, columns: 2, price: 420, priceWidth: 852},
                {tag: "1 column", width: 652, columns: 1, price: 340, priceWidth: 652}]
    }

    function test_skeleton_followsTheGrid(data) {
        const skeleton = createTemporaryObject(skeletonComponent, testCase, {width: data.width})
        compare(skeleton.columns, data.columns)
        const verdict = child(skeleton, "techCell_verdict")
        compare(verdict.width, data.width)
        compare(verdict.height, 164)
        const price = child(skeleton, "techCell_price")
        compare(price.height, data.price)
        compare(price.width, data.priceWidth)
        compare(findChild(price, "panelTitle").text, "Price")
        compare(findChild(child(skeleton, "techCell_Key levels"), "deskPanelSkeleton").lines, 7)
        compare(findChild(child(skeleton, "techCell_Volume"), "deskPanelSkeleton").lines, 5)
        compare(findChild(child(skeleton, "techCell_Volume"), "panelTitle").text, "Volume")
    }
}
