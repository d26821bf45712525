import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Routing
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.SnackBar
import Tessaron.AdminResearch
import Tessaron.AdminResearchTesting

// The weekly summary, weekly watchlist, news, SIP and investment editors on
// the shared frame, in both layouts: each kind's cards and sheets, the
// watchlist's rows on a working copy, and the checks of the week and of the
// source address.
TestCase {
    id: testCase
    name: "ResearchKinds"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    AppRouterWatch { id: appRouter }

    Component {
        id: scopeComponent
        DeskScope {
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    readonly property var kinds: [
        { page: "AdminInvestmentStocksPage", card: "investmentStockEditorCard", kind: "investment_stocks",
          heading: "NABIL", title: "Investment Stocks", addTitle: "Add Investment Stock", editTitle: "Edit Entry",
          addButton: "Add", editButton: "Update", field: "input_eps", edited: "32.456" },
        { page: "AdminSipStocksPage", card: "sipStockEditorCard", kind: "sip_stocks",
          heading: "NICA", title: "SIP Stocks", addTitle: "Add SIP Stock", editTitle: "Edit Entry",
          addButton: "Add", editButton: "Update", field: "input_suggestedSipAmount", edited: "2500.6" },
        { page: "AdminWeeklySummaryPage", card: "weeklySummaryEditorCard", kind: "weekly_summary",
          title: "Weekly Summaries", addTitle: "Add Weekly Summary", editTitle: "Edit Summary",
          addButton: "Add Summary", editButton: "Update Summary", field: "input_closingIndex", edited: "2134.5" },
        { page: "AdminNepseNewsPage", card: "nepseNewsEditorCard", kind: "nepse_news",
          heading: "Policy rate cut", title: "NEPSE News", addTitle: "Add NEPSE News", editTitle: "Edit News",
          addButton: "Add News", editButton: "Update News", field: "input_title", edited: "Policy rate cut" },
        { page: "AdminWeeklyWatchlistPage", card: "weeklyWatchlistEditorCard", kind: "weekly_watchlist",
          title: "Weekly Watchlists", addTitle: "Add Weekly Watchlist", editTitle: "Edit Watchlist",
          addButton: "Add Watchlist", editButton: "Update Watchlist", field: "", edited: "" }
    ]

    function openPage(name, desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1200 : 412 })
        scope.loader.setSource(pages.url(name), { router: appRouter.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        waitForRendering(scope.loader.item)
        return scope.loader.item
    }
    function shown(root, name) {
        const found = []
        const seen = new Set()
        const walk = item => {
            if (!item || item.visible === false || seen.has(item))
                return
            seen.add(item)
            if (item.objectName === name)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item)
                walk(item.contentItem)
        }
        walk(root)
        return found
    }
    function overlay() { return testCase.Window.window.contentItem }
    function cards(page, name) { return shown(page, name).filter(c => c.item) }
    function cardWith(page, name, id) { return cards(page, name).find(c => c.item.id === id) }
    function openForm(page, id) {
        closeForms()
        page.openSheet(id)
        tryVerify(() => shown(overlay(), "researchEditorForm").length === 1, 2000)
        wait(300) // the sheet's opening
        return shown(overlay(), "researchEditorForm")[0]
    }
    function closeForms() {
        for (const name of ["researchRowForm", "researchEditorForm"]) {
            for (const form of shown(overlay(), name))
                form.dialog.closeWith(false)
            tryVerify(() => shown(overlay(), name).length === 0, 2000)
        }
    }
    function input(form, key) { return shown(form, "field_" + key)[0] }
    function both(rows) {
        const out = []
        for (const row of rows) {
            out.push(Object.assign({ tag: row.page + " mobile", desktop: false }, row))
            out.push(Object.assign({ tag: row.page + " desktop", desktop: true }, row))
        }
        return out
    }

    function test_eachSheet_rendersForAddAndEdit_data() { return both(kinds) }
    function test_eachSheet_rendersForAddAndEdit(data) {
        const page = openPage(data.page, data.desktop)
        tryVerify(() => cardWith(page, data.card, "published") !== undefined
                  && cardWith(page, data.card, "draft") !== undefined, 3000)
        compare(page.texts.title, data.title)
        const published = cardWith(page, data.card, "published")
        compare(shown(published, "statusBadge")[0].text, "Published")
        compare(published.border.width, 1)
        compare(shown(cardWith(page, data.card, "draft"), "statusBadge")[0].text, "Draft")
        if (data.heading)
            compare(published.heading, data.heading)

        let form = openForm(page, "")
        compare(findChild(form, "sheetTitle").text, data.addTitle)
        compare(findChild(form, "saveButton").label, data.addButton)
        if (data.field !== "")
            compare(findChild(form, data.field).text, "", "a new item starts empty")
        form = openForm(page, "published")
        compare(findChild(form, "sheetTitle").text, data.editTitle)
        compare(findChild(form, "saveButton").label, data.editButton)
        if (data.field !== "")
            compare(findChild(form, data.field).text, data.edited)
        verify(findChild(form, "publishSwitch").checked)
        closeForms()
    }

    function test_cards_showEachKindsFigures_data() { return [{ tag: "mobile", desktop: false }, { tag: "desktop", desktop: true }] }
    function test_cards_showEachKindsFigures(data) {
        let page = openPage("AdminInvestmentStocksPage", data.desktop)
        tryVerify(() => cards(page, "investmentStockEditorCard").length === 2, 3000)
        compare(shown(cardWith(page, "investmentStockEditorCard", "published"), "figure").map(f => f.text), ["32.46", "15.00", "2.46%"])
        compare(shown(cardWith(page, "investmentStockEditorCard", "draft"), "figure")[0].text, "-1.50")
        compare(shown(cardWith(page, "investmentStockEditorCard", "draft"), "reason").length, 0, "no reason, no label")

        page = openPage("AdminSipStocksPage", data.desktop)
        tryVerify(() => cards(page, "sipStockEditorCard").length === 2, 3000)
        const five = cardWith(page, "sipStockEditorCard", "published")
        compare(shown(five, "figure").map(f => f.text), [five.item.suggestedSipAmountDisplay, five.item.targetPriceDisplay, "3 years"])
        verify(five.item.suggestedSipAmountDisplay.includes("2,501"), "rounded to whole rupees")
        compare(shown(five, "reasonLine").length, 3)
        compare(shown(five, "moreReasons")[0].text, "  +2 more...")
        compare(shown(cardWith(page, "sipStockEditorCard", "draft"), "moreReasons").length, 0, "three reasons: no more line")

        page = openPage("AdminWeeklySummaryPage", data.desktop)
        tryVerify(() => cards(page, "weeklySummaryEditorCard").length === 2, 3000)
        const flat = shown(cardWith(page, "weeklySummaryEditorCard", "published"), "changePercent")[0]
        compare(flat.text, "+0.00%")
        compare(shown(cardWith(page, "weeklySummaryEditorCard", "published"), "closingIndex")[0].text, "NEPSE: 2,134.50")
        compare(shown(cardWith(page, "weeklySummaryEditorCard", "draft"), "changePercent")[0].text, "-1.23%")
        verify(!Qt.colorEqual(flat.color, shown(cardWith(page, "weeklySummaryEditorCard", "draft"), "changePercent")[0].color))

        page = openPage("AdminNepseNewsPage", data.desktop)
        tryVerify(() => cards(page, "nepseNewsEditorCard").length === 2, 3000)
        const news = cardWith(page, "nepseNewsEditorCard", "published")
        verify(shown(news, "impactBadge").length === 1)
        compare(shown(news, "marketImpact")[0].text, "Banks and finance may gain on cheaper funds")

        page = openPage("AdminWeeklyWatchlistPage", data.desktop)
        tryVerify(() => cards(page, "weeklyWatchlistEditorCard").length === 2, 3000)
        compare(shown(cardWith(page, "weeklyWatchlistEditorCard", "published"), "stockCount")[0].text, "3 stocks")
        compare(shown(cardWith(page, "weeklyWatchlistEditorCard", "draft"), "stockCount")[0].text, "1 stocks")
    }

    function test_watchlistRows_changeOnlyTheWorkingCopyUntilSaved_data() { return [{ tag: "mobile", desktop: false }, { tag: "desktop", desktop: true }] }
    function test_watchlistRows_changeOnlyTheWorkingCopyUntilSaved(data) {
        const page = openPage("AdminWeeklyWatchlistPage", data.desktop)
        tryVerify(() => cardWith(page, "weeklyWatchlistEditorCard", "draft") !== undefined, 3000)
        let form = openForm(page, "draft")
        compare(findChild(form, "rowCount").text, "Stocks (1)")
        mouseClick(shown(form, "removeRow")[0])
        compare(findChild(form, "rowCount").text, "Stocks (0)")
        verify(shown(form, "noRows").length === 1)
        compare(ResearchFixture.storedIn("weekly_watchlist", "draft", "stocks").length, 1, "nothing written yet")
        SnackBar.bar.clearQueue()
        form.submit()
        tryVerify(() => SnackBar.bar.showing && SnackBar.bar.message === "Please add at least one stock", 3000)

        form.editRow(-1)
        tryVerify(() => shown(overlay(), "researchRowForm").length === 1, 2000)
        wait(300)
        const rowForm = shown(overlay(), "researchRowForm")[0]
        compare(findChild(rowForm, "sheetTitle").text, "Add Stock")
        findChild(rowForm, "input_currentPrice").text = "abc"
        SnackBar.bar.clearQueue()
        rowForm.submit()
        tryVerify(() => SnackBar.bar.showing && SnackBar.bar.message === "Please select a stock", 3000)
        compare(shown(rowForm, "problem_currentPrice").length, 0, "only the stock is told")
        const symbol = data.desktop ? "UPPER" : "NICA"
        rowForm.symbol = symbol
        rowForm.stockName = symbol + " Limited"
        rowForm.submit()
        compare(findChild(rowForm, "problem_currentPrice").text, "Enter a valid number")
        compare(findChild(rowForm, "problem_reason").text, "Reason is required")
        findChild(rowForm, "input_currentPrice").text = "1,250"
        findChild(rowForm, "area_reason").text = "Sector strength"
        rowForm.submit()
        tryVerify(() => shown(overlay(), "researchRowForm").length === 0, 2000)
        compare(findChild(form, "rowCount").text, "Stocks (1)")
        compare(form.rows[0].currentPrice, 1250)
        compare(form.rows[0].triggerType, "technical")
        verify(ResearchFixture.storedIn("weekly_watchlist", "draft", "stocks")[0].symbol !== symbol, "still the stored row")

        form.submit()
        tryVerify(() => ResearchFixture.storedIn("weekly_watchlist", "draft", "stocks")[0].symbol === symbol, 3000)
        tryVerify(() => shown(overlay(), "researchEditorForm").length === 0, 2000)
    }

    function test_rowEdit_keepsItsPlace_andAClosedSheetSavesNothing() {
        const page = openPage("AdminWeeklyWatchlistPage", false)
        tryVerify(() => cardWith(page, "weeklyWatchlistEditorCard", "published") !== undefined, 3000)
        const form = openForm(page, "published")
        form.editRow(1)
        tryVerify(() => shown(overlay(), "researchRowForm").length === 1, 2000)
        wait(300)
        const rowForm = shown(overlay(), "researchRowForm")[0]
        compare(findChild(rowForm, "sheetTitle").text, "Edit Stock")
        compare(findChild(rowForm, "input_currentPrice").text, "700.0")
        compare(findChild(rowForm, "input_supportLevel").text, "0.0")
        findChild(rowForm, "input_currentPrice").text = "710"
        rowForm.submit()
        tryVerify(() => shown(overlay(), "researchRowForm").length === 0, 2000)
        compare(form.rows.map(r => r.symbol), ["NABIL", "NICA", "UPPER"])
        compare(form.rows[1].currentPrice, 710)
        const writes = ResearchFixture.writes()
        closeForms()
        compare(ResearchFixture.writes(), writes)
        compare(ResearchFixture.storedIn("weekly_watchlist", "published", "stocks")[1].currentPrice, 700)
    }

    function test_weekEndBeforeItsStart_isRefusedBesideTheField() {
        const page = openPage("AdminWeeklySummaryPage", false)
        tryVerify(() => cardWith(page, "weeklySummaryEditorCard", "published") !== undefined, 3000)
        const form = openForm(page, "published")
        verify(findChild(form, "weekStartField").visible)
        verify(shown(findChild(form, "weekStartField"), "weekDay")[0].text.match(/^[A-Z][a-z]{2} \d{2}, \d{4}$/))
        form.weekEnd = new Date(form.weekStart.getTime() - 3 * 86400000)
        const writes = ResearchFixture.writes()
        SnackBar.bar.clearQueue()
        form.submit()
        tryVerify(() => shown(findChild(form, "weekEndField"), "weekProblem").length === 1, 2000)
        compare(shown(findChild(form, "weekEndField"), "weekProblem")[0].text, "End date must be on or after start date")
        tryVerify(() => SnackBar.bar.showing, 2000)
        compare(ResearchFixture.writes(), writes)
        closeForms()
    }

    function test_newsSourceThatIsNotHttp_isRefused() {
        const page = openPage("AdminNepseNewsPage", true)
        tryVerify(() => cardWith(page, "nepseNewsEditorCard", "published") !== undefined, 3000)
        const form = openForm(page, "")
        compare(shown(form, "stockBox").length, 0, "no stock on this sheet")
        compare(shown(form, "dateBox").length, 0)
        compare(findChild(form, "dropdown_impactType").currentText, "Neutral")
        findChild(form, "input_title").text = "Bonus shares"
        findChild(form, "area_content").text = "A bank declares bonus shares."
        findChild(form, "area_marketImpact").text = "Banks up"
        findChild(form, "input_sourceUrl").text = "javascript:alert(1)"
        const writes = ResearchFixture.writes()
        form.submit()
        tryVerify(() => shown(form, "problem_sourceUrl").length === 1, 2000)
        compare(ResearchFixture.writes(), writes)
        findChild(form, "input_sourceUrl").text = "https://example.com/bonus"
        form.submit()
        tryVerify(() => ResearchFixture.idsIn("nepse_news", "title", "Bonus shares").length === 1, 3000)
        const id = ResearchFixture.idsIn("nepse_news", "title", "Bonus shares")[0]
        compare(ResearchFixture.storedIn("nepse_news", id, "sourceUrl"), "https://example.com/bonus")
        compare(ResearchFixture.storedIn("nepse_news", id, "impactType"), "neutral")
    }
}
