import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.SnackBar
import Tessaron.TradeCalculators

// The calculator page as its route opens it: every tab renders and computes
// in the phone layout, in both themes (the desktop layout has its own view,
// tst_deskcalculator.qml).
TestCase {
    id: testCase
    name: "CalculatorPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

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
        scope.loader.setSource(pages.url("CalculatorPage"), {})
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function rowValue(root, label) {
        return child(root, "resultRow_" + label).value
    }

    // Taps an item of a tab once the tab has scrolled it into view.
    function tap(tab, name) {
        const item = child(tab, name)
        const y = item.mapToItem(tab.contentItem, 0, 0).y
        tab.contentY = Math.max(0, Math.min(y - 20, tab.contentHeight - tab.height))
        waitForRendering(tab)
        mouseClick(item)
    }

    function init() {
        SnackBar.bar.clearQueue()
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    // Selects a tab on the strip and waits until its view has slid in.
    function showTab(page, index, name) {
        child(page, "calculatorTabs").currentIndex = index
        const swipe = child(page, "calculatorSwipe")
        tryVerify(() => swipe.currentIndex === index)
        const tab = child(page, name)
        tryVerify(() => Math.abs(tab.mapToItem(swipe, 0, 0).x) < 1, 2000, name + " in place")
        return tab
    }

    function test_everyTabRendersAndComputes_inBothLayoutsAndThemes_data() {
        return [
            { tag: "phone light", desktop: false, mode: lightMode },
            { tag: "phone dark", desktop: false, mode: darkMode },
        ]
    }
    // The desktop layout shows its own calculator view (tst_deskcalculator.qml).
    function test_everyTabRendersAndComputes_inBothLayoutsAndThemes(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(data.desktop)

        const buy = child(page, "buyTab")
        compare(buy.form.sebonRate.text, "0.015")
        buy.form.units.text = "100"
        buy.form.price.text = "500"
        tap(buy, "buyCalculate")
        tryVerify(() => child(buy, "buyResult").visible)
        compare(rowValue(buy, "Total Paying Amount"), "Rs 50.2 K")
        waitForRendering(page)

        const sell = showTab(page, 1, "sellTab")
        sell.form.units.text = "100"
        sell.form.purchasedPrice.text = "500"
        sell.form.sellingPrice.text = "450"
        tap(sell, "sellCalculate")
        tryVerify(() => child(sell, "sellResult").visible)
        compare(child(sell, "resultRow_Profit/Loss").tone, "loss")
        waitForRendering(page)

        const adjust = showTab(page, 2, "adjustmentTab")
        adjust.form.marketPrice.text = "550"
        adjust.form.percentage.text = "10"
        tap(adjust, "adjustmentCalculate")
        tryVerify(() => child(adjust, "adjustmentResult").visible)
        compare(child(child(adjust, "adjustmentResult"), "resultText").text, "Price After Adjustment: 500.00")
        adjust.form.adjustmentType = "Right Share"
        compare(child(adjust, "percentageField").label, "Right Share Percentage")
        compare(child(adjust, "percentageField").hintText, "Enter right share percentage")
        verify(!child(adjust, "adjustmentResult").visible)

        const sip = showTab(page, 3, "sipTab")
        sip.form.amount.text = "1000"
        sip.form.annualReturn.text = "12"
        sip.form.years.text = "1"
        tap(sip, "sipCalculate")
        tryVerify(() => child(sip, "sipSchedule").visible)
        verify(child(sip, "sipFooter").visible)
        compare(child(sip, "sipRows").count, 12)
        waitForRendering(page)

        const graham = showTab(page, 4, "grahamTab")
        graham.form.eps.text = "20"
        graham.form.bookValue.text = "150"
        tap(graham, "grahamCalculate")
        tryVerify(() => child(graham, "grahamResult").visible)
        compare(child(child(graham, "grahamResult"), "resultText").text, "Graham Number: 259.807621135332")

        const averaging = showTab(page, 5, "averagingTab")
        verify(child(child(averaging, "averagingEntry0"), "removeEntry").visible, "two entries can be deleted")
        mouseClick(child(child(averaging, "averagingEntry1"), "removeEntry"))
        tryVerify(() => findChild(averaging, "averagingEntry1") === null)
        verify(!child(child(averaging, "averagingEntry0"), "removeEntry").visible, "the last entry stays")
        tap(averaging, "addEntry")
        tryVerify(() => findChild(averaging, "averagingEntry1") !== null)
        waitForRendering(page)
    }

    function test_invalidUnitsShowTheSentence_andKeepTheText() {
        const page = openPage(false)
        const buy = child(page, "buyTab")
        buy.form.units.text = "abc"
        tap(buy, "buyCalculate")
        tryCompare(testCase, "snackShown", "Please enter valid units and buying price")
        verify(!child(buy, "buyResult").visible)
        compare(buy.form.units.text, "abc")
    }
    readonly property string snackShown: SnackBar.bar.showing ? SnackBar.bar.message : ""

    function test_buyTypeChoiceHidesTheCard() {
        const page = openPage(false)
        const sell = showTab(page, 1, "sellTab")
        sell.form.units.text = "100"
        sell.form.purchasedPrice.text = "500"
        sell.form.sellingPrice.text = "600"
        tap(sell, "sellCalculate")
        tryVerify(() => child(sell, "sellResult").visible)
        tap(sell, "formDropdownBox")
        tryVerify(() => findChild(Overlay.overlay, "dropdownEntry1") !== null)
        mouseClick(findChild(Overlay.overlay, "dropdownEntry1"))
        tryCompare(sell.form, "buyType", "Secondary Market")
        compare(child(sell, "formDropdownValue").text, "Secondary Market")
        verify(!child(sell, "sellResult").visible)
    }
}
