import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.EmaBoard

// The EMA 9/30 board as its route opens it, over canned replies
// (emaboard_qmltest.cpp): the phone page with its cards and detail sheet,
// and the desktop frame with its inspector, in both themes.
TestCase {
    id: testCase
    name: "EmaScannerPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }
    EmaBoardWatch { id: board }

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
        scope.loader.setSource(pages.url("EmaScannerPage"), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }
    function cardsOf(page) {
        return Array.prototype.filter.call(child(page, "emaCards").children, c => c.objectName === "emaCard")
    }

    function init() {
        if (board.value) {
            board.value.setFilter("all")
            if (board.value.sector !== null && board.value.sector !== undefined)
                board.value.setSector(null)
            tryVerify(() => board.value.hasResponse && !board.value.isRescanning && board.value.sector === undefined, 3000)
        }
    }
    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_phone_showsTheBoard_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            tryVerify(() => cardsOf(page).length === 4, 3000)
            verify(!child(page, "emaSkeleton").visible)
            compare(child(page, "emaResultCount").text, "4 results")
            waitForRendering(page)
        }
        const page = openPage(false)
        tryVerify(() => cardsOf(page).length === 4, 3000)
        // A Saturday reply reads as the Friday before.
        compare(page.notifier.responseDate, "2025-12-05")
        compare(findChild(child(page, "emaDay"), "dateSelectorLabel").text, "5th Dec")
        const hbl = cardsOf(page).find(c => c.row.symbol === "HBL")
        compare(findChild(hbl, "emaCardChangeText").text, "Not traded")
        compare(findChild(hbl, "emaCardSignalLine").text, "No recent cross")
        const upper = cardsOf(page).find(c => c.row.symbol === "UPPER")
        compare(findChild(upper, "emaCardGapText").text, "3.05% gap")
        compare(findChild(upper, "emaCardGapIcon").name, "trending-down")
        verify(!findChild(upper, "emaCardFromSignal").visible, "a signal price without a move since")
        const snb = cardsOf(page).find(c => c.row.symbol === "SNB")
        const fromSignal = findChild(snb, "emaCardFromSignal").text
        verify(fromSignal.indexOf("0.00%") > 0 && fromSignal.indexOf("+0.00%") < 0, "no sign for no move: " + fromSignal)
    }

    function dayKey(d) {
        return Qt.formatDate(d, "yyyy-MM-dd")
    }

    // The day picker blocks Saturdays only: Fridays and Sundays, when the
    // stand-in answers with the last trading day, stay pickable.
    function test_phone_dayPicker_blocksOnlySaturdays() {
        const page = openPage(false)
        tryVerify(() => cardsOf(page).length === 4, 3000)
        const wednesday = AppPickers.today()
        wednesday.setDate(wednesday.getDate() - 7 - (wednesday.getDay() + 4) % 7)
        const outcome = { value: "pending" }
        child(page, "emaDay").pickDate(dayKey(wednesday)).then(day => outcome.value = day)
        const part = name => findChild(testCase.Overlay.overlay, name)
        tryVerify(() => part("bottomSheetBody") !== null && part("bottomSheetBody").sheet.opened, 2000)
        const shifted = n => { const d = new Date(wednesday); d.setDate(wednesday.getDate() + n); return dayKey(d) }
        const cases = [{ day: shifted(-4), selectable: false }, { day: shifted(-5), selectable: true },
                       { day: shifted(-3), selectable: true }, { day: shifted(0), selectable: true }]
        for (const c of cases) {
            const cell = part("day-" + c.day)
            verify(cell !== null, c.day)
            compare(cell.selectable, c.selectable, c.day)
        }
        mouseClick(part("useThisDate"))
        tryVerify(() => outcome.value !== "pending", 2000)
        compare(outcome.value, dayKey(wednesday), "the phone answers the day as text")
        tryVerify(() => part("bottomSheetBody") === null, 2000)
    }

    function test_phone_tabsAndSearch_narrowTheCards_andTheEmptyLineFollows() {
        const page = openPage(false)
        tryVerify(() => cardsOf(page).length === 4, 3000)
        const field = child(page, "emaSearchField")
        field.forceActiveFocus()
        for (const key of [Qt.Key_N, Qt.Key_A, Qt.Key_B])
            keyClick(key)
        tryCompare(page, "searchText", "nab")
        tryVerify(() => cardsOf(page).length === 1)
        compare(child(page, "emaResultCount").text, "1 result")
        // The clear control empties the field the user typed in.
        mouseClick(child(page, "emaSearchClear"))
        compare(page.searchText, "")
        compare(field.text, "")
        tryVerify(() => cardsOf(page).length === 4)
        page.searchText = "nab"
        compare(field.text, "nab")
        tryVerify(() => cardsOf(page).length === 1)
        compare(page.notifier.countFor("all"), 4, "the tabs count the whole board")
        board.value.setFilter("sell")
        tryVerify(() => cardsOf(page).length === 0)
        verify(child(page, "emaEmpty").visible)
        compare(child(page, "emaEmptyText").text, "No stocks match your search.")
        page.searchText = ""
        tryVerify(() => cardsOf(page).length === 1)
        board.value.setFilter("hold")
        tryVerify(() => cardsOf(page).length === 1)
        board.value.setSector("Hydro Power")
        tryVerify(() => board.value.hasResponse && !board.value.isRescanning && cardsOf(page).length === 0, 3000)
        compare(child(page, "emaEmptyText").text, "No hold signals right now.")
        compare(child(page, "emaResultCount").text, "0 results")
    }

    // The tabs count each new board, not the first one.
    function test_phone_tabsCountTheNewBoard() {
        const page = openPage(false)
        tryVerify(() => cardsOf(page).length === 4, 3000)
        const allTab = () => child(child(page, "emaTabs"), "pill0").children[0].text
        compare(allTab(), "All  4")
        board.value.setSector("Hydro Power")
        tryVerify(() => board.value.hasResponse && !board.value.isRescanning && cardsOf(page).length === 0, 3000)
        compare(allTab(), "All  0")
    }

    function test_phone_sheetExplainsTheRow_andDrawsTheChart() {
        const page = openPage(false)
        tryVerify(() => cardsOf(page).length === 4, 3000)
        const phone = child(page, "emaPhone")
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            phone.openDetail(board.value.rows.get(0))
            tryVerify(() => findChild(page, "emaDetailSheet") !== null)
            const sheet = child(page, "emaDetailSheet")
            tryCompare(sheet.dialog, "opened", true)
            compare([sheet.dialog.initialSize, sheet.dialog.minSize, sheet.dialog.maxSize], [0.88, 0.5, 0.95])
            const chart = child(sheet, "emaChart")
            tryCompare(chart, "body", "chart", 3000)
            tryCompare(chart, "progress", 1, 3000)
            verify(child(sheet, "emaSignalPanel").visible)
            waitForRendering(chart)
            sheet.dialog.closeWith(undefined)
            tryVerify(() => findChild(page, "emaDetailSheet") === null)
        }
        // The stale hold row: "Not traded", no day change, no signal section.
        phone.openDetail(board.value.rows.get(2))
        tryVerify(() => findChild(page, "emaDetailSheet") !== null)
        const sheet = child(page, "emaDetailSheet")
        compare(child(sheet, "emaSheetChange").text, "Not traded")
        verify(!child(sheet, "emaSignalCaption").parent.visible)
        compare(child(sheet, "emaSheetSubtitle").text, "EMA 9 \u00d7 30 \u00b7 Commercial Banks")
        sheet.dialog.closeWith(undefined)
        tryVerify(() => findChild(page, "emaDetailSheet") === null)
    }

    function test_desk_framesTheBoard_withItsInspector_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(true)
            const desk = child(page, "emaBoardDesk")
            tryCompare(desk, "resultsState", "table", 3000)
            tryCompare(desk, "count", 4)
            tryVerify(() => findChild(page, "emaDeskWhy") !== null)
            tryVerify(() => { const c = findChild(page, "emaChart"); return c !== null && c.body === "chart" }, 3000)
            waitForRendering(desk)
        }
        const page = openPage(true)
        const desk = child(page, "emaBoardDesk")
        tryCompare(desk, "count", 4)
        const box = child(page, "emaDeskSearch")
        box.input.forceActiveFocus()
        for (const key of [Qt.Key_T, Qt.Key_A, Qt.Key_M, Qt.Key_A, Qt.Key_K])
            keyClick(key)
        tryCompare(page, "searchText", "tamak")
        tryCompare(desk, "count", 1)
        tryVerify(() => findChild(page, "emaDeskSearchClear") !== null)
        mouseClick(child(page, "emaDeskSearchClear"))
        compare(page.searchText, "")
        compare(box.text, "")
        tryCompare(desk, "count", 4)
        page.searchText = "zzz"
        tryCompare(desk, "resultsState", "empty")
        const empty = child(page, "emaDeskEmpty")
        compare(empty.title, "0 matches")
        compare(empty.actionLabel, "Clear search")
        empty.action()
        compare(page.searchText, "")
        tryCompare(desk, "count", 4)
        board.value.setFilter("hold")
        tryCompare(desk, "count", 1)
        board.value.setSector("Hydro Power")
        tryVerify(() => { const e = findChild(page, "emaDeskEmpty"); return e !== null && e.actionLabel === "All sectors" }, 3000)
    }
}
