import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StockDetail

// The compare tab over two plain stocks (their detail documents do not
// load here) in both themes.
TestCase {
    id: testCase
    name: "CompareStocksTabView"
    when: windowShown
    visible: true
    width: 412
    height: 1400

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property var nabil: ({symbol: "NABIL", ltp: 612, change: -12.5, changePercent: -2.0,
                                   totalTradeValue: 25000000, sharesOutstanding: 270000000, companyName: "<b>Nabil</b> Bank"})
    readonly property var hidcl: ({symbol: "HIDCL", ltp: 250, change: 0, changePercent: 0, totalTradeValue: 999,
                                   sharesOutstanding: 999})

    ThemeWatch { id: theme }
    Component { id: tabComponent; CompareStocksTabView { width: testCase.width; height: testCase.height } }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }
    function values(tab, label) {
        const row = child(tab, "compareRow_" + label)
        return [child(row, "value1"), child(row, "value2")]
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_withoutTheStockOnlyProgress() {
        const tab = createTemporaryObject(tabComponent, testCase, {})
        verify(child(tab, "compareLoading").visible)
        verify(!child(tab, "compareScroll").visible)
    }

    function test_promptBeforeAPick() {
        const tab = createTemporaryObject(tabComponent, testCase, { stock: nabil })
        compare(child(tab, "compareSecond").text, "Select")
        verify(child(tab, "comparePrompt").visible)
        verify(!child(tab, "compareTable").visible)
    }

    function test_tableInBothThemes_data() {
        return [{tag: "light", mode: lightMode}, {tag: "dark", mode: darkMode}]
    }
    function test_tableInBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        const tab = createTemporaryObject(tabComponent, testCase, { stock: nabil })
        tab.board.pick(1, hidcl)
        compare(child(tab, "compareSecond").text, "HIDCL")
        tryVerify(() => findChild(tab, "compareRow_Change") !== null)
        const change = values(tab, "Change")
        compare(change[0].text, "-Rs 12.50")
        compare(change[0].color, AppColors.loss)
        compare(change[1].text, "+Rs 0.00", "an unchanged quote reads as a rise")
        compare(change[1].color, AppColors.textSecondary)
        const turnover = values(tab, "Turnover")
        compare(turnover[0].text, "Rs 2.50 Cr")
        compare(turnover[1].text, "Rs 999")
        const shares = values(tab, "Shares Outstanding")
        compare(shares[0].text, "27.00 Cr", "a share count is a count")
        compare(shares[1].text, "999", "no rupee mark below a thousand either")
        const company = values(tab, "Company")
        compare(company[0].text, "<b>Nabil</b> Bank")
        compare(company[0].textFormat, Text.PlainText)
        compare(values(tab, "Listed On")[1].text, "N/A", "no detail document")
        waitForRendering(tab)
        verify(kitRenders.save(tab, "CompareStocksTab-" + data.tag))
    }
}
