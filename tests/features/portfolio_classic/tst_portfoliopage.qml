import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.PortfolioClassicTesting

// The classic page as "/portfolio" opens it, over a canned classic store
// (portfolioclassic_qmltest.cpp), on a phone and in the desktop route frame,
// in both themes.
TestCase {
    id: testCase
    name: "PortfolioPage"
    when: windowShown
    width: 1280
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: scoped
        DeskScope {
            property alias loader: loader
            availableWidth: width
            Loader { id: loader; anchors.fill: parent; source: pages.url("PortfolioPage") }
        }
    }

    SignalSpy { id: addSpy; signalName: "addTransactionRequested" }

    function openPage(scenario, desktop, width, height) {
        ClassicFixture.reset(scenario)
        const scope = createTemporaryObject(scoped, testCase.parent,
                                            { width: width || 412, height: height || 900, active: !!desktop })
        tryCompare(scope.loader, "status", Loader.Ready)
        return scope.loader.item
    }
    function shown(root, name) {
        const item = findChild(root, name)
        return item !== null && item.visible
    }
    function holdingsShown(page) {
        tryVerify(() => findChild(page, "holding_main_NABIL") !== null, 5000)
    }

    function dialogPart(name) {
        let content = null
        tryVerify(() => {
            content = findChild(T.Overlay.overlay, "appDialogContent")
            return content !== null && content.parent.opacity === 1 && content.parent.scale === 1
        }, 2000, "the dialog is open")
        return findChild(content, name)
    }
    function dialogClosed() {
        tryVerify(() => findChild(T.Overlay.overlay, "appDialogContent") === null, 2000, "the dialog is gone")
    }

    function cleanup() {
        dialogClosed()
        addSpy.clear()
        theme.value.setThemeMode(darkMode)
    }

    // The body, the app-bar actions and the strip follow the portfolio list;
    // the body's own button reads as a button named by its label.
    function test_bodyFollowsThePortfolioList_data() {
        return [
            { tag: "holdings", scenario: "holdings", body: "overview", actions: true },
            { tag: "empty portfolio", scenario: "empty", body: "emptyHoldings", actions: true,
              button: "addFirstStock", label: "Add Your First Stock" },
            { tag: "no portfolio", scenario: "none", body: "noPortfolios", actions: false,
              button: "createPortfolio", label: "Create Portfolio" },
            { tag: "failed list", scenario: "failing", body: "portfoliosError", actions: false,
              button: "retry", label: "Retry" },
        ]
    }
    function test_bodyFollowsThePortfolioList(data) {
        const page = openPage(data.scenario)
        tryVerify(() => shown(page, data.body), 5000)
        compare(shown(page, "addStockAction"), data.actions)
        compare(shown(page, "menuAction"), data.actions)
        compare(shown(page, "classicPortfolioStrip"), data.actions)
        if (data.button) {
            const button = findChild(page, data.button)
            verify(shown(page, data.button))
            compare([button.Accessible.role, button.Accessible.name], [Accessible.Button, data.label])
        }
    }

    // The oldest portfolio is selected; its holdings show in stored order with
    // their live figures, the summary above them.
    function test_overviewShowsTheSelectedPortfolio() {
        const page = openPage("holdings")
        holdingsShown(page)
        tryCompare(page, "selectedId", "main")
        verify(findChild(page, "chip_main").selected)
        const rows = findChild(page, "holdingRows")
        const nabil = findChild(findChild(page, "holding_main_NABIL"), "portfolioItemCard")
        compare(findChild(nabil, "price").text, "Rs 1,200.00")
        compare(findChild(nabil, "changeText").text, "+20.00 (1.69%)")
        compare(findChild(findChild(nabil, "estimated"), "value").text, "Rs 808.75")
        compare(findChild(findChild(nabil, "estimated"), "value").color, AppColors.gain)
        const hidcl = findChild(findChild(page, "holding_main_HIDCL"), "portfolioItemCard")
        compare(findChild(hidcl, "price").text, "Rs 240.00")
        verify(!findChild(hidcl, "changeLine").visible, "no change without a live price")
        // A loss keeps its minus, before the currency as every amount writes it.
        compare(findChild(hidcl, "estimated").label, "Est. Loss")
        compare(findChild(findChild(hidcl, "estimated"), "value").text, "-Rs 218.75")
        compare(findChild(findChild(hidcl, "estimated"), "value").color, AppColors.loss)
        const summary = findChild(page, "portfolioSummaryCard")
        compare(findChild(findChild(summary, "estimated"), "value").text, "Rs 90.00")
        // Home's profit takes each lot's holding period; this estimate says it does not.
        const basis = findChild(findChild(summary, "estimated"), "note")
        verify(basis.visible)
        compare(basis.text, "after charges and 7.5% short-term tax")
        compare(findChild(findChild(summary, "percent"), "value").text, "0.25%")
        verify(findChild(page, "chip_main") !== null)
        // The overview is the summary, the holdings and the note: no sector card.
        compare(findChild(page, "sectorAllocationCard"), null)

        // A live tick revalues the rows in place.
        ClassicFixture.publishPrices()
        tryCompare(findChild(nabil, "price"), "text", "Rs 1,300.00")
    }

    function test_addActionsAskForTheSheetOfTheSelectedPortfolio() {
        const page = openPage("holdings")
        holdingsShown(page)
        addSpy.target = page
        page.showAddStock()
        compare(addSpy.count, 1)
        compare(addSpy.signalArguments[0][0], "main")
        compare(addSpy.signalArguments[0][1], null)
        // The page opens the add-transaction sheet itself; closed again here.
        tryVerify(() => findChild(page, "addTransactionSheet") !== null, 2000, "the sheet opens")
        compare(findChild(page, "addTransactionSheet").portfolioId, "main")
        findChild(page, "addTransactionSheet").closeWith(false)
        tryVerify(() => findChild(page, "addTransactionSheet") === null, 3000, "the sheet closes")

        // A tap on an unlisted holding's card: a stock made from the holding.
        const sold = findChild(findChild(page, "holding_main_SOLD"), "portfolioItemCard")
        waitForRendering(page)
        mouseClick(sold, sold.width / 2, sold.height - 60)
        compare(addSpy.count, 2)
        const stock = addSpy.signalArguments[1][1]
        compare(stock.symbol, "SOLD")
        compare(stock.securityName, "SOLD Ltd")
        compare(stock.ltp, "0")
        compare(stock.listed, false)
        // A listed one: the stock list's own.
        page.openHoldingSheet({ symbol: "NABIL", name: "Nabil", priceText: "1" })
    }

    // A swipe asks first: "Cancel" puts the card back and deletes nothing;
    // "Delete" removes the holding through the store and the list reloads.
    function test_swipingAHoldingAwayAsksBeforeDeleting() {
        const page = openPage("holdings")
        holdingsShown(page)
        waitForRendering(page)
        const swipe = findChild(page, "holding_main_SOLD")
        const card = findChild(swipe, "portfolioItemCard")
        mouseDrag(card, card.width - 20, 40, -card.width * 0.7, 0)
        compare(dialogPart("appDialogTitle").text, "Delete SOLD?")
        mouseClick(dialogPart("appDialogSecondary"))
        dialogClosed()
        tryCompare(card, "x", 0)
        compare(ClassicFixture.deleted, [])

        mouseDrag(card, card.width - 20, 40, -card.width * 0.7, 0)
        mouseClick(dialogPart("appDialogPrimary"))
        tryCompare(ClassicFixture, "deleted", ["SOLD"])
        tryVerify(() => findChild(page, "holding_main_SOLD") === null, 5000)
        verify(findChild(page, "holding_main_NABIL") !== null)
    }

    function test_createTrimsTheNameSelectsTheNewPortfolioAndRefusesBlanks() {
        const page = openPage("holdings")
        holdingsShown(page)
        verify(!page.createPortfolio("   "))
        compare(ClassicFixture.created, [])
        verify(page.createPortfolio("  Swing  "))
        tryCompare(page, "selectedId", "swing", 5000)
        compare(ClassicFixture.created, ["Swing"])
        tryVerify(() => shown(page, "emptyHoldings"), 5000)
    }

    function test_importAndAddNeedAPortfolio() {
        const page = openPage("none")
        tryVerify(() => shown(page, "noPortfolios"), 5000)
        addSpy.target = page
        page.showAddStock()
        page.openImport()
        compare(addSpy.count, 0)
    }

    // A pull's spinner stays until the reload of the holdings has ended.
    function test_pullRefreshSpinsUntilTheReloadEnds() {
        const page = openPage("holdings")
        holdingsShown(page)
        const indicator = findChild(page, "overview").parent.parent
        verify(indicator.refreshAction !== undefined, "the overview's refresh indicator")
        ClassicFixture.holdItems = true
        indicator.show()
        tryCompare(ClassicFixture, "heldItems", 1, 2000)
        wait(100)
        verify(indicator.refreshing, "the reload still runs")
        ClassicFixture.answerItems()
        tryCompare(indicator, "refreshing", false, 2000)
    }

    function test_rendersBothLayoutsInBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const suffix = mode === darkMode ? "dark" : "light"
            const phone = openPage("holdings", false, 412, 915)
            holdingsShown(phone)
            waitForRendering(phone)
            verify(kitRenders.save(phone, "PortfolioPage-phone-" + suffix))
            const desk = openPage("holdings", true, 1280, 900)
            holdingsShown(desk)
            const frame = findChild(findChild(desk, "overview"), "portfolioSummaryCard")
            verify(frame.width <= 760, "the phone layout stands centred at desktop width")
            waitForRendering(desk)
            verify(kitRenders.save(desk, "PortfolioPage-desktop-" + suffix))
        }
    }
}
