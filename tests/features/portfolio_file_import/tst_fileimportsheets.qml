import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.SnackBar
import Tessaron.PortfolioKit
import Tessaron.PortfolioFileImport
import Tessaron.FileImportTesting

TestCase {
    id: testCase
    name: "FileImportSheets"
    when: windowShown
    visible: true
    width: 390
    height: 800

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property var pending: ({})
    readonly property string holdings: "Scrip,Current Balance,Last Closing Price\nABC,10,\nXYZ,5,\n"

    ThemeWatch { id: theme }

    Component {
        id: chooser
        Pv3ImportChooserSheet {}
    }
    Component {
        id: fileSheet
        Pv3FileImportSheet { portfolioId: "p1"; portfolioName: "growth fund" }
    }
    PortfolioImportOpener {
        id: opener
        context: testCase
    }
    SignalSpy { id: syncAsked; target: opener; signalName: "depositorySyncRequested" }

    function init() {
        FileImportFixture.reset()
        SnackBar.bar.clearQueue()
        syncAsked.clear()
    }
    function cleanup() {
        theme.value.setThemeMode(darkMode)
        const host = findChild(testCase, "pv3SheetHost")
        if (host)
            host.close()
        tryVerify(() => findChild(testCase, "pv3SheetHost") === null, 2000, "the sheet is gone")
    }

    function open(component, objectName) {
        const outcome = { value: pending }
        Pv3Sheets.showPv3Sheet(testCase, component).then(v => outcome.value = v)
        const host = findChild(testCase, "pv3SheetHost")
        tryVerify(() => host.opened, 2000, "the sheet rises")
        outcome.host = host
        outcome.sheet = findChild(host.contentItem, objectName)
        verify(outcome.sheet)
        return outcome
    }
    function tap(item) {
        wait(Qt.styleHints.mouseDoubleClickInterval + 20)
        mouseClick(item)
    }
    function texts(item, name) {
        return findChild(item, name).text
    }

    function test_chooser_data() {
        return [
            { tag: "light, depository", mode: lightMode, option: "meroShareAuto" },
            { tag: "dark, depository file", mode: darkMode, option: "meroShareFile" },
            { tag: "light, broker file", mode: lightMode, option: "tmsFile" },
        ]
    }
    function test_chooser(data) {
        theme.value.setThemeMode(data.mode)
        const outcome = open(chooser, "pv3ImportChooserSheet")
        const sheet = outcome.sheet
        waitForRendering(sheet)
        compare(texts(sheet, "pv3SheetTitle"), "Bring in your shares")
        compare(texts(sheet, "pv3SheetSubtitle"), "Pick whichever suits you.")
        compare(findChild(sheet, "pv3SheetBox").color, AppColors.background)
        const auto = findChild(sheet, "importOption_meroShareAuto")
        compare(texts(auto, "optionTitle"), "From MeroShare, automatically")
        // The recommendation wears the portfolio pages' pill, in brand green.
        const badge = findChild(auto, "optionBadge")
        compare(badge.visible, true)
        compare(badge.label, "Easiest")
        compare(badge.tone, AppColors.brandGreen)
        verify(badge.x + badge.width <= badge.parent.width + 0.5, "the badge stays inside the text column")
        // The depository's own logo tile leads its option; the file options show icons.
        const logo = findChild(auto, "meroShareLogo")
        verify(logo && logo.visible)
        compare(logo.width, DesignMetrics.w(38))
        compare(logo.color, "#313957")
        compare(findChild(findChild(sheet, "importOption_tmsFile"), "meroShareLogo").visible, false)
        compare(findChild(findChild(sheet, "importOption_tmsFile"), "optionIcon").visible, true)
        compare(texts(findChild(sheet, "importOption_tmsFile"), "optionSubtitle"),
                "Upload a CSV or Excel file from your broker TMS.")
        compare(findChild(findChild(sheet, "importOption_meroShareFile"), "optionBadge").visible, false)
        tap(findChild(sheet, "importOption_" + data.option))
        tryCompare(outcome, "value", data.option)
    }

    function test_chooserDismissedChoosesNothing() {
        const outcome = open(chooser, "pv3ImportChooserSheet")
        tap(findChild(outcome.sheet, "pv3SheetClose"))
        tryVerify(() => outcome.value !== pending, 2000)
        compare(outcome.value, undefined)
    }

    function test_eitherFileChoiceOpensTheImport_TheDepositoryAsksThePage() {
        FileImportFixture.prepare("broker.csv", "Symbol,TMS Balance,LTP\nABC,7,410\n")
        opener.open("p1", "main")
        let host = findChild(testCase, "pv3SheetHost")
        tryVerify(() => host && host.opened, 2000)
        tap(findChild(host.contentItem, "importOption_meroShareFile"))
        tryVerify(() => {
            const next = findChild(testCase, "pv3FileImportSheet")
            return next && next.phase === "review"
        }, 4000, "the file import reads the picked file")
        const sheet = findChild(testCase, "pv3FileImportSheet")
        compare(texts(sheet, "fileImportFileLine"), "TMS · 1 stock", "the layout is the file's own")
        findChild(testCase, "pv3SheetHost").close()
        tryVerify(() => findChild(testCase, "pv3SheetHost") === null, 2000)

        opener.open("p1", "main")
        host = findChild(testCase, "pv3SheetHost")
        tryVerify(() => host && host.opened, 2000)
        tap(findChild(host.contentItem, "importOption_meroShareAuto"))
        tryCompare(syncAsked, "count", 1)
        compare(syncAsked.signalArguments[0][0], "p1")
    }

    function test_cancellingThePickClosesTheSheet() {
        FileImportFixture.cancelNextPick()
        const outcome = { value: pending }
        Pv3Sheets.showPv3Sheet(testCase, fileSheet).then(v => outcome.value = v)
        tryVerify(() => outcome.value !== pending, 3000, "closed")
        compare(outcome.value, undefined)
        compare(SnackBar.bar.showing, false)
    }

    function test_reviewTakesAPriceThenSaves_data() {
        return [ { tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode } ]
    }
    function test_reviewTakesAPriceThenSaves(data) {
        theme.value.setThemeMode(data.mode)
        FileImportFixture.prepare("holdings.csv", holdings)
        const outcome = open(fileSheet, "pv3FileImportSheet")
        const sheet = outcome.sheet
        tryCompare(sheet, "phase", "review", 3000)
        waitForRendering(sheet)
        compare(texts(sheet, "pv3SheetTitle"), "Check before adding")
        compare(texts(sheet, "pv3SheetSubtitle"), "A list of what you hold right now.")
        compare(texts(sheet, "fileImportFileName"), "holdings.csv")
        compare(texts(sheet, "fileImportBlocked"), "This file has no prices. Tap each stock below and enter what you paid.")
        compare(texts(sheet, "fileImportCount"), "2 entries")
        const primary = findChild(sheet, "fileImportPrimary")
        compare(primary.label, "Add a price first")
        compare(primary.enabledNow, false)
        const row = findChild(sheet, "fileImportRow_ABC")
        compare(texts(row, "fileImportFirstLine"), "Add price")

        tap(row)
        const editor = findChild(sheet, "fileImportPriceDialog")
        tryCompare(editor, "opened", true)
        compare(findChild(editor.contentItem, "fileImportPriceTitle").text, "What did you pay for ABC?")
        const field = findChild(editor.contentItem, "fileImportPriceField")
        field.text = "512.5"
        tap(findChild(editor.contentItem, "fileImportPriceSave"))
        tryCompare(editor, "opened", false)
        tryCompare(findChild(row, "fileImportSecondLine"), "text", "You entered")
        compare(texts(row, "fileImportFirstLine"), "Rs 513")
        compare(primary.label, "Add 1 to my portfolio")

        tap(primary)
        tryVerify(() => outcome.value !== pending, 3000, "closed after the write")
        compare(FileImportFixture.written, ["ABC 10@512.5"])
        tryCompare(SnackBar.bar, "showing", true)
        compare(SnackBar.bar.message, "Added 1 entry to Growth Fund.")
    }

    function test_aRefusedFileShowsWhy() {
        FileImportFixture.prepare("notes.csv", "Name,Units\nABC,1\n")
        const sheet = open(fileSheet, "pv3FileImportSheet").sheet
        tryCompare(sheet, "phase", "failed", 3000)
        waitForRendering(sheet)
        compare(texts(sheet, "pv3SheetTitle"), "That did not work")
        const message = findChild(sheet, "fileImportFailed")
        compare(message.title, "We could not find a stock column in that file.")
        compare(message.text, "Export again from MeroShare or your broker without editing the column titles.")
        compare(findChild(sheet, "fileImportPrimary").label, "Try another file")

        FileImportFixture.prepare("holdings.csv", holdings)
        tap(findChild(sheet, "fileImportPrimary"))
        tryCompare(sheet, "phase", "review", 3000)
    }
}
