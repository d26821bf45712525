import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.TradeCalculators

// The calculator, risk-reward and comparison routes in the desktop layout:
// results follow every keystroke, a calculator keeps its inputs while another
// shows, the SIP years keep the phone's limit, the planner warns past the
// circuit, and the comparison keeps an empty side blank.
TestCase {
    id: testCase
    name: "DeskCalculators"
    when: windowShown
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: scopeComponent
        DeskScope {
            property alias loader: loader
            active: true
            width: testCase.width
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function openPage(name) {
        const scope = createTemporaryObject(scopeComponent, testCase)
        scope.loader.setSource(pages.url(name), {})
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }
    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }
    // Types the text into a number box, key by key.
    function type(box, text) {
        const input = child(box, "deskToolFormFieldInput")
        input.forceActiveFocus()
        input.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const c of text)
            keyClick(c)
    }
    function lineValue(root, label) {
        return child(child(root, "deskSummaryLine_" + label), "deskSummaryValue").text
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_buyFollowsEveryKeystroke_andKeepsItsInputsAcrossCalculators_data() {
        return [{ tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode }]
    }
    function test_buyFollowsEveryKeystroke_andKeepsItsInputsAcrossCalculators(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage("CalculatorPage")
        const buy = child(page, "deskBuyCalc")
        const hero = child(child(buy, "deskBuySummary"), "deskSummaryHero")
        compare(hero.text, "Rs 0.00", "no result before a price")
        compare(lineValue(buy, "Total"), "-")
        compare(child(child(buy, "deskCalcBox_SEBON fee"), "deskToolFormFieldInput").text, "0.015")

        type(child(buy, "deskCalcBox_Units"), "100")
        type(child(buy, "deskCalcBox_Buy price"), "50")
        compare(hero.text, "Rs 5,042.25")
        keyClick("0")
        compare(hero.text, "Rs 50,197.50", "the result follows the keystroke")
        compare(lineValue(buy, "SEBON fee"), "Rs 7.50")
        waitForRendering(page)

        const stack = child(page, "deskCalcStack")
        child(page, "deskCalcList").changeAction("sell")
        compare(stack.currentIndex, 1)
        waitForRendering(page)
        child(page, "deskCalcList").changeAction("buy")
        compare(stack.currentIndex, 0)
        compare(hero.text, "Rs 50,197.50", "the buy inputs were kept")
    }

    function test_sipYearsAreBoundedAtFifty() {
        const page = openPage("CalculatorPage")
        child(page, "deskCalcList").changeAction("sip")
        const sip = child(page, "deskSipCalc")
        type(child(sip, "deskCalcBox_Monthly amount"), "1000")
        type(child(sip, "deskCalcBox_Return per year"), "12")
        type(child(sip, "deskCalcBox_Years"), "1")
        compare(child(child(sip, "deskSipSummary"), "deskSummaryHero").text, "Rs 12,682.50")
        type(child(sip, "deskCalcBox_Years"), "51")
        compare(child(sip, "deskCalcMessage").text, "Investment period can be at most 50 years")
        compare(child(child(sip, "deskSipSummary"), "deskSummaryHero").text, "Rs 0.00")
        type(child(sip, "deskCalcBox_Years"), "50")
        verify(!child(sip, "deskCalcMessage").visible)
        compare(child(sip, "deskSipMonths").model.rowCount(), 600)
        waitForRendering(page)
    }

    function test_planner_warnsOnlyPastTheCircuit_data() {
        return [{ tag: "16 % warns", stop: "84", warns: true }, { tag: "15 % does not", stop: "85", warns: false }]
    }
    function test_planner_warnsOnlyPastTheCircuit(data) {
        const page = openPage("RiskRewardPage")
        const view = child(page, "deskRiskRewardView")
        type(child(view, "deskRrCapital"), "100000")
        type(child(view, "deskRrEntry"), "100")
        type(child(view, "deskRrStop"), data.stop)
        type(child(view, "deskRrTarget"), "150")
        verify(view.plan.ready)
        const shown = child(view, "deskRrWarnings")
        compare(shown.count, data.warns ? 1 : 0)
        if (data.warns)
            compare(shown.itemAt(0).modelData.text, "Stop loss -16.00% is past the 15% circuit")
        waitForRendering(page)
    }

    function test_planner_saysWhatIsWrongWithTheLevels() {
        const page = openPage("RiskRewardPage")
        const view = child(page, "deskRiskRewardView")
        type(child(view, "deskRrCapital"), "100000")
        type(child(view, "deskRrEntry"), "100")
        type(child(view, "deskRrStop"), "100")
        type(child(view, "deskRrTarget"), "120")
        compare(child(view, "deskCalcMessage").text, "Stop loss must be below entry")
        child(view, "deskRrReset").clickAction()
        compare(child(child(view, "deskRrEntry"), "deskToolFormFieldInput").text, "")
        verify(!view.plan.ready)
    }

    function test_compare_oneSideLeavesTheOtherBlank_andClearEmptiesBoth_data() {
        return [{ tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode }]
    }
    function test_compare_oneSideLeavesTheOtherBlank_andClearEmptiesBoth(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage("CompareStocksPage")
        const view = child(page, "deskCompareView")
        waitForRendering(page)
        verify(view.rows.every(r => r.left === "" && r.right === ""), "nothing picked: blank cells")
        view.fill({ symbol: "NABIL", companyName: "Nabil Bank", ltp: 500, changePercent: 1.2 })
        compare(view.leftStock.symbol, "NABIL", "the first pick fills the left slot")
        compare(view.rows.length, 30)
        verify(view.rows.every(r => r.right === "" && r.winner === -1), "the empty side stays blank and nothing is marked")
        view.fill({ symbol: "ADBL", companyName: "Agricultural Bank", ltp: 300, changePercent: -1 })
        compare(view.rightStock.symbol, "ADBL")
        child(view, "compareSwap").pressAction()
        compare(view.leftStock.symbol, "ADBL")
        compare(view.rightStock.symbol, "NABIL")
        waitForRendering(page)
        child(view, "compareClear").pressAction()
        verify(view.leftStock === null && view.rightStock === null)
    }
}
