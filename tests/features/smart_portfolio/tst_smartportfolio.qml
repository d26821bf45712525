import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.SnackBar
import Tessaron.DeskFrame
import Tessaron.SmartPortfolio
import Tessaron.PortfolioViewsTesting

// The dashboard as "/smart-portfolio" opens it over a canned classic store
// (../portfolio_v2/pv2fixture.h), its quick add-lot sheet, and the desktop
// sector-change and menu rows.
TestCase {
    id: testCase
    name: "SmartPortfolio"
    when: windowShown
    width: 412
    height: 900

    ThemeWatch { id: theme }

    Component {
        id: scoped
        DeskScope {
            property alias loader: loader
            availableWidth: width
            active: false
            Loader { id: loader; anchors.fill: parent; source: pages.url("SmartPortfolioPage") }
        }
    }
    Component { id: sectorRow; SectorChangeRow { width: 320 } }
    Component { id: menuRow; DeskMenuRow { width: 120 } }

    function openPage(scenario, width) {
        ViewsFixture.reset(scenario)
        const scope = createTemporaryObject(scoped, testCase.parent, { width: width || 412, height: 900 })
        tryCompare(scope.loader, "status", Loader.Ready)
        return scope.loader.item
    }
    function shown(root, name) {
        const item = findChild(root, name)
        return item !== null && item.visible
    }
    function openedSheet(name) {
        let sheet = null
        tryVerify(() => (sheet = findChild(T.Overlay.overlay, name)) !== null, 3000, name + " opens")
        tryVerify(() => sheet.dialog && sheet.dialog.opened, 3000, name + " settles")
        waitForRendering(sheet)
        return sheet
    }
    function cleanup() {
        const host = findChild(T.Overlay.overlay, "pv3SheetHost")
        if (host)
            host.closeWith(undefined)
        tryVerify(() => findChild(T.Overlay.overlay, "pv3SheetHost") === null, 3000)
        theme.value.setThemeMode(2)
    }
    function cardValue(page, label) {
        return findChild(findChild(page, "card_" + label), "metricValue")
    }

    function test_headerAndTableShowTheClassicFigures() {
        const page = openPage("holdings")
        tryVerify(() => shown(page, "fixedRow_NABIL") && shown(page, "fixedRow_HIDCL"), 5000)
        tryCompare(cardValue(page, "Portfolio Value"), "text", "Rs 22,450.00")
        compare(cardValue(page, "Total P/L").text, "Rs 1,207.06")
        compare(findChild(findChild(page, "card_Total P/L"), "metricSub").text, "+5.75%")
        // The P/L is the classic estimate after a sale's charges, and says so.
        compare(findChild(findChild(page, "card_Total P/L"), "metricNote").text, "after charges and 7.5% short-term tax")
        compare(cardValue(page, "Today's Change").text, "-Rs 20.00")
        compare(cardValue(page, "Today's Change").color, AppColors.loss)
        compare(cardValue(page, "Total Invested").text, "Rs 21,000.00")
        verify(shown(page, "smartPortfolioSwitcher"))

        // P/L once: largest gain first; again: smallest first.
        const list = findChild(page, "fixedColumn")
        const first = () => list.itemAtIndex(0) ? list.itemAtIndex(0).objectName : ""
        // The data block's horizontal scroll carries the header strip along.
        const data = findChild(page, "dataStrip")
        // Narrower than its columns: the strip scrolls, says so, and shows at
        // rest only whole columns, never a header or figure cut at its edge.
        verify(data.width < data.contentWidth)
        const bar = findChild(page, "dataScrollBar")
        verify(bar.visible && bar.policy === ScrollBar.AlwaysOn)
        const whole = (name, cell) => findChild(page, "sortHeader_" + name).contentItem.opacity === 1
                                     && findChild(findChild(page, "dataRow_NABIL"), "cell_" + cell).opacity === 1
        verify(whole("LTP", 2))
        verify(!whole("Invested", 3), "the column the edge would cut waits for the scroll")
        data.contentX = data.contentWidth - data.width
        tryCompare(findChild(page, "headerStrip"), "contentX", data.contentX)
        verify(whole("CH%", 6) && whole("P/L", 5))
        verify(!whole("Qty", 0))
        waitForRendering(page)
        mouseClick(findChild(page, "sortHeader_P/L"))
        tryVerify(() => first() === "fixedRow_NABIL", 3000, "largest gain first")
        wait(Qt.styleHints.mouseDoubleClickInterval + 50) // a second tap, not a double click
        mouseClick(findChild(page, "sortHeader_P/L"))
        tryVerify(() => first() === "fixedRow_HIDCL", 3000, "smallest first")
        wait(Qt.styleHints.mouseDoubleClickInterval + 50)
        mouseClick(findChild(page, "sortHeader_CH%"))
        tryVerify(() => first() === "fixedRow_NABIL", 3000, "a new column sorts largest first")
    }

    // Where every column fits there is nothing to scroll and nothing hidden.
    function test_wideTableShowsEveryColumnWithoutAScrollBar() {
        const page = openPage("holdings", 1000)
        tryVerify(() => shown(page, "fixedRow_NABIL"), 5000)
        verify(!findChild(page, "dataScrollBar").visible)
        for (const [i, name] of ["Qty", "WACC", "LTP", "Invested", "Current", "P/L", "CH%"].entries()) {
            compare(findChild(page, "sortHeader_" + name).contentItem.opacity, 1, name)
            compare(findChild(findChild(page, "dataRow_NABIL"), "cell_" + i).opacity, 1, name)
        }
    }

    SignalSpy { id: opens; signalName: "openStock" }

    // The rows are one stop after the sort headers: the arrows move the ringed
    // row and Enter opens its stock; Tab goes on past the table.
    function test_rowsAreOneStopMovedByTheArrows() {
        const page = openPage("holdings")
        tryVerify(() => shown(page, "fixedRow_NABIL") && shown(page, "fixedRow_HIDCL"), 5000)
        const holdings = findChild(page, "smartHoldingsTab")
        opens.target = holdings
        opens.clear()
        const rows = findChild(page, "holdingRowKeys")
        findChild(page, "sortHeader_CH%").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        verify(rows.activeFocus, "Tab goes from the last header to the rows")
        const symbols = holdings.rows.map(r => r.symbol)
        verify(symbols.length >= 2)
        const ringed = () => findChild(page, "fixedRow_" + symbols[1]).border.width > 0
        keyClick(Qt.Key_Down)
        verify(ringed(), "Down rings the second row")
        compare(opens.count, 0, "moving opens nothing")
        keyClick(Qt.Key_Return)
        compare(opens.count, 1)
        compare(opens.signalArguments[0][0], symbols[1])
        keyClick(Qt.Key_Tab)
        verify(!rows.activeFocus)
        for (const symbol of symbols) {
            for (const name of ["dataRow_", "symbol_", "addLot_"])
                verify(!findChild(page, name + symbol).activeFocusOnTab, name + symbol + " is no stop of its own")
        }
    }

    // A pull on a tab reads the holdings and the ledger again, not the list.
    function test_pullReloadsTheLedgerNotTheList() {
        const page = openPage("holdings")
        tryVerify(() => page.smart && page.smart.transactionRows.length === 4, 5000)
        const lists = ViewsFixture.listReads
        const ledgers = ViewsFixture.ledgerReads
        findChild(page, "transactionsPull").show()
        tryVerify(() => ViewsFixture.ledgerReads === ledgers + 1, 3000)
        tryVerify(() => !findChild(page, "transactionsPull").refreshing, 3000)
        compare(ViewsFixture.listReads, lists)
    }

    function test_noPortfolioShowsItsMessageAndNoSwitcher() {
        const page = openPage("none")
        tryVerify(() => shown(page, "smartEmpty"), 5000)
        verify(!shown(page, "smartPortfolioSwitcher"))
    }

    function test_quickAddLot_data() {
        return [
            { tag: "written", scenario: "holdings", quantity: "10", price: "500", closes: true },
            { tag: "refused", scenario: "failingWrites", quantity: "10", price: "500", closes: false },
        ]
    }
    function test_quickAddLot(data) {
        const page = openPage(data.scenario)
        tryVerify(() => shown(page, "addLot_NABIL"), 5000)
        mouseClick(findChild(page, "addLot_NABIL"))
        const sheet = openedSheet("quickAddLotSheet")
        compare(sheet.title, "Add Lot - NABIL")
        compare(sheet.portfolioId, "main")

        // Validated on Save only: nothing is written.
        mouseClick(findChild(sheet, "lotSave"))
        compare(findChild(sheet, "lotError_Quantity").text, "Required")
        compare(ViewsFixture.written, [])

        const quantity = findChild(sheet, "lotField_Quantity")
        quantity.forceActiveFocus()
        keyClick(Qt.Key_Minus)
        compare(quantity.text, "", "a sign empties the field")
        for (const key of [Qt.Key_1, Qt.Key_0])
            keyClick(key)
        findChild(sheet, "lotField_Buy Price").text = data.price
        mouseClick(findChild(sheet, "lotSave"))
        tryCompare(ViewsFixture, "written", ["add main/NABIL"])
        if (data.closes) {
            tryVerify(() => findChild(T.Overlay.overlay, "quickAddLotSheet") === null, 3000, "the sheet closes")
            // The confirmation stays two seconds, not the usual four.
            compare(SnackBar.bar.message, "Added 10 units of NABIL")
            tryVerify(() => !SnackBar.bar.showing, 3500, "gone after two seconds")
            // The holdings follow the written lot.
            tryVerify(() => page.smart.holdingRows.some(r => r.symbol === "NABIL" && r.cells[0] === "20"), 3000)
        } else {
            tryCompare(sheet, "submitting", false)
            verify(findChild(T.Overlay.overlay, "quickAddLotSheet") !== null, "the sheet stays open")
            compare(quantity.text, "10")
        }
    }

    function test_tabsShowTransactionsAndReports() {
        const page = openPage("holdings")
        const tabs = findChild(page, "smartTabs")
        tryVerify(() => page.smart && page.smart.transactionRows.length === 4, 5000)
        const cards = page.smart.transactionRows
        compare(cards.length, 4)
        compare(cards[0].type, "dividend")
        compare(cards[0].amountText, "500.00")
        compare(cards[3].netText, "11,045.65") // 11,000 + 44.00 + 1.65
        page.smart.setTransactionFilter(4)
        compare(page.smart.transactionRows.length, 1)
        page.smart.setTransactionFilter(0)

        const sectors = page.smart.sectors
        compare(sectors.length, 2)
        compare(sectors[0].sector, "Commercial Banks")
        compare(sectors[0].color, Qt.color("#2196F3"))
        compare(sectors[1].countText, "1 stock")
        compare(page.smart.analytics.topGainer, "NABIL (+7.77%)")
        compare(page.smart.analytics.topLoser, "HIDCL (3.52%)")
        verify(tabs !== null)
    }

    // The diverging bar: the side of the sign, at least 0.04 of the half,
    // neutral with no change; a sector without an id does not open.
    function test_sectorChangeRow_data() {
        return [
            { tag: "gain", change: 2.5, largest: 5, gain: 0.5, loss: -1, tone: "gain" },
            { tag: "loss", change: -5, largest: 5, gain: -1, loss: 1, tone: "loss" },
            { tag: "tiny", change: 0.05, largest: 5, gain: 0.04, loss: -1, tone: "gain" },
            { tag: "flat list", change: 0, largest: 0, gain: -1, loss: -1, tone: "neutral" },
        ]
    }
    function test_sectorChangeRow(data) {
        for (const mode of [1, 2]) {
            theme.value.setThemeMode(mode)
            let opened = ""
            const row = createTemporaryObject(sectorRow, testCase.parent, {
                sector: { id: 3, index: "Commercial Banks", currentValue: 1234.5, perChange: data.change },
                largestChange: data.largest,
                openAction: (name, id) => opened = name + "#" + id,
            })
            const half = (64 - 1) / 2
            const gainFill = findChild(row, "gainFill")
            const lossFill = findChild(row, "lossFill")
            compare(gainFill.visible, data.gain >= 0)
            compare(lossFill.visible, data.loss >= 0)
            if (data.gain >= 0)
                fuzzyCompare(gainFill.width, half * data.gain, 0.01)
            if (data.loss >= 0)
                fuzzyCompare(lossFill.width, half * data.loss, 0.01)
            compare(findChild(row, "sectorChange").color, DeskPalette[data.tone])
            compare(findChild(row, "sectorShortName").text, DeskFormat.deskSectorName("Commercial Banks", true))
            compare(row.tooltip, DeskFormat.deskSectorName("Commercial Banks") + "  " + DeskFormat.price(1234.5))
            row.tapAction()
            compare(opened, "Commercial Banks#3")
        }
        const orphan = createTemporaryObject(sectorRow, testCase.parent, {
            sector: { id: 0, index: "Others", currentValue: 10, perChange: 1 }, largestChange: 1, openAction: () => {} })
        compare(orphan.tapAction, null)
        verify(orphan.tooltip !== "")
    }

    // A full fill is square at the centre line and round at its outer end,
    // on either side.
    function test_sectorChangeRow_fillCorners_data() {
        return [
            { tag: "loss", change: -5, inner: 30, outer: 0, middle: 15 },
            { tag: "gain", change: 5, inner: 33, outer: 63, middle: 48 },
        ]
    }
    function test_sectorChangeRow_fillCorners(data) {
        const row = createTemporaryObject(sectorRow, testCase.parent, {
            sector: { id: 3, index: "Commercial Banks", currentValue: 1234.5, perChange: data.change },
            largestChange: 5,
        })
        const bar = findChild(row, "divergingBar")
        waitForRendering(row)
        const picture = grabImage(row)
        // In the bar's own pixels: the fill is 6 high, from y 4 to 10.
        const at = (x, y) => { const p = bar.mapToItem(row, x, y); return picture.pixel(p.x, p.y) }
        verify(Qt.colorEqual(at(data.inner, 4), at(data.middle, 7)), "a square inner corner")
        verify(!Qt.colorEqual(at(data.outer, 4), at(data.middle, 7)), "a round outer corner")
    }

    function test_menuRowColours() {
        const plain = createTemporaryObject(menuRow, testCase.parent, { entry: { label: "Open chart", icon: "chart-pie" } })
        compare(findChild(plain, "menuLabel").color, DeskPalette.text)
        compare(findChild(plain, "menuIcon").color, DeskPalette.textSecondary)
        const danger = createTemporaryObject(menuRow, testCase.parent,
            { entry: { label: "Delete this watchlist entry for good", icon: "x", destructive: true } })
        compare(findChild(danger, "menuLabel").color, DeskPalette.loss)
        compare(findChild(danger, "menuIcon").color, DeskPalette.loss)
        verify(findChild(danger, "menuLabel").truncated, "a long label ends in an ellipsis")
    }
}
