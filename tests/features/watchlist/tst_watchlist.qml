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
        if (selection.value)
            selection.value.select("w1")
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

    // On the desktop a stock is added through the desk's stock picker.
    function test_desktop_addStockPicksFromTheDeskPicker() {
        const page = openPage("WatchlistPage", true)
        tryVerify(() => findChild(page, "desktopWatchlistPage") !== null, 3000)
        const desk = child(page, "desktopWatchlistPage")
        tryVerify(() => desk.selection && desk.selection.hasSelection, 3000)
        desk.selection.select("w2")
        tryVerify(() => items.value.symbols.indexOf("UNLISTED") >= 0, 3000)
        child(page, "deskAddStock").pressAction()
        let picker = null
        tryVerify(() => (picker = findChild(page.Window.window.contentItem, "deskStockPicker")) !== null && picker.opened, 3000)
        tryVerify(() => findChild(picker.contentItem, "pickerRow_NICA") !== null, 3000)
        for (const key of [Qt.Key_N, Qt.Key_I, Qt.Key_C, Qt.Key_A])
            keyClick(key)
        keyClick(Qt.Key_Return)
        tryVerify(() => items.value.symbols.indexOf("NICA") >= 0, 3000, "added to the selected list")
        items.value.removeItem("w2", "NICA")
        tryVerify(() => items.value.symbols.indexOf("NICA") < 0, 3000)
    }

    // The desktop row's bell opens the same sheet on the row's alert and saves it.
    function test_desktop_bellOpensTheAlertSettings() {
        const page = openPage("WatchlistPage", true)
        tryVerify(() => findChild(page, "deskBell_NABIL") !== null, 3000)
        child(page, "deskBell_NABIL").pressAction()
        tryVerify(() => findChild(testCase.parent, "alertSettingsSheet") !== null, 2000)
        const sheet = findChild(testCase.parent, "alertSettingsSheet")
        compare(sheet.alertType, "priceAbove")
        child(sheet, "alertValueField").text = "1300"
        sheet.save()
        tryVerify(() => findChild(testCase.parent, "alertSettingsSheet") === null, 3000, "saving closes the sheet")
        tryVerify(() => items.value.item("NABIL").alertValue === 1300, 3000)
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

    function test_desktop_listsInTheSidePane_liveRowsInTheTable() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage("WatchlistPage", true)
            tryVerify(() => findChild(page, "desktopWatchlistPage") !== null, 3000)
            const desk = child(page, "desktopWatchlistPage")
            verify(findChild(page, "watchlistPhone") === null, "the desktop page only")
            tryVerify(() => desk.table && desk.table.rows.count === 3, 3000)
            tryVerify(() => child(page, "deskWatchlistTable").visible)
            waitForRendering(page)
        }
        const desk = child(openPage("WatchlistPage", true), "desktopWatchlistPage")
        tryVerify(() => desk.lists && desk.lists.count === 2, 3000)
        desk.selection.select("w2")
        tryVerify(() => child(desk, "deskWatchlistEmpty").visible, 3000)
    }

    // In a narrow pane the symbol keeps its width: the day's range, then the
    // change in rupees, then the row buttons give way, and the rows stay
    // sorted by the change in percent.
    function test_desktop_aNarrowTableDropsTheMinorColumns_data() {
        return [
            { tag: "window", width: 1280, labels: ["Symbol", "LTP", "High", "Low", "Ch", "Ch%", ""] },
            { tag: "pane", width: 420, labels: ["Symbol", "LTP", "Ch%", ""] },
            { tag: "narrow pane", width: 320, labels: ["Symbol", "LTP", "Ch%"] },
        ]
    }
    function test_desktop_aNarrowTableDropsTheMinorColumns(data) {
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
        tryVerify(() => labels().join() === data.labels.join(), 2000, "shown: " + labels())
        verify(table.rowColumnBoxes[0].width >= 100, "the symbol's width: " + table.rowColumnBoxes[0].width)
        compare(table.sortColumn, data.labels.indexOf("Ch%"))
        compare(table.ascending, false)
        waitForRendering(table)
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
