import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioV3
import Tessaron.PortfolioV3Testing

TestCase {
    id: testCase
    name: "PortfolioV3Page"
    when: windowShown
    visible: true
    width: 390
    height: 800

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    QtObject {
        id: fakeRouter
        property int pops: 0
        function pop() { pops++ }
        function pushLocation(location) { }
        function pushReplacement(location) { }
    }
    Component {
        id: pageComponent
        Loader { width: testCase.width; height: testCase.height }
    }

    function openPage(kind) {
        Pv3Fixture.seed(kind)
        const loader = createTemporaryObject(pageComponent, testCase)
        loader.setSource(pages.url("PortfolioV3Page"), { router: fakeRouter })
        tryVerify(() => loader.status === Loader.Ready, 3000)
        return loader.item
    }
    function host() { return findChild(testCase, "pv3SheetHost") }
    function sheetNamed(name) {
        tryVerify(() => host() !== null && host().opened, 3000, "a sheet rises")
        const sheet = findChild(host().contentItem, name)
        verify(sheet !== null, name + " is shown")
        return sheet
    }
    function closeSheets() {
        for (let i = 0; i < 3; i++) {
            const open = host()
            if (!open)
                return
            open.close()
            tryVerify(() => host() !== open, 2000, "the sheet is gone")
        }
    }
    function readyPage() {
        const page = openPage("holdings")
        tryCompare(page, "listState", "ready", 3000)
        tryVerify(() => page.portfolio.holdings.length === 3, 3000, "the open holdings are listed")
        return page
    }
    function cleanup() {
        closeSheets()
        theme.value.setThemeMode(lightMode)
    }

    // The page's frame follows the portfolio list: no portfolio, an empty
    // one, one with holdings; a list or transactions that could not be read
    // say so, with no Rs 0 and no empty holdings list.
    function test_pageStates_data() {
        return [
            { tag: "no portfolio", kind: "none", state: "none", shown: "noPortfolios", hidden: ["pageTabs", "addButton", "headerName"] },
            { tag: "empty portfolio", kind: "empty", state: "ready", shown: "pv3EmptyState", hidden: ["pageTabs"] },
            { tag: "holdings", kind: "holdings", state: "ready", shown: "pageTabs", hidden: ["pv3EmptyState", "noPortfolios"] },
            { tag: "portfolios failed", kind: "portfoliosFailed", state: "failed", shown: "loadFailed", hidden: ["pageTabs", "addButton", "noPortfolios"] },
            { tag: "transactions failed", kind: "transactionsFailed", state: "failed", shown: "loadFailed", hidden: ["pageTabs", "addButton", "pv3EmptyState"] },
        ]
    }
    function test_pageStates(data) {
        const page = openPage(data.kind)
        tryCompare(page, "listState", data.state, 3000)
        tryVerify(() => findChild(page, data.shown) && findChild(page, data.shown).visible, 3000, data.shown + " shows")
        for (const name of data.hidden) {
            const item = findChild(page, name)
            verify(!item || !item.visible, name + " is hidden")
        }
        if (data.state === "ready")
            compare(findChild(page, "headerName").text, "Ram")
    }

    // A stock whose prices could not be read: the performance card says so,
    // with Retry, and draws no chart that leaves the holding out; a later
    // read that fails keeps the chart and says that it could not update.
    function test_performanceCardWhenPricesFail() {
        Pv3Fixture.seed("holdings")
        Pv3Fixture.failCloses = true
        const loader = createTemporaryObject(pageComponent, testCase)
        loader.setSource(pages.url("PortfolioV3Page"), { router: fakeRouter })
        tryVerify(() => loader.status === Loader.Ready, 3000)
        const page = loader.item
        tryCompare(page, "listState", "ready", 3000)
        tryVerify(() => findChild(page, "chartFailed") && findChild(page, "chartFailed").visible, 3000,
                  "the card says the history could not load")
        const failed = findChild(page, "chartFailed")
        verify(!findChild(page, "performanceChart").visible, "no chart without a holding")
        verify(!findChild(page, "chartLoading").visible)
        verify(findChild(failed, "pv3MessageText").text.startsWith("Could not load the prices of "))

        Pv3Fixture.failCloses = false
        findChild(failed, "pv3MessageButton").action()
        tryVerify(() => findChild(page, "performanceChart").visible, 3000, "Retry reads again")
        verify(!failed.visible)
        verify(!findChild(page, "chartStale").visible)

        Pv3Fixture.failCloses = true
        page.portfolio.retryHistory()
        const stale = findChild(page, "chartStale")
        tryVerify(() => stale.visible, 3000, "a failed reload says so")
        verify(findChild(page, "performanceChart").visible, "and keeps the chart")
        verify(stale.accessibleName.startsWith("Could not update the prices of "))
    }

    // The default portfolio's star in the header is filled in its colour
    // (the icon set's star is an outline).
    function test_headerDefaultStarIsFilled() {
        const page = readyPage()
        const star = findChild(page, "headerDefaultStar")
        verify(star !== null && star.visible)
        const c = Math.floor(star.width / 2)
        tryVerify(() => {
            const p = star.getContext("2d").getImageData(c, c, 1, 1).data
            return p[3] === 255 && p[0] === 0x00 && p[1] === 0x9E && p[2] === 0x72
        }, 3000, "the middle of the star is brand green")
    }

    // Filter and sort reach the header and the rows; the count is the number
    // of rows; sold stocks show only under "All" and "Sold".
    function test_holdingsFilter_data() {
        return [
            { tag: "holding", filter: 2, label: "Holding", count: 3 },
            { tag: "all", filter: 0, label: "All", count: 4 },
            { tag: "sold hidden", filter: 1, label: "All (Sold hidden)", count: 3 },
            { tag: "sold", filter: 3, label: "Sold", count: 1 },
        ]
    }
    function test_holdingsFilter(data) {
        const page = readyPage()
        compare(findChild(page, "sortLabel").text, "Value")
        page.portfolio.setFilter(data.filter)
        tryCompare(findChild(page, "filterLabel"), "text", data.label, 2000)
        compare(findChild(page, "holdingCount").text, String(data.count))
        compare(page.portfolio.holdings.length, data.count)
        page.portfolio.setFilter(2)
    }

    // Every sheet of the page draws in both themes.
    function test_sheetsRender_data() {
        const rows = []
        const sheets = [
            ["switcher", "pv3PortfolioSwitcherSheet"], ["editorNew", "pv3PortfolioEditorSheet"],
            ["editorExisting", "pv3PortfolioEditorSheet"], ["detail", "pv3HoldingDetailSheet"],
            ["share0", "pv3ShareSheet"], ["share1", "pv3ShareSheet"], ["share2", "pv3ShareSheet"],
            ["settings", "pv3CalculationSettingsSheet"], ["menu", "pv3MenuSheet"], ["log", "pv3TransactionLogSheet"],
            ["actions", "pv3HoldingActionsSheet"], ["dividends", "pv3AllDividendsSheet"], ["transaction", "pv3TransactionSheet"],
            ["alert", "pv3PriceAlertSheet"]
        ]
        for (const mode of [[lightMode, "light"], [darkMode, "dark"]])
            for (const s of sheets)
                rows.push({ tag: s[0] + ", " + mode[1], which: s[0], name: s[1], mode: mode[0] })
        return rows
    }
    function test_sheetsRender(data) {
        theme.value.setThemeMode(data.mode)
        const page = readyPage()
        const portfolio = page.portfolio
        switch (data.which) {
        case "switcher": page.openSwitcher(); break
        case "editorNew": page.openSwitcher(); sheetNamed("pv3PortfolioSwitcherSheet").openEditor(null); break
        case "editorExisting": page.openSwitcher(); sheetNamed("pv3PortfolioSwitcherSheet").openEditor(portfolio.portfolios[0]); break
        case "detail": page.openHoldingDetail("SAGBL", "main"); break
        case "share0": case "share1": case "share2": page.openShare(0); break
        case "settings": page.openCalculationSettings(); break
        case "menu": page.openOverflowMenu(); break
        case "log": page.openTransactionLog(); break
        case "actions": page.openHoldingActions(portfolio.holdings[0], "main"); break
        case "dividends": tryVerify(() => portfolio.dividends.visible, 3000); page.openAllDividends("main"); break
        case "transaction": page.openAddTransaction("main", "SAGBL"); break
        case "alert": page.openPriceAlert(portfolio.holdings[0]); break
        }
        let sheet = null
        tryVerify(() => {
            const h = host()
            if (!h || !h.opened)
                return false
            sheet = findChild(h.contentItem, data.name)
            return sheet !== null && sheet.visible && sheet.height > 0
        }, 3000, data.name + " draws")
        if (data.which.startsWith("editor")) {
            // The editor rises over the switcher; its own host holds it.
            tryVerify(() => findChild(testCase, "pv3PortfolioEditorSheet") !== null, 3000)
            sheet = findChild(testCase, "pv3PortfolioEditorSheet")
            compare(sheet.title, data.which === "editorNew" ? "New portfolio" : "Edit portfolio")
            compare(sheet.colorValue >>> 0, (data.which === "editorNew" ? 0xFF009E72 : portfolio.portfolios[0].colorValue) >>> 0)
        }
        if (data.which.startsWith("share")) {
            sheet.acknowledged = true
            sheet.selectPrivacy(Number(data.which[5]))
            const preview = findChild(sheet, "sharePreview")
            tryVerify(() => preview.visible, 2000)
            const amounts = data.which === "share2"
            compare(sheet.content.hasAmounts, amounts, "amounts only at the full level")
            for (const row of sheet.content.rows)
                compare(row.hasAmount, amounts, row.label)
            if (data.which === "share1")
                verify(sheet.content.rows.every(r => r.label !== "SAGBL"), "no stock names")
        }
        if (data.which === "alert")
            compare(findChild(sheet, "alertPriceField").text, "", "no price yet: no target")
        if (data.which === "detail")
            compare(sheet.subtitle.indexOf("120 units"), 0)
        const image = grabImage(sheet)
        verify(image.width > 0 && image.height > 0)
    }

    // A sheet of the page covers it as another page would: the style
    // check-in waits while one is open and may come once it is closed.
    function test_styleCheckInWaitsUnderASheet_data() {
        return [
            { tag: "add transaction", which: "transaction", name: "pv3TransactionSheet" },
            { tag: "holding detail", which: "detail", name: "pv3HoldingDetailSheet" },
            { tag: "share", which: "share", name: "pv3ShareSheet" },
        ]
    }
    function test_styleCheckInWaitsUnderASheet(data) {
        const page = readyPage()
        const checkIn = findChild(page, "pv3StyleCheckIn")
        tryVerify(() => checkIn.value !== null, 2000)
        verify(checkIn.value.topMost, "nothing covers the page")
        switch (data.which) {
        case "transaction": page.openAddTransaction("main", "SAGBL"); break
        case "detail": page.openHoldingDetail("SAGBL", "main"); break
        case "share": page.openShare(0); break
        }
        sheetNamed(data.name)
        verify(page.visible, "the sheet leaves the page visible")
        verify(!checkIn.value.topMost, "the sheet covers the page")
        closeSheets()
        tryVerify(() => checkIn.value.topMost, 2000, "uncovered once the sheet is gone")
    }

    // The first "Show amounts" asks first: the preview already shows them,
    // "Keep hidden" returns with the level unchanged, "Show amounts" keeps
    // the answer on the device so a later sheet switches at once.
    function test_shareAmountsAskOnce() {
        const page = readyPage()
        page.openShare(0)
        const sheet = sheetNamed("pv3ShareSheet")
        compare(sheet.title, "Share portfolio")
        const close = findChild(sheet, "pv3SheetClose")
        verify(close.visible)
        sheet.selectPrivacy(2)
        compare(sheet.title, "Show amounts?")
        compare(sheet.subtitle, "Only this once")
        verify(sheet.content.hasAmounts, "the preview shows the amounts")
        verify(!findChild(sheet, "shareButton").visible)
        verify(!close.visible, "no close chip while asked")
        const preview = findChild(sheet, "sharePreview")
        verify(preview.opacity < 1, "the amounts fade in")
        tryCompare(preview, "opacity", 1, 2000)
        mouseClick(findChild(sheet, "keepHidden"))
        compare(sheet.privacy, 0)
        compare(sheet.confirming, false)
        verify(close.visible)
        sheet.selectPrivacy(2)
        mouseClick(findChild(sheet, "showAmounts"))
        compare(sheet.privacy, 2)
        verify(Pv3Fixture.acknowledged)
        closeSheets()
        page.openShare(0)
        const again = sheetNamed("pv3ShareSheet")
        again.selectPrivacy(2)
        compare(again.confirming, false)
        compare(again.privacy, 2)
    }

    // One tap on a paid cash dividend writes the exact net cash per unit:
    // 120 units of a 10 % dividend on Rs 100 par are Rs 1,200, Rs 1,140
    // after the 5 % tax, so 9.5 a unit.
    function test_recordDividend() {
        const page = readyPage()
        tryVerify(() => page.portfolio.dividends.visible, 3000, "the dividends card shows")
        const estimates = page.portfolio.dividends.estimates
        const cash = estimates.findIndex(e => e.symbol === "SAGBL")
        const bonus = estimates.findIndex(e => e.symbol === "PHEBL")
        verify(cash >= 0 && bonus >= 0)
        verify(estimates[cash].canAdd)
        verify(!estimates[bonus].canAdd, "a bonus only dividend offers no add")
        const before = Pv3Fixture.transactionCount
        page.recordDividend(cash, "main")
        tryCompare(Pv3Fixture, "transactionCount", before + 1, 2000)
        const t = Pv3Fixture.lastTransaction
        compare(t.type, "dividend")
        compare(t.exactUnits, "120")
        compare(t.exactPrice, "9.5")
        compare(t.commissionText, "0")
        compare(t.cgtRate, "0.075")
        compare(t.reason, "Dividend 2080/81")
        compare(t.hasSource, false)
        page.recordDividend(cash, "main")
        tryCompare(Pv3Fixture, "transactionCount", before + 2, 2000)
    }

    // "Add" in the sheet of all dividends records the dividend and leaves the
    // sheet open; a second add writes a second transaction.
    function test_allDividendsSheetStaysOpenOnAdd() {
        const page = readyPage()
        tryVerify(() => page.portfolio.dividends.visible, 3000, "the dividends card shows")
        const index = page.portfolio.dividends.estimates.findIndex(e => e.symbol === "SAGBL")
        page.openAllDividends("main")
        const sheet = sheetNamed("pv3AllDividendsSheet")
        const open = host()
        const add = findChild(findChild(sheet, "dividendRow_SAGBL_" + index), "dividendAdd")
        verify(add !== null && add.visible)
        const before = Pv3Fixture.transactionCount
        for (const round of [1, 2]) {
            mouseClick(add)
            tryCompare(Pv3Fixture, "transactionCount", before + round, 2000)
            compare(Pv3Fixture.lastTransaction.reason, "Dividend 2080/81")
            verify(host() === open && open.opened, "the sheet stays open")
        }
    }

    // The health cards open the share sheet on their own card: what could
    // hurt on the concentration card, what moves on the risk card.
    function test_healthCardsShare_data() {
        return [
            { tag: "what could hurt you", name: "healthRisk", card: 1 },
            { tag: "what moves your portfolio", name: "healthMovement", card: 3 },
        ]
    }
    function test_healthCardsShare(data) {
        const page = readyPage()
        page.goToTab(1)
        tryVerify(() => findChild(page, data.name) !== null, 3000, "the analysis tab is made")
        const card = findChild(page, data.name)
        verify(typeof card.shareAction === "function", "the card offers a share")
        card.shareAction()
        const sheet = sheetNamed("pv3ShareSheet")
        compare(sheet.card, data.card)
    }

    // A transaction's units come back grouped ("1,200") and its date as a
    // Nepal day: saving the edit as it stands keeps both, and a typed day is
    // that Nepal day in any device zone.
    function test_transactionSheetEdit() {
        const page = readyPage()
        let saved = null
        page.portfolio.saveTransaction({ portfolioId: "main", symbol: "NABIL", type: "buy", source: "secondaryBuy",
                                         units: "1200", price: "500", day: "2025-01-05" }).then(r => saved = r)
        tryVerify(() => saved !== null, 2000)
        verify(saved.ok, "a typed day is stored")
        const stored = Pv3Fixture.lastTransaction
        compare(stored.dateText, "5 Jan 2025")
        compare(stored.day, "2025-01-05")
        tryVerify(() => page.portfolio.symbolTransactions("NABIL").length === 1, 2000)
        page.openEditTransaction(page.portfolio.symbolTransactions("NABIL")[0])
        const sheet = sheetNamed("pv3TransactionSheet")
        compare(findChild(sheet, "unitsField").text, "1,200")
        compare(findChild(sheet, "dateField").text, "2025-01-05")
        findChild(sheet, "priceField").text = "1,234.50"
        mouseClick(findChild(sheet, "transactionSave"))
        tryVerify(() => host() === null, 2000, "the edit is saved")
        const edited = Pv3Fixture.lastTransaction
        compare(edited.exactUnits, "1200")
        compare(edited.exactPrice, "1234.5")
        compare(edited.dateText, "5 Jan 2025")
    }

    // Every control a keyboard reaches on the page says what it does, the
    // icon-only ones (back, share, more, add, a holding's menu) too.
    function test_everyPressableOnThePageIsNamed() {
        const page = readyPage()
        const unnamed = []
        const walk = (item) => {
            if (!item || !item.visible)
                return
            if (item.tappable === true && item.activeFocusOnTab && item.Accessible.name === "")
                unnamed.push(item.objectName || String(item))
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(page)
        compare(unnamed, [], "unnamed stops: " + unnamed)
        compare(findChild(page, "headerBack").Accessible.name, "Back")
        compare(findChild(page, "addButton").Accessible.name, "Add transaction")
    }

    // The add sheet is done from the keyboard alone: Tab reaches every chip,
    // the close button and the save button, Space picks a chip, Enter in a
    // filled field sends the form.
    function test_transactionSheetByKeyboard() {
        const page = readyPage()
        page.openAddTransaction("main", "SAGBL")
        const sheet = sheetNamed("pv3TransactionSheet")
        const reached = []
        for (let i = 0; i < 40; i++) {
            keyClick(Qt.Key_Tab)
            const item = testCase.Window.activeFocusItem
            if (!item)
                continue
            const stop = item.objectName === "appTextFieldInput" ? item.parent.objectName : item.objectName
            if (reached.indexOf(stop) < 0)
                reached.push(stop)
        }
        for (const stop of ["type_buy", "type_sell", "type_bonus", "type_dividend", "source_secondaryBuy", "source_ipo",
                            "source_fpo", "source_rights", "source_auction", "pv3SheetClose", "pv3PrimaryPress",
                            "symbolField", "unitsField", "priceField", "dateField"])
            verify(reached.indexOf(stop) >= 0, stop + " is a Tab stop, reached: " + reached)

        // Each chip row is one choice: radio buttons in a named group.
        const ipo = findChild(sheet, "source_ipo")
        compare(ipo.Accessible.role, Accessible.RadioButton)
        compare(ipo.Accessible.name, "IPO")
        verify(ipo.Accessible.checkable)
        compare(findChild(sheet, "type_sell").Accessible.role, Accessible.RadioButton)
        for (const [group, name] of [["typeChoice", "Transaction Type"], ["sourceChoice", "Transaction Source"]]) {
            compare(findChild(sheet, group).Accessible.role, Accessible.Grouping)
            compare(findChild(sheet, group).Accessible.name, name)
        }
        const tabTo = (name) => {
            for (let i = 0; i < 40; i++) {
                const item = testCase.Window.activeFocusItem
                if (item && (item.objectName === name || item.parent && item.parent.objectName === name))
                    return item
                keyClick(Qt.Key_Tab)
            }
            fail(name + " is never reached")
        }
        tabTo("source_ipo")
        verify(findChild(ipo, "pv3FocusRing").shown, "the chip shows the ring")
        keyClick(Qt.Key_Space)
        compare(sheet.source, "ipo")
        verify(ipo.Accessible.checked, "the chip reads chosen")
        // Right and Left move the choice as in a radio group, the focus with it.
        keyClick(Qt.Key_Right)
        compare(sheet.source, "fpo")
        verify(findChild(sheet, "source_fpo").activeFocus, "the focus follows the choice")
        keyClick(Qt.Key_Left)
        compare(sheet.source, "ipo")
        verify(ipo.activeFocus)
        tabTo("unitsField")
        keyClick("1"); keyClick("0")
        tabTo("priceField")
        keyClick("1"); keyClick("0"); keyClick("0")
        keyClick(Qt.Key_Return)
        tryVerify(() => host() === null, 2000, "Enter in the filled form saves it")
        const stored = Pv3Fixture.lastTransaction
        compare(stored.symbol, "SAGBL")
        compare(stored.source, "ipo")
        compare(stored.exactUnits, "10")
        compare(stored.exactPrice, "100")
    }

    // Removing a holding deletes its transactions in one write: a failed
    // write leaves the holding whole, a repeat removes it.
    // A pull ends once the prices were fetched afresh; their task is handed
    // on as a promise, not as a task (QML warns of a task's then() called
    // with two callbacks).
    function test_pullEndsWithThePrices() {
        const page = readyPage()
        Pv3Fixture.setPrices({ SAGBL: 450 })
        let ended = false
        page.refresh().then(() => ended = true)
        tryVerify(() => ended, 3000, "the pull ended")
    }

    function test_removeHoldingIsOneWrite() {
        const page = readyPage()
        const prompt = page.portfolio.removeHoldingPrompt("SAGBL")
        compare(prompt.title, "Remove SAGBL?")
        compare(prompt.text, "This deletes all 2 transactions for SAGBL. This cannot be undone.")
        Pv3Fixture.failCommits = 1
        const before = Pv3Fixture.transactionCount
        for (const round of ["fails", "repeats"]) {
            page.confirmRemoveHolding(page.portfolio.holdings.find(h => h.symbol === "SAGBL"))
            const dialog = page.confirmation
            tryVerify(() => dialog && dialog.opened, 2000)
            mouseClick(findChild(dialog.contentItem, "confirmYes"))
            if (round === "fails") {
                tryCompare(Pv3Fixture, "failCommits", 0, 2000)
                wait(50)
                compare(Pv3Fixture.transactionCount, before, "nothing went")
                compare(page.portfolio.symbolTransactions("SAGBL").length, 2)
                tryVerify(() => !page.confirmation || !page.confirmation.opened, 2000)
            }
        }
        tryCompare(Pv3Fixture, "transactionCount", before - 2, 2000)
        compare(Pv3Fixture.commits, 1)
        tryVerify(() => !page.portfolio.holdings.some(h => h.symbol === "SAGBL"), 2000)
    }

    // A settings write that fails is caught: the sheet stays open (the new
    // settings already apply in memory); a good one closes it.
    function test_settingsSave() {
        const page = readyPage()
        page.openCalculationSettings()
        const sheet = sheetNamed("pv3CalculationSettingsSheet")
        const button = findChild(sheet, "settingsSave")
        compare(button.label, "Done")
        sheet.set("deductExitCharges", false)
        compare(button.label, "Save changes")
        sheet.set("deductExitCharges", true)
        compare(button.label, "Done", "back to the stored settings")
        sheet.set("taxpayerType", "institution")
        const longTerm = findChild(sheet, "toggleLongTerm")
        compare(longTerm.allowed, false)
        compare(longTerm.description, "Not used: institutions pay a flat 10%.")
        Pv3Fixture.failSettings = true
        sheet.save()
        tryCompare(sheet, "saving", false, 2000)
        verify(host() && host().opened, "the sheet stays open")
        Pv3Fixture.failSettings = false
        sheet.save()
        tryVerify(() => host() === null, 2000, "a stored draft closes the sheet")
        compare(page.portfolio.settings.taxpayerType, "institution")
    }

    // The switcher lists the portfolios with the active one's value.
    // Shares come in through the import feature's chooser; the depository
    // choice opens the sync sheet on this portfolio.
    function test_importChooserLeadsToTheSync() {
        const page = readyPage()
        page.openImportChooser()
        const chooser = sheetNamed("pv3ImportChooserSheet")
        const open = host()
        mouseClick(findChild(chooser, "importOption_meroShareAuto"))
        tryVerify(() => host() !== null && host() !== open, 3000, "the next sheet rises")
        const sync = sheetNamed("syncSheet")
        compare(sync.portfolioId, page.active.id)
    }

    function test_switcherSelects() {
        const page = readyPage()
        page.openSwitcher()
        const sheet = sheetNamed("pv3PortfolioSwitcherSheet")
        compare(sheet.subtitle, "2 of 10")
        const other = findChild(sheet, "portfolioRow_other")
        compare(findChild(other, "valueLine").text, "Tap to open")
        mouseClick(other)
        tryVerify(() => host() === null, 2000)
        tryVerify(() => page.active.id === "other", 2000, "the chosen portfolio shows")
    }

    Component {
        id: homeCardComponent
        Pv3HomeCard { width: 380 }
    }

    // The home card: a first-run prompt without transactions, else the
    // portfolio's title, its value and its first three open holdings.
    function test_homeCard_data() {
        return [
            { tag: "no portfolio", kind: "none", firstRun: true },
            { tag: "empty portfolio", kind: "empty", firstRun: true },
            { tag: "portfolios failed", kind: "portfoliosFailed", failed: true },
            { tag: "transactions failed", kind: "transactionsFailed", failed: true },
            { tag: "holdings, light", kind: "holdings", firstRun: false, mode: lightMode },
            { tag: "holdings, dark", kind: "holdings", firstRun: false, mode: darkMode },
        ]
    }
    function test_homeCard(data) {
        theme.value.setThemeMode(data.mode || lightMode)
        Pv3Fixture.seed(data.kind)
        const card = createTemporaryObject(homeCardComponent, testCase)
        let opened = 0
        card.opened.connect(() => opened++)
        tryVerify(() => card.listState !== "loading", 3000)
        if (data.failed) {
            tryVerify(() => findChild(card, "homeCardFailed").visible, 3000)
            verify(!findChild(card, "homeCardFirstRun").visible, "no invitation to start")
            verify(!findChild(card, "homeCardSummary").visible, "no Rs 0")
            return
        }
        if (data.firstRun) {
            tryVerify(() => findChild(card, "homeCardFirstRun").visible, 3000)
            mouseClick(findChild(card, "homeCardFirstRun"))
            compare(opened, 1)
            return
        }
        tryVerify(() => card.open.length === 3, 3000, "three open holdings")
        compare(findChild(card, "homeCardTitle").text, "Ram's Portfolio")
        verify(findChild(card, "homeHoldingLine_SAGBL") !== null)
        verify(!findChild(card, "homeCardMore").visible, "exactly three: no more line")
        mouseClick(findChild(card, "homeCardOpen"))
        compare(opened, 1)

        // A tick's new prices retext the lines on show; the lines stay.
        Pv3Fixture.setPrices({ SAGBL: 450, PHEBL: 520, DEUBL: 700 })
        tryVerify(() => card.open[0].hasPrice, 3000)
        const line = findChild(card, "homeHoldingLine_" + card.open[0].symbol)
        const valueText = card.open[0].valueText
        Pv3Fixture.setPrices({ SAGBL: 460, PHEBL: 530, DEUBL: 710 })
        tryVerify(() => card.open[0].valueText !== valueText, 3000)
        verify(findChild(card, "homeHoldingLine_" + card.open[0].symbol) === line, "the same line")
        const shows = (item, text) => item.text === text || Array.from(item.children).some(child => shows(child, text))
        verify(shows(line, card.open[0].valueText), "the new value on the line")
    }

    // The demo portfolio at Rs 42,770: the value card and the home card show
    // one profit under one name; the dividends recorded in the portfolio and
    // the cash its declared dividends come to are two sums, each named.
    function test_demoFigures_oneProfit_twoDividendSums() {
        const page = openPage("demo")
        tryCompare(page, "listState", "ready", 3000)
        Pv3Fixture.setPrices({ DEUBL: 309.8, ACHHP: 1024.1 })
        const hero = findChild(page, "pv3HeroCard")
        const profit = findChild(hero, "heroProfit")
        tryCompare(findChild(profit, "statValue"), "text", "+ Rs 6,388", 3000)
        compare(profit.label, "Total profit")
        compare(profit.hint, "+17.89%")
        const dividends = findChild(hero, "heroDividends")
        compare(dividends.value, "Rs 450")
        compare(dividends.hint, "Recorded")

        tryVerify(() => page.portfolio.dividends.visible, 3000, "the dividends card shows")
        const card = findChild(page, "pv3DividendCard")
        compare(findChild(card, "dividendsCardBasis").text, "2 from your stocks")
        compare(page.portfolio.dividends.totalNetCashText, "Rs 1,496")
        compare(findChild(card, "dividendsCardMeasure").text, "Cash after tax")

        const home = createTemporaryObject(homeCardComponent, testCase)
        const homeProfit = findChild(home, "homeCardProfit")
        tryCompare(homeProfit, "value", profit.value, 3000)
        compare(homeProfit.label, profit.label)
    }

    // The phone home docks its live-sector button over the middle of the
    // first screen's last lines, where the card's figures land at rest: the
    // profit and its figure keep clear of that middle.
    function test_homeCardProfitKeepsClearOfTheDockedButton() {
        Pv3Fixture.seed("holdings")
        const card = createTemporaryObject(homeCardComponent, testCase)
        const profit = findChild(card, "homeCardProfit")
        tryVerify(() => findChild(profit, "statValue").text !== "", 3000)
        const dockHalf = 29 + 8
        for (const text of [profit.children[0], findChild(profit, "statValue")]) {
            const left = text.mapToItem(card, 0, 0).x
            verify(left > card.width / 2 + dockHalf, `"${text.text}" starts at ${left}, under the docked button`)
        }
    }

    Component {
        id: heroComponent
        Pv3HeroCard { width: 380; totals: ({ marketValue: 1000 }) }
    }

    // The live dot steps on the shared beat only while the market is open
    // and the card is seen, and rests at full opacity otherwise.
    function test_heroPulseOnlyWhileSeen_data() {
        return [
            { tag: "open and seen", open: true, seen: true, beats: true },
            { tag: "open, other tab", open: true, seen: false, beats: false },
            { tag: "closed", open: false, seen: true, beats: false },
        ]
    }
    function test_heroPulseOnlyWhileSeen(data) {
        const hero = createTemporaryObject(heroComponent, testCase, { marketOpen: data.open, seen: data.seen })
        const pulse = findChild(hero, "livePulse")
        const beat = findChild(hero, "livePulseBeat")
        verify(pulse !== null && beat !== null)
        compare(beat.active, data.beats)
        if (data.beats) {
            tryVerify(() => pulse.opacity < 1, 2000, "the dot fades on the beat")
            hero.seen = false
            compare(beat.active, false)
        }
        compare(pulse.opacity, 1)
    }

    // The pager keeps the portfolio tab while the analysis tab shows: its
    // card is then not seen.
    function test_heroUnseenOnTheOtherTab() {
        const page = readyPage()
        const hero = findChild(page, "pv3HeroCard")
        tryVerify(() => hero !== null && hero.visible, 3000)
        verify(hero.seen)
        page.goToTab(1)
        tryCompare(page, "tabPosition", 1, 3000)
        verify(!hero.seen)
        page.goToTab(0)
        tryCompare(page, "tabPosition", 0, 3000)
        verify(hero.seen)
    }

    Component {
        id: amountComponent
        Pv3AnimatedAmount { format: v => String(Math.round(v / 100) * 100) }
    }

    // A new figure counts on the shared beat only while it is seen and worded
    // differently; otherwise it shows at once and no beat runs for it.
    function test_amountCountsOnlyWhenSeenAndChanged_data() {
        return [
            { tag: "seen, new figure", next: 2000, counts: true },
            { tag: "other tab", seen: false, next: 2000, counts: false },
            { tag: "hidden", visible: false, next: 2000, counts: false },
            { tag: "same wording", next: 1020, counts: false },
        ]
    }
    function test_amountCountsOnlyWhenSeenAndChanged(data) {
        const amount = createTemporaryObject(amountComponent, testCase, {
            value: 1000, seen: data.seen !== false, visible: data.visible !== false
        })
        compare(amount.shown, 1000, "the first figure shows as it is")
        const beat = findChild(amount, "amountBeat")
        amount.value = data.next
        compare(beat.active, data.counts)
        if (!data.counts) {
            compare(amount.shown, data.next)
            return
        }
        compare(amount.text, "1000", "nothing moves before the beat steps")
        tryVerify(() => amount.shown > 1000 && amount.shown < 2000, 2000, "a step on the way")
        tryCompare(amount, "shown", 2000, 3000)
        verify(!beat.active, "the beat is let go once the figure is reached")
    }

    // Put out of sight mid-count, the figure jumps to the new value and the
    // count stops; the first figure never counts up from nothing.
    function test_amountStopsWhenHidden() {
        const amount = createTemporaryObject(amountComponent, testCase)
        const beat = findChild(amount, "amountBeat")
        amount.value = 1500
        compare(amount.shown, 1500)
        verify(!beat.active)
        amount.value = 4000
        verify(beat.active)
        amount.seen = false
        verify(!beat.active)
        compare(amount.shown, 4000)
        compare(amount.text, "4000")
    }
}
