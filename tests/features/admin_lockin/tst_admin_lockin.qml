import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Routing
import Tessaron.Desk
import Tessaron.Kit
import Tessaron.DeskFrame
import Tessaron.SnackBar
import Tessaron.AdminLockIn
import Tessaron.AdminLockInTesting

// The lock-in console over a database held in memory, in both layouts: the
// cards' colours and texts, the kind filter, the sheet's checks and writes,
// and a refused delete.
TestCase {
    id: testCase
    name: "AdminLockIn"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    AppRouterWatch { id: appRouter }

    Component {
        id: scopeComponent
        DeskScope {
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function init() { SnackBar.bar.clearQueue() }
    function openPage(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1200 : 412 })
        scope.loader.setSource(pages.url("AdminPromoterUnlockPage"), { router: appRouter.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        waitForRendering(scope.loader.item)
        return scope.loader.item
    }
    function shown(root, name) {
        const found = []
        const seen = new Set()
        const walk = item => {
            if (!item || item.visible === false || seen.has(item))
                return
            seen.add(item)
            if (item.objectName === name)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item)
                walk(item.contentItem)
        }
        walk(root)
        return found
    }
    function overlay() { return testCase.Window.window.contentItem }
    function snack() { return SnackBar.bar.showing ? SnackBar.bar.message : "" }
    function cardOf(page, symbol) {
        return shown(page, "lockInCard").find(c => c.row.symbol === symbol)
    }
    function layouts_data() { return [{ tag: "mobile", desktop: false }, { tag: "desktop", desktop: true }] }

    function test_cards_colourByNepalDay_andTheFilterHidesTheOtherKind_data() { return layouts_data() }
    function test_cards_colourByNepalDay_andTheFilterHidesTheOtherKind(data) {
        const page = openPage(data.desktop)
        tryVerify(() => cardOf(page, "NABIL") !== undefined && cardOf(page, "NIBLPF") !== undefined, 3000)
        const locked = cardOf(page, "NABIL")
        const ended = cardOf(page, "NIBLPF")
        compare(findChild(locked, "figure_status").text, "40 days")
        compare(findChild(ended, "figure_status").text, "3 days ago")
        compare(findChild(locked, "figure_total").text, "12,34,567")
        verify(!Qt.colorEqual(locked.statusColor, ended.statusColor), "amber while locked, gain once ended")
        compare(findChild(ended, "figure_status").color, ended.statusColor)

        page.lockIns.kind = 1
        tryVerify(() => shown(page, "lockInCard").length === 1, 2000)
        compare(shown(page, "lockInCard")[0].row.symbol, "NIBLPF")
        page.lockIns.kind = -1
        tryVerify(() => shown(page, "lockInCard").length >= 2, 2000)
    }

    // The stock picker is a page: the sheet steps aside for it and is back,
    // with what was typed, holding the picked stock.
    function test_sheet_stepsAsideForTheStockPicker_andIsBackWithThePick_data() { return layouts_data() }
    function test_sheet_stepsAsideForTheStockPicker_andIsBackWithThePick(data) {
        const page = openPage(data.desktop)
        tryVerify(() => cardOf(page, "NABIL") !== undefined, 3000)
        mouseClick(findChild(page, "addLockIn"))
        tryVerify(() => shown(overlay(), "lockInSheet").length === 1, 2000)
        const sheet = shown(overlay(), "lockInSheet")[0]
        const popup = PopupPages.holder(sheet)
        verify(popup, "in a sheet")
        tryVerify(() => popup.opened, 2000)
        findChild(sheet, "totalSharesText").text = "1,000"
        const depth = appRouter.value.depth
        mouseClick(findChild(sheet, "stockPicker"))
        compare(appRouter.value.depth, depth + 1)
        compare(appRouter.value.currentLocation, "/select-stock")
        tryVerify(() => !popup.visible, 2000, "the picker is in sight")
        appRouter.value.pop({ symbol: "HDL", companyName: "Himalayan Distillery Limited" })
        tryVerify(() => popup.opened, 2000, "back once a stock is picked")
        tryCompare(findChild(sheet, "pickedSymbol"), "text", "HDL")
        compare(findChild(sheet, "totalSharesText").text, "1,000")
        mouseClick(findChild(sheet, "closeLockInSheet"))
        tryVerify(() => shown(overlay(), "lockInSheet").length === 0, 2000)
    }

    function test_sheet_refusesBadCounts_thenAdds_andAnEditShowsOnTheCard_data() { return layouts_data() }
    function test_sheet_refusesBadCounts_thenAdds_andAnEditShowsOnTheCard(data) {
        const page = openPage(data.desktop)
        tryVerify(() => cardOf(page, "NABIL") !== undefined, 3000)
        mouseClick(findChild(page, "addLockIn"))
        tryVerify(() => shown(overlay(), "lockInSheet").length === 1, 2000)
        const sheet = shown(overlay(), "lockInSheet")[0]
        wait(300) // the sheet's opening
        compare(findChild(sheet, "lockInSheetTitle").text, "Add Promoter Unlock")
        compare(findChild(sheet, "saveLockIn").label, "Add")

        mouseClick(findChild(sheet, "saveLockIn"))
        tryVerify(() => snack() === "Please select a stock", 2000)
        compare(findChild(sheet, "totalSharesField").errorText, "", "the stock is checked before the fields")

        const symbol = data.desktop ? "HDL" : "UPPER"
        sheet.symbol = symbol
        sheet.name = symbol + " Power"
        compare(findChild(sheet, "pickedSymbol").text, symbol)
        findChild(sheet, "totalSharesText").text = "12,5"
        findChild(sheet, "lockedSharesText").text = ""
        mouseClick(findChild(sheet, "saveLockIn"))
        tryVerify(() => findChild(sheet, "totalSharesField").errorText === "\"12,5\" is not a whole number", 2000)
        compare(findChild(sheet, "lockedSharesField").errorText, "Required")
        findChild(sheet, "totalSharesText").text = "1,000"
        findChild(sheet, "lockedSharesText").text = "2,000"
        mouseClick(findChild(sheet, "saveLockIn"))
        tryVerify(() => findChild(sheet, "lockedSharesField").errorText === "Locked shares cannot be more than total shares", 2000)
        compare(LockInFixture.idOf(symbol), "", "nothing written while refused")

        findChild(sheet, "lockedSharesText").text = "600"
        mouseClick(findChild(sheet, "type_mutualFund"))
        mouseClick(findChild(sheet, "saveLockIn"))
        tryVerify(() => LockInFixture.idOf(symbol) !== "", 3000)
        tryVerify(() => snack() === "Added successfully", 2000)
        tryVerify(() => shown(overlay(), "lockInSheet").length === 0, 2000)
        const id = LockInFixture.idOf(symbol)
        compare(LockInFixture.stored(id, "type"), "mutual_fund")
        compare(LockInFixture.stored(id, "lockedShare"), "600")
        tryVerify(() => cardOf(page, symbol) !== undefined, 3000)

        page.openSheet(id)
        tryVerify(() => shown(overlay(), "lockInSheet").length === 1, 2000)
        const edit = shown(overlay(), "lockInSheet")[0]
        wait(300)
        compare(findChild(edit, "lockInSheetTitle").text, "Edit Entry")
        compare(findChild(edit, "totalSharesText").text, "1000")
        findChild(edit, "totalSharesText").text = "1,250,000"
        mouseClick(findChild(edit, "saveLockIn"))
        tryVerify(() => LockInFixture.stored(id, "totalShare") === "1250000", 3000)
        tryVerify(() => findChild(cardOf(page, symbol), "figure_total").text === "12,50,000", 3000)
    }

    function test_delete_asksFirst_aRefusalShowsTheError_andKeepsTheCard() {
        const page = openPage(false)
        tryVerify(() => cardOf(page, "NIBLPF") !== undefined, 3000)
        const row = cardOf(page, "NIBLPF").row
        page.confirmDelete(row)
        tryVerify(() => shown(overlay(), "appDialogPrimary").length === 1, 2000)
        wait(300) // the dialog's opening
        compare(shown(overlay(), "appDialogTitle")[0].text, "Delete Entry")
        compare(shown(overlay(), "appDialogMessage")[0].text, "Delete NIBLPF - NIBLPF Limited?")
        mouseClick(shown(overlay(), "appDialogSecondary")[0])
        tryVerify(() => shown(overlay(), "appDialogPrimary").length === 0, 2000)
        compare(LockInFixture.stored("ended", "symbol"), "NIBLPF", "cancel deletes nothing")

        LockInFixture.failNextDelete()
        page.confirmDelete(row)
        tryVerify(() => shown(overlay(), "appDialogPrimary").length === 1, 2000)
        wait(300) // the dialog's opening
        mouseClick(shown(overlay(), "appDialogPrimary")[0])
        tryVerify(() => snack().startsWith("Error: Failed to delete promoter unlock record: "), 2000)
        verify(cardOf(page, "NIBLPF") !== undefined)
        compare(LockInFixture.stored("ended", "symbol"), "NIBLPF")

        page.confirmDelete(row)
        tryVerify(() => shown(overlay(), "appDialogPrimary").length === 1, 2000)
        wait(300) // the dialog's opening
        mouseClick(shown(overlay(), "appDialogPrimary")[0])
        tryVerify(() => cardOf(page, "NIBLPF") === undefined, 3000)
        compare(LockInFixture.stored("ended", "symbol"), "")
    }
}
