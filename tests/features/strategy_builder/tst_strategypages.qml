import QtQuick
import QtQuick.Templates as T
import QtTest
import Tessaron.SnackBar
import Tessaron.StrategyBuilder
import Tessaron.StrategyBuilderTest

// The strategy pages over a scripted store and scripted scanners: the list
// (empty, cards, the desk's delete), a strategy's matches in every state,
// the builder's rules, name and save failure, and both pickers' bounds.
TestCase {
    id: testCase
    name: "StrategyPages"
    when: windowShown
    visible: true
    width: 400
    height: 760

    readonly property Item overlay: T.Overlay.overlay
    readonly property var six: ["ADBL", "HIDCL", "NABIL", "NICA", "NTC", "UPPER"]

    StrategyListWatch { id: listWatch }

    function cleanup() {
        testCase.Window.window.width = testCase.width
    }

    Component { id: pageLoader; Loader {} }
    Component {
        id: deskList
        StrategyListDesk { list: listWatch.value }
    }

    function rows(symbols, reading) {
        return symbols.map(s => Object.assign({ symbol: s, companyName: s + " Ltd", sector: "Hydro Power" }, reading))
    }
    function rule(kind, option, value) {
        const r = { kind: kind, option: option }
        if (value !== undefined)
            r.value = value
        return r
    }
    function strategy(id, name, rules) {
        return { id: id, name: name, rules: rules, color: 0xFF5CB8FF }
    }
    // A fresh store; the list reloads from it.
    function seed(strategies) {
        CannedStrategies.reset(strategies)
        SnackBar.bar.clearQueue()
        listWatch.value.refresh()
        tryVerify(() => listWatch.value.hasValue && !listWatch.value.loading
                  && listWatch.value.strategies.length === strategies.length)
    }
    function open(name, properties) {
        const loader = createTemporaryObject(pageLoader, testCase, { width: testCase.width, height: testCase.height })
        loader.setSource(pages.url(name), properties || {})
        tryCompare(loader, "status", Loader.Ready)
        return loader.item
    }
    function shown(item, name) {
        const child = findChild(item, name)
        return child !== null && child.visible
    }
    // The open desk dialog's part of that name, once the dialog is fully shown.
    function part(name) {
        let found = null
        tryVerify(() => {
            found = findChild(testCase.overlay, name)
            if (found === null || !found.visible)
                return false
            for (let i = 0; i < testCase.overlay.children.length; ++i) {
                const child = testCase.overlay.children[i]
                if (child.visible && child.opacity === 1 && findChild(child, name) === found)
                    return true
            }
            return false
        }, 2000, name + " shows")
        return found
    }
    // The shown choice of a desk option list with that label (a list made
    // anew keeps its old rows a moment).
    function option(list, label) {
        for (let i = 0; i < list.children.length; ++i) {
            const row = list.children[i]
            if (row.visible && row.modelData !== undefined && row.modelData.label === label)
                return row
        }
        fail("no option " + label)
    }
    function snackText() {
        return SnackBar.bar.showing ? SnackBar.bar.message : ""
    }

    function test_list_empty_showsTheWayIn_andNoAddButton() {
        seed([])
        const page = open("StrategyListPage")
        tryVerify(() => shown(page, "strategiesEmpty"))
        verify(!shown(page, "addStrategy"))
        verify(!findChild(page, "strategyCards").visible)
        verify(findChild(page, "buildFirst").visible)
    }

    function test_list_cards_data() {
        return [
            { tag: "six matches", rules: [rule("rsi", "bullish_zone"), rule("macd", "bullish")],
              answers: { "/api/rsi/scan": rows(six.concat(["ZZZ"]), { rsi: 55 }), "/api/macd/scan": rows(six, { histogram: 1 }) },
              line: "2 rules, all must pass", count: "6", chips: 4, more: "+2 more" },
            { tag: "one rule, four matches", rules: [rule("pivot", "near")],
              answers: { "/api/pivot/scan": rows(six.slice(0, 4), { nearestLevel: "s1" }) },
              line: "1 rule, all must pass", count: "4", chips: 4, more: "" },
            { tag: "no match", rules: [rule("rsi", "oversold"), rule("ma", "golden_cross")],
              answers: { "/api/rsi/scan": rows(["NABIL"], {}), "/api/ema/scan": rows(["NICA"], {}) },
              line: "2 rules, all must pass", count: "0", chips: 0, more: "" },
            { tag: "a scanner fails", rules: [rule("bollinger", "squeeze")],
              answers: {}, refuse: "/api/bollinger/scan",
              line: "1 rule, all must pass", failed: true },
        ]
    }

    function test_list_cards(data) {
        seed([strategy("s-" + data.tag, "Plan " + data.tag, data.rules)])
        for (const path in data.answers)
            CannedStrategies.answerRows(path, data.answers[path])
        if (data.refuse)
            CannedStrategies.refuse(data.refuse, "invalid_params")
        const page = open("StrategyListPage")
        let card = null
        tryVerify(() => (card = findChild(page, "strategyCard")) !== null)
        verify(shown(page, "addStrategy"))
        verify(shown(findChild(page, "strategyCards"), "strategyIntro"))
        compare(findChild(card, "strategyName").text, "Plan " + data.tag)
        compare(findChild(card, "strategyRulesLine").text, data.line)
        if (data.failed) {
            tryVerify(() => shown(card, "matchCountAlert"))
            verify(!shown(card, "matchCountNumber"))
            verify(!shown(card, "symbolPreview"))
            return
        }
        tryVerify(() => shown(card, "matchCountNumber"))
        compare(findChild(card, "matchCountNumber").text, data.count)
        const preview = findChild(card, "symbolPreview")
        compare(preview.visible, data.chips > 0)
        if (data.chips > 0) {
            const chips = []
            for (let i = 0; i < preview.children.length; ++i) {
                if (preview.children[i].objectName === "previewSymbol")
                    chips.push(preview.children[i].children[0].text)
            }
            compare(chips, six.slice(0, data.chips))
            compare(findChild(preview, "previewMore").visible, data.more !== "")
            if (data.more !== "")
                compare(findChild(preview, "previewMore").text, data.more)
        }
    }

    function test_deskList_deleteAsksFirst_andThenPicksTheFirstLeft() {
        seed([strategy("s-one", "First plan", [rule("rsi", "overbought")]),
              strategy("s-two", "Second plan", [rule("macd", "bearish")])])
        const desk = createTemporaryObject(deskList, testCase, { width: 1240, height: 760 })
        tryVerify(() => desk.selected !== null && desk.selected.id === "s-one")
        findChild(desk, "strategyPaneTile") // the rail is made
        desk.selectedId = "s-two"
        compare(desk.selected.name, "Second plan")
        for (const act of ["cancel", "accept"]) {
            mouseClick(findChild(desk, "deleteStrategy"))
            compare(part("deskConfirmMessage").text, "\"Second plan\" will be removed.")
            mouseClick(part(act === "cancel" ? "deskConfirmCancel" : "deskConfirmAccept"))
            tryVerify(() => findChild(testCase.overlay, "deskConfirmMessage") === null)
            if (act === "cancel") {
                wait(50)
                compare(CannedStrategies.removals(), [])
                compare(desk.selected.id, "s-two", "cancelling keeps the strategy and the choice")
            }
        }
        tryVerify(() => desk.strategies.length === 1)
        compare(CannedStrategies.removals(), ["s-two"])
        compare(desk.selected.id, "s-one")
    }

    function test_detail_states_data() {
        const rules = option => [rule("rsi", option), rule("macd", "bullish_crossover")]
        return [
            { tag: "one match", rules: rules("overbought"),
              answers: { "/api/rsi/scan": rows(["NABIL", "NICA"], { rsi: 72.25 }), "/api/macd/scan": rows(["nabil"], { histogram: 0 }) },
              state: "matched", count: "1 stock", reasons: ["RSI 72.3", "Hist +0.00"] },
            { tag: "nothing", rules: rules("bearish_zone"),
              answers: { "/api/rsi/scan": rows(["NABIL"], {}), "/api/macd/scan": rows(["NICA"], {}) },
              state: "nothing" },
            { tag: "a scanner fails", rules: rules("oversold"), refuse: "/api/macd/scan",
              answers: { "/api/rsi/scan": rows(["NABIL"], {}) }, state: "failed" },
        ]
    }

    function test_detail_states(data) {
        seed([strategy("s-detail", "Detail plan", data.rules)])
        for (const path in data.answers)
            CannedStrategies.answerRows(path, data.answers[path])
        if (data.refuse)
            CannedStrategies.refuse(data.refuse, "invalid_sector")
        const page = open("StrategyWatchlistDetailPage", { strategyId: "s-detail" })
        tryVerify(() => page.strategy !== null)
        const joiners = []
        const strip = findChild(page, "ruleStrip")
        tryVerify(() => findChild(strip, "stripJoiner") !== null)
        if (data.state === "matched") {
            tryVerify(() => shown(page, "matchedLabel"))
            compare(findChild(page, "matchedCount").text, data.count)
            const card = findChild(page, "matchCard")
            compare(findChild(card, "matchSymbol").text, "NABIL")
            const texts = []
            const flow = findChild(card, "matchReasons")
            for (let i = 0; i < flow.children.length; ++i) {
                const reason = findChild(flow.children[i], "matchReasonText")
                if (reason)
                    texts.push(reason.text)
            }
            compare(texts, data.reasons)
        } else if (data.state === "nothing") {
            tryVerify(() => shown(page, "nothingMatches"))
            compare(findChild(page, "nothingMatches").message,
                    "No stock passes all 2 rules right now. That is a normal result for a tight strategy — check again after the next session.")
        } else {
            tryVerify(() => shown(page, "matchesError"))
            verify(!shown(page, "matchedLabel"))
            // The scanner answers again: the retry runs the rules anew.
            CannedStrategies.answerRows("/api/macd/scan", rows(["NABIL"], { histogram: -1.5 }))
            findChild(page, "matchesError").retry()
            tryVerify(() => shown(page, "matchedLabel"))
            compare(findChild(page, "matchedCount").text, "1 stock")
            verify(!shown(page, "matchesError"))
        }
    }

    function test_detail_unknownId_saysNotFound() {
        seed([strategy("s-known", "Known", [rule("rsi", "oversold")])])
        const page = open("StrategyWatchlistDetailPage", { strategyId: "../../u2/strategies/x" })
        tryVerify(() => shown(page, "strategyNotFound"))
        verify(!shown(page, "strategyLoading"))
        verify(!shown(page, "editStrategy"))
    }

    function test_builder_equalRuleReplaces_anotherAppends() {
        seed([])
        const page = open("StrategyBuilderPage")
        verify(shown(page, "noRulesYet"))
        const add = (option, value) => {
            page.addRule()
            let sheet = null
            tryVerify(() => (sheet = findChild(page, "rulePickerSheet")) !== null && sheet.opened)
            sheet.picker.selectKind("pe")
            sheet.picker.selectOption(option)
            sheet.picker.valueText = value
            mouseClick(findChild(sheet.contentItem, "addRule"))
            tryVerify(() => findChild(page, "rulePickerSheet") === null)
        }
        add("pe_below", "15")
        add("pe_below", "25")
        compare(page.form.rules.map(r => r.label), ["P/E below 25"], "the same condition replaces, in place")
        add("pe_above", "40")
        compare(page.form.rules.map(r => r.label), ["P/E below 25", "P/E above 40"])
        verify(!shown(page, "noRulesYet"))
        tryVerify(() => shown(page, "livePreview"))
        page.removeRule(0)
        page.removeRule(0)
        verify(shown(page, "noRulesYet"))
        verify(!shown(page, "livePreview"))
    }

    function test_builder_nameCap_andBlankName() {
        seed([])
        const page = open("StrategyBuilderPage")
        page.form.addRule({ kind: "rsi", option: "oversold" })
        const field = findChild(page, "nameField")
        mouseClick(field)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Space)
        compare(page.form.name, "  ")
        verify(!page.form.canSave, "a name of blanks cannot be saved")
        compare(findChild(page, "saveStrategy").opacity, 0.4)
        field.selectAll()
        for (let i = 0; i < 40; ++i)
            keyClick(String.fromCharCode(65 + i % 26))
        compare(field.text.length, 32)
        compare(page.form.name, field.text)
        verify(page.form.canSave)
        compare(findChild(page, "saveStrategy").opacity, 1)
    }

    function test_builder_saveFailure_data() {
        return [
            { tag: "signed out", failure: "not_signed_in", text: "Sign in to save a strategy." },
            { tag: "store down", failure: "unavailable", text: "Could not save. Please try again." },
        ]
    }

    function test_builder_saveFailure(data) {
        seed([])
        CannedStrategies.failSaves(data.failure)
        const page = open("StrategyBuilderPage")
        page.form.name = "Dip buys"
        page.form.addRule({ kind: "rsi", option: "oversold" })
        mouseClick(findChild(page, "saveStrategy"))
        tryVerify(() => snackText() === data.text, 2000, snackText())
        verify(!page.form.saving)
        verify(page.form.canSave, "the form stays editable")
        compare(page.form.rules.length, 1)
        compare(CannedStrategies.savedNames(), [])
    }

    function test_builder_editedStrategy_fillsTheForm() {
        seed([{ id: "s-edit", name: "Odd colour", rules: [rule("pe", "pe_below", 12.5)], color: 0xFF123456 },
              { id: "s-blue", name: "Blue", rules: [rule("rsi", "oversold")], color: 0xFF5CB8FF }])
        for (const [id, name, colour] of [["s-edit", "Odd colour", 0], ["s-blue", "Blue", 3]]) {
            const page = open("StrategyBuilderPage", { strategyId: id })
            tryVerify(() => page.form.hydrated)
            compare(page.form.name, name)
            compare(page.form.colorIndex, colour)
            compare(findChild(page, "nameField").text, name)
        }
    }

    // The saved list could not be read: an edit page says so in either
    // layout, offers no form and no save, and fills itself once a retry reads it.
    function test_builder_editWhenTheListFailed_data() {
        return [
            { tag: "phone", width: 400, error: "builderLoadError", save: "builderSaveBar", retry: "errorRetry" },
            { tag: "desk", width: 1240, error: "deskBuilderLoadError", save: "deskSave", retry: "emptyAction" },
        ]
    }

    function test_builder_editWhenTheListFailed(data) {
        seed([]) // the saved list holds nothing yet
        CannedStrategies.reset([strategy("s-kept", "Kept plan", [rule("rsi", "oversold")])])
        CannedStrategies.failLoads("unavailable")
        listWatch.value.refresh()
        tryVerify(() => !listWatch.value.loading && listWatch.value.error !== "")
        testCase.Window.window.width = data.width
        const page = open("StrategyBuilderPage", { strategyId: "s-kept" })
        compare(page.form.phase, "failed")
        tryVerify(() => shown(page, data.error))
        verify(!shown(page, data.save), "nothing to save")
        verify(!shown(page, "nameField"))
        page.form.name = "Typed over"
        page.form.addRule({ kind: "macd", option: "bullish" })
        verify(!page.form.canSave)
        page.save()
        wait(50)
        compare(CannedStrategies.savedNames(), ["Kept plan"], "the saved strategy is not written over")

        CannedStrategies.failLoads("")
        mouseClick(findChild(findChild(page, data.error), data.retry))
        tryVerify(() => page.form.hydrated)
        compare(page.form.phase, "filled")
        compare(page.form.name, "Kept plan")
        verify(!shown(page, data.error))
        tryVerify(() => shown(page, data.save))
        verify(page.form.canSave)
    }

    function test_phonePicker_bounds() {
        const page = open("StrategyBuilderPage")
        page.addRule()
        let sheet = null
        tryVerify(() => (sheet = findChild(page, "rulePickerSheet")) !== null && sheet.opened)
        const addButton = findChild(sheet.contentItem, "addRule")
        compare(addButton.opacity, 0.4, "nothing chosen yet")
        sheet.picker.selectKind("pe")
        compare(findChild(sheet.contentItem, "valueField").text, "20")
        compare(findChild(sheet.contentItem, "valueBounds").text, "Between 1 and 500")
        for (const [text, adds] of [["0.5", false], ["500.1", false], ["1", true], ["500", true], ["abc", false]]) {
            sheet.picker.valueText = text
            compare(addButton.opacity, adds ? 1 : 0.4, text)
        }
        sheet.picker.selectKind("rsi")
        verify(!findChild(sheet.contentItem, "valueField").visible)
        compare(addButton.opacity, 1)
        sheet.close()
        tryVerify(() => findChild(page, "rulePickerSheet") === null)
        compare(page.form.rules.length, 0, "dismissing adds nothing")
    }

    Component {
        id: deskPicker
        Item {
            width: 1240
            height: 760
            DeskStrategyKit { id: kit }
            function open() { return kit.showDeskRulePicker(this) }
        }
    }

    function test_deskPicker_bounds_andTheDefault() {
        // A desk window: the dialog takes its full 620.
        testCase.Window.window.width = 1240
        const host = createTemporaryObject(deskPicker, testCase)
        let chosen = "pending"
        host.open().then(rule => chosen = rule)
        const picker = part("deskRulePicker")
        const add = findChild(picker, "pickerAdd")
        verify(add.pressAction !== null, "it opens on the first scanner and its first condition")
        compare(findChild(picker, "pickerResult").text, "RSI oversold")
        mouseClick(option(findChild(picker, "pickerKinds"), "Fundamentals"))
        let field = null
        tryVerify(() => (field = findChild(picker, "pickerValue")) !== null)
        compare(findChild(picker, "pickerResult").text, "P/E below 20")
        for (const [text, label] of [["0", ""], ["501", ""], ["", "P/E below 20"], ["15", "P/E below 15"]]) {
            field.input.text = text
            field.changeAction(text === "" ? null : Number(text))
            compare(findChild(picker, "pickerResult").visible, label !== "", text)
            compare(add.pressAction !== null, label !== "", text)
            if (label !== "")
                compare(findChild(picker, "pickerResult").text, label)
        }
        const above = option(findChild(picker, "pickerOptions"), "P/E above")
        mouseClick(above)
        tryVerify(() => findChild(picker, "pickerResult").text === "P/E above 15", 1000,
                  "the typed value stays between valued conditions: " + findChild(picker, "pickerResult").text)
        mouseClick(add)
        tryVerify(() => chosen !== "pending")
        compare(chosen.kind, "pe")
        compare(chosen.option, "pe_above")
        compare(chosen.value, 15)
    }
}
