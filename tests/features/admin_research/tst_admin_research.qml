import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Routing
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.SnackBar
import Tessaron.AdminResearch
import Tessaron.AdminResearchTesting

// The weekly trade setup editor over a database held in memory, in both
// layouts: the cards with their badges and levels, the sheet's save steps,
// an edit, the toggle, a failed toggle and a failed read.
TestCase {
    id: testCase
    name: "AdminResearch"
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

    function openPage(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1200 : 412 })
        scope.loader.setSource(pages.url("AdminWeeklyTradeSetupPage"), { router: appRouter.value })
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
    function cardOf(page, symbol) {
        return shown(page, "weeklyTradeSetupEditorCard").find(c => c.item && c.item.stockSymbol === symbol)
    }
    function openForm(page, id) {
        closeForms()
        page.openSheet(id)
        tryVerify(() => shown(overlay(), "researchEditorForm").length === 1, 2000)
        wait(300) // the sheet's opening
        return shown(overlay(), "researchEditorForm")[0]
    }
    function closeForms() {
        for (const form of shown(overlay(), "researchEditorForm"))
            form.dialog.closeWith(false)
        tryVerify(() => shown(overlay(), "researchEditorForm").length === 0, 2000)
    }
    function layouts_data() { return [{ tag: "mobile", desktop: false }, { tag: "desktop", desktop: true }] }

    function test_cards_showBadgesLevelsAndRatio_data() { return layouts_data() }
    function test_cards_showBadgesLevelsAndRatio(data) {
        const page = openPage(data.desktop)
        tryVerify(() => cardOf(page, "NABIL") !== undefined && cardOf(page, "HIDCL") !== undefined, 3000)
        const published = cardOf(page, "NABIL")
        compare(shown(published, "statusBadge")[0].text, "Published")
        compare(published.border.width, 1)
        compare(shown(published, "level").map(l => l.text), ["Rs 120.00", "Rs 540.50", "Rs 0.00", "Rs 600.00"])
        compare(shown(published, "riskReward")[0].text, "R:R 1:2")
        verify(shown(published, "keyObservations").length === 1)
        const draft = cardOf(page, "HIDCL")
        compare(shown(draft, "statusBadge")[0].text, "Draft")
        compare(draft.border.width, 0)
        compare(shown(draft, "riskReward")[0].text, "R:R ")
        compare(shown(draft, "keyObservations").length, 0, "no observations, no line")
        compare(page.texts.title, "Weekly Trade Setups")
    }

    function test_sheet_stockFirst_thenNumbers_thenTheWrite_data() { return layouts_data() }
    function test_sheet_stockFirst_thenNumbers_thenTheWrite(data) {
        const page = openPage(data.desktop)
        tryVerify(() => cardOf(page, "NABIL") !== undefined, 3000)
        const form = openForm(page, "")
        compare(findChild(form, "sheetTitle").text, "Add Weekly Trade Setup")
        compare(findChild(form, "saveButton").label, "Add")
        const writes = ResearchFixture.writes()
        findChild(form, "input_minorSupport").text = "12,5"
        form.submit()
        wait(100)
        compare(ResearchFixture.writes(), writes, "no stock: nothing written")
        compare(shown(form, "problem_minorSupport").length, 0, "only the stock is told")

        const symbol = data.desktop ? "UPPER" : "NICA"
        form.symbol = symbol
        form.stockName = symbol + " Limited"
        form.submit()
        tryVerify(() => shown(form, "problem_minorSupport").length === 1, 2000)
        compare(findChild(form, "problem_minorSupport").text, "Enter a valid number")
        compare(ResearchFixture.writes(), writes)

        findChild(form, "input_minorSupport").text = "1,000"
        mouseClick(findChild(form, "choice_positional"))
        compare(form.choice("tradeType"), "positional")
        form.submit()
        tryVerify(() => ResearchFixture.idsOf(symbol).length === 1, 3000)
        const id = ResearchFixture.idsOf(symbol)[0]
        compare(ResearchFixture.stored(id, "minorSupport"), "1000")
        compare(ResearchFixture.stored(id, "tradeType"), "positional")
        compare(ResearchFixture.stored(id, "isPublished"), "false")
        tryVerify(() => shown(overlay(), "researchEditorForm").length === 0, 2000)
        tryVerify(() => cardOf(page, symbol) !== undefined, 3000)
    }

    function test_edit_opensStoredNumbers_andToggleFlipsTheBadge() {
        const page = openPage(false)
        tryVerify(() => cardOf(page, "HIDCL") !== undefined, 3000)
        const form = openForm(page, "draft")
        compare(findChild(form, "sheetTitle").text, "Edit Entry")
        compare(findChild(form, "saveButton").label, "Update")
        compare(findChild(form, "input_minorSupport").text, "250.0")
        compare(findChild(form, "input_majorResistance").text, "300.0")
        compare(findChild(form, "dateBox").text.split("/").length, 3)
        closeForms()

        page.act("toggle", cardOf(page, "HIDCL").item)
        tryVerify(() => ResearchFixture.stored("draft", "isPublished") === "true", 3000)
        verify(ResearchFixture.isSet("draft", "publishedAt"))
        tryVerify(() => cardOf(page, "HIDCL") !== undefined
                  && shown(cardOf(page, "HIDCL"), "statusBadge")[0].text === "Published", 3000)

        SnackBar.bar.clearQueue()
        ResearchFixture.failNextWrite()
        page.act("toggle", cardOf(page, "HIDCL").item)
        tryVerify(() => SnackBar.bar.showing && SnackBar.bar.message.startsWith("Error: "), 3000)
        verify(SnackBar.bar.message.includes("insufficient permissions"))
        compare(ResearchFixture.stored("draft", "isPublished"), "true", "the failed toggle wrote nothing")
    }

    function test_failedRead_showsTheErrorWithRetry() {
        const page = openPage(false)
        tryVerify(() => cardOf(page, "NABIL") !== undefined, 3000)
        ResearchFixture.failNextRead()
        page.notifier.refresh()
        tryVerify(() => findChild(page, "editorError").visible, 3000)
        verify(!findChild(page, "editorEmpty").visible, "not the empty state")
        verify(findChild(page, "retryMessage").text.startsWith("Error: "))
        compare(shown(page, "weeklyTradeSetupEditorCard").length, 0)
        mouseClick(findChild(page, "retryButton"))
        tryVerify(() => !findChild(page, "editorError").visible, 3000)
        tryVerify(() => cardOf(page, "NABIL") !== undefined, 3000)
    }
}
