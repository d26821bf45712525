import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.SnackBar
import Tessaron.TradeCalculators

// The risk/reward planner as its route opens it: previews while typing, the
// results block after "Calculate", in the phone layout in both themes (the
// desktop layout has its own planner, tst_deskcalculator.qml).
TestCase {
    id: testCase
    name: "RiskRewardPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property string snackShown: SnackBar.bar.showing ? SnackBar.bar.message : ""

    ThemeWatch { id: theme }

    Component {
        id: scopeComponent
        DeskScope {
            id: scope
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function openPage(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1440 : 412 })
        scope.loader.setSource(pages.url("RiskRewardPage"), {})
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function init() {
        SnackBar.bar.clearQueue()
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_resultsRender_inBothLayoutsAndThemes_data() {
        return [
            { tag: "phone light", desktop: false, mode: lightMode },
            { tag: "phone dark", desktop: false, mode: darkMode },
        ]
    }
    function test_resultsRender_inBothLayoutsAndThemes(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(data.desktop)
        verify(!child(page, "maxQuantityBox").visible)
        page.planner.capital.text = "1,000"
        page.planner.entry.text = "500"
        tryVerify(() => child(page, "maxQuantityBox").visible)
        compare(child(page, "maxQuantity").text, "10 units")
        page.planner.stopLoss.text = "480"
        page.planner.target.text = "560"
        tryCompare(child(page, "riskPreview"), "text", "4.00% (Rs 20.00)")
        mouseClick(child(page, "rrCalculate"))
        tryVerify(() => child(page, "rrResults").visible)
        compare(child(page, "warning0").title, "Investment exceeds your capital!")
        compare(child(page, "ratioText").text, "1:3.00")
        tryVerify(() => child(page, "riskRewardScroll").contentY > 0, 2000, "the results scroll into view")
        waitForRendering(page)
        page.planner.target.text = "570"
        verify(!child(page, "rrResults").visible, "an edit hides the results")
    }

    function test_aFailedCheckShowsItsSentence() {
        const page = openPage(false)
        page.planner.capital.text = "100000"
        page.planner.entry.text = "500"
        page.planner.stopLoss.text = "500"
        page.planner.target.text = "560"
        mouseClick(child(page, "rrCalculate"))
        tryCompare(testCase, "snackShown", "Stop loss must be below entry price")
        verify(!child(page, "rrResults").visible)
    }
}
