import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Routing
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.SnackBar
import Tessaron.AdminResearch
import Tessaron.AdminResearchTesting

// The level and alert editors over a database held in memory, in both
// layouts: each kind's cards and sheets, its checks and what it stores.
TestCase {
    id: testCase
    name: "AdminResearchKinds"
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
        { page: "AdminStocksNearSupportPage", card: "stocksNearSupportEditorCard", kind: "stocks_near_support",
          published: "NABIL", draft: "HIDCL", title: "Stocks Near Support", add: "Add Stock Near Support",
          edit: "Edit Entry", button: "Add" },
        { page: "AdminBreakableResistancePage", card: "breakableResistanceEditorCard", kind: "breakable_resistance",
          published: "NICA", draft: "UPPER", title: "Breakable Resistance", add: "Add Breakable Resistance",
          edit: "Edit Entry", button: "Add" },
        { page: "AdminStrongConsolidationPage", card: "strongConsolidationEditorCard", kind: "strong_consolidation",
          published: "SHIVM", draft: "API", title: "Strong Consolidation", add: "Add Strong Consolidation",
          edit: "Edit Entry", button: "Add" },
        { page: "AdminBreakoutStockPage", card: "breakoutStockEditorCard", kind: "breakout_stock",
          published: "NTC", draft: "CHCL", title: "Breakout Stocks", add: "Add Breakout Stock",
          edit: "Edit Entry", button: "Add" },
        { page: "AdminBreakoutAlertsPage", card: "breakoutAlertsEditorCard", kind: "breakout_alerts",
          published: "NABIL", draft: "HIDCL", title: "Breakout Alerts", add: "Add Breakout Alert",
          edit: "Edit Alert", button: "Add Alert" }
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
    function texts(root, name) { return shown(root, name).map(t => t.text) }
    function overlay() { return testCase.Window.window.contentItem }
    function symbolOf(item) { return item.stockSymbol ?? item.symbol }
    function cardOf(page, cardName, symbol) {
        return shown(page, cardName).find(c => c.item && symbolOf(c.item) === symbol)
    }
    function openKind(kind, desktop) {
        const page = openPage(kind.page, desktop)
        tryVerify(() => cardOf(page, kind.card, kind.published) !== undefined
                  && cardOf(page, kind.card, kind.draft) !== undefined, 3000)
        return page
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
    function field(form, key) { return shown(form, "field_" + key)[0] }
    function input(form, key) { return findChild(form, "input_" + key) }
    function submitted(form) { form.submit(); wait(150) }

    function test_everySheet_rendersInBothLayouts_data() {
        const rows = []
        for (const kind of kinds)
            for (const desktop of [false, true])
                rows.push({ tag: kind.kind + (desktop ? " desktop" : " mobile"), kind: kind, desktop: desktop })
        return rows
    }
    function test_everySheet_rendersInBothLayouts(data) {
        const kind = data.kind
        const page = openKind(kind, data.desktop)
        compare(page.texts.title, kind.title)
        compare(shown(cardOf(page, kind.card, kind.published), "statusBadge")[0].text, "Published")
        compare(cardOf(page, kind.card, kind.published).border.width, 1)
        compare(shown(cardOf(page, kind.card, kind.draft), "statusBadge")[0].text, "Draft")
        let form = openForm(page, "")
        compare(findChild(form, "sheetTitle").text, kind.add)
        compare(findChild(form, "saveButton").label, kind.button)
        verify(findChild(form, "stockBox").visible)
        compare(findChild(form, "dateBox").visible, kind.kind !== "breakout_alerts")
        for (const declared of page.editor.fields)
            verify(field(form, declared.key) !== undefined, declared.key + " shows")
        form = openForm(page, "draft")
        compare(findChild(form, "sheetTitle").text, kind.edit)
        compare(findChild(form, "stockBox").chip, kind.draft)
        closeForms()
    }

    function test_stocksNearSupport_cardLadder() {
        const kind = kinds[0]
        const page = openKind(kind, false)
        const published = cardOf(page, kind.card, "NABIL")
        compare(texts(published, "level"), ["Rs 500.00", "Rs 540.50", "Rs 480.00", "Rs 600.00", "Rs 0.00", "Rs 650.00"])
        compare(texts(published, "supportTypeChip"), ["Swing Low Support"])
        compare(texts(published, "trendChip"), ["Uptrend"])
        const draft = cardOf(page, kind.card, "HIDCL")
        compare(shown(draft, "nextLevels").length, 0, "both next levels 0: no box")
        compare(shown(draft, "supportTypeChip").length, 0)
        compare(texts(draft, "trendChip"), ["Sideways"])
    }

    function test_stocksNearSupport_requiredLevels_data() { return [{ tag: "mobile", desktop: false }, { tag: "desktop", desktop: true }] }
    function test_stocksNearSupport_requiredLevels(data) {
        const kind = kinds[0]
        const page = openKind(kind, data.desktop)
        let form = openForm(page, "draft")
        compare(input(form, "nextSupport").text, "", "0 opens empty")
        compare(input(form, "majorSupport").text, "240.0")
        compare(findChild(form, "dropdown_trendDirection").displayText, "Sideways")
        compare(findChild(form, "dropdown_supportType").displayText, "Select support type")
        input(form, "immediateSupport").text = "12,5"
        submitted(form)
        tryVerify(() => shown(form, "problem_nextSupport").length === 1, 2000)
        compare(findChild(form, "problem_nextSupport").text, "Required")
        compare(findChild(form, "problem_immediateSupport").text, "Invalid")
        compare(shown(form, "problem_entryPrice").length, 0)
        compare(ResearchKinds.stored(kind.kind, "draft", "immediateSupport"), "250", "nothing written")

        form = openForm(page, "")
        const symbol = data.desktop ? "UPPER" : "NICA"
        form.symbol = symbol
        form.stockName = symbol + " Limited"
        for (const key of ["immediateSupport", "immediateResistance", "majorSupport", "majorResistance", "nextSupport"])
            input(form, key).text = "250"
        input(form, "nextResistance").text = "0"
        findChild(form, "dropdown_supportType").activated(2)
        submitted(form)
        tryVerify(() => ResearchKinds.idsOf(kind.kind, symbol).length === 1, 3000)
        const id = ResearchKinds.idsOf(kind.kind, symbol)[0]
        compare(ResearchKinds.stored(kind.kind, id, "supportType"), "Trendline Support")
        compare(ResearchKinds.stored(kind.kind, id, "trendDirection"), "")
        compare(ResearchKinds.stored(kind.kind, id, "entryPrice"), "0")
        tryVerify(() => cardOf(page, kind.card, symbol) !== undefined, 3000)
        compare(shown(cardOf(page, kind.card, symbol), "nextLevels").length, 1, "one next level above 0: the box")
    }

    function test_levelCards_showTheirBoxes() {
        let page = openKind(kinds[1], false)
        compare(texts(cardOf(page, kinds[1].card, "NICA"), "level"), ["Rs 410.00", "Rs 450.25", "Rs 380.00", "Rs 360.00"])
        compare(texts(cardOf(page, kinds[1].card, "UPPER"), "level"), ["Rs 0.00", "Rs 0.00", "Rs 0.00", "Rs 0.00"])

        page = openKind(kinds[2], false)
        const held = cardOf(page, kinds[2].card, "SHIVM")
        compare(texts(held, "rangeText"), ["Rs 520.00 - Rs 560.50"])
        compare(texts(held, "level"), ["Rs 500.00", "Rs 600.00", "18", "4", "3"])
        compare(shown(cardOf(page, kinds[2].card, "API"), "durationBox").length, 0, "no days: no duration box")

        page = openKind(kinds[3], false)
        const broken = cardOf(page, kinds[3].card, "NTC")
        compare(texts(broken, "breakoutLevel"), ["Rs 900.00"])
        compare(texts(broken, "stageChip"), ["Fresh Breakout"])
        compare(texts(broken, "strength"), ["Strength: 3/5"])
        const flat = cardOf(page, kinds[3].card, "CHCL")
        compare(shown(flat, "breakoutBox").length, 0, "no level: no box, no stage chip")
        compare(texts(flat, "strength"), ["Strength: 0/5"])
    }

    function test_strongConsolidation_countsAreWhole() {
        const kind = kinds[2]
        const page = openKind(kind, true)
        const form = openForm(page, "draft")
        compare(input(form, "consolidationDays").text, "")
        compare(input(form, "upperRangeTouches").text, "2")
        compare(input(form, "consolidationRangeLower").text, "200.0")
        input(form, "consolidationDays").text = "12.5"
        submitted(form)
        tryVerify(() => shown(form, "problem_consolidationDays").length === 1, 2000)
        compare(findChild(form, "problem_consolidationDays").text, "\"12.5\" is not a whole number")
        input(form, "consolidationDays").text = "12"
        submitted(form)
        tryVerify(() => ResearchKinds.stored(kind.kind, "draft", "consolidationDays") === "12", 3000)
    }

    // Named to run after the card tests (tests run in name order): it edits a seeded item.
    function test_sheet_breakoutStock_checksAndStage() {
        const kind = kinds[3]
        const page = openKind(kind, false)
        const form = openForm(page, "published")
        verify(findChild(form, "check_volumeConfirmation").checked)
        verify(!findChild(form, "check_trendConfirmation").checked)
        compare(findChild(form, "dropdown_breakoutType").displayText, "Fresh Breakout")
        compare(input(form, "dayLow").text, "", "0 opens empty")
        for (const key of ["trendConfirmation", "emaConfirmation"]) {
            findChild(form, "check_" + key).forceActiveFocus()
            keyClick(Qt.Key_Space) // the space bar flips a focused box
        }
        findChild(form, "dropdown_breakoutType").activated(1)
        submitted(form)
        tryVerify(() => ResearchKinds.stored(kind.kind, "published", "breakoutType") === "Retest Done", 3000)
        compare(ResearchKinds.stored(kind.kind, "published", "trendConfirmation"), "true")
        compare(ResearchKinds.stored(kind.kind, "published", "emaConfirmation"), "false")
        compare(ResearchKinds.stored(kind.kind, "published", "keySupportLevels"), "880, 860", "kept")
        tryVerify(() => texts(cardOf(page, kind.card, "NTC"), "strength")[0] === "Strength: 3/5", 3000)
    }

    function test_breakoutAlerts_cardAndSheet_data() { return [{ tag: "mobile", desktop: false }, { tag: "desktop", desktop: true }] }
    function test_breakoutAlerts_cardAndSheet(data) {
        const kind = kinds[4]
        const page = openKind(kind, data.desktop)
        const published = cardOf(page, kind.card, "NABIL")
        compare(texts(published, "riskBadge"), ["Low Risk"])
        compare(texts(published, "alertStatusBadge"), ["Active"])
        compare(texts(published, "level"), ["Rs 381", "Rs 350", "Rs 400.00"])
        compare(texts(published, "pattern"), ["Cup and Handle"])
        const draft = cardOf(page, kind.card, "HIDCL")
        compare(texts(draft, "level")[2], "N/A")
        compare(texts(draft, "alertStatusBadge"), ["Stopped Out"])

        let form = openForm(page, "published")
        compare(input(form, "targets").text, "400, 420.5")
        compare(input(form, "buyLevel").text, "380.6")
        compare(findChild(form, "dropdown_riskLevel").displayText, "Low Risk")
        compare(findChild(form, "saveButton").label, "Update Alert")
        closeForms()

        form = openForm(page, "")
        compare(findChild(form, "dropdown_riskLevel").displayText, "Medium Risk")
        compare(findChild(form, "dropdown_status").displayText, "Active")
        SnackBar.bar.clearQueue()
        submitted(form)
        tryVerify(() => SnackBar.bar.showing && SnackBar.bar.message === "Please select a stock", 2000)
        compare(shown(form, "problem_pattern").length, 0)
        const symbol = data.desktop ? "UPPER" : "NICA"
        form.symbol = symbol
        form.stockName = ""
        submitted(form)
        tryVerify(() => shown(form, "problem_pattern").length === 1, 2000)
        compare(findChild(form, "problem_pattern").text, "Pattern is required")
        compare(findChild(form, "problem_buyLevel").text, "Required")
        compare(findChild(form, "problem_targets").text, "At least one target is required")
        compare(findChild(form, "problem_reasoning").text, "Reasoning is required")
        input(form, "pattern").text = "Flag"
        input(form, "buyLevel").text = "250"
        input(form, "stopLoss").text = "230"
        input(form, "targets").text = "380, 400,, abc, 420 "
        findChild(form, "area_reasoning").text = "Volume"
        findChild(form, "dropdown_status").activated(1)
        submitted(form)
        tryVerify(() => ResearchKinds.idsOf(kind.kind, symbol).length === 1, 3000)
        const id = ResearchKinds.idsOf(kind.kind, symbol)[0]
        compare(ResearchKinds.stored(kind.kind, id, "targets"), "380, 400, 420")
        compare(ResearchKinds.stored(kind.kind, id, "status"), "targetHit")
        compare(ResearchKinds.stored(kind.kind, id, "stockName"), symbol)
        verify(!ResearchKinds.isSet(kind.kind, id, "technicalAnalysis"))
        tryVerify(() => cardOf(page, kind.card, symbol) !== undefined, 3000)
    }

    // Named to run last: it deletes a seeded alert.
    function test_z_delete_asksForTheAlertsSymbol() {
        const kind = kinds[4]
        const page = openKind(kind, false)
        page.confirmDelete(cardOf(page, kind.card, "HIDCL").item)
        let content = null
        tryVerify(() => (content = findChild(overlay(), "appDialogContent")) !== null && content.parent.opacity === 1, 2000)
        compare(findChild(content, "appDialogTitle").text, "Delete Alert")
        compare(findChild(content, "appDialogMessage").text, "Delete alert for HIDCL?")
        mouseClick(findChild(content, "appDialogPrimary"))
        tryVerify(() => ResearchKinds.idsOf(kind.kind, "HIDCL").length === 0, 3000)
        tryVerify(() => cardOf(page, kind.card, "HIDCL") === undefined, 3000)
    }
}
