import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Home
import Tessaron.Routing
import Tessaron.Services

// The home page as the frame opens it, over a canned index chart, indices
// and sectors (homepage_qmltest.cpp) and the shared closed-market summary.
TestCase {
    id: testCase
    name: "HomePage"
    when: windowShown
    visible: true
    width: 412
    height: 1400

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    ChartDataWatch { id: chartWatch }
    AppRouterWatch { id: routerWatch }
    ServiceOpenerWatch { id: openerWatch }

    Component {
        id: plainLoaderComponent
        Loader { }
    }

    Component {
        id: loaderComponent
        Loader { source: pages.url("HomePage") }
    }

    function init() {
        theme.value.setThemeMode(lightMode)
        tryCompare(AppColors, "isDark", false)
        chartWatch.value.chooseTimeframe("1D")
        if (chartWatch.value.selectedIndexKey !== "NEPSE")
            chartWatch.value.chooseIndex("NEPSE")
    }

    function open() {
        const loader = createTemporaryObject(loaderComponent, testCase, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        return loader.item
    }

    function part(page, name) {
        const item = findChild(page, name)
        verify(item, name)
        return item
    }

    function test_header_showsTheSelectedIndex_andFollowsAChoice() {
        const page = open()
        const header = part(page, "homeMarketHeader")
        tryCompare(part(header, "indexName"), "text", "NEPSE Index")
        compare(part(header, "valuePill").text, "2,654.32")
        compare(part(header, "changePill").text, "+14.18")
        compare(part(header, "percentPill").text, "+0.54%")
        compare(part(header, "statusPill").text, "Market Closed")
        compare(part(header, "statusPill").fill, AppColors.loss)
        compare(part(header, "asOfLine").text, "As of Sun, Jan 5, 3:00 PM")

        const shareable = part(page, "homeMarketChartShareable")
        shareable.market.chooseName("Banking SubIndex")
        tryCompare(part(header, "indexName"), "text", "Banking SubIndex")
        compare(part(header, "changePill").text, "-6.40")
        compare(part(header, "changePill").fill, AppColors.loss)
        compare(shareable.symbol, "Sector index")
        compare(shareable.title, "Banking SubIndex")
        compare(shareable.contentKey, "BANKING|1D|Banking SubIndex")
        verify(shareable.shareText.startsWith("Banking SubIndex sector\n1,402.70  ▼ -6.40 (-0.45%)"))
    }

    function test_chart_drawsTheSeries_orTheFailureWithRetry() {
        const page = open()
        const section = part(page, "homeChartSection")
        tryVerify(() => findChild(section, "lineChart") !== null, 3000)
        compare(section.contentKey, "NEPSE_1D")
        compare(findChild(section, "lineChart").lineColor, AppColors.brandGreen)

        chartWatch.value.chooseIndex("FAILING")
        tryVerify(() => findChild(section, "chartError") !== null, 3000)
        compare(section.contentKey, "error")
        verify(findChild(section, "chartRetry"))

        chartWatch.value.chooseTimeframe("1W")
        chartWatch.value.chooseIndex("NEPSE")
        tryVerify(() => findChild(section, "lineChart") !== null, 3000)
        compare(section.contentKey, "NEPSE_1W")
        chartWatch.value.chooseTimeframe("1D")
    }

    function test_column_holdsTheSectionsInOrder() {
        const page = open()
        const column = part(page, "homeColumn")
        const names = []
        for (let i = 0; i < column.children.length; ++i)
            names.push(column.children[i].section.objectName)
        compare(names, ["homeMarketChartShareable", "circularProgressIndicators", "discoverSection",
                        "portfolioHomeCard", "homeGainersLosersSlider", "homeTurnoverVolumeSlider",
                        "homeSupplyDemandSection", "homeMarketSummary"])
        const discover = part(page, "discoverSection")
        verify(discover.shown)
        compare(part(page, "discoverPager").count, 8)
        compare(part(page, "homeTitle").text, "Tessaron")
    }

    // A discover card opens its tool as the tools hub does.
    function test_discoverCard_opensTheCataloguesTool() {
        routerWatch.value.go("/home")
        const page = open()
        const pager = part(page, "discoverPager")
        // The first two cards are built; one of them opens a routed page.
        let card = null
        for (let i = 0; i < 2 && card === null; ++i) {
            const tile = findChild(pager.itemAtIndex(i), "discoverCard")
            if (tile && openerWatch.value.location(tile.card.title) !== "")
                card = tile
        }
        verify(card !== null)
        const title = card.card.title
        card.tapped()
        tryCompare(routerWatch.value, "currentLocation", openerWatch.value.location(title))
    }

    // Sections out of the scroller's view are hidden where they stand: the
    // column keeps every place, and scrolling shows what comes into view.
    function test_column_hidesWhatLiesOutOfView_inItsPlace() {
        const page = open()
        const column = part(page, "homeColumn")
        const scroller = part(page, "homeScroller")
        const summary = part(page, "homeMarketSummary")
        const top = part(page, "homeMarketChartShareable")
        tryVerify(() => scroller.contentHeight > scroller.height + 200, 3000, "the column overflows")
        const places = () => {
            const list = []
            for (let i = 0; i < column.children.length; ++i)
                list.push([column.children[i].y, column.children[i].height])
            return list
        }
        const before = places()
        const height = column.height
        verify(top.visible)
        verify(!summary.visible, "the summary lies below the view")
        verify(summary.parent.parent.height > 0)

        scroller.contentY = scroller.contentHeight - scroller.height
        tryVerify(() => summary.visible, 1000)
        verify(!top.visible, "the chart lies above the view")
        compare(places(), before)
        compare(column.height, height)

        scroller.contentY = 0
        tryVerify(() => top.visible, 1000)
        verify(!summary.visible)

        // A section that folds away (no data) leaves no gap: its place is as
        // high as it is.
        const discover = part(page, "discoverSection")
        const slot = discover.parent.parent
        const next = column.children[3]
        const below = next.y
        const shownHeight = discover.height
        verify(shownHeight > 0)
        discover.height = 0
        tryCompare(slot, "height", 0)
        tryCompare(next, "y", below - shownHeight - column.spacing)
        discover.height = shownHeight
        tryCompare(next, "y", below)
    }

    function test_candleStyle_showsTheIndexCandles_andBack() {
        const page = open()
        const section = part(page, "homeChartSection")
        tryVerify(() => findChild(section, "lineChart") !== null, 3000)
        verify(frames.drawn(page))
        mouseClick(part(page, "chartStyleCandles"))
        tryCompare(section, "candleStyle", true, 3000)
        tryVerify(() => findChild(section, "candleChart") !== null, 3000)
        tryVerify(() => section.candles !== null && section.candles.hasData, 3000)
        compare(section.contentKey, "candle_NEPSE_" + section.candles.timeframe)
        wait(400) // the cross-fade
        verify(frames.drawn(page))
        verify(kitRenders.save(page, "HomePage-candles"))
        mouseClick(part(page, "chartStyleLine"))
        tryVerify(() => findChild(section, "lineChart") !== null, 3000)
    }

    function test_sliders_standAsHighAsTheirPage() {
        const page = open()
        for (const name of ["homeGainersLosersSlider", "homeTurnoverVolumeSlider"]) {
            const slider = part(page, name)
            tryVerify(() => slider.height > 150, 3000, name + " is " + slider.height + " high")
            const pages = part(slider, "sliderPages")
            verify(pages.height > 150, name)
        }
    }

    function test_updateDialog_notesOnlyWhenThereAreSome_refusedLinkShowsTheError() {
        const page = open()
        const dialog = part(page, "updateAvailableDialog")
        dialog.offer({ currentVersion: "1.2.0", latestVersion: "1.3.0", notes: "   ", installerUrl: "http://x.test/a" })
        tryCompare(dialog, "opened", true)
        compare(part(dialog.contentItem, "updateText").text,
                "A new version of Tessaron is available.\nYou have 1.2.0, latest is 1.3.0.")
        verify(!part(dialog.contentItem, "whatsNew").visible)
        dialog.close()
        tryCompare(dialog, "visible", false)

        dialog.offer({ currentVersion: "1.2.0", latestVersion: "1.3.0", notes: "Faster charts\n", installerUrl: "http://x.test/a" })
        tryCompare(dialog, "opened", true)
        verify(part(dialog.contentItem, "whatsNew").visible)
        mouseClick(part(dialog.contentItem, "downloadButton"))
        tryCompare(dialog, "visible", false)
    }

    // The desktop keeps home, hidden, under a page opened in its place: a
    // banner that arrives then must wait for home to be shown again.
    function test_bannerHost_isCurrentOnlyWhileHomeIsShown() {
        const page = open()
        const loader = part(page, "promoBannerHostLoader")
        tryCompare(loader, "status", Loader.Ready)
        verify(page.homeState.homeIsCurrent)
        compare(loader.item.current, true)
        page.visible = false
        compare(loader.item.current, false)
        page.visible = true
        compare(loader.item.current, true)
        page.homeState.homeIsCurrent = false
        compare(loader.item.current, false)
        page.homeState.homeIsCurrent = true
    }

    // Home counts as current from its own place in the stack: a page pushed
    // over it while it was still loading covers it (no banner over that page).
    function test_aPagePushedBeforeHomeIsBuilt_coversIt() {
        const router = routerWatch.value
        router.go("/home")
        router.pushLocation("/news")
        const loader = createTemporaryObject(plainLoaderComponent, testCase, { width: testCase.width, height: testCase.height })
        loader.setSource(pages.url("HomePage"), { router: router })
        tryCompare(loader, "status", Loader.Ready)
        const page = loader.item
        const banners = part(page, "promoBannerHostLoader")
        tryCompare(banners, "status", Loader.Ready)
        verify(!page.homeState.homeIsCurrent)
        compare(banners.item.current, false)
        router.pop()
        verify(page.homeState.homeIsCurrent)
        compare(banners.item.current, true)
    }

    // The bar's buttons keep their resting background whichever controls
    // style the process picked first (this file's run picks its own).
    function test_barButtons_drawTheirRestingBackground() {
        const page = open()
        for (const name of ["newsButton", "notificationsButton", "searchButton"]) {
            tryVerify(() => findChild(page, name) !== null, 3000, name)
            const button = findChild(page, name)
            verify(button.background.visible, name)
            compare(button.background.opacity, 0.5, name)
            compare(button.background.color, button.palette.button, name)
        }
    }

    function test_renders_bothThemes() {
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            const page = open()
            const section = part(page, "homeChartSection")
            tryVerify(() => findChild(section, "lineChart") !== null, 3000)
            wait(400) // the cross-fade
            const suffix = mode === darkMode ? "-dark" : "-light"
            verify(kitRenders.save(page, "HomePage" + suffix))
            const card = createTemporaryObject(shareCardComponent, testCase,
                                               { market: part(page, "homeMarketChartShareable").market })
            verify(frames.drawn(card))
            verify(kitRenders.save(card, "IndexShareCard" + suffix))
        }
    }

    Component {
        id: shareCardComponent
        IndexShareCard {
            width: 400
            chart: chartWatch.value
        }
    }
}
