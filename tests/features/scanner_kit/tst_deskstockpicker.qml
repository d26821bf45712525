import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.ScannerKitTesting
import Tessaron.StockListTesting

// The desktop stock picker as a page opens it, and the broker surface the
// swing chart sits on.
TestCase {
    id: testCase
    name: "DeskStockPicker"
    when: windowShown
    visible: true
    width: 900
    height: 700

    ThemeWatch { id: theme }

    Component {
        id: hostComponent
        Item { width: 900; height: 700 }
    }
    Component {
        id: surfaceComponent
        DeskBrokerSurface { width: 200; height: 120 }
    }

    // Over the quick view's three stocks: NABIL, UNL and XYZ.
    function openOverFixture(host, title) {
        let picker = null
        tryVerify(() => (picker = findChild(host, "deskStockPicker")) !== null && picker.opened, 3000)
        DeskQuickViewFixture.reset()
        findChild(picker, "pickerModel").stockRows = DeskQuickViewFixture.stocks
        return picker
    }

    function test_arrowsMoveTheHighlight_andEnterChoosesIt() {
        const host = createTemporaryObject(hostComponent, testCase)
        let result = null
        DeskStockPickers.showDeskStockPicker(host, "Check a stock").then(value => result = value)
        const picker = openOverFixture(host)
        compare(findChild(picker.contentItem, "pickerTitle").text, "Check a stock")
        compare(findChild(picker.contentItem, "pickerSearch").hint, "Symbol or company")
        const rows = findChild(picker.contentItem, "pickerRows")
        tryCompare(rows, "count", 3)
        // The rows' items are laid out a frame after the rows arrive.
        const selected = symbol => {
            const row = findChild(picker.contentItem, "pickerRow_" + symbol)
            return row !== null && row.selected
        }
        keyClick(Qt.Key_Up)
        tryVerify(() => selected("NABIL"), 3000, "no wrap above the first row")
        for (let i = 0; i < 4; ++i)
            keyClick(Qt.Key_Down)
        tryVerify(() => selected("XYZ"), 3000, "nor below the last")
        keyClick(Qt.Key_Return)
        tryVerify(() => result !== null, 3000)
        compare(result.symbol, "XYZ")
    }

    function test_typingFilters_andNothingMatchingSaysSo() {
        const host = createTemporaryObject(hostComponent, testCase)
        let settled = false
        let result = "unset"
        DeskStockPickers.showDeskStockPicker(host, "Check a stock").then(value => { settled = true; result = value })
        const picker = openOverFixture(host)
        const rows = findChild(picker.contentItem, "pickerRows")
        tryCompare(rows, "count", 3)
        keyClick(Qt.Key_Z)
        keyClick(Qt.Key_Z)
        tryCompare(rows, "count", 0)
        const empty = findChild(picker.contentItem, "pickerEmpty")
        verify(empty.visible)
        compare(empty.title, "No stock matches \"zz\"")
        keyClick(Qt.Key_Return)
        verify(picker.opened, "nothing to choose: Enter does nothing")
        keyClick(Qt.Key_Escape)
        tryVerify(() => settled, 3000)
        compare(result, undefined)
    }

    // A query typed while the list is still on its way filters it when it comes.
    function test_typingBeforeTheListArrives_filtersItOnArrival() {
        const host = createTemporaryObject(hostComponent, testCase)
        DeskStockPickers.showDeskStockPicker(host, "Pick a stock")
        let picker = null
        tryVerify(() => (picker = findChild(host, "deskStockPicker")) !== null && picker.opened, 3000)
        DeskQuickViewFixture.empty()
        findChild(picker, "pickerModel").stockRows = DeskQuickViewFixture.stocks
        const rows = findChild(picker.contentItem, "pickerRows")
        const empty = findChild(picker.contentItem, "pickerEmpty")
        keyClick(Qt.Key_N)
        keyClick(Qt.Key_A)
        compare(rows.count, 0)
        verify(empty.visible)
        compare(empty.title, "Loading prices")

        DeskQuickViewFixture.reset()
        tryCompare(rows, "count", 1)
        verify(!empty.visible)
        let row = null
        tryVerify(() => (row = findChild(picker.contentItem, "pickerRow_NABIL")) !== null, 3000)
        verify(row.visible && row.height > 0)
        keyClick(Qt.Key_Return)
        tryVerify(() => !picker.opened, 3000)
    }

    // A stock list that failed says so with Retry, never "Loading prices"
    // for ever nor that the typed name matches nothing.
    function test_aFailedStockList_saysSo() {
        const host = createTemporaryObject(hostComponent, testCase)
        DeskStockPickers.showDeskStockPicker(host, "Pick a stock")
        let picker = null
        tryVerify(() => (picker = findChild(host, "deskStockPicker")) !== null && picker.opened, 3000)
        const failing = FailedStockList.notifier
        tryVerify(() => failing.phase === "failed", 3000)
        findChild(picker, "pickerModel").source = failing
        keyClick(Qt.Key_N)
        const failed = findChild(picker.contentItem, "pickerFailed")
        tryVerify(() => failed.visible, 2000)
        compare(failed.title, "Could not load stocks")
        compare(failed.message, failing.error)
        verify(failed.hasAction, "with Retry")
        verify(!findChild(picker.contentItem, "pickerEmpty").visible)
        keyClick(Qt.Key_Escape)
    }

    function test_closeButtonSettlesWithNothing() {
        const host = createTemporaryObject(hostComponent, testCase)
        let settled = false
        DeskStockPickers.showDeskStockPicker(host, "Pick a stock").then(value => { settled = value === undefined })
        let picker = null
        tryVerify(() => (picker = findChild(host, "deskStockPicker")) !== null && picker.opened, 3000)
        mouseClick(findChild(picker.contentItem, "pickerClose"))
        tryVerify(() => settled, 3000)
    }

    function test_brokerSurface_shadowOnTheLightPaletteOnly() {
        theme.value.setThemeMode(1)
        const surface = createTemporaryObject(surfaceComponent, testCase)
        compare(surface.radius, 12)
        compare(surface.borderWidth, 1)
        compare(surface.color, DeskPalette.surface)
        verify(surface.shadowStrength > 0)
        theme.value.setThemeMode(2)
        tryCompare(surface, "shadowStrength", 0)
        compare(surface.color, DeskPalette.surface, "the dark panel colour")
        theme.value.setThemeMode(1)
    }
}
