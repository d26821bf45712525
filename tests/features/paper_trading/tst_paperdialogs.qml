import QtQuick
import QtTest
import Tessaron.PaperTrading

// The set-capital and stock action dialogs: what they show, the amount
// checks typed key by key, and what each closes with.
TestCase {
    id: testCase
    name: "PaperDialogs"
    when: windowShown
    width: 420
    height: 800

    Component { id: capitalComponent; SetCapitalDialog {} }
    Component { id: actionComponent; StockActionDialog {} }

    function openCapital(properties) {
        const dialog = capitalComponent.createObject(testCase, properties || {})
        const box = { value: "pending" }
        dialog.present().then(value => box.value = value)
        tryCompare(dialog, "opened", true)
        return { dialog: dialog, box: box }
    }
    function field(dialog) { return findChild(dialog.contentItem, "amountField") }
    function typeAmount(dialog, text) {
        const input = field(dialog)
        input.forceActiveFocus()
        input.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const c of text)
            keyClick(c)
    }
    function confirm(dialog) { return findChild(dialog.contentItem, "confirmButton") }
    function quick(dialog, amount) { return findChild(dialog.contentItem, "quick_" + amount) }

    function test_setUpMode_startsAtFiveLakh_andStartTradingReturnsIt() {
        const opened = openCapital()
        compare(findChild(opened.dialog.contentItem, "capitalTitle").text, "Set Virtual Capital")
        compare(field(opened.dialog).text, "500000")
        verify(quick(opened.dialog, 500000).selected)
        compare(quick(opened.dialog, 500000).label, "Rs 5 L")
        compare(quick(opened.dialog, 1000000).label, "Rs 10 L")
        verify(findChild(opened.dialog.contentItem, "instructionBox").visible)
        // The capital in the app's own money form.
        compare(findChild(opened.dialog.contentItem, "instruction0").children[1].text,
                "You are provided with up to Rs 10,00,000 (10 Lakhs) virtual capital.")
        verify(!findChild(opened.dialog.contentItem, "resetWarning").visible)
        compare(confirm(opened.dialog).label, "Start Trading")
        mouseClick(confirm(opened.dialog))
        tryCompare(opened.box, "value", 500000)
    }

    function test_resetMode_preselectsTheCapital_withTheWarning() {
        const opened = openCapital({ currentCapital: 1000000, isReset: true })
        compare(findChild(opened.dialog.contentItem, "capitalTitle").text, "Reset Capital")
        compare(field(opened.dialog).text, "1000000")
        verify(quick(opened.dialog, 1000000).selected)
        verify(findChild(opened.dialog.contentItem, "resetWarning").visible)
        verify(!findChild(opened.dialog.contentItem, "instructionBox").visible)
        compare(confirm(opened.dialog).label, "Reset")
        opened.dialog.close()
    }

    function test_aCapitalOffTheChoices_selectsNone_andIsNotCheckedUntilTyped() {
        const opened = openCapital({ currentCapital: 250000 })
        compare(field(opened.dialog).text, "250000")
        for (const amount of [100000, 300000, 500000, 1000000])
            verify(!quick(opened.dialog, amount).selected, amount)
        verify(confirm(opened.dialog).enabled)
        mouseClick(confirm(opened.dialog))
        tryCompare(opened.box, "value", 250000)
    }

    function test_typedAmounts_data() {
        return [
            { tag: "below the minimum", typed: "9999", error: "Minimum capital is Rs 10,000", result: 500000 },
            { tag: "the minimum", typed: "10000", error: "", result: 10000 },
            { tag: "the maximum", typed: "1000000", error: "", result: 1000000 },
            // Each key runs the check: 100000 on the way is taken before the seventh digit fails.
            { tag: "above the maximum", typed: "1000001", error: "Maximum capital is Rs 10,00,000", result: 100000 },
            { tag: "an eighth digit is dropped", typed: "10000009", error: "", result: 1000000 },
            { tag: "letters are dropped", typed: "2a0b000c0", error: "", result: 200000 },
            { tag: "empty", typed: "", error: "Enter a valid amount", result: 500000 },
        ]
    }
    function test_typedAmounts(data) {
        const opened = openCapital()
        typeAmount(opened.dialog, data.typed)
        compare(opened.dialog.errorText, data.error)
        compare(findChild(opened.dialog.contentItem, "capitalError").visible, data.error !== "")
        compare(confirm(opened.dialog).enabled, data.error === "")
        compare(opened.dialog.selectedAmount, data.result)
        opened.dialog.close()
    }

    function test_anErrorKeepsTheChoice_andAQuickChoiceClearsIt() {
        const opened = openCapital()
        typeAmount(opened.dialog, "300000")
        verify(quick(opened.dialog, 300000).selected)
        typeAmount(opened.dialog, "3000000")
        compare(field(opened.dialog).text, "3000000")
        compare(opened.dialog.errorText, "Maximum capital is Rs 10,00,000")
        verify(quick(opened.dialog, 300000).selected)
        verify(!confirm(opened.dialog).enabled)

        mouseClick(quick(opened.dialog, 100000))
        compare(opened.dialog.errorText, "")
        compare(field(opened.dialog).text, "100000")
        verify(confirm(opened.dialog).enabled)
        waitForItemPolished(opened.dialog.contentItem) // it re-centres once the error line has gone
        mouseClick(confirm(opened.dialog))
        tryCompare(opened.box, "value", 100000)
    }

    function test_cancelGivesNothing_andATapOutsideStaysOpen() {
        const opened = openCapital()
        mouseClick(testCase, 5, 5)
        verify(opened.dialog.opened)
        mouseClick(findChild(opened.dialog.contentItem, "cancelButton"))
        tryCompare(opened.box, "value", null)
    }

    function openAction(holding, open) {
        const dialog = actionComponent.createObject(testCase, { holding: holding, isMarketOpen: open })
        const box = { value: "pending" }
        dialog.present().then(value => box.value = value)
        tryCompare(dialog, "opened", true)
        return { dialog: dialog, box: box }
    }
    function holding(fields) {
        return Object.assign({ symbol: "NABIL", name: "Nabil Bank Limited", currentUnits: 150, lastTradedPrice: 1234.5,
                               change: 0, changePercentage: 0 }, fields)
    }

    function test_actionDialogTexts_data() {
        return [
            { tag: "no change", fields: {}, initial: "N", ltp: "Rs 1,235", change: "+0.00%", up: true },
            { tag: "a rise", fields: { change: 15, changePercentage: 1.25 }, initial: "N", ltp: "Rs 1,235", change: "+1.25%", up: true },
            { tag: "a fall", fields: { change: -5.2, changePercentage: -1.234, lastTradedPrice: 999.49 }, initial: "N", ltp: "Rs 999", change: "-1.23%", up: false },
            { tag: "no symbol", fields: { symbol: "" }, initial: "?", ltp: "Rs 1,235", change: "+0.00%", up: true },
        ]
    }
    function test_actionDialogTexts(data) {
        const opened = openAction(holding(data.fields), true)
        const item = opened.dialog.contentItem
        compare(findChild(item, "symbolInitial").text, data.initial)
        compare(findChild(item, "actionLtp").text, data.ltp)
        compare(findChild(item, "actionChange").text, data.change)
        compare(opened.dialog.up, data.up)
        compare(findChild(item, "actionUnits").text, "150 units")
        opened.dialog.close()
    }

    function test_actionDialogAnswers_data() {
        return [
            { tag: "view detail", open: true, button: "viewDetailAction", answer: "viewDetail" },
            { tag: "sell while open", open: true, button: "sellAction", answer: "sell" },
            { tag: "buy while closed", open: false, button: "buyAction", answer: "buy" },
            { tag: "cancel", open: true, button: "cancelAction", answer: null },
        ]
    }
    function test_actionDialogAnswers(data) {
        const opened = openAction(holding({}), data.open)
        mouseClick(findChild(opened.dialog.contentItem, data.button))
        tryCompare(opened.box, "value", data.answer)
    }

    function test_actionDialog_aTapOutsideGivesNothing() {
        const opened = openAction(holding({}), true)
        mouseClick(testCase, 3, 3)
        tryCompare(opened.box, "value", null)
    }
}
