import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.BrokerIntel
import Tessaron.SmartMoney
import Tessaron.BrokerIntelTesting

// The broker-intelligence pages as their routes open them, over canned
// replies (brokerintel_qmltest.cpp), on the phone and the desktop in both
// themes.
TestCase {
    id: testCase
    name: "BrokerIntelPages"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AggressiveAccumulatorsWatch { id: accumulators }
    DistributionLeadersWatch { id: leaders }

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

    function openPage(name, desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1440 : 412 })
        scope.loader.setSource(pages.url(name))
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function visibleTexts(root) {
        const found = []
        const walk = item => {
            if (!item.visible)
                return
            if (item.text !== undefined && typeof item.text === "string" && item.textFormat !== undefined)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item && item.contentItem.children)
                walk(item.contentItem)
        }
        walk(root)
        return found
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function cleanup() {
        BrokerIntelFixture.release()
        theme.value.setThemeMode(lightMode)
        if (accumulators.value)
            accumulators.value.tier = -1
    }

    function test_sharePages_renderInBothLayoutsAndThemes_data() {
        return [
            { tag: "accumulators phone", page: "AggressiveAccumulatorsPage", desktop: false, first: "NABIL" },
            { tag: "accumulators desk", page: "AggressiveAccumulatorsPage", desktop: true, first: "NABIL" },
            { tag: "leaders phone", page: "DistributionLeadersPage", desktop: false, first: "SHIVM" },
            { tag: "leaders desk", page: "DistributionLeadersPage", desktop: true, first: "SHIVM" },
        ]
    }
    function test_sharePages_renderInBothLayoutsAndThemes(data) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(data.page, data.desktop)
            if (data.desktop)
                tryVerify(() => findChild(page, "smToolTable") !== null, 3000, "the frame makes its table once loaded")
            const table = data.desktop ? child(page, "smToolTable") : child(page, "biShareTable")
            tryVerify(() => table.visible, 3000)
            tryVerify(() => visibleTexts(table).some(t => t.text === data.first), 3000, data.first + " shows")
            waitForRendering(page)
            if (!data.desktop) {
                const badges = visibleTexts(table).filter(t => t.objectName === "tierBadgeText")
                verify(badges.length > 0, "the tier column shows its badges")
                for (const text of badges) {
                    const badge = text.parent
                    const left = text.mapToItem(table, 0, 0).x
                    verify(text.implicitWidth <= badge.width, `the "${text.text}" badge holds its label`)
                    verify(left >= 0 && left + text.implicitWidth <= table.width + 0.5,
                           `the "${text.text}" label lies inside the table (${left}..${left + text.implicitWidth} of ${table.width})`)
                }
            }
        }
    }

    function test_phone_brokerMarkupShowsAsTyped_andTierFiltersOnTheDevice() {
        const page = openPage("AggressiveAccumulatorsPage", false)
        const table = child(page, "biShareTable")
        tryVerify(() => table.visible, 3000)
        compare(table.rowsModel.count, 4)
        tryVerify(() => visibleTexts(table).some(t => t.text === "58"), 3000, "the broker column shows ids")
        accumulators.value.tier = 2 // apex
        tryCompare(table.rowsModel, "count", 1)
        // The rows in sight are made again on the next frame.
        tryVerify(() => visibleTexts(table).some(t => t.text === "NABIL")
                  && !visibleTexts(table).some(t => t.text === "UPPER"))
        accumulators.value.tier = 1 // dominant
        tryCompare(table.rowsModel, "count", 1)
        tryVerify(() => visibleTexts(table).some(t => t.text === "UPPER"))
    }

    function test_desk_brokerNamesArePlainText_andTiersCountTheWholeResult() {
        const page = openPage("DistributionLeadersPage", true)
        tryVerify(() => findChild(page, "smToolTable") !== null, 3000)
        const table = child(page, "smToolTable")
        tryVerify(() => table.visible, 3000)
        tryVerify(() => visibleTexts(table).some(t => t.objectName === "smBrokerLabel"), 3000)
        const names = visibleTexts(table).filter(t => t.objectName === "smBrokerLabel")
        const marked = names.find(t => t.text.indexOf("<i>") >= 0)
        verify(marked !== undefined, "the name keeps its tags")
        compare(marked.textFormat, Text.PlainText)
        leaders.value.tier = 2
        tryCompare(table.model, "count", 1)
        compare(leaders.value.tierCount(-1), 3, "the counts stay over all rows")
        compare(leaders.value.tierCount(0), 1)
        leaders.value.tier = -1
    }

    // The pull reloads from the server and waits for it: the spinner stays
    // and the light tap comes only once the reload has answered.
    function test_phone_pullWaitsForTheReload() {
        const page = openPage("AggressiveAccumulatorsPage", false)
        const screen = child(page, "biShareScreen")
        tryVerify(() => child(page, "biShareTable").visible, 3000)
        const refresher = child(page, "biShareRefresh")
        const taps = createTemporaryObject(spyComponent, testCase, { target: screen, signalName: "lightImpact" })
        BrokerIntelFixture.hold()
        refresher.show()
        tryVerify(() => BrokerIntelFixture.waiting > 0, 2000, "the pull asks again")
        wait(100)
        verify(refresher.refreshing, "the spinner waits for the reload")
        compare(taps.count, 0)
        BrokerIntelFixture.release()
        tryVerify(() => !refresher.refreshing, 3000)
        compare(taps.count, 1)
        tryVerify(() => child(page, "biShareTable").visible, 3000)
    }

    function test_phone_emptySectorShowsTheSentenceWithTheDate() {
        const page = openPage("DistributionLeadersPage", false)
        const screen = child(page, "biShareScreen")
        tryVerify(() => child(page, "biShareTable").visible, 3000)
        screen.reload(null, "empty")
        tryVerify(() => child(page, "biEmpty").visible, 3000)
        compare(child(page, "biEmptyText").text, "No distribution leaders in this view.")
        screen.reload(null, null, true)
        tryVerify(() => child(page, "biShareTable").visible, 3000)
    }

    function test_holdingAndMatching_renderInBothLayoutsAndThemes_data() {
        return [
            { tag: "holding phone", page: "AggressiveHoldingPage", desktop: false, table: "holdingTable" },
            { tag: "holding desk", page: "AggressiveHoldingPage", desktop: true, table: "smToolTable" },
            { tag: "matching phone", page: "MatchingBuySellPage", desktop: false, table: "matchingTable" },
            { tag: "matching desk", page: "MatchingBuySellPage", desktop: true, table: "smToolTable" },
        ]
    }
    function test_holdingAndMatching_renderInBothLayoutsAndThemes(data) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(data.page, data.desktop)
            tryVerify(() => findChild(page, data.table) !== null, 3000)
            const table = child(page, data.table)
            tryVerify(() => table.visible, 3000)
            tryVerify(() => visibleTexts(table).some(t => t.text === "NABIL"), 3000)
            waitForRendering(page)
        }
    }

    function test_phone_holding_missingFiguresAreTertiary_andMarkupIsTyped() {
        const page = openPage("AggressiveHoldingPage", false)
        const table = child(page, "holdingTable")
        tryVerify(() => table.visible, 3000)
        tryVerify(() => visibleTexts(table).some(t => t.objectName === "holdingFigure"), 3000)
        const figures = visibleTexts(table).filter(t => t.objectName === "holdingFigure")
        const dash = figures.find(t => t.text === "—")
        verify(dash !== undefined, "a zero PBV shows the dash")
        verify(Qt.colorEqual(dash.color, AppColors.textTertiary))
        const eps = figures.find(t => t.text === "32.15")
        verify(Qt.colorEqual(eps.color, AppColors.textPrimary))
        const marked = visibleTexts(table).find(t => t.text === "<b>X</b>")
        verify(marked !== undefined, "the symbol keeps its tags")
        compare(marked.textFormat, Text.PlainText)
        page.notifier.pickThreshold(2)
        tryVerify(() => child(page, "biEmpty").visible, 3000)
        compare(child(page, "biEmptyText").text, "No stocks meet this threshold.")
        page.notifier.pickThreshold(0)
        tryVerify(() => table.visible, 3000)
    }

    function test_matching_bandCutsOnTheDevice_andTheExplainerOpens() {
        const page = openPage("MatchingBuySellPage", false)
        const table = child(page, "matchingTable")
        tryVerify(() => table.visible, 3000)
        page.notifier.setBand(1) // mid: 11000 to 24999
        tryCompare(table.rowsModel, "count", 1)
        tryVerify(() => visibleTexts(table).some(t => t.text === "UPPER"))
        verify(visibleTexts(table).some(t => t.text === "Rs 24.00 L"))
        page.notifier.setBand(3)
        tryCompare(table.rowsModel, "count", 3)
        verify(visibleTexts(table).some(t => t.text === "Rs 950"))
        mouseClick(child(page, "matchingAbout"))
        tryVerify(() => findChild(page, "featureExplainerSheet") !== null, 3000)
        const sheet = findChild(page, "featureExplainerSheet")
        const body = findChild(sheet, "featureExplainerBody").text
        verify(body.startsWith("Matching Buy/Sell highlights stocks"), body)
        verify(body.indexOf("\n\nUse the threshold chips (10K+ / 25K+ / 50K+)") > 0, "two paragraphs")
        sheet.close()
        tryVerify(() => findChild(page, "featureExplainerSheet") === null, 2000)
    }

    function test_desk_matching_brokerNamesArePlainText() {
        const page = openPage("MatchingBuySellPage", true)
        tryVerify(() => findChild(page, "smToolTable") !== null, 3000)
        const table = child(page, "smToolTable")
        tryVerify(() => visibleTexts(table).some(t => t.text.indexOf("<b>") >= 0), 3000)
        const marked = visibleTexts(table).find(t => t.text.indexOf("<b>") >= 0)
        compare(marked.textFormat, Text.PlainText)
    }

    function deskView(pageName, viewName) {
        const page = openPage(pageName, true)
        tryVerify(() => findChild(page, viewName) !== null, 3000)
        return { page: page, view: findChild(page, viewName) }
    }
    function labelsAt(view, width) {
        return view.columnsFor(width).map(c => c.label)
    }
    function statValues(strip) {
        const out = []
        for (let i = 0; i < strip.items.length; ++i) {
            const stat = strip.items[i]
            out.push(stat.label + "=" + stat.value + (stat.sub ? " (" + stat.sub + ")" : ""))
        }
        return out
    }
    function factTexts(facts) {
        return facts.facts.map(f => f.label + "=" + (f.value !== undefined ? f.value : "view"))
    }

    function test_desk_holdings_columnsByWidth_data() {
        return [
            { tag: "600", width: 600, labels: ["Stock", "Shares kept", "Of float", "LTP", "PBV", "EPS"] },
            { tag: "640", width: 640, labels: ["Stock", "Shares kept", "Of float", "LTP", "PBV", "EPS", ""] },
            { tag: "760", width: 760, labels: ["Stock", "Shares kept", "Of float", "LTP", "PBV", "EPS", "Float", ""] },
            { tag: "880", width: 880, labels: ["Stock", "Shares kept", "Of float", "LTP", "PBV", "EPS", "Float", "Market cap", ""] },
            { tag: "980", width: 980, labels: ["Stock", "Shares kept", "Of float", "LTP", "PBV", "EPS", "Float", "Market cap", "Change", ""] },
        ]
    }
    function test_desk_holdings_columnsByWidth(data) {
        const desk = deskView("AggressiveHoldingPage", "smHoldingsView")
        compare(labelsAt(desk.view, data.width), data.labels)
    }

    function test_desk_holdings_figuresSummaryAndInspector() {
        const desk = deskView("AggressiveHoldingPage", "smHoldingsView")
        const page = desk.page
        const view = desk.view
        page.notifier.pickThreshold(1)
        tryVerify(() => view.ready && view.rows.count === 4, 3000)
        tryVerify(() => findChild(view, "smToolTable") !== null && findChild(view, "smToolTable").visible, 3000)
        const table = findChild(view, "smToolTable")
        tryVerify(() => visibleTexts(table).some(t => t.text === "3.0%"), 3000, "1,20,000 of 40,00,000 floated")
        tryVerify(() => visibleTexts(table).some(t => t.text === "640.50"), 3000, "NICA takes the live price")
        compare(statValues(child(view, "smHoldingsSummary")),
                ["Stocks=4", "Shares kept=" + DeskFormat.compact(300000), "Most of float=3.0% (HIDCL)", "Median PBV=3.40"])

        // Wide: the first row is in the inspector without a click.
        tryVerify(() => findChild(view, "smHoldingsFacts") !== null, 3000)
        compare(factTexts(child(view, "smHoldingsFacts")),
                ["Shares kept=1,20,000", "Worth at LTP=" + DeskFormat.rupees(120000 * 200), "Of float=3.00%",
                 "Float=40,00,000", "PBV=1.20", "EPS=-Rs 1.50", "Market cap=" + DeskFormat.rupees(5e9)])
        view.select(view.shownRows.rowAt(3)) // ZZZ: no price of its own nor a live one
        tryVerify(() => factTexts(child(view, "smHoldingsFacts"))[1] === "Of float=-", 3000)
        compare(factTexts(child(view, "smHoldingsFacts")),
                ["Shares kept=30,000", "Of float=-", "Float=-", "PBV=5.00", "EPS=-", "Market cap=-"])

        // The company name is searched too, in any letter case.
        view.shownRows.query = "bank"
        tryCompare(view.shownRows, "count", 2)
        compare([view.shownRows.keyAt(0), view.shownRows.keyAt(1)], ["NABIL", "NICA"])
        compare(child(view, "smToolHeader").title, "2 of 4 stocks")
        view.shownRows.query = ""
        page.notifier.pickThreshold(0)
    }

    function test_desk_matching_columnsByWidth_data() {
        return [
            { tag: "550", width: 550, labels: ["Stock", "Buyer → Seller", "Units", "Value"] },
            { tag: "700", width: 700, labels: ["Stock", "Buyer", "Seller", "Units", "Value", ""] },
            { tag: "840", width: 840, labels: ["Stock", "Buyer", "Seller", "Units", "Value", "Avg price", ""] },
            { tag: "920", width: 920, labels: ["Stock", "Buyer", "Seller", "Units", "Value", "Avg price", "Gap", ""] },
            { tag: "1080", width: 1080, labels: ["Stock", "Buyer", "Seller", "Units", "Value", "Avg price", "Gap", "LTP", "Change", ""] },
        ]
    }
    function test_desk_matching_columnsByWidth(data) {
        const desk = deskView("MatchingBuySellPage", "smMatchingView")
        compare(labelsAt(desk.view, data.width), data.labels)
    }

    function test_desk_matching_sortedPairsSummaryAndInspectorLists() {
        const desk = deskView("MatchingBuySellPage", "smMatchingView")
        const page = desk.page
        const view = desk.view
        page.notifier.loadSector("pairs")
        tryVerify(() => view.ready && view.rows.count === 5, 3000)
        compare(view.rows.get(0).key, "NABIL|34|58|2026-03-04T00:00:00Z", "the most units first")
        compare(view.rows.get(1).key, "UPPER|58|21|", "a pair without a date")
        compare(view.freshness.asOf, DeskFormat.day(view.rows.get(0).date), "the latest date")
        compare(statValues(child(view, "smMatchingSummary")),
                ["Stocks=3", "Units=" + DeskFormat.compact(28000), "Value=" + DeskFormat.rupees(7400000),
                 "Biggest pair=" + DeskFormat.rupees(2000000) + " (NABIL · 34 → 58)"])

        // The first row is selected: NABIL 34 → 58.
        tryVerify(() => findChild(view, "smMatchingExtra") !== null, 3000)
        const extra = child(view, "smMatchingExtra")
        compare(extra.sameStock.map(l => l.title + " / " + l.caption), ["Broker 58 → Broker 17 / 58 → 17", "Broker 58 → Broker 17 / 58 → 17"])
        compare(extra.sameBuyer.length, 0, "broker 34 is in no other pair")
        verify(!child(extra, "smMatchingSameBuyer").visible)

        // A mini-list row selects its pair; the identical pair is not listed.
        child(child(extra, "smMatchingSameStock"), "smMiniRow0").activate()
        tryCompare(view, "selectedRowKey", "NABIL|58|17|2026-03-02T00:00:00Z")
        tryVerify(() => findChild(view, "smMatchingExtra") !== null && findChild(view, "smMatchingExtra").row.key === view.selectedRowKey, 3000)
        const moved = child(view, "smMatchingExtra")
        compare(moved.sameStock.map(l => l.caption), ["34 → 58"])
        compare(moved.sameBuyer.map(l => l.title + " / " + l.caption + " / " + l.bought),
                ["NABIL / Sold to 34 / false", "UPPER / Bought from 21 / true"])

        // Labels of a buyer without a name, and without a name or a number.
        const unnamed = view.rows.get(2)
        compare(unnamed.symbol, "NICA")
        compare(SmKit.brokerLabel(unnamed.buyBrokerId, unnamed.buyBrokerName), "Unknown broker")
        compare(SmKit.brokerLabel(view.rows.get(1).buyBrokerId, view.rows.get(1).buyBrokerName), "Broker 58")
        compare(view.brokerNumber("58"), 58)
        compare(view.brokerNumber("A1"), 0)
        page.notifier.loadSector(null)
    }

    function test_desk_share_columnsByWidth_data() {
        return [
            { tag: "600", width: 600, labels: ["Stock", "Broker", "Bought", "Share"] },
            { tag: "700", width: 700, labels: ["Stock", "Broker", "Size", "Bought", "Share", ""] },
            { tag: "1000", width: 1000, labels: ["Stock", "Broker", "Size", "Bought", "Share", "Vol", "LTP", "Change", ""] },
        ]
    }
    function test_desk_share_columnsByWidth(data) {
        const desk = deskView("AggressiveAccumulatorsPage", "smShareTool")
        const columns = desk.view.columnsFor(data.width)
        compare(columns.map(c => c.label), data.labels)
        // Narrow, the stock drops its badge.
        const stock = createTemporaryObject(columns[0].cell, testCase, { row: { symbol: "NABIL" } })
        compare(stock.compact, data.width < 640)
        tryCompare(stock, "caption", "Nabil Bank Limited", 3000, "the live company name under the symbol")
    }

    // The rows by quantity; a broker's big buys of one stock on two days are two rows: each is
    // listed with the broker's other trades, and the facts sit in the kit's box.
    function test_desk_share_rowsByDay_factsAndInspectorLists() {
        const desk = deskView("AggressiveAccumulatorsPage", "smShareTool")
        const view = desk.view
        tryVerify(() => view.ready && view.rows.count === 4, 3000)
        view.sectorAction("days")
        tryVerify(() => view.ready && view.rows.count === 4 && view.rows.get(0).date !== "", 3000)
        tryVerify(() => findChild(view, "smShareExtra") !== null, 3000)
        tryCompare(view, "selectedRowKey", "NABIL|58|2025-01-02T00:00:00Z")
        const extra = child(view, "smShareExtra")
        compare(factTexts(child(extra, "smShareFacts")),
                ["Broker=view", "Bought=2,50,000", "Stock vol=" + DeskFormat.whole(view.rows.get(0).totalVolume), "Share of vol=27.50%",
                 "Size=view", "Date=" + DeskFormat.date(view.rows.get(0).date)])
        const sameStock = child(extra, "smShareSameStock")
        compare(sameStock.title, "Other big buyers")
        compare(sameStock.rows.map(r => r.tag + " " + r.value), ["58 12.0%", "34 6.0%"])
        const sameBroker = child(extra, "smShareSameBroker")
        compare(sameBroker.title, "Broker 58 also bought")
        compare(sameBroker.rows.map(r => r.title + " / " + r.caption + " / " + r.value),
                ["NABIL / 90,000 units / 12.0%", "ZZZ / 8,000 units / 5.5%"])
        // The other day's row is picked from the list.
        child(sameBroker, "smMiniRow0").activate()
        tryCompare(view, "selectedRowKey", "NABIL|58|2025-01-03T00:00:00Z")
        verify(child(view, "smShareSummary").items.length === 4, "the summary is the kit's strip")
        view.sectorAction(null)
    }
}
