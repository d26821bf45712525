import QtQuick
import QtQuick.Templates as T
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.ImportPageTesting

// The classic import page over a canned store and a file dialog that hands a
// prepared file (importpage_qmltest.cpp), at phone and desktop width and in
// both themes: each step, a file that is no export, a conflict, prices typed
// for a history, and a failed write.
TestCase {
    id: testCase
    name: "ImportStocksPage"
    when: windowShown
    visible: true
    width: 1280
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property Item overlay: T.Overlay.overlay
    readonly property string exportText: "S.N.,Scrip,Current Balance,Last Transaction Price (LTP)\n"
                                         + "1,NABIL,25,512.5\n2,HDL,5,600\n3,UPPER,2.5,300\n"
    readonly property string historyText: "S.N,Scrip,Transaction Date,Credit Quantity,Debit Quantity,Balance After Transaction,History Description\n"
                                          + "1,NABIL,2025-01-02,10,,10,ON-CR\n2,HIDCL,2024-11-01,50,,50,ON-CR\n"

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }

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

    property var closedWith: "open"
    property var opening: null

    function init() {
        ImportPageFixture.reset()
        closedWith = "open"
        routerWatch.value.go("/home")
        // An earlier test's push ends when the stack is reset: only this one's counts.
        const mine = {}
        opening = mine
        routerWatch.value.pushLocation("/portfolio/import?portfolio-id=p1&portfolio-name=Main").then(result => {
            if (testCase.opening === mine)
                testCase.closedWith = result
        })
        tryCompare(routerWatch.value, "depth", 2)
    }

    function cleanup() {
        SnackBar.bar.clearQueue()
        dialogGone()
        theme.value.setThemeMode(testCase.lightMode)
        tryCompare(AppColors, "isDark", false)
    }

    function openPage(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1200 : 412 })
        scope.loader.setSource(pages.url("ImportStocksPage"), { portfolioId: "p1", portfolioName: "Main" })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        const page = scope.loader.item
        page.router = routerWatch.value
        tryVerify(() => page.importer !== null, 2000)
        return page
    }

    function shown(item, name) {
        const child = findChild(item, name)
        if (child === null)
            return false
        for (let node = child; node !== null && node !== item; node = node.parent) {
            if (!node.visible)
                return false
        }
        return true
    }

    function child(item, name) {
        const found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function render(item, name) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            verify(frames.drawn(item))
            verify(kitRenders.save(item, name + "-" + (mode === darkMode ? "dark" : "light")), name)
        }
    }

    function layoutName(desktop) {
        return desktop ? "desktop" : "phone"
    }

    function dialogPart(name) {
        let content = null
        tryVerify(() => {
            content = findChild(testCase.overlay, "appDialogContent")
            return content !== null && content.parent.opacity === 1 && content.parent.scale === 1
        }, 2000, "the dialog is open")
        return findChild(content, name)
    }

    function dialogGone() {
        tryVerify(() => findChild(testCase.overlay, "appDialogContent") === null, 2000, "the dialog is gone")
    }

    function snackText() {
        return SnackBar.bar.showing ? SnackBar.bar.message : ""
    }

    function press(page) {
        mouseClick(child(page, "importPrimaryButton"))
    }

    function buttonLabel(page) {
        return child(page, "importPrimaryLabel").text
    }

    function pickInto(page, name, text) {
        ImportPageFixture.prepare(name, text)
        page.importer.goToStep(1)
        press(page)
        tryCompare(page.importer, "loading", false, 2000)
    }

    function layouts_data() {
        return [{ tag: "phone", desktop: false }, { tag: "desktop", desktop: true }]
    }

    function test_guideThenUpload_data() { return layouts_data() }
    function test_guideThenUpload(data) {
        const page = openPage(data.desktop)
        verify(shown(page, "guideStep"))
        compare(buttonLabel(page), "Ready to Upload")
        compare(child(page, "stepMark0").reached, true)
        compare(child(page, "stepMark1").reached, false)
        render(page, "import-guide-" + layoutName(data.desktop))

        press(page)
        compare(page.step, 1)
        verify(shown(page, "uploadStep"))
        compare(child(page, "importTargetText").text, "Importing into \"Main\"")
        compare(buttonLabel(page), "Select CSV File")
        compare(child(page, "stepMark0").done, true)
        render(page, "import-upload-" + layoutName(data.desktop))

        // Verify is out of reach without a file; the back arrow returns to the guide.
        mouseClick(child(page, "stepMark2"))
        compare(page.step, 1)
        mouseClick(child(page, "importBack"))
        compare(page.step, 0)
        compare(routerWatch.value.depth, 2, "the page is still open")
    }

    function test_cancelledPickStaysOnUpload() {
        const page = openPage(false)
        ImportPageFixture.cancelNextPick()
        page.importer.goToStep(1)
        press(page)
        tryCompare(page.importer, "loading", false, 2000)
        compare(page.step, 1)
        compare(snackText(), "")
    }

    function test_aFileThatIsNoExportShowsTheError_data() { return layouts_data() }
    function test_aFileThatIsNoExportShowsTheError(data) {
        const page = openPage(data.desktop)
        pickInto(page, "notes.csv", "Symbol,Balance\nNABIL,1\n")
        compare(page.step, 1)
        tryVerify(() => snackText() === "Import failed: Exception: Failed to import file: Exception: "
                  + "Unsupported file format. Use a MeroShare or TMS export.", 2000, snackText())
        render(page, "import-error-" + layoutName(data.desktop))
    }

    function test_anExportImportsEveryStockAndClosesWithTrue_data() { return layouts_data() }
    function test_anExportImportsEveryStockAndClosesWithTrue(data) {
        const page = openPage(data.desktop)
        pickInto(page, "holdings.csv", exportText)
        compare(page.step, 2)
        verify(shown(page, "verifyStep"))
        compare(child(child(page, "stocksMetric"), "metricValue").text, "3")
        compare(child(child(page, "conflictsMetric"), "metricValue").text, "0")
        verify(!shown(page, "warningsCard"))
        verify(!shown(page, "conflictSection"))
        compare(child(page, "priceHeader").text, "Price (Rs)")
        compare(child(child(page, "entry_NABIL"), "entryPrice").text, "Rs 512.50")
        compare(child(child(page, "entry_UPPER"), "entryUnits").text, "2.50")
        compare(buttonLabel(page), "Confirm & Import (3)")
        render(page, "import-verify-" + layoutName(data.desktop))

        press(page)
        compare(dialogPart("appDialogTitle").text, "Import 3 Stocks")
        mouseClick(dialogPart("appDialogPrimary"))
        dialogGone()
        tryCompare(testCase, "closedWith", true, 2000)
        compare(ImportPageFixture.writes, 1)
        compare(ImportPageFixture.written, ["HDL 5@600", "NABIL 25@512.5", "UPPER 2.5@300"])
        compare(snackText(), "Imported 3 stocks successfully.")
    }

    function test_aConflictIsResolvedAsChosen_data() { return layouts_data() }
    function test_aConflictIsResolvedAsChosen(data) {
        ImportPageFixture.hold("NABIL", "10")
        ImportPageFixture.hold("HDL", "3")
        const page = openPage(data.desktop)
        pickInto(page, "holdings.csv", exportText)
        verify(shown(page, "conflictSection"))
        compare(child(child(page, "conflictsMetric"), "metricValue").text, "2")
        const nabil = child(page, "conflict_NABIL")
        compare(child(nabil, "conflictExisting").text, "Existing: 10 units")
        compare(child(nabil, "conflictImporting").text, "Importing: 25 units")
        compare(child(nabil, "conflictAction").value, "Replace Existing")
        compare(child(nabil, "conflictExplanation").text, "Delete current transactions and import fresh.")
        page.importer.setResolution("HDL", 1)
        tryCompare(child(child(page, "conflict_HDL"), "conflictAction"), "value", "Merge Holdings")
        compare(child(child(page, "conflict_HDL"), "conflictExplanation").text,
                "Keep existing and add imported units as new buy.")
        render(page, "import-conflict-" + layoutName(data.desktop))

        press(page)
        compare(dialogPart("appDialogTitle").text, "Import 3 Stocks")
        const message = dialogPart("appDialogMessage").text
        verify(message.indexOf("1 will replace existing holdings.") >= 0, message)
        verify(message.indexOf("1 will merge with existing holdings.") >= 0, message)
        mouseClick(dialogPart("appDialogSecondary"))
        dialogGone()
        compare(ImportPageFixture.writes, 0, "cancelled: nothing written")
        compare(page.step, 2)
    }

    function test_aHistoryTakesTypedPrices_AndAsksAboutMissingOnes_data() { return layouts_data() }
    function test_aHistoryTakesTypedPrices_AndAsksAboutMissingOnes(data) {
        const page = openPage(data.desktop)
        pickInto(page, "history.csv", historyText)
        verify(page.importer.manualPrices)
        verify(shown(page, "warningsCard"))
        compare(child(page, "priceHeader").text, "WACC (Rs)")
        compare(buttonLabel(page), "Confirm & Import (0)")
        const field = child(child(page, "entry_NABIL"), "entryPriceField")
        verify(field.visible)
        mouseClick(field)
        keyClick(Qt.Key_4)
        keyClick(Qt.Key_8)
        compare(buttonLabel(page), "Confirm & Import (1)")
        render(page, "import-history-" + layoutName(data.desktop))

        press(page)
        compare(dialogPart("appDialogTitle").text, "Missing Prices")
        compare(dialogPart("appDialogMessage").text,
                "1 stock (HIDCL) have no price set and will be skipped. Continue?")
        mouseClick(dialogPart("appDialogPrimary"))
        tryVerify(() => {
            const content = findChild(testCase.overlay, "appDialogContent")
            const title = content ? findChild(content, "appDialogTitle") : null
            return title !== null && title.text === "Import 1 Stock" && content.parent.opacity === 1
        }, 3000, "the import question follows")
        mouseClick(dialogPart("appDialogPrimary"))
        dialogGone()
        tryCompare(testCase, "closedWith", true, 2000)
        compare(ImportPageFixture.written, ["NABIL 10@48"])
        compare(snackText(), "Imported 1 stock successfully.")
    }

    function test_aFailedWriteStaysOnTheReview() {
        ImportPageFixture.hold("NABIL", "10")
        const page = openPage(false)
        pickInto(page, "holdings.csv", exportText)
        ImportPageFixture.failNextWrite("unavailable")
        press(page)
        mouseClick(dialogPart("appDialogPrimary"))
        dialogGone()
        tryVerify(() => snackText() === "Import failed: Exception: Failed to bulk add transactions: unavailable", 2000,
                  snackText())
        compare(page.step, 2)
        compare(page.importer.importing, false)
        compare(testCase.closedWith, "open")
        compare(buttonLabel(page), "Confirm & Import (3)")
    }

    function test_theBackArrowOnTheReviewClosesWithoutWriting() {
        const page = openPage(false)
        pickInto(page, "holdings.csv", exportText)
        mouseClick(child(page, "importBack"))
        tryCompare(testCase, "closedWith", undefined, 2000)
        compare(ImportPageFixture.writes, 0)
    }
}
