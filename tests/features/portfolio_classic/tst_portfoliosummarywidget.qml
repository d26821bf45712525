import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.PortfolioClassic
import Tessaron.PortfolioClassicTesting

// The home screen's classic "Your Holdings" over the canned classic store.
TestCase {
    id: testCase
    name: "PortfolioSummaryWidget"
    when: windowShown
    visible: true
    width: 412
    height: 500

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: widgetComponent
        PortfolioSummaryWidget { width: 380 }
    }
    SignalSpy { id: historySpy; signalName: "historyOpened" }

    function open(scenario) {
        ClassicFixture.reset(scenario)
        return createTemporaryObject(widgetComponent, testCase)
    }
    function figure(widget, name) {
        return findChild(findChild(widget, name), "value")
    }

    function cleanup() {
        historySpy.clear()
        theme.value.setThemeMode(darkMode)
    }

    function test_theBodyFollowsTheHoldings_data() {
        return [
            { tag: "loading", scenario: "slow", shown: "holdingsSkeleton", viewAll: false },
            { tag: "empty", scenario: "empty", shown: "holdingsEmpty", viewAll: false },
            { tag: "no portfolio", scenario: "none", shown: "holdingsEmpty", viewAll: false },
            { tag: "holdings", scenario: "holdings", shown: "holdingsCard", viewAll: true },
        ]
    }
    function test_theBodyFollowsTheHoldings(data) {
        const widget = open(data.scenario)
        tryVerify(() => findChild(widget, data.shown).visible, 5000)
        compare(findChild(widget, "viewAll").visible, data.viewAll)
        for (const other of ["holdingsSkeleton", "holdingsEmpty", "holdingsCard", "holdingsError"])
            if (other !== data.shown)
                verify(!findChild(widget, other).visible, other)
    }

    // Held holdings lead the two rows; figures from the summary.
    function test_theCardShowsTheFiguresAndTheFirstTwoHeldRows() {
        const widget = open("holdings")
        tryVerify(() => findChild(widget, "holdingsCard").visible, 5000)
        compare(figure(widget, "investment").text, "Rs 36,650.00")
        compare(figure(widget, "currentValue").text, "Rs 37,000.00")
        compare(findChild(widget, "totalGain").label, "Total Gain")
        compare(figure(widget, "totalGain").text, "Rs 90.00")
        compare(figure(widget, "return").text, "+0.25%")
        compare(figure(widget, "heldCount").text, "2 Stocks")
        verify(findChild(widget, "holdingRow_NABIL") !== null)
        verify(findChild(widget, "holdingRow_HIDCL") !== null)
        verify(findChild(widget, "holdingRow_SOLD") === null, "sold-out holdings come after held ones")
        compare(findChild(findChild(widget, "holdingRow_NABIL"), "unitsLine").text, "10 units @ Rs 1,100.00")
        compare(findChild(findChild(widget, "holdingRow_NABIL"), "badge").text, "+7.3%")
        verify(!findChild(findChild(widget, "holdingRow_HIDCL"), "changePercent").visible)

        historySpy.target = widget
        waitForRendering(widget) // the rows laid out, one under the other
        const row = findChild(widget, "holdingRow_NABIL")
        mouseClick(row, row.width / 2, row.height - 10)
        compare(historySpy.count, 1)
        compare(historySpy.signalArguments[0][0], "NABIL")
    }

    function test_soldOutHoldingsStillShow() {
        const widget = open("soldOut")
        tryVerify(() => findChild(widget, "holdingsCard").visible, 5000)
        compare(figure(widget, "heldCount").text, "0 Stocks")
        compare(findChild(widget, "totalGain").label, "Total Loss")
        compare(figure(widget, "totalGain").color, AppColors.loss)
        verify(findChild(widget, "holdingRow_SOLD") !== null)
        verify(findChild(widget, "holdingRow_GONE") !== null)
        compare(findChild(findChild(widget, "holdingRow_GONE"), "badge").text, "-100.0%")
    }

    function test_rendersInBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const widget = open("holdings")
            tryVerify(() => findChild(widget, "holdingsCard").visible, 5000)
            waitForRendering(widget)
            verify(kitRenders.save(widget, "PortfolioSummaryWidget-" + (mode === darkMode ? "dark" : "light")))
        }
    }
}
