import QtQuick
import QtQuick.Templates as T
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.ScannerKit
import Tessaron.ScannerKitTesting

TestCase {
    id: testCase
    name: "DeskStockQuickView"
    when: windowShown
    visible: true
    width: 800
    height: 860

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: router }

    // The pane in an inspector column, on the surface it sits on there.
    Component {
        id: columnComponent
        Rectangle {
            property alias view: quickView
            width: 360
            height: 820
            color: DeskPalette.surface

            DeskStockQuickView {
                id: quickView
                anchors.fill: parent
                stocks: DeskQuickViewFixture.stocks
                marketStatus: "closed"
            }
        }
    }

    // The pane as a preview dialog's body, closed by its own close button.
    Component {
        id: previewComponent
        DeskStockQuickView {
            property var dialog
            objectName: "previewPane"
            symbol: "NABIL"
            stocks: DeskQuickViewFixture.stocks
            closeAction: () => dialog.closeWith("closed")
        }
    }

    Component {
        id: pageComponent
        Rectangle {
            width: testCase.width
            height: testCase.height
            color: DeskPalette.background
        }
    }

    Component {
        id: extraComponent
        AppText {
            objectName: "hostSection"
            text: "Broker 58 bought 12,000"
            style: DeskText.body
        }
    }

    function init() {
        DeskQuickViewFixture.reset()
        theme.value.setThemeMode(darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function cleanup() {
        theme.value.setThemeMode(darkMode)
        while (router.value.canPop)
            router.value.pop()
    }

    function open(props) {
        const column = createTemporaryObject(columnComponent, testCase.parent)
        for (const key in props)
            column.view[key] = props[key]
        return column.view
    }

    function part(view, name) { return findChild(view, name) }
    function shows(view, name) {
        const item = part(view, name)
        return item !== null && item.visible
    }
    function figures(view) {
        return part(view, "quickViewFigures").pairs.map(pair => pair[0] + "=" + pair[1])
    }

    function test_quoteHeaderAndFiguresOfAFoundStock() {
        const view = open({ symbol: "NABIL" })
        tryVerify(() => view.quickFacts.found, 2000)
        compare(part(view, "quickViewSymbol").text, "NABIL")
        compare(part(view, "quickViewName").text, "Nabil Bank Limited")
        compare(part(view, "quickViewBadge").size, 36)
        compare(part(view, "quickViewPrice").text, "540.50")
        compare(part(view, "quickViewPrice").font.pixelSize, 24)
        compare(part(view, "quickViewChange").text, "+9.50")
        compare(findChild(part(view, "quickViewChangePill"), "changePillText").text, "+1.79%")
        verify(part(view, "quickViewChangePill").compact)
        compare(part(view, "quickViewSector").text, DeskFormat.deskSectorName("Commercial Banks"))
        verify(!shows(view, "quickViewQuoteSkeleton"))
        compare(figures(view), ["Open=532.00", "High=545.90", "Low=530.10", "Prev close=531.00", "Vol=1,23,456",
                                "Turnover=Rs 6.67 Cr", "Trades=1,834"])
        verify(shows(view, "quickViewRange"))
        compare(part(view, "quickViewRange").label, "52W range")
        compare(part(view, "quickViewRange").low, 412.1)
        compare(part(view, "quickViewRange").high, 612)
        compare(part(view, "quickViewRange").current, 540.5)

        // The pane follows the live list.
        DeskQuickViewFixture.tick(550)
        tryCompare(part(view, "quickViewPrice"), "text", "550.00", 2000)
        compare(part(view, "quickViewRange").current, 550)
    }

    function test_namesFiguresAndRangeByWhatTheStockHas() {
        const cases = [
            { symbol: "unl", name: "Unilever Nepal Limited", figures: 6, range: false },
            { symbol: "XYZ", name: "", figures: 6, range: false },
            { symbol: "nabil", name: "Nabil Bank Limited", figures: 7, range: true },
        ]
        for (const c of cases) {
            const view = open({ symbol: c.symbol })
            tryVerify(() => view.quickFacts.found, 2000, c.symbol)
            compare(shows(view, "quickViewName"), c.name.length > 0, c.symbol)
            compare(part(view, "quickViewName").text, c.name, c.symbol)
            compare(part(view, "quickViewFigures").pairs.length, c.figures, c.symbol)
            compare(shows(view, "quickViewRange"), c.range, c.symbol)
        }
    }

    function test_unknownSymbolShowsThePlaceholderAndKeepsTheActions() {
        const view = open({ symbol: "NOPE" })
        let requests = []
        view.priceAlertRequested.connect((symbol, name, price, suggestions) =>
                                         requests.push({ symbol, name, price, suggestions }))
        verify(shows(view, "quickViewQuoteSkeleton"))
        compare(part(view, "quickViewQuoteSkeleton").width, 160)
        compare(part(view, "quickViewQuoteSkeleton").height, 24)
        verify(!shows(view, "quickViewPrice"))
        verify(!shows(view, "quickViewFigures"))
        verify(!shows(view, "quickViewRange"))
        mouseClick(part(view, "quickViewAlert"))
        compare(requests.length, 1)
        compare(requests[0].symbol, "NOPE")
        compare(requests[0].price, 0)
        compare(requests[0].suggestions.length, 0) // no price: no suggestion
    }

    function test_alertAndWatchlistClicksReportTheStock() {
        const view = open({ symbol: "nabil", savedSymbols: ["NICA", "NABIL"] })
        tryVerify(() => view.quickFacts.found, 2000)
        const star = part(view, "quickViewWatchlist")
        verify(star.active) // the saved symbol is upper case, the shown one is not
        compare(star.tooltip, "Remove from watchlist")
        compare(star.boxSize, 34)
        compare(star.iconSize, 17)
        let toggles = []
        let alerts = []
        view.watchlistToggled.connect((symbol, name) => toggles.push(symbol + "|" + name))
        view.priceAlertRequested.connect((symbol, name, price, suggestions) =>
                                         alerts.push({ symbol, name, price, suggestions }))
        mouseClick(star)
        compare(toggles, ["nabil|Nabil Bank Limited"])
        mouseClick(part(view, "quickViewAlert"))
        compare(alerts.length, 1)
        compare(alerts[0].price, 540.5)
        compare(alerts[0].suggestions, [567.52])
        compare(part(view, "quickViewAlert").tooltip, "Set a price alert")

        view.savedSymbols = ["NICA"]
        verify(!star.active)
        compare(star.tooltip, "Add to watchlist")
    }

    function test_openStockPushesTheStockPage() {
        const view = open({ symbol: "NABIL" })
        const button = part(view, "quickViewOpen")
        compare(findChild(button, "deskButtonLabel").text, "Open stock")
        verify(button.primary)
        verify(button.compact)
        const depth = router.value.depth
        mouseClick(button)
        tryCompare(router.value, "depth", depth + 1, 2000)
        compare(router.value.currentLocation, "/stock-detail?symbol=NABIL")
    }

    function test_liveDotOnlyWhileTheMarketIsExactlyOpen() {
        const cases = [ { status: "open", live: true }, { status: "OPEN", live: false },
                        { status: "closed", live: false }, { status: "", live: false } ]
        const view = open({ symbol: "NABIL" })
        tryVerify(() => view.quickFacts.found, 2000)
        for (const c of cases) {
            view.marketStatus = c.status
            compare(shows(view, "quickViewLiveDot"), c.live, c.status)
        }
    }

    function test_closeButtonOnlyWithACloseAction() {
        const plain = open({ symbol: "NABIL" })
        verify(!shows(plain, "quickViewClose"))
        let closed = 0
        const closable = open({ symbol: "NABIL", closeAction: () => ++closed })
        const button = part(closable, "quickViewClose")
        verify(button.visible)
        compare(button.tooltip, "Close")
        compare(button.boxSize, 28)
        compare(button.iconSize, 15)
        mouseClick(button)
        compare(closed, 1)
    }

    // The canned candle history: "SLOW" answers late, "EMPTY" has no bars,
    // "DOWN" fails, others have 60 bars at "1D" and 200 at longer timeframes.
    function test_chartBoxStates() {
        const slow = open({ symbol: "SLOW" })
        const chart = part(slow, "quickViewChart")
        verify(shows(chart, "candleChartLoading"))
        tryCompare(chart.plot, "hasData", true, 3000)
        verify(!shows(chart, "candleChartLoading"))
        compare(chart.chartHeight, 196)
        compare(chart.plot.height, 196)
        compare(chart.plot.visibleCount, 60)
        verify(!shows(chart, "candleChartControls"))

        const empty = part(open({ symbol: "EMPTY" }), "quickViewChart")
        tryVerify(() => shows(empty, "candleChartEmpty"), 2000)
        const word = part(empty, "candleChartEmpty").item
        compare(word.text, "No chart data")
        compare(word.font.pixelSize, DeskText.caption.font.pixelSize)
        const down = part(open({ symbol: "DOWN" }), "quickViewChart")
        tryVerify(() => shows(down, "candleChartError"), 2000)
        verify(!shows(down, "candleChartEmpty"))
    }

    function test_timeframeSwitchLoadsThatTimeframe() {
        const view = open({ symbol: "nabil" })
        const chart = part(view, "quickViewChart")
        tryCompare(chart.plot, "totalCount", 60, 2000)
        compare(chart.notifier.symbol, "NABIL")
        const segments = part(view, "quickViewTimeframes")
        verify(segments.dense)
        compare(segments.values, ["1D", "1M", "3M", "1Y"])
        compare(segments.selected, "1D")
        mouseClick(findChild(segments, "deskSegment-2"))
        compare(segments.selected, "3M")
        compare(chart.notifier.timeframe, "3M")
        tryCompare(chart.plot, "totalCount", 200, 2000)
        compare(chart.plot.visibleCount, 60)
        compare(chart.plot.firstVisible, 140)
    }

    function test_hostSectionWithItsTitle() {
        const view = open({ symbol: "NABIL", extraSection: extraComponent, extraSectionTitle: "Broker" })
        verify(shows(view, "hostSection"))
        compare(part(view, "quickViewExtraTitle").text, "Broker")
        const untitled = open({ symbol: "NABIL", extraSection: extraComponent })
        verify(!shows(untitled, "quickViewExtraTitle"))
        const none = open({ symbol: "NABIL" })
        verify(!shows(none, "quickViewExtra"))
    }

    function test_publishesOnceAfterStartAndOnEachNewSymbol() {
        let published = []
        const column = createTemporaryObject(columnComponent, testCase.parent)
        const view = column.view
        view.published.connect(symbol => published.push(symbol))
        view.symbol = "NABIL"
        tryCompare(published, "length", 1, 2000)
        compare(published[0], "NABIL")
        view.symbol = "NABIL"
        wait(50)
        compare(published.length, 1)
        view.symbol = "UNL"
        tryCompare(published, "length", 2, 2000)
        compare(published[1], "UNL")
    }

    function test_previewDialogShowsThePaneAndItsCloseButtonClosesIt() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        let result = { done: false, value: null }
        DeskDialogs.showDeskSheetDialog(page, previewComponent, { maxWidth: 420 })
            .then(value => { result.done = true; result.value = value })
        let close = null
        tryVerify(() => {
            close = findChild(T.Overlay.overlay, "quickViewClose")
            return close !== null && close.visible && close.width > 0
        }, 2000, "the pane shows in the dialog")
        const view = findChild(T.Overlay.overlay, "previewPane")
        verify(view.height > 300, "the pane fills the sheet")
        verify(view.implicitHeight > 700, "the pane asks for its whole height")
        compare(view.width, 420)
        tryVerify(() => findChild(T.Overlay.overlay, "quickViewFigures").visible, 2000)
        mouseClick(close)
        tryVerify(() => result.done, 2000, "the dialog closes")
        compare(result.value, "closed")
        tryVerify(() => findChild(T.Overlay.overlay, "quickViewClose") === null, 2000)
    }

    // The dialog is drawn above every page: the stock's page would open
    // beneath it.
    function test_openStockFromThePreviewDialogClosesIt() {
        const page = createTemporaryObject(pageComponent, testCase.parent)
        const result = { done: false, value: null }
        DeskDialogs.showDeskSheetDialog(page, previewComponent, { maxWidth: 420 })
            .then(value => { result.done = true; result.value = value })
        let button = null
        tryVerify(() => {
            button = findChild(T.Overlay.overlay, "quickViewOpen")
            return button !== null && button.visible && button.width > 0
        }, 2000, "the pane shows in the dialog")
        waitForRendering(button)
        const depth = router.value.depth
        mouseClick(button)
        compare(router.value.depth, depth + 1)
        compare(router.value.currentLocation, "/stock-detail?symbol=NABIL")
        tryVerify(() => result.done, 2000, "the dialog closes")
        compare(result.value, undefined, "dismissed, not closed by its close button")
        tryVerify(() => findChild(T.Overlay.overlay, "previewPane") === null, 2000)
    }

    function test_rendersInBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            const suffix = mode === darkMode ? "dark" : "light"
            const live = open({ symbol: "NABIL", marketStatus: "open", savedSymbols: ["NABIL"],
                                closeAction: () => {}, extraSection: extraComponent, extraSectionTitle: "Activity" })
            tryVerify(() => live.quickFacts.found, 2000)
            tryCompare(part(live, "quickViewChart").plot, "hasData", true, 2000)
            tryCompare(part(live, "quickViewChart").plot, "opacity", 1, 2000)
            verify(kitRenders.save(live.parent, "DeskStockQuickView-live-" + suffix))
            const plain = open({ symbol: "UNL" })
            tryVerify(() => plain.quickFacts.found, 2000)
            verify(kitRenders.save(plain.parent, "DeskStockQuickView-norange-" + suffix))
            const missing = open({ symbol: "NOPE" })
            verify(kitRenders.save(missing.parent, "DeskStockQuickView-missing-" + suffix))
        }
    }
}
