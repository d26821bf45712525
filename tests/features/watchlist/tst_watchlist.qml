import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.Watchlist
import Tessaron.SnackBar

// The watchlist and alert pages as their routes open them, over lists kept in
// memory and three listed stocks (watchlist_qmltest.cpp), in both layouts
// and both themes.
TestCase {
    id: testCase
    name: "WatchlistPages"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }
    SelectedWatchlistWatch { id: selection }
    WatchlistsWatch { id: listsWatch }
    WatchlistItemsWatch { id: items }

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

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: quickViewComponent
        DeskStockQuickView { width: 320; height: 700 }
    }

    property var shownScope: null
    function openPage(name, desktop, width) {
        if (shownScope)
            shownScope.destroy()
        const scope = createTemporaryObject(scopeComponent, testCase,
                                            { active: desktop, width: width ?? (desktop ? 1280 : 412) })
        scope.loader.setSource(pages.url(name), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        shownScope = scope
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
        restoreLists()
        if (selection.value)
            selection.value.select("w1")
    }

    // The two lists every case starts from, made again after a case that
    // removed them all (the memory server hands out "w1" and "w2" again).
    function restoreLists() {
        if (!listsWatch.value || listsWatch.value.count > 0)
            return
        const made = []
        listsWatch.value.create("Banks").then(first => {
            made.push(first.id)
            listsWatch.value.create("Hydro").then(second => made.push(second.id))
        })
        tryVerify(() => made.length === 2 && listsWatch.value.count === 2, 3000)
        compare(made, ["w1", "w2"])
    }

    // Rows in the order the phone list shows them.
    function shownSymbols(list) {
        const out = []
        for (let i = 0; i < list.count; ++i)
            out.push(list.model.get(i).symbol)
        return out
    }

    // The busy indicators shown and running under an item, by object name.
    function spinningIndicators(item) {
        let found = []
        if (String(item).startsWith("BusyIndicator") && item.visible && item.running)
            found.push(item.objectName || "busy")
        for (let i = 0; i < item.children.length; ++i)
            found = found.concat(spinningIndicators(item.children[i]))
        return found
    }

    function test_phone_liveRowsSortByChangeFirst_andHeadersResort() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage("WatchlistPage", false)
            tryVerify(() => findChild(page, "watchlistRows") !== null, 3000)
            const list = child(page, "watchlistRows")
            tryCompare(list, "count", 3)
            // Nothing spins once the rows are in, not even in the body fading out under them.
            compare(spinningIndicators(page), [])
            compare(shownSymbols(list), ["NABIL", "NICA", "HBL"])
            tryVerify(() => child(page, "watchlistPhone").title === "Banks")
            waitForRendering(page)
        }
        const page = openPage("WatchlistPage", false)
        tryVerify(() => findChild(page, "watchlistRows") !== null, 3000)
        const list = child(page, "watchlistRows")
        tryCompare(list, "count", 3)
        mouseClick(child(page, "header_symbol"))
        tryVerify(() => shownSymbols(list).join() === "HBL,NABIL,NICA")
        mouseClick(child(page, "header_symbol"))
        tryVerify(() => shownSymbols(list).join() === "NICA,NABIL,HBL")
        mouseClick(child(page, "header_ltp"))
        tryVerify(() => shownSymbols(list).join() === "NICA,NABIL,HBL")
        verify(child(page, "clearSort").visible)
        mouseClick(child(page, "clearSort"))
        tryVerify(() => shownSymbols(list).join() === "NABIL,HBL,NICA", 2000, "the stock list's order")
        tryVerify(() => !child(page, "clearSort").visible)
    }

    // The texts of a phone row's cells, symbol first.
    function rowTexts(row) {
        const out = []
        for (let i = 0; i < row.children[1].children.length; ++i) {
            const cell = row.children[1].children[i]
            if (cell.column !== undefined)
                out[cell.column] = cell.text
        }
        return out
    }

    // Prices grouped, changes signed, no sign for no change.
    function test_phone_rowsShowGroupedPricesAndSignedChanges() {
        const page = openPage("WatchlistPage", false)
        tryVerify(() => findChild(page, "watchlistRows") !== null, 3000)
        const list = child(page, "watchlistRows")
        tryCompare(list, "count", 3)
        tryVerify(() => list.itemAtIndex(2) !== null, 2000, "the rows are made")
        // The fixture's prices rise by a rupee on each fetch: the last price
        // is matched by its shape, the others exactly.
        const cases = [
            { symbol: "NABIL", ltp: /^5\d\d\.50$/, texts: ["NABIL", "516.50", "508.50", "+5.50", "+1.08%"] },
            { symbol: "NICA", ltp: /^1,8\d\d\.00$/, texts: ["NICA", "1,816.00", "1,808.00", "0.00", "0.00%"] },
            { symbol: "HBL", ltp: /^2\d\d\.00$/, texts: ["HBL", "205.00", "197.00", "-3.00", "-1.47%"] }
        ]
        for (const c of cases) {
            const texts = rowTexts(child(page, "row_" + c.symbol))
            verify(c.ltp.test(texts[1]), c.symbol + " " + texts[1])
            compare([texts[0]].concat(texts.slice(2)), c.texts, c.symbol)
        }
    }

    // A new order is told as rows changed where they stand: the row items on
    // show stay, each showing the row now at its place (a move or a reset
    // would hand the first place another item).
    function test_phone_aNewOrderUpdatesTheRowsOnShowInPlace() {
        const page = openPage("WatchlistPage", false)
        tryVerify(() => findChild(page, "watchlistRows") !== null, 3000)
        const list = child(page, "watchlistRows")
        tryCompare(list, "count", 3)
        tryVerify(() => list.itemAtIndex(2) !== null, 2000, "the rows are made")
        const shown = [0, 1, 2].map(i => list.itemAtIndex(i))
        compare(shown.map(item => item.symbol), ["NABIL", "NICA", "HBL"])
        let resets = 0
        let moves = 0
        const onReset = () => ++resets
        const onMove = () => ++moves
        list.model.modelReset.connect(onReset)
        list.model.rowsMoved.connect(onMove)
        mouseClick(child(page, "header_symbol"))
        tryVerify(() => shownSymbols(list).join() === "HBL,NABIL,NICA")
        list.model.modelReset.disconnect(onReset)
        list.model.rowsMoved.disconnect(onMove)
        compare([resets, moves], [0, 0])
        for (let i = 0; i < 3; ++i)
            verify(list.itemAtIndex(i) === shown[i], "the row item at " + i + " stays")
        compare(shown.map(item => item.symbol), ["HBL", "NABIL", "NICA"])
        compare(shown.map(item => item.objectName), ["row_HBL", "row_NABIL", "row_NICA"])
        mouseClick(child(page, "header_chPercent")) // the table outlives the page: back to its first sort
        tryVerify(() => shownSymbols(list).join() === "NABIL,NICA,HBL")
    }

    function test_phone_aListOfUnlistedSymbolsShowsTheEmptyView_andChipsSwitch() {
        const page = openPage("WatchlistPage", false)
        tryVerify(() => findChild(page, "chip_w2") !== null, 3000)
        mouseClick(child(page, "chip_w2"))
        tryVerify(() => findChild(page, "watchlistEmpty") !== null, 3000)
        tryVerify(() => child(page, "watchlistPhone").title === "Hydro")
        verify(child(page, "addWatchlist").visible, "two lists: room for more")
    }

    function test_alertSheet_validatesTheValue_andSavesIt() {
        const page = openPage("WatchlistPage", false)
        tryVerify(() => findChild(page, "bell_HBL") !== null, 3000)
        mouseClick(child(page, "bell_HBL"))
        tryVerify(() => findChild(testCase.parent, "alertSettingsSheet") !== null, 2000)
        const sheet = findChild(testCase.parent, "alertSettingsSheet")
        compare(sheet.alertType, "volumeChange")
        compare(child(sheet, "alertValueField").text, "", "a volume alert without a value")
        const cases = [
            { text: "", error: "Enter an alert value" },
            { text: "   ", error: "Enter an alert value" },
            { text: "abc", error: "Enter a valid number" }
        ]
        for (const c of cases) {
            child(sheet, "alertValueField").text = c.text
            sheet.save()
            compare(sheet.errorText, c.error, JSON.stringify(c.text))
        }
        child(sheet, "alertValueField").text = " 25000 "
        sheet.save()
        compare(sheet.errorText, "")
        tryVerify(() => findChild(testCase.parent, "alertSettingsSheet") === null, 3000, "saving closes the sheet")
        tryVerify(() => items.value.item("HBL").hasAlertValue && items.value.item("HBL").alertValue === 25000, 3000)
    }

    // On the desktop a stock is added through the side pane's stock field; a
    // symbol already listed, in any letter case, is named and not sent.
    function test_desktop_addStockPicksFromTheAutocomplete() {
        const page = openPage("WatchlistPage", true)
        tryVerify(() => findChild(page, "desktopWatchlistPage") !== null, 3000)
        const desk = child(page, "desktopWatchlistPage")
        tryVerify(() => desk.selection && desk.selection.hasSelection, 3000)
        desk.selection.select("w2")
        tryVerify(() => desk.view.available && desk.view.symbols.indexOf("UNLISTED") >= 0, 3000)
        const field = child(child(page, "deskWatchlistAddStock"), "deskSearchInput")
        field.forceActiveFocus()
        for (const key of [Qt.Key_N, Qt.Key_I, Qt.Key_C, Qt.Key_A])
            keyClick(key)
        tryVerify(() => child(page, "deskWatchlistAddStock").suggestions.opened, 3000)
        keyClick(Qt.Key_Return)
        tryVerify(() => items.value.symbols.indexOf("NICA") >= 0, 3000, "added to the selected list")
        compare(field.text, "", "the field is emptied after a pick")
        verify(field.activeFocus, "and keeps the focus")
        SnackBar.bar.clearQueue()
        tryVerify(() => desk.view.symbols.indexOf("NICA") >= 0, 3000)
        const before = items.value.symbols.length
        desk.add({ symbol: "nica", sectorName: "" })
        tryVerify(() => SnackBar.bar.showing, 3000)
        compare(SnackBar.bar.message, "nica is already in this list")
        compare(items.value.symbols.length, before, "nothing was sent")
        SnackBar.bar.clearQueue()
        items.value.removeItem("w2", "NICA")
        tryVerify(() => items.value.symbols.indexOf("NICA") < 0, 3000)
    }

    // The desktop page edits a row's alert in the desk price alert dialog:
    // its title, Remove link, kind and stored value follow the row's alert.
    function openAlertDialog(desk, symbol) {
        desk.alertSettings(symbol)
        tryVerify(() => findChild(testCase.parent, "deskPriceAlertForm") !== null, 2000)
        const form = findChild(testCase.parent, "deskPriceAlertForm")
        waitForRendering(form)
        return form
    }
    function closedAlertDialog() {
        return findChild(testCase.parent, "deskPriceAlertForm") === null
    }
    function typeAlertValue(form, text) {
        const input = child(form, "deskAlertValueInput")
        input.forceActiveFocus()
        input.selectAll()
        keyClick(Qt.Key_Delete)
        for (const ch of text)
            keyClick(ch)
    }
    function test_desktop_rowAlertsOpenTheDeskPriceAlertDialog() {
        const page = openPage("WatchlistPage", true)
        const desk = child(page, "desktopWatchlistPage")
        tryVerify(() => desk.ready && desk.view.total === 3, 3000)
        items.value.saveAlert("w1", "HBL", true, "volumeChange", 25000)
        items.value.saveAlert("w1", "NICA", true, "percentageChange", 5)
        tryVerify(() => items.value.item("NICA").alertType === "percentageChange"
                        && items.value.item("HBL").alertValue === 25000, 3000)
        const cases = [
            { symbol: "NABIL", title: "Edit alert", type: "priceAbove", value: "1234.5", prefix: "Rs", suffix: "" },
            { symbol: "HBL", title: "Edit alert", type: "volumeChange", value: "25000", prefix: "", suffix: "shares" },
            { symbol: "NICA", title: "Edit alert", type: "percentageChange", value: "5", prefix: "", suffix: "%" }
        ]
        for (const c of cases) {
            const form = openAlertDialog(desk, c.symbol)
            compare(child(form, "deskPriceAlertTitle").text, c.title, c.symbol)
            verify(child(form, "deskPriceAlertRemove").visible, c.symbol)
            verify(!child(form, "deskPriceAlertStock").visible, "no stock field when editing " + c.symbol)
            compare(form.type, c.type, c.symbol)
            const field = child(form, "deskAlertValueField")
            compare(field.text, c.value, c.symbol)
            compare(field.prefix, c.prefix, c.symbol)
            compare(field.suffix, c.suffix, c.symbol)
            mouseClick(child(form, "deskPriceAlertCancel"))
            tryVerify(closedAlertDialog, 3000)
        }

        // A value of 0 is refused in place and nothing is sent.
        let form = openAlertDialog(desk, "NABIL")
        typeAlertValue(form, "0")
        mouseClick(child(form, "deskPriceAlertSave"))
        compare(child(form, "deskPriceAlertError").text, "Enter a number above 0")
        compare(items.value.item("NABIL").alertValue, 1234.5)
        // A whole value is stored and reads back without decimals.
        typeAlertValue(form, "500")
        keyClick(Qt.Key_Return)
        tryVerify(closedAlertDialog, 3000, "a stored alert closes the dialog")
        tryVerify(() => items.value.item("NABIL").alertValue === 500, 3000)
        form = openAlertDialog(desk, "NABIL")
        compare(child(form, "deskAlertValueField").text, "500")
        // A refused save stays open with the server's sentence.
        typeAlertValue(form, "13")
        keyClick(Qt.Key_Return)
        tryVerify(() => !form.saving && form.error !== "", 3000)
        compare(child(form, "deskPriceAlertError").text, "Failed to set alert: refused")
        verify(!closedAlertDialog())
        compare(items.value.item("NABIL").alertValue, 500)
        // Remove takes the alert off the row.
        mouseClick(child(form, "deskPriceAlertRemove"))
        tryVerify(closedAlertDialog, 3000)
        tryVerify(() => !items.value.item("NABIL").alertEnabled, 3000)
        form = openAlertDialog(desk, "NABIL")
        compare(child(form, "deskPriceAlertTitle").text, "Set alert")
        verify(!child(form, "deskPriceAlertRemove").visible)
        compare(form.type, "priceAbove")
        compare(child(form, "deskAlertValueField").text, "")
        mouseClick(child(form, "deskPriceAlertClose"))
        tryVerify(closedAlertDialog, 3000)

        // The row's alert cell opens the same dialog.
        child(page, "deskWatchlistAlert_HBL").pressAction()
        tryVerify(() => !closedAlertDialog(), 2000)
        compare(child(findChild(testCase.parent, "deskPriceAlertForm"), "deskPriceAlertTitle").text, "Edit alert")
        mouseClick(child(findChild(testCase.parent, "deskPriceAlertForm"), "deskPriceAlertCancel"))
        tryVerify(closedAlertDialog, 3000)

        items.value.saveAlert("w1", "NABIL", true, "priceAbove", 1234.5)
        items.value.saveAlert("w1", "NICA", false, "none", NaN)
        tryVerify(() => items.value.item("NABIL").alertValue === 1234.5 && !items.value.item("NICA").alertEnabled, 3000)
    }

    function test_alertSheet_opensWithTheStoredValue_withOneDecimalForWholeNumbers() {
        const sheetComponent = Qt.createComponent("qrc:/qt/qml/Tessaron/Watchlist/qml/AlertSettingsSheet.qml")
        const cases = [
            { item: { symbol: "A", alertEnabled: true, alertType: "priceAbove", hasAlertValue: true, alertValue: 500 }, text: "500.0" },
            { item: { symbol: "A", alertEnabled: true, alertType: "priceBelow", hasAlertValue: true, alertValue: 450.25 }, text: "450.25" },
            { item: { symbol: "A", alertEnabled: false, alertType: "none", hasAlertValue: false, alertValue: 0 }, text: "" }
        ]
        for (const c of cases) {
            const sheet = sheetComponent.status === Component.Ready
                ? createTemporaryObject(sheetComponent, testCase, { item: c.item }) : null
            verify(sheet !== null, sheetComponent.errorString())
            compare(child(sheet, "alertValueField").text, c.text)
            compare(child(sheet, "alertTypeSection").visible, c.item.alertEnabled)
        }
    }

    function test_alertsPage_listsEnabledAlertsWithTheirThresholds() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage("AlertPage", false)
            tryVerify(() => findChild(page, "alertRows") !== null, 3000)
            const list = child(page, "alertRows")
            tryCompare(list, "count", 2)
            compare(list.model.get(0).symbol, "NABIL")
            compare(page.threshold(list.model.get(0)), "Rs 1,234.50")
            waitForRendering(page)
        }
        const page = openPage("AlertPage", false)
        const cases = [
            { item: { hasAlertValue: false, alertValue: 0 }, text: "N/A" },
            { item: { hasAlertValue: true, alertValue: 5 }, text: "Rs 5.00" },
            { item: { hasAlertValue: true, alertValue: 1234567.891 }, text: "Rs 12,34,567.89" },
            { item: { hasAlertValue: true, alertType: "priceBelow", alertValue: 450 }, text: "Rs 450.00" },
            { item: { hasAlertValue: true, alertType: "percentageChange", alertValue: 5 }, text: "5.00%" },
            { item: { hasAlertValue: true, alertType: "volumeChange", alertValue: 1234567 }, text: "12,34,567" }
        ]
        for (const c of cases)
            compare(page.threshold(c.item), c.text)
    }

    // The app bar names the selected list above the market summary's "as of";
    // the add buttons carry their plus as an icon, not in their text.
    function test_phone_titleAndAsOfLine() {
        const page = openPage("WatchlistPage", false)
        tryVerify(() => findChild(page, "watchlistRows") !== null, 3000)
        const phone = child(page, "watchlistPhone")
        tryCompare(phone, "title", "Banks", 3000)
        compare(phone.subtitle, "As of 2025-01-05 15:00")
        compare([child(page, "watchlistAdd").label, child(page, "watchlistAdd").icon], ["Add", "plus"])
        const alertsPage = openPage("AlertPage", false)
        compare([child(alertsPage, "addAlert").label, child(alertsPage, "addAlert").icon], ["Add Alert", "plus"])
    }

    // The floating Add button stands above the switcher, clear of its chips
    // and of its "+" at the right end.
    function test_phoneAddButton_leavesTheSwitcherClear() {
        const page = openPage("WatchlistPage", false)
        tryVerify(() => findChild(page, "watchlistRows") !== null, 3000)
        const add = child(page, "watchlistAdd")
        const strip = child(page, "watchlistSwitcher")
        waitForRendering(page)
        const button = add.mapToItem(page, 0, 0, add.width, add.height)
        const foot = strip.mapToItem(page, 0, 0, strip.width, strip.height)
        verify(button.y + button.height <= foot.y, (button.y + button.height) + " reaches below " + foot.y)
        compare(page.height - (button.y + button.height), 70)
    }

    // A reload that shows its loading state puts the spinner in place of the
    // content, also over rows already shown: the watchlist table (which keeps
    // its list for a pull in progress) and the alerts list.
    function test_reloads_showTheSpinnerInPlaceOfTheContent() {
        const page = openPage("WatchlistPage", false)
        tryVerify(() => findChild(page, "watchlistRows") !== null, 3000)
        const list = child(page, "watchlistRows")
        tryVerify(() => list.count > 0, 3000)
        const shown = list.count
        const spinner = child(page, "watchlistReloading")
        verify(!spinner.visible)
        // The fake may answer within the call: keep every look the reload gave.
        const looks = []
        const look = () => looks.push(spinner.visible + "/" + list.opacity)
        spinner.visibleChanged.connect(look)
        items.value.refresh()
        tryVerify(() => looks.length >= 2, 3000)
        spinner.visibleChanged.disconnect(look)
        compare(looks, ["true/0", "false/1"], "the reload showed the spinner, then the rows")
        compare(list.count, shown)

        const alertsPage = openPage("AlertPage", false)
        tryVerify(() => findChild(alertsPage, "alertRows") !== null, 3000)
        tryVerify(() => child(alertsPage, "alertRows").count > 0, 3000)
        const alerts = child(alertsPage, "alertRows").count
        const bodies = []
        const record = () => bodies.push(alertsPage.body)
        alertsPage.bodyChanged.connect(record)
        alertsPage.alerts.refresh()
        tryVerify(() => bodies.length >= 2, 3000, "the reload swapped the list for the spinner and back")
        alertsPage.bodyChanged.disconnect(record)
        verify(bodies[0] !== bodies[1])
        tryVerify(() => findChild(alertsPage, "alertRows") !== null, 3000)
        tryCompare(child(alertsPage, "alertRows"), "count", alerts, 3000)
    }

    // The phone alerts sheet waits for the save's answer: a refused save keeps
    // it open and says why, an accepted one closes it.
    function test_alertsPage_aRefusedSaveKeepsTheSheetOpen() {
        const page = openPage("AlertPage", false)
        tryVerify(() => findChild(page, "alertRows") !== null, 3000)
        const list = child(page, "alertRows")
        tryCompare(list, "count", 2)
        page.editAlert(list.model.get(0))
        tryVerify(() => findChild(testCase.parent, "alertSettingsSheet") !== null, 2000)
        const sheet = findChild(testCase.parent, "alertSettingsSheet")
        compare(sheet.item.symbol, "NABIL")
        const host = sheet.dialog
        tryVerify(() => host.opened, 2000)
        SnackBar.bar.clearQueue()
        child(sheet, "alertValueField").text = "13"
        sheet.save()
        verify(sheet.saving, "waits for the answer")
        tryVerify(() => SnackBar.bar.showing, 3000)
        compare(SnackBar.bar.message, "Failed to set alert: refused")
        tryVerify(() => !sheet.saving, 3000)
        verify(host.opened, "the sheet stays open")
        compare(items.value.item("NABIL").alertValue, 1234.5)
        SnackBar.bar.clearQueue()
        child(sheet, "alertValueField").text = "1234.5"
        sheet.save()
        tryVerify(() => findChild(testCase.parent, "alertSettingsSheet") === null, 3000, "a stored alert closes it")
    }

    function test_desktop_listsInTheSidePane_liveRowsInTheTable() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage("WatchlistPage", true)
            tryVerify(() => findChild(page, "desktopWatchlistPage") !== null, 3000)
            const desk = child(page, "desktopWatchlistPage")
            verify(findChild(page, "watchlistPhone") === null, "the desktop page only")
            tryVerify(() => desk.ready && desk.view.total === 3, 3000)
            tryVerify(() => child(page, "deskWatchlistTable").visible)
            compare(desk.title, "Banks")
            compare(child(page, "deskWatchlistResultsHeader").title, "3 stocks")
            tryCompare(child(page, "deskWatchlistCount_w1"), "count", 3)
            compare(desk.selectedSymbol, "NABIL", "a wide page selects the first row: Ch % high to low")
            waitForRendering(page)
        }
        // A stock the stock list lacks still shows, with dashes for its prices.
        const desk = child(openPage("WatchlistPage", true), "desktopWatchlistPage")
        tryVerify(() => desk.lists && desk.lists.count === 2, 3000)
        desk.selection.select("w2")
        tryVerify(() => desk.ready && desk.view.total === 1, 3000)
        const row = desk.view.rows.get(0)
        compare(row.symbol, "UNLISTED")
        verify(!row.hasPrice)
        const figures = []
        const collect = node => {
            for (let i = 0; i < node.children.length; ++i) {
                const c = node.children[i]
                if (c.objectName === "deskTextCell" && c.visible)
                    figures.push(c.text)
                collect(c)
            }
        }
        tryVerify(() => {
            figures.length = 0
            collect(child(desk, "deskWatchlistTable"))
            return figures.length >= 2
        }, 2000, "the figure cells are made")
        compare(figures.filter(text => text !== "-"), [], "every figure of a stock without a price is a dash")
        compare(child(desk, "deskWatchlistResultsHeader").title, "1 stock")
        // An empty list shows the empty view and hands the focus to the stock field once.
        let made = null
        desk.lists.create("Empty").then(answer => made = answer)
        tryVerify(() => made !== null && made.id !== undefined, 3000)
        desk.selection.select(made.id)
        tryVerify(() => child(desk, "deskWatchlistEmpty").visible, 3000)
        tryVerify(() => child(child(desk, "deskWatchlistAddStock"), "deskSearchInput").activeFocus, 2000)
        verify(desk.emptyFocusDone)
        desk.lists.remove(made.id)
        tryVerify(() => desk.lists.count === 2, 3000)
    }

    // An account without any list has nothing selected and nothing to load:
    // the page shows its empty view, not a placeholder that never ends, and
    // a stock picked there asks for a list first. The cleanup makes the lists
    // again.
    function test_desktop_anAccountWithoutAListShowsNoStocks() {
        let desk = child(openPage("WatchlistPage", true), "desktopWatchlistPage")
        tryVerify(() => desk.lists && desk.lists.count === 2 && desk.ready, 3000)
        desk.lists.remove("w1")
        desk.lists.remove("w2")
        tryVerify(() => desk.lists.count === 0, 3000)
        desk.selection.clear()
        for (const step of ["the page open", "a page opened afresh"]) {
            if (step !== "the page open")
                desk = child(openPage("WatchlistPage", true), "desktopWatchlistPage")
            tryVerify(() => desk.ready, 3000, step)
            tryVerify(() => child(desk, "deskWatchlistEmpty").visible, 3000, step)
            verify(!child(desk, "deskWatchlistLoading").visible, step)
        }
        SnackBar.bar.clearQueue()
        desk.add({ symbol: "NICA", sectorName: "" })
        tryVerify(() => SnackBar.bar.showing, 3000)
        compare(SnackBar.bar.message, "Create a watchlist first")
        SnackBar.bar.clearQueue()
    }

    // The optional columns follow the table's width: "Vol" from 620, the full
    // "Alert" column from 724, High and Low from 880 (the rule itself is the
    // C++ test's); the compact alert column has no header to sort by.
    function test_desktop_theTableShowsTheColumnsThatFit_data() {
        return [
            { tag: "1600", width: 1600 },
            { tag: "1280", width: 1280 },
            { tag: "1100", width: 1100 },
            { tag: "960", width: 960 },
        ]
    }
    function test_desktop_theTableShowsTheColumnsThatFit(data) {
        const page = openPage("WatchlistPage", true, data.width)
        tryVerify(() => findChild(page, "deskWatchlistTable") !== null, 3000)
        const table = child(page, "deskWatchlistTable")
        tryVerify(() => table.visible && table.rows.count === 3, 3000)
        const labels = () => {
            const out = []
            for (let i = 0; i < table.rows.columns.length; ++i)
                out.push(table.rows.columns[i].label)
            return out
        }
        const w = child(page, "deskWatchlistHeader").width
        tryVerify(() => labels().indexOf("Stock") === 1, 2000)
        compare(labels().indexOf("Vol") >= 0, w >= 620, "Vol at " + w + ": " + labels())
        compare(labels().indexOf("Alert") >= 0, w >= 724, "Alert at " + w)
        compare(labels().indexOf("High") >= 0, w >= 880, "High at " + w)
        compare(labels().indexOf("52W range") >= 0, w >= 1172, "range at " + w)
        compare(labels()[labels().length - 1], "", "the More column last")
        verify(table.rowColumnBoxes[1].width >= 180, "Stock keeps 180: " + table.rowColumnBoxes[1].width)
        waitForRendering(table)
    }

    // Header clicks: LTP high to low, again low to high, Stock A to Z.
    function test_desktop_headerClicksSortAndFlip() {
        const desk = child(openPage("WatchlistPage", true, 1600), "desktopWatchlistPage")
        tryVerify(() => desk.ready && desk.view.total === 3, 3000)
        compare(desk.view.visibleSymbols, ["NABIL", "NICA", "HBL"], "Ch % high to low at first")
        const header = child(desk, "deskWatchlistHeader")
        const column = label => {
            for (let i = 0; i < header.columns.length; ++i) {
                if (header.columns[i].label === label)
                    return i
            }
            return -1
        }
        const ltp = () => column("LTP")
        header.headerClicked(ltp())
        compare(desk.view.visibleSymbols, ["NICA", "NABIL", "HBL"])
        header.headerClicked(ltp())
        compare(desk.view.visibleSymbols, ["HBL", "NABIL", "NICA"])
        header.headerClicked(column("Stock"))
        compare(desk.view.visibleSymbols, ["HBL", "NABIL", "NICA"])
        compare(desk.view.ascending, true)
    }

    // Keys on the table: Down from nothing takes the first row, Up at the
    // first stays, End takes the last; Enter opens the selected stock.
    function test_desktop_keysMoveTheSelection() {
        const desk = child(openPage("WatchlistPage", true, 1000), "desktopWatchlistPage")
        tryVerify(() => desk.ready && desk.view.total === 3, 3000)
        compare(desk.selectedSymbol, "", "a narrow page selects nothing")
        child(desk, "watchlist-table").forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(desk.selectedSymbol, "NABIL")
        keyClick(Qt.Key_Up)
        compare(desk.selectedSymbol, "NABIL")
        keyClick(Qt.Key_End)
        compare(desk.selectedSymbol, "HBL")
        keyClick(Qt.Key_Home)
        compare(desk.selectedSymbol, "NABIL")
    }

    // Tab reaches the table after the controls above it; the arrow keys move
    // the selection with the ring and Enter opens the stock, as a double click does.
    function test_desktop_tabReachesTheTable_andEnterOpens() {
        const desk = child(openPage("WatchlistPage", true, 1000), "desktopWatchlistPage")
        tryVerify(() => desk.ready && desk.view.total === 3, 3000)
        const table = child(desk, "deskWatchlistTable")
        const stop = child(desk, "watchlist-table")
        desk.forceActiveFocus()
        for (let i = 0; i < 60 && !stop.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(stop.activeFocus, "Tab reaches the table")
        compare(table.ringedRow, -1, "no row is selected yet")
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        const second = desk.view.visibleSymbols[1]
        compare(desk.selectedSymbol, second)
        compare(table.ringedRow, 1, "the ring is on the selected row")
        const opened = createTemporaryObject(spyComponent, testCase, { target: desk, signalName: "stockOpened" })
        keyClick(Qt.Key_Return)
        compare(opened.count, 1)
        compare(opened.signalArguments[0][0], second)
    }

    // What a reader hears: the rows' stop comes before the rows' own buttons,
    // is the list's table named by the list, and tells the row the keys
    // move to; the rows' buttons name their stock.
    function test_desktop_readerHearsTheListAndTheRow() {
        const desk = child(openPage("WatchlistPage", true, 1000), "desktopWatchlistPage")
        tryVerify(() => desk.ready && desk.view.total === 3, 3000)
        const stop = child(desk, "watchlist-table")
        const table = child(desk, "deskWatchlistTable")
        tryVerify(() => table.list.itemAtIndex(1) !== null, 3000, "the rows are drawn")
        desk.forceActiveFocus()
        const before = []
        for (let i = 0; i < 60 && !stop.activeFocus; ++i) {
            keyClick(Qt.Key_Tab)
            const focused = testCase.Window.activeFocusItem
            if (focused && focused !== stop)
                before.push(focused.objectName)
        }
        verify(stop.activeFocus, "Tab reaches the rows")
        verify(!before.some(name => name.startsWith("deskWatchlistStar_") || name.startsWith("deskWatchlistRowMore_")
                                    || name.startsWith("deskWatchlistAlert")), "rows' buttons come after: " + before)
        compare(stop.Accessible.role, Accessible.Table)
        compare(stop.Accessible.name, desk.title)
        keyClick(Qt.Key_Down)
        const first = desk.view.visibleSymbols[0]
        tryVerify(() => stop.Accessible.name.startsWith(desk.title + ", Stock: " + first + " "), 2000, stop.Accessible.name)
        verify(stop.Accessible.name.indexOf("LTP") > 0, "the cells follow: " + stop.Accessible.name)
        keyClick(Qt.Key_Down)
        const second = desk.view.visibleSymbols[1]
        tryVerify(() => stop.Accessible.name.startsWith(desk.title + ", Stock: " + second + " "), 2000, stop.Accessible.name)
        // An icon button speaks through its surface, which reads accessibleName.
        const star = child(desk, "deskWatchlistStar_" + first).accessibleName
        verify(/^(Star|Remove star from) /.test(star) && star.endsWith(" " + first), star)
        compare(child(desk, "deskWatchlistRowMore_" + first).accessibleName, "More for " + first)
        verify(/^(Set|Edit) alert for /.test(child(desk, "deskWatchlistAlert_" + first).accessibleName))
    }

    // A single click in a narrow page opens the quick view 350 ms later; two
    // clicks within 350 ms open the stock and no dialog.
    function test_desktop_aSingleClickPreviews_aDoubleClickOpens() {
        const desk = child(openPage("WatchlistPage", true, 1000), "desktopWatchlistPage")
        tryVerify(() => desk.ready && desk.view.total === 3, 3000)
        const row = desk.view.rows.get(1)
        desk.rowTap(row)
        compare(desk.selectedSymbol, row.symbol)
        tryVerify(() => findChild(testCase.parent, "quickViewWatchlist") !== null, 2000, "the quick view dialog")
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(testCase.parent, "quickViewWatchlist") === null, 2000)
        const opened = createTemporaryObject(spyComponent, testCase, { target: desk, signalName: "stockOpened" })
        desk.rowTap(row)
        desk.rowTap(row)
        compare(opened.count, 1)
        compare(opened.signalArguments[0][0], row.symbol)
        wait(450)
        verify(findChild(testCase.parent, "quickViewWatchlist") === null, "no dialog after a double click")
    }

    // Ten lists: the new-list button is disabled and says why; nine create.
    function test_desktop_theListLimitOfTen() {
        const desk = child(openPage("WatchlistPage", true), "desktopWatchlistPage")
        tryVerify(() => desk.lists && desk.lists.count === 2, 3000)
        const button = child(desk, "deskNewWatchlist")
        compare(button.tooltip, "New watchlist")
        const made = []
        for (let i = 0; i < 8; ++i) {
            desk.lists.create("Extra " + i).then(answer => made.push(answer.id))
            tryVerify(() => made.length === i + 1, 3000)
            if (i === 6) {
                tryCompare(desk.lists, "count", 9, 3000)
                compare(button.tooltip, "New watchlist")
                verify(typeof button.pressAction === "function")
            }
        }
        tryCompare(desk.lists, "count", 10, 3000)
        compare(button.tooltip, "Up to 10 lists")
        compare(button.pressAction, null)
        for (const id of made)
            desk.lists.remove(id)
        tryCompare(desk.lists, "count", 2, 3000)
    }

    // The list menu: no "Make default" on the default list; "Delete
    // watchlist" only with another list, after a divider.
    function test_desktop_listMenuEntries() {
        const desk = child(openPage("WatchlistPage", true), "desktopWatchlistPage")
        tryVerify(() => desk.lists && desk.lists.count === 2, 3000)
        const labels = list => desk.listEntries(list).map(e => e === null ? "|" : e.label)
        compare(labels({ id: "w1", name: "Banks", isDefault: true }), ["Rename", "|", "Delete watchlist"])
        compare(labels({ id: "w2", name: "Hydro", isDefault: false }), ["Rename", "Make default", "|", "Delete watchlist"])
        const row = desk.view.rows.get(0)
        compare(desk.rowEntries(row).map(e => e === null ? "|" : e.label),
                ["Open " + row.symbol, "Edit price alert", row.starred ? "Remove star" : "Star", "|", "Remove from watchlist"])
    }

    // The name dialog: at most 30 characters, the confirm button off while
    // the name is blank; the new list is created trimmed and selected.
    function test_desktop_nameDialogCreatesAndSelects() {
        const desk = child(openPage("WatchlistPage", true), "desktopWatchlistPage")
        tryVerify(() => desk.lists && desk.lists.count === 2, 3000)
        desk.createList()
        let dialog = null
        tryVerify(() => (dialog = findChild(testCase.parent, "deskWatchlistNameDialog")) !== null, 2000)
        const field = child(dialog, "deskWatchlistNameField")
        tryVerify(() => field.activeFocus)
        compare(child(dialog, "deskWatchlistNameConfirm").pressAction, null, "blank: nothing to confirm")
        for (let i = 0; i < 31; ++i)
            keyClick(Qt.Key_A)
        compare(field.text.length, 30, "a 31st character is refused")
        compare(child(dialog, "deskWatchlistNameCounter").text, "30/30")
        field.text = "  Growth  "
        keyClick(Qt.Key_Return)
        tryCompare(desk.lists, "count", 3, 3000)
        tryVerify(() => desk.selectedName === "Growth", 3000, "the new list is selected")
        desk.lists.remove(desk.selection.selectedId)
        tryCompare(desk.lists, "count", 2, 3000)
    }

    // A list is renamed from the keyboard: F2 on its row asks for the name,
    // and the Menu key or Shift+F10 opens its menu, whose first entry is
    // "Rename".
    function test_desktop_aListRenamesFromTheKeyboard() {
        const desk = child(openPage("WatchlistPage", true), "desktopWatchlistPage")
        tryVerify(() => desk.lists && desk.lists.count === 2, 3000)
        const row = child(desk, "deskWatchlistRow_w2")
        row.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_F2)
        let dialog = null
        tryVerify(() => (dialog = findChild(testCase.parent, "deskWatchlistNameDialog")) !== null, 2000)
        const field = child(dialog, "deskWatchlistNameField")
        tryVerify(() => field.activeFocus)
        compare(field.text, "Hydro")
        field.text = "Hydro power"
        keyClick(Qt.Key_Return)
        tryVerify(() => child(desk, "deskWatchlistRow_w2").name === "Hydro power", 3000, "renamed")
        tryVerify(() => findChild(testCase.parent, "deskWatchlistNameDialog") === null, 2000)
        for (const [key, modifiers] of [[Qt.Key_Menu, Qt.NoModifier], [Qt.Key_F10, Qt.ShiftModifier]]) {
            child(desk, "deskWatchlistRow_w2").forceActiveFocus(Qt.TabFocusReason)
            keyClick(key, modifiers)
            let menu = null
            tryVerify(() => (menu = findChild(testCase.parent, "deskContextMenu")) !== null && menu.visible, 2000,
                      "the menu opens on " + key)
            tryVerify(() => findChild(menu.contentItem, "deskMenuRow_0") !== null, 2000)
            compare(findChild(menu.contentItem, "deskMenuRow_0").modelData.label, "Rename")
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(testCase.parent, "deskContextMenu") === null
                            || !findChild(testCase.parent, "deskContextMenu").visible, 2000)
        }
        desk.lists.rename("w2", "Hydro")
        tryVerify(() => child(desk, "deskWatchlistRow_w2").name === "Hydro", 3000)
    }

    // The quick view's star takes a listed stock out of the selected list and puts it back.
    function test_quickViewStar_togglesTheStockInTheSelectedList() {
        tryVerify(() => items.value && items.value.symbols.length > 0, 3000)
        const view = createTemporaryObject(quickViewComponent, testCase, { symbol: "nica" })
        const star = child(view, "quickViewWatchlist")
        tryCompare(star, "active", true)
        star.pressAction()
        tryVerify(() => items.value.symbols.indexOf("NICA") < 0, 3000, "taken out")
        tryCompare(star, "active", false)
        star.pressAction()
        tryVerify(() => items.value.symbols.indexOf("NICA") >= 0, 3000, "put back")
        compare(view.watchlistError, "")
    }

    // A blank name keeps the form open and sends nothing; a name with spaces
    // around it is created trimmed and becomes the selected list.
    function test_switcher_createsATrimmedList_andSelectsIt() {
        const page = openPage("WatchlistPage", false)
        tryVerify(() => findChild(page, "addWatchlist") !== null && findChild(page, "addWatchlist").visible, 3000)
        const lists = child(page, "watchlistSwitcher").lists
        const before = lists.count
        mouseClick(child(page, "addWatchlist"))
        tryVerify(() => findChild(testCase.parent, "watchlistNameForm") !== null, 2000)
        const form = findChild(testCase.parent, "watchlistNameForm")
        const field = child(form, "watchlistNameField")
        field.text = "   "
        child(form, "nameConfirm").clicked()
        verify(findChild(testCase.parent, "watchlistNameForm") !== null, "a blank name keeps the form")
        compare(lists.count, before)
        field.text = "  Growth  "
        child(form, "nameConfirm").clicked()
        tryCompare(lists, "count", before + 1, 3000)
        const made = lists.entries[lists.entries.length - 1]
        compare(made.label, "Growth")
        tryCompare(selection.value, "selectedId", made.value, 3000)
    }

    function nicaPrice(list) {
        for (let i = 0; i < list.count; ++i) {
            if (list.model.get(i).symbol === "NICA")
                return list.model.get(i).ltp
        }
        return NaN
    }

    // Each pull reloads the stock list as well as the items (every fetch of
    // the fake quotes higher), and a second pull works like the first.
    function test_phone_pullToRefresh_reloadsThePricesToo() {
        const page = openPage("WatchlistPage", false)
        tryVerify(() => findChild(page, "watchlistRows") !== null, 3000)
        const list = child(page, "watchlistRows")
        tryCompare(list, "count", 3)
        for (const pull of [1, 2]) {
            const before = nicaPrice(list)
            list.contentY = -100
            tryVerify(() => nicaPrice(list) > before, 3000, "pull " + pull + " reloads the prices")
            tryVerify(() => !list.refreshing, 3000)
            list.contentY = 0
        }
        compare(list.count, 3)
    }

    // The repository's "Failed to …: " is not said twice, and a rename says
    // rename, not the repository's update.
    function test_switcher_failuresSayWhatFailedOnce_data() {
        return [
            { tag: "create, repository sentence", id: "", name: "Refused", text: "Failed to create watchlist: refused" },
            { tag: "create, bare sentence", id: "", name: "Unsaid", text: "Failed to create watchlist: the server said no" },
            { tag: "rename, repository sentence", id: "w2", name: "Refused", text: "Failed to rename watchlist: refused" },
            { tag: "rename, bare sentence", id: "w2", name: "Unsaid", text: "Failed to rename watchlist: the server said no" },
        ]
    }
    function test_switcher_failuresSayWhatFailedOnce(data) {
        const page = openPage("WatchlistPage", false)
        tryVerify(() => findChild(page, "watchlistSwitcher") !== null, 3000)
        const switcher = child(page, "watchlistSwitcher")
        tryVerify(() => switcher.lists && switcher.lists.count >= 2, 3000)
        const before = switcher.lists.count
        SnackBar.bar.clearQueue()
        switcher.askName(data.id, data.id === "" ? "" : "Hydro")
        tryVerify(() => findChild(testCase.parent, "watchlistNameForm") !== null, 2000)
        const form = findChild(testCase.parent, "watchlistNameForm")
        child(form, "watchlistNameField").text = data.name
        child(form, "nameConfirm").clicked()
        tryVerify(() => SnackBar.bar.showing, 3000, "an error snack bar")
        compare(SnackBar.bar.message, data.text)
        compare(switcher.lists.count, before)
        SnackBar.bar.clearQueue()
    }
}
