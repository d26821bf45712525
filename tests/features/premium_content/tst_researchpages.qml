import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.PremiumContent
import Tessaron.PremiumContentTest
import Tessaron.ScannerKit

// The research pages as their routes open them, over the documents of
// premium_content_qmltest.cpp, in the mobile layout unless told.
TestCase {
    id: testCase
    name: "ResearchPages"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    Component {
        id: scopeComponent
        DeskScope {
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function openPage(name, desktop, properties) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1200 : 412 })
        scope.loader.setSource(pages.url(name), properties || {})
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function texts(root) {
        const found = []
        const walk = item => {
            if (item.visible === false)
                return
            if (item.text !== undefined && typeof item.text === "string" && item.text !== "")
                found.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item)
                walk(item.contentItem)
        }
        walk(root)
        return found
    }

    function cards(page, name) {
        const list = findChild(page, "researchList")
        verify(list !== null)
        const found = []
        for (let i = 0; i < list.contentItem.children.length; ++i) {
            const c = list.contentItem.children[i]
            if (c.objectName === name && c.visible)
                found.push(c)
        }
        return found
    }

    function test_supportSetups_listPublishedItems_andTheFiltersNarrowThem() {
        const page = openPage("StocksNearSupportPage", false)
        tryVerify(() => findChild(page, "researchList") !== null && cards(page, "stockNearSupportCard").length === 2, 3000)
        const all = texts(page)
        verify(all.indexOf("DEUBL") >= 0 && all.indexOf("SAGBL") >= 0)
        verify(all.indexOf("PHEBL") < 0, "a draft is not listed")

        page.trend = "Uptrend"
        tryVerify(() => cards(page, "stockNearSupportCard").length === 1)
        page.supportType = "Trendline Support"
        tryVerify(() => findChild(page, "researchNoMatch").visible)
        compare(findChild(page, "researchNoMatch").text, "No items match the selected filters")
    }

    function test_levelCard_switchesItsReferencePriceToTheAlertTimePrice() {
        const page = openPage("StocksNearSupportPage", false)
        tryVerify(() => findChild(page, "researchList") !== null && cards(page, "stockNearSupportCard").length === 2, 3000)
        const card = cards(page, "stockNearSupportCard").find(c => c.modelData.stockSymbol === "DEUBL")
        // No live price in the tests: every distance reads "-" until the alert price is chosen.
        verify(texts(card).indexOf("Current Price vs Support Level") >= 0)
        verify(texts(card).indexOf("-") >= 0)
        mouseClick(findChild(card, "alertTimeLtp"))
        tryVerify(() => texts(card).indexOf("Alert Price vs Support Level") >= 0)
        const shown = texts(card)
        verify(shown.indexOf("-4.00%") >= 0, "immediate support 480 from 500: " + shown)
        verify(shown.indexOf("+5.00%") >= 0, "immediate resistance 525 from 500")
        const other = cards(page, "stockNearSupportCard").find(c => c.modelData.stockSymbol === "SAGBL")
        compare(findChild(other, "alertTimeLtp").visible, false, "no entry price, no toggle")
    }

    function textItem(root, text) {
        if (root.visible === false)
            return null
        if (root.text === text)
            return root
        for (let i = 0; i < root.children.length; ++i) {
            const found = textItem(root.children[i], text)
            if (found)
                return found
        }
        return root.contentItem && root.contentItem !== root ? textItem(root.contentItem, text) : null
    }

    function test_noChange_readsAsAGain_data() {
        return [
            { tag: "a sector that did not move", page: "WeeklySummaryDetailPage", props: { documentId: "w1" }, card: "" },
            { tag: "a level at the reference price", page: "StocksNearSupportPage", props: {}, card: "stockNearSupportCard" }
        ]
    }

    function test_noChange_readsAsAGain(data) {
        const page = openPage(data.page, false, data.props)
        let root = page
        if (data.card !== "") {
            tryVerify(() => findChild(page, "researchList") !== null && cards(page, data.card).length === 2, 3000)
            root = cards(page, data.card).find(c => c.modelData.stockSymbol === "DEUBL")
            // The next resistance stands at the alert price, 500.
            mouseClick(findChild(root, "alertTimeLtp"))
        } else {
            tryVerify(() => page.item !== null, 3000)
        }
        tryVerify(() => textItem(root, "+0.00%") !== null, 3000, texts(root).join(" | "))
        verify(Qt.colorEqual(textItem(root, "+0.00%").color, AppColors.gain))
    }

    function test_weeklyTradeSetup_observationsInThePrimaryTextColour() {
        const page = openPage("WeeklyTradeSetupPage", false)
        tryVerify(() => findChild(page, "researchList") !== null && cards(page, "weeklyTradeSetupCard").length === 1, 3000)
        const card = cards(page, "weeklyTradeSetupCard")[0]
        const observations = findChild(findChild(card, "keyObservations"), "researchRemark")
        compare(observations.text, "Volume rising into resistance")
        verify(Qt.colorEqual(observations.color, AppColors.textPrimary))
        verify(texts(card).indexOf("Key Observations") >= 0)
    }

    function test_weeklySummary_opensByIdEvenUnpublished_andAMissingIdSaysSo() {
        const page = openPage("WeeklySummaryDetailPage", false, { documentId: "w1" })
        tryVerify(() => page.item !== null, 3000)
        const shown = texts(page)
        verify(shown.indexOf("Jan 6 - 10, 2025") >= 0, shown)
        verify(shown.indexOf("-1.23%") >= 0)
        verify(shown.indexOf("-32.50 pts") >= 0)
        verify(shown.indexOf("Rs 2.50 Cr") >= 0)
        verify(shown.indexOf("+4.56%") >= 0)
        verify(shown.indexOf("Top Losers") < 0, "no losers, no section")
        verify(shown.indexOf("Full Analysis") < 0, "an empty analysis hides its section")
        verify(shown.indexOf("Major News & Events") >= 0)

        const missing = openPage("WeeklySummaryDetailPage", false, { documentId: "nope" })
        tryVerify(() => findChild(missing, "researchItemMissing").visible, 3000)
        compare(findChild(missing, "researchItemMissing").text, "Summary not found")

        // A summary that cannot be read is a failure with Retry, never "not found".
        const broken = openPage("WeeklySummaryDetailPage", false, { documentId: "broken" })
        tryVerify(() => findChild(broken, "researchItemError").visible, 3000)
        verify(!findChild(broken, "researchItemMissing").visible)
        verify(findChild(broken, "researchItemRetry").visible)
    }

    function test_hub_listsPublishedSummariesOnly() {
        const page = openPage("PremiumInsightsPage", false)
        // The only summary is a draft: the hub lists published ones only.
        tryVerify(() => findChild(page, "summariesEmpty").visible, 3000)
        verify(texts(page).indexOf("No Weekly Summaries") >= 0)
    }

    function test_desktopLayout_handsSupportSetupsToTheTradeLabView() {
        const page = openPage("StocksNearSupportPage", true)
        tryVerify(() => findChild(page, "deskSupportSetupsView") !== null, 3000)
        const view = findChild(page, "deskSupportSetupsView")
        tryVerify(() => view.notifier !== null && !view.notifier.loading, 3000)
        compare(view.count, 2)
    }

    function test_tradeLabView_showsEachStocksLivePrice() {
        const page = openPage("StocksNearSupportPage", true)
        tryVerify(() => findChild(page, "deskSupportSetupsView") !== null, 3000)
        const view = findChild(page, "deskSupportSetupsView")
        tryVerify(() => view.notifier !== null && !view.notifier.loading, 3000)
        // The live list trades SAGBL; DEUBL is not in it.
        tryVerify(() => view.liveLtp({stockSymbol: "SAGBL"}) === 310.25, 3000)
        compare(view.liveLtp({stockSymbol: "DEUBL"}), null)
        tryVerify(() => texts(view).indexOf("310.25") >= 0, 3000)
        verify(texts(view).indexOf("LTP") >= 0)
        // A new live list moves the table's LTP with the rest.
        ResearchMarketFixture.tradeSagblAt(320.5)
        tryVerify(() => view.liveLtp({stockSymbol: "SAGBL"}) === 320.5, 3000)
        tryVerify(() => texts(view).indexOf("320.50") >= 0, 3000, "the LTP cell follows")
        verify(texts(view).indexOf("310.25") < 0, "no cell keeps the old price")
        ResearchMarketFixture.tradeSagblAt(310.25)
        tryVerify(() => view.liveLtp({stockSymbol: "SAGBL"}) === 310.25, 3000)
    }

    TradeLabAddedColumn { id: addedColumn; dateOf: row => row.date }
    Component {
        id: addedCell
        DeskScanCellItem { column: addedColumn; height: 44 }
    }

    // The "Added" date is the only cell that tells two picks of one stock
    // apart: the widest dates show whole in the column, at the width a table
    // row gives its cell (the column's less 6 either side).
    function test_tradeLabAddedColumn_showsTheWholeDate() {
        for (const iso of ["2026-12-30T09:15:00Z", "2026-05-28T09:15:00Z", "2026-09-30T09:15:00Z", "2026-11-28T09:15:00Z"]) {
            const cell = createTemporaryObject(addedCell, testCase, { row: { date: new Date(iso) }, width: addedColumn.width - 12 })
            compare(cell.text, DeskFormat.date(new Date(iso)))
            verify(/^[A-Z][a-z]{2} \d{1,2}, \d{4}$/.test(cell.text), cell.text)
            const parts = []
            for (let i = 0; i < cell.children.length; ++i) {
                if (cell.children[i].visible && cell.children[i].text === cell.text)
                    parts.push(cell.children[i])
            }
            compare(parts.length, 1, "one line shows " + cell.text)
            verify(!parts[0].truncated, cell.text + " is cut at " + addedColumn.width)
        }
    }

    function test_tradeLabView_selectsAPickByItsId() {
        const page = openPage("StocksNearSupportPage", true)
        tryVerify(() => findChild(page, "deskSupportSetupsView") !== null, 3000)
        const view = findChild(page, "deskSupportSetupsView")
        tryVerify(() => view.notifier !== null && !view.notifier.loading && view.count === 2, 3000)
        // A stock picked twice is two rows: the pick's own id names each.
        tryVerify(() => view.selection.selected !== "", 3000, "the first pick of a wide frame")
        const first = view.notifier.rows.get(0)
        compare(view.selection.selected, first.id)
        compare(view.rowFor(first.id).stockSymbol, first.stockSymbol)
        verify(view.rowFor(first.stockSymbol) === null, "the symbol is no key")
        tryVerify(() => findChild(view, "scanInspectorView") !== null, 3000)
        compare(findChild(view, "scanInspectorView").symbol, first.stockSymbol, "the inspector shows the pick's stock")
        compare(view.layout.trailing.objectName, "tradeLabFreshness", "the market's freshness stands after the title")
    }
}
