import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.BrokerAccumulation

// The slow-accumulation page over canned lists (brokeraccumulation_qmltest.cpp)
// in both layouts and themes.
TestCase {
    id: testCase
    name: "SlowAccumulationPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: scopeComponent
        DeskScope {
            id: scope
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function openPage(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1440 : 412 })
        scope.loader.setSource(pages.url("SlowAccumulationPage"), {})
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    // The last test's page state goes once the event loop turns, as between
    // two visits of the page.
    function init() {
        wait(0)
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_rowsShowInBothLayoutsAndThemes_data() {
        return [{tag: "phone-light", desktop: false, mode: lightMode}, {tag: "phone-dark", desktop: false, mode: darkMode},
                {tag: "desk-light", desktop: true, mode: lightMode}, {tag: "desk-dark", desktop: true, mode: darkMode}]
    }

    function test_rowsShowInBothLayoutsAndThemes(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(data.desktop)
        tryVerify(() => page.notifier && page.notifier.ready, 3000, "the first frame fetches")
        compare(page.notifier.rows.count, 3, "the distributing row is left out")
        if (data.desktop) {
            const view = child(page, "smSlowAccumulationView")
            tryVerify(() => findChild(page, "smToolTable") !== null && findChild(page, "smToolTable").visible, 3000)
            compare(view.shownRows.count, 3)
            tryVerify(() => findChild(page, "smFlowBroker") !== null, 2000)
        } else {
            const symbol = child(page, "symbol-0")
            tryVerify(() => symbol.visible)
            compare(symbol.text, "NABIL")
        }
        waitForRendering(page)
        verify(kitRenders.save(page, "SlowAccumulation-" + data.tag))
    }

    function test_brokerNamesArePlainText() {
        const page = openPage(false)
        tryVerify(() => page.notifier && page.notifier.ready, 3000)
        const frozen = child(page, "frozenColumn")
        let found = null
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (c.text === "<b>Bold</b> Securities")
                    found = c
                walk(c)
            }
        }
        tryVerify(() => { walk(page); return found !== null }, 2000, "the name shows with its tags")
        compare(found.textFormat, Text.PlainText)
    }

    function test_headerTapSortsAndTheBandFetches() {
        const page = openPage(false)
        tryVerify(() => page.notifier && page.notifier.ready, 3000)
        mouseClick(child(page, "header-2")) // ACC. QNT: largest first
        compare(page.notifier.sortColumn, 2)
        tryVerify(() => { const s = findChild(page, "symbol-0"); return s !== null && s.text === "UPPER" }, 2000,
                  "the most kept shares first")
        page.notifier.bandIndex = 1
        tryVerify(() => page.notifier.ready, 2000)
        compare(page.notifier.sortColumn, 2, "the sort stays")
    }

    // The desktop body is the named view over the page's one state: its
    // choices go back to the page, and it sorts on its own.
    function test_theDesktopViewShowsThePagesStateAndHandsChoicesBack() {
        const page = openPage(true)
        tryVerify(() => page.notifier && page.notifier.ready, 3000)
        const view = child(page, "smSlowAccumulationView")
        compare(view.entries.length, 3, "the accumulating entries, unsorted")
        compare(view.timeframe, 0)
        compare(view.dateRange, page.notifier.dateRange)
        verify(!view.loading)
        compare(view.bandOptions.length, 4)
        compare(view.bandOptions[0].band, null)

        tryVerify(() => view.shownRows.count === 3, 2000)
        compare(view.shownRows.rowAt(0).symbol, "UPPER", "the most kept shares first")
        compare(page.notifier.sortColumn, -1, "the view's order is its own")

        view.timeframeAction(3)
        compare(page.notifier.periodIndex, 2, "one month")
        tryVerify(() => page.notifier.ready, 2000)
        compare(view.timeframe, 3)
        view.bandAction(2)
        compare(page.notifier.bandIndex, 2)
        tryVerify(() => page.notifier.ready, 2000)
        compare(child(view, "smSlowBands").options[2].label, "20K to 26K")
        compare(child(view, "smSlowBands").options[0].label, "Any amount")
    }

    // The kept shares' facts and figures on the kit's box and strip, the
    // stock in the kit's cell (no badge when narrow), the broker as its label.
    function test_desk_flowFactsSummaryAndCells() {
        const page = openPage(true)
        tryVerify(() => page.notifier && page.notifier.ready, 3000)
        const view = child(page, "smSlowAccumulationView")
        tryVerify(() => view.shownRows.count === 3 && findChild(view, "smFlowFacts") !== null, 3000)
        compare(view.selectedRowKey, "UPPER|7", "the most kept shares first")
        compare(child(view, "smFlowFacts").facts.map(f => f.label + "=" + (f.value !== undefined ? f.value : "view")),
                ["Broker=view", "Bought=26,00,000 · " + DeskFormat.rupees(2600000 * 412.5),
                 "Sold=4,00,000 · " + DeskFormat.rupees(400000 * 418), "Shares kept=22,00,000",
                 "Money kept=" + DeskFormat.rupees(2600000 * 412.5 - 400000 * 418), "Avg buy=412.50", "Avg sell=418.00"])
        const strip = child(view, "smFlowSummary")
        compare(strip.items.length, 4)
        compare(strip.items[0].label + "=" + strip.items[0].value, "Stocks=3")

        const columns = w => view.columnsFor(w)
        for (const w of [600, 900]) {
            const stock = createTemporaryObject(columns(w)[0].cell, testCase, { row: { symbol: "NABIL" } })
            compare(stock.compact, w < 640, "at " + w)
        }
        const broker = createTemporaryObject(columns(900)[1].cell, testCase, { row: { brokerId: "7", brokerName: "" } })
        compare(broker.label, "Broker 7")
    }
}
