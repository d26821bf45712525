import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.Depository
import Tessaron.DepositoryTesting

TestCase {
    id: testCase
    name: "DepositorySheets"
    when: windowShown
    visible: true
    width: 390
    height: 800

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property var pending: ({})

    ThemeWatch { id: theme }

    Component { id: pickerSheet; Pv3DpPickerSheet { selectedCode: "13700" } }
    Component { id: linkSheet; Pv3LinkMeroShareSheet { } }
    Component { id: syncSheet; Pv3SyncSheet { portfolioId: "p1" } }

    function init() {
        DepositoryFixture.reset()
    }
    function cleanup() {
        theme.value.setThemeMode(darkMode)
        for (let i = 0; i < 3; ++i) {
            const host = findChild(testCase, "pv3SheetHost")
            if (!host)
                break
            host.close()
            tryVerify(() => findChild(testCase, "pv3SheetHost") !== host, 2000, "the sheet is gone")
        }
    }

    function open(component, name) {
        const outcome = { value: pending }
        Pv3Sheets.showPv3Sheet(testCase, component).then(v => outcome.value = v)
        const host = findChild(testCase, "pv3SheetHost")
        tryVerify(() => host.opened, 2000, "the sheet rises")
        outcome.sheet = findChild(host.contentItem, name)
        verify(outcome.sheet)
        waitForRendering(outcome.sheet)
        return outcome
    }
    function tap(item) {
        verify(item, "an item to tap")
        wait(Qt.styleHints.mouseDoubleClickInterval + 20)
        mouseClick(item)
    }
    function typeInto(field, text) {
        field.forceActiveFocus()
        field.text = text
    }

    function test_pickerSearchesByNameAndNumber_data() {
        return [
            { tag: "everyone, light", mode: lightMode, query: "", names: ["Himal Securities Ltd.", "Sagar Capital Limited", "Urban Bank Limited"], caption: "3 brokers" },
            { tag: "a word's start, dark", mode: darkMode, query: "ban", names: ["Urban Bank Limited"], caption: "1 of 3" },
            { tag: "part of a number", mode: lightMode, query: "370", names: ["Sagar Capital Limited"], caption: "1 of 3" },
        ]
    }
    function test_pickerSearchesByNameAndNumber(data) {
        theme.value.setThemeMode(data.mode)
        const opened = open(pickerSheet, "dpPickerSheet")
        const sheet = opened.sheet
        compare(findChild(sheet, "pv3SheetTitle").text, "Depository Participants")
        tryVerify(() => sheet.rows.length === 3, 2000, "the list loads")
        findChild(sheet, "dpSearchField").text = data.query
        compare(sheet.rows.map(r => r.name), data.names)
        compare(findChild(sheet, "dpCaption").text, data.caption)
        compare(findChild(sheet, "dpSearchClear").visible, data.query !== "")
        if (data.query === "ban") {
            compare(sheet.rows[0].before, "Ur")
            compare(sheet.rows[0].mark, "ban")
        }
        if (data.query === "") {
            tryVerify(() => findChild(sheet, "dpRow_13700") !== null)
            compare(findChild(findChild(sheet, "dpRow_13700"), "dpSelectedTick").visible, true)
            tap(findChild(sheet, "dpRow_10900"))
            tryCompare(opened, "value", ({ code: "10900", id: 55, name: "Himal Securities Ltd." }))
        }
    }

    function test_pickerShowsNothingFoundAndAFailedLoad() {
        const sheet = open(pickerSheet, "dpPickerSheet").sheet
        tryVerify(() => sheet.rows.length === 3, 2000)
        findChild(sheet, "dpSearchField").text = "zzz"
        compare(findChild(sheet, "dpNothing").visible, true)
        compare(findChild(sheet, "dpNothing").text,
                "Nothing matches \"zzz\". Try part of the name, or the 5-digit number from your MeroShare login page.")
        DepositoryFixture.failParticipants = true
        sheet.dps.refresh()
        tryVerify(() => !sheet.dps.loading)
        // The run's list stays: a failed reload after a good one keeps it.
        compare(sheet.dps.isEmpty, false)
    }

    function test_linkSheetGatesThenChecksTheLoginBeforeStoringIt_data() {
        return [ { tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode } ]
    }
    function test_linkSheetGatesThenChecksTheLoginBeforeStoringIt(data) {
        theme.value.setThemeMode(data.mode)
        const opened = open(linkSheet, "linkMeroShareSheet")
        const sheet = opened.sheet
        compare(findChild(sheet, "pv3SheetTitle").text, "Link MeroShare")
        verify(findChild(sheet, "consentGate"))
        compare(findChild(sheet, "linkButton").enabledNow, false)
        tap(findChild(sheet, "consentRow"))
        tryVerify(() => findChild(sheet, "linkForm") !== null, 2000, "the form follows the consent")
        compare(findChild(sheet, "pv3SheetSubtitle").text, "We will bring in your stocks and your full history.")

        sheet.dpCode = "13700"
        sheet.dpName = "Sagar Capital Limited"
        typeInto(findChild(sheet, "field_MeroShare username"), "  asha01 ")
        compare(findChild(sheet, "linkButton").enabledNow, false, "no password yet")
        typeInto(findChild(sheet, "field_MeroShare password"), "wrong")
        compare(findChild(sheet, "linkButton").enabledNow, true)
        tap(findChild(sheet, "linkButton"))
        tryCompare(findChild(sheet, "linkErrorText"), "text",
                   "That username or password did not work. Note this is your MeroShare password, not your Tessaron password.")
        compare(DepositoryFixture.savedLogins, 0, "a refused login is never stored")
        compare(findChild(sheet, "field_MeroShare username").text, "  asha01 ", "the fields keep their text")

        typeInto(findChild(sheet, "field_MeroShare password"), "right-pass")
        tap(findChild(sheet, "linkButton"))
        tryCompare(opened, "value", true)
        compare(DepositoryFixture.savedLogins, 1)
    }

    // A vault the store cannot read is a failure with "Try again", never
    // "Link MeroShare first"; once it reads, its logins are listed.
    function test_syncSheetSaysTheSavedLoginsCouldNotBeRead() {
        DepositoryFixture.addLogin("Mine")
        DepositoryFixture.lockStore(true)
        const sheet = open(syncSheet, "syncSheet").sheet
        tryVerify(() => findChild(sheet, "accountsFailed") && findChild(sheet, "accountsFailed").visible, 2000)
        verify(!findChild(sheet, "noAccounts").visible)
        compare(sheet.sync.accountsError, "The saved logins on this device cannot be read")
        DepositoryFixture.lockStore(false)
        tap(findChild(sheet, "readAccountsAgain"))
        tryVerify(() => sheet.sync.accounts.length === 1, 2000)
        verify(!findChild(sheet, "accountsFailed").visible)
        compare(sheet.sync.accounts[0].title, "Mine")
    }

    function test_syncSheetFromNoLoginToASavedImport_data() {
        return [ { tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode } ]
    }
    function test_syncSheetFromNoLoginToASavedImport(data) {
        theme.value.setThemeMode(data.mode)
        const opened = open(syncSheet, "syncSheet")
        const sheet = opened.sheet
        compare(findChild(sheet, "pv3SheetTitle").text, "Sync from MeroShare")
        tryVerify(() => findChild(sheet, "noAccounts") && findChild(sheet, "noAccounts").visible, 2000)

        DepositoryFixture.addLogin("")
        sheet.sync.reloadAccounts()
        tryVerify(() => sheet.sync.accounts.length === 1, 2000)
        compare(sheet.sync.accounts[0].title, "MeroShare", "an empty label")
        compare(sheet.sync.accounts[0].subtitle, "DP 13700 · asha01")
        tryVerify(() => findChild(sheet, "account_" + sheet.sync.accounts[0].credId) !== null)
        // Each login is a portfolio card: the card colour, its border, its corners.
        const tile = findChild(sheet, "account_" + sheet.sync.accounts[0].credId)
        const face = findChild(tile, "cardFace")
        verify(face !== null, "drawn on the portfolio card")
        compare(face.color, AppColors.card)
        compare(face.border.color, AppColors.border)
        compare(face.radius, DesignMetrics.w(20))
        compare(findChild(tile, "accountTitle").text, "MeroShare")
        tap(tile)
        tryCompare(sheet, "phase", "chooseScope")
        compare(sheet.sync.scope, "fullHistory")

        tap(findChild(sheet, "continueButton"))
        tryCompare(sheet, "phase", "syncing")
        tryCompare(sheet.sync, "stage", 3)
        tryVerify(() => findChild(sheet, "stageRow_3") !== null)
        compare(findChild(findChild(sheet, "stageRow_3"), "stageDetail").text, "200 so far")
        compare(findChild(findChild(sheet, "stageRow_0"), "stageLabel").color, AppColors.gain)
        const spinner = findChild(findChild(sheet, "stageRow_3"), "stageSpinner")
        verify(spinner.visible)
        compare(spinner.palette.dark, AppColors.brandGreen, "the active stage turns in brand green")
        compare(findChild(findChild(sheet, "stageRow_3"), "stageLabel").color, AppColors.brandGreen)

        DepositoryFixture.answerPreview(45, 2, 0, 7, 1)
        tryCompare(sheet, "phase", "review")
        compare(findChild(sheet, "pv3SheetTitle").text, "Review import")
        compare(findChild(sheet, "pv3SheetSubtitle").text, "Asha Gurung · ••••2345")
        compare(findChild(sheet, "addButton").label, "Add 45 transactions")
        tryVerify(() => findChild(sheet, "moreRows") !== null)
        compare(findChild(sheet, "moreRows").text, "+ 5 more will be imported")
        compare(findChild(sheet, "mismatchMore").text, "+ 2 more")
        compare(findChild(sheet, "skippedText").text, "1 row skipped. These are transfers, not buys or sells.")
        compare(findChild(sheet, "priceNotice").visible, true)
        // Newest first: a row without a close that week, and one whose closes could not be read.
        compare(sheet.review.rows[1].caption, "Price needed")
        compare(sheet.review.rows[5].caption, "Price could not be read")
        compare(sheet.review.rows[5].price, "Add price")
        tap(findChild(sheet, "addButton"))
        tryCompare(opened, "value", 45)
        compare(DepositoryFixture.commits, 45)
    }

    function test_syncSheetConfirmsConflictsAndFailuresOfferRetryByKind_data() {
        return [
            { tag: "network", kind: "network", retry: true, text: "Could not reach MeroShare. Please check your connection." },
            { tag: "wrong login", kind: "badCredentials", retry: false, text: "Your MeroShare session expired. Please try syncing again." },
            { tag: "anything else", kind: "other", retry: true, text: "Something went wrong while syncing. Please try again." },
        ]
    }
    function test_syncSheetConfirmsConflictsAndFailuresOfferRetryByKind(data) {
        DepositoryFixture.addLogin("Mine")
        const opened = open(syncSheet, "syncSheet")
        const sheet = opened.sheet
        tryVerify(() => sheet.sync.accounts.length === 1, 2000)
        sheet.sync.chooseAccount(sheet.sync.accounts[0].credId)
        sheet.sync.start("p1")
        tryCompare(sheet, "phase", "syncing")
        DepositoryFixture.failPreview(data.kind)
        tryCompare(sheet, "phase", "failed")
        compare(findChild(sheet, "failedStep").text, data.text)
        compare(findChild(sheet, "tryAgainButton").visible, data.retry)
        compare(findChild(sheet, "closeButton").visible, !data.retry)
        if (!data.retry)
            return
        tap(findChild(sheet, "tryAgainButton"))
        tryCompare(sheet, "phase", "chooseAccount")

        sheet.sync.chooseAccount(sheet.sync.accounts[0].credId)
        sheet.sync.start("p1")
        DepositoryFixture.answerPreview(1, 0, 2, 0, 0)
        tryCompare(sheet, "phase", "review")
        compare(findChild(sheet, "addButton").label, "Add 1 transaction")
        tap(findChild(sheet, "addButton"))
        tryCompare(sheet, "phase", "confirm")
        compare(findChild(sheet, "pv3SheetTitle").text, "Before we add these")
        verify(findChild(sheet, "conflict_C0"))
        tap(findChild(sheet, "goBackButton"))
        tryCompare(sheet, "phase", "review")
        compare(DepositoryFixture.waitingPreviews(), 0, "going back runs no new sync")
        tap(findChild(sheet, "addButton"))
        tryCompare(sheet, "phase", "confirm")
        tap(findChild(sheet, "confirmButton"))
        tryCompare(opened, "value", 1)
    }

    function test_nothingNewEndsWithDone() {
        DepositoryFixture.addLogin("Mine")
        const opened = open(syncSheet, "syncSheet")
        const sheet = opened.sheet
        tryVerify(() => sheet.sync.accounts.length === 1, 2000)
        sheet.sync.chooseAccount(sheet.sync.accounts[0].credId)
        sheet.sync.start("p1")
        DepositoryFixture.answerPreview(0, 3, 0, 0, 0)
        tryCompare(sheet, "phase", "review")
        compare(findChild(sheet, "pv3SheetTitle").text, "Already up to date")
        compare(findChild(sheet, "nothingNew").text, "All 3 transactions from MeroShare are already in this portfolio.")
        tap(findChild(sheet, "doneButton"))
        tryCompare(opened, "value", 0)
    }
}
