import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StockDetail

// The fundamentals tab over canned reports: the figures of the newest report
// and their changes, picking an older period, the empty and the error views,
// in both themes.
TestCase {
    id: testCase
    name: "FundamentalsTabView"
    when: windowShown
    visible: true
    width: 412
    height: 800

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: tabComponent
        FundamentalsTabView {
            width: testCase.width
            height: testCase.height
        }
    }

    function open(symbol) {
        const view = createTemporaryObject(tabComponent, testCase, { symbol: symbol })
        verify(view !== null)
        return view
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_reports_inBothThemes_data() {
        return [ { tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode } ]
    }

    function test_reports_inBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        const view = open("NABIL")
        tryVerify(() => view.tab.view === "reports", 2000)
        compare(view.tab.periodLabels, ["2081-82 Q2", "2081-82 Q1", "2080-81 Annual"])
        const strip = child(view, "fundamentalsPeriodStrip")
        tryVerify(() => strip.count === 3)
        compare(child(view, "fundamentalsMetrics").count, 7)
        tryVerify(() => findChild(view, "metric_Submitted") !== null, 2000, "every row laid out")

        const eps = child(view, "metric_EPS")
        compare(eps.valueText, "12.00")
        compare(eps.changeText, "(0.00%)")
        const pe = child(view, "metric_P/E Ratio")
        compare(pe.changeText, "(-20.00%)")
        compare(child(pe, "change").color, AppColors.loss)
        compare(child(view, "metric_Net Worth / Share").changeText, "", "no older figure, no change")
        compare(child(view, "metric_Profit (Rs)").valueText, "12,34,567.89")
        compare(child(view, "metric_Report Type").valueText, "Quarterly")
        compare(eps.color, AppColors.surface)
        compare(pe.color, AppColors.container)

        // The server's date is shown as text, tags and all.
        const submitted = child(child(view, "metric_Submitted"), "value")
        compare(submitted.text, "<b>2081-10-15</b>")
        compare(submitted.textFormat, Text.PlainText)

        const newest = child(strip, "period_0")
        compare(child(newest, "underline").color, AppColors.brandGreen)
        waitForRendering(view)

        // The oldest report: values, "—" where it has none, and no changes.
        const oldest = child(strip, "period_2")
        mouseClick(oldest)
        tryCompare(view.tab, "selectedIndex", 2)
        verify(oldest.selected)
        verify(!newest.selected)
        tryCompare(child(view, "metric_EPS"), "valueText", "-8.00")
        compare(child(view, "metric_P/E Ratio").valueText, "—")
        compare(child(view, "metric_Profit (Rs)").valueText, "0.5")
        compare(child(view, "metric_Paid-up Capital (Rs)").valueText, "—")
        compare(child(view, "metric_Report Type").valueText, "Annual")
        compare(child(view, "metric_EPS").changeText, "")
        waitForRendering(view)
    }

    function test_periodStripKeepsClearOfTheBottomInset() {
        const view = createTemporaryObject(tabComponent, testCase, { symbol: "NABIL", bottomInset: 24 })
        tryVerify(() => view.tab.view === "reports", 2000)
        const strip = child(view, "fundamentalsPeriodStrip")
        const bottom = strip.mapToItem(view, 0, strip.height).y
        compare(bottom, view.height - 24, "the tabs end above the inset")
        compare(child(view, "fundamentalsPeriods").color, AppColors.background)
    }

    function test_emptyAndError_inBothThemes_data() {
        return [
            { tag: "empty light", symbol: "EMPTY", view: "empty", name: "fundamentalsEmpty", mode: lightMode },
            { tag: "empty dark", symbol: "EMPTY", view: "empty", name: "fundamentalsEmpty", mode: darkMode },
            { tag: "error light", symbol: "FAIL", view: "error", name: "fundamentalsError", mode: lightMode },
            { tag: "error dark", symbol: "FAIL", view: "error", name: "fundamentalsError", mode: darkMode },
        ]
    }

    function test_emptyAndError_inBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        const view = open(data.symbol)
        tryVerify(() => view.tab.view === data.view, 2000)
        verify(child(view, data.name).visible)
        verify(!child(view, "fundamentalsMetrics").visible)
        if (data.view === "error") {
            verify(child(view, "fundamentalsErrorMessage").text !== "")
            mouseClick(child(view, "fundamentalsRetry"))
            tryVerify(() => view.tab.view === "error", 2000, "a retry that fails again shows the error again")
        }
        waitForRendering(view)
    }
}
