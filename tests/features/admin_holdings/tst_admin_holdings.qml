import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Routing
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.AdminHoldings
import Tessaron.AdminHoldingsTesting

// The holdings page over three listed stocks in both layouts: rows and their
// figures, the search, and the sheet's complement, checks, save and clear
// (its confirmation shows over the sheet and takes the press).
TestCase {
    id: testCase
    name: "AdminHoldings"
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

    function openPage(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1200 : 412 })
        scope.loader.setSource(pages.url("AdminHoldingInfoPage"), { router: appRouter.value })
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
    function rowSymbols(page) {
        const list = findChild(page, "holdingRows")
        const out = []
        for (let i = 0; i < list.count; ++i)
            out.push(list.model.data(list.model.index(i, 0), Qt.UserRole + 1))
        return out
    }
    function openSheet(page, row) {
        const list = findChild(page, "holdingRows")
        tryVerify(() => list.itemAtIndex(row) !== null, 2000)
        mouseClick(list.itemAtIndex(row))
        tryVerify(() => shown(overlay(), "holdingInfoSheet").length === 1, 2000)
        wait(400) // the sheet's opening
        return shown(overlay(), "holdingInfoSheet")[0]
    }
    function input(sheet, name) { return findChild(findChild(sheet, name), "input") }
    function type(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const ch of text)
            keyClick(ch)
    }
    function layouts_data() { return [{ tag: "mobile", desktop: false }, { tag: "desktop", desktop: true }] }

    function test_rows_showTheirFigures_andTheSearchNarrowsThem_data() { return layouts_data() }
    function test_rows_showTheirFigures_andTheSearchNarrowsThem(data) {
        const page = openPage(data.desktop)
        compare(rowSymbols(page), ["NABIL", "UPPER", "HIDCL"])
        const list = findChild(page, "holdingRows")
        tryVerify(() => list.itemAtIndex(0) !== null, 2000)
        compare(findChild(list.itemAtIndex(0), "publicText").text, "P: 40.0%")
        compare(findChild(list.itemAtIndex(0), "promoterText").text, "Pr: 60.0%")
        verify(!findChild(list.itemAtIndex(1), "publicText").visible, "a percentage alone shows \"Add\"")

        const search = findChild(page, "holdingSearch")
        search.changed("  HYDRO ")
        compare(rowSymbols(page), ["UPPER", "HIDCL"])
        search.changed("zzz")
        tryVerify(() => shown(page, "noStocks").length === 1, 1000)
        search.changed("")
        compare(rowSymbols(page).length, 3)
    }

    function test_sheet_complementsAPercentage_andSavesTheTypedValues_data() { return layouts_data() }
    function test_sheet_complementsAPercentage_andSavesTheTypedValues(data) {
        const page = openPage(data.desktop)
        // A stock without holding information, one per layout.
        const symbol = data.desktop ? "UPPER" : "HIDCL"
        const sheet = openSheet(page, data.desktop ? 1 : 2)
        compare(findChild(sheet, "saveHolding").label, "Save")
        verify(shown(sheet, "clearHolding").length === 0)

        type(input(sheet, "publicPercent"), "35.5")
        compare(input(sheet, "promoterPercent").text, "64.50")
        type(input(sheet, "promoterPercent"), "x")
        compare(input(sheet, "publicPercent").text, "35.5", "letters leave the other side")
        type(input(sheet, "promoterPercent"), "64.50")

        // Two counts left empty: "Required", nothing written.
        mouseClick(findChild(sheet, "saveHolding"))
        tryVerify(() => shown(sheet, "required").length === 2, 1000)
        input(sheet, "publicShares").text = "1,250,000"
        input(sheet, "promoterShares").text = "12,5"
        // A listed day was never stored: it must be picked.
        compare(findChild(findChild(sheet, "listedDateRow"), "dayText").text, "Not set")
        mouseClick(findChild(sheet, "saveHolding"))
        wait(100)
        verify(!HoldingsFixture.has(symbol, "holdingPublicShares"), "an unset listed day writes nothing")
        sheet.listedDate = "2015-07-16"
        mouseClick(findChild(sheet, "saveHolding"))
        wait(100)
        verify(!HoldingsFixture.has(symbol, "holdingPublicShares"), "\"12,5\" is no count")
        compare(shown(overlay(), "holdingInfoSheet").length, 1, "the sheet keeps its input")

        input(sheet, "promoterShares").text = "2000"
        HoldingsFixture.failNextWrite()
        mouseClick(findChild(sheet, "saveHolding"))
        wait(100)
        compare(shown(overlay(), "holdingInfoSheet").length, 1, "a failed save keeps the sheet")
        mouseClick(findChild(sheet, "saveHolding"))
        tryVerify(() => HoldingsFixture.stored(symbol, "holdingPublicShares") === "1250000", 2000)
        compare(HoldingsFixture.stored(symbol, "holdingPromoterShares"), "2000")
        compare(HoldingsFixture.stored(symbol, "holdingPromoterSharePercent"), "64.5")
        tryVerify(() => shown(overlay(), "holdingInfoSheet").length === 0, 2000)
    }

    function test_sheet_opensStoredTexts_andAnUnreadableListedDayMustBePicked() {
        const page = openPage(false)
        const sheet = openSheet(page, 0) // NABIL, with an unreadable listed day
        compare(input(sheet, "publicShares").text, "1200000")
        compare(input(sheet, "publicPercent").text, "40.0")
        compare(findChild(sheet, "saveHolding").label, "Update")
        compare(findChild(findChild(sheet, "listedDateRow"), "dayText").text, "Not set", "never today")
        sheet.listedDate = "2000-01-02"
        mouseClick(findChild(sheet, "saveHolding"))
        tryVerify(() => HoldingsFixture.has("NABIL", "holdingListedDate"), 2000)
        tryVerify(() => shown(overlay(), "holdingInfoSheet").length === 0, 2000)

        const again = openSheet(page, 0)
        verify(findChild(again, "clearHolding").visible, "a stock with holding information can be cleared")
        mouseClick(findChild(again, "closeHoldingSheet"))
        tryVerify(() => shown(overlay(), "holdingInfoSheet").length === 0, 2000)
        verify(HoldingsFixture.has("NABIL", "holdingListedDate"), "closing saves nothing and clears nothing")
    }

    // The confirmation's parts, by layout: the phone's standard dialog or the desk's.
    function confirmPart(desktop, role) {
        const names = desktop ? { body: "deskConfirmMessage", cancel: "deskConfirmCancel", accept: "deskConfirmAccept" }
                              : { body: "appDialogMessage", cancel: "appDialogSecondary", accept: "appDialogPrimary" }
        const found = shown(overlay(), names[role])
        return found.length === 1 ? found[0] : null
    }
    function test_clear_asksOverTheSheet_cancelKeeps_clearRemovesTheFields_data() { return layouts_data() }
    function test_clear_asksOverTheSheet_cancelKeeps_clearRemovesTheFields(data) {
        const page = openPage(data.desktop)
        let sheet = openSheet(page, 0) // NABIL, with holding information
        sheet.listedDate = "2001-02-03"
        mouseClick(findChild(sheet, "saveHolding"))
        tryVerify(() => HoldingsFixture.has("NABIL", "holdingPublicShares"), 2000)
        tryVerify(() => shown(overlay(), "holdingInfoSheet").length === 0, 2000)

        sheet = openSheet(page, 0)
        mouseClick(findChild(sheet, "clearHolding"))
        tryVerify(() => confirmPart(data.desktop, "accept") !== null, 2000)
        wait(300) // the dialog's entrance
        compare(confirmPart(data.desktop, "body").text, "Remove holding info for NABIL?")
        compare(shown(overlay(), data.desktop ? "appDialogPrimary" : "deskConfirmAccept").length, 0,
                "asked in the layout of the page that opened the sheet")
        // Pressed where it is drawn: a dialog under the sheet would not take it.
        mouseClick(confirmPart(data.desktop, "cancel"))
        tryVerify(() => confirmPart(data.desktop, "accept") === null, 2000)
        compare(shown(overlay(), "holdingInfoSheet").length, 1, "cancel keeps the sheet")
        verify(HoldingsFixture.has("NABIL", "holdingPublicShares"), "cancel clears nothing")

        mouseClick(findChild(sheet, "clearHolding"))
        tryVerify(() => confirmPart(data.desktop, "accept") !== null, 2000)
        wait(300)
        mouseClick(confirmPart(data.desktop, "accept"))
        tryVerify(() => !HoldingsFixture.has("NABIL", "holdingPublicShares"), 2000)
        for (const field of ["holdingListedDate", "holdingPublicSharePercent", "holdingPromoterShares",
                             "holdingPromoterSharePercent", "holdingUnlockingDate"])
            verify(!HoldingsFixture.has("NABIL", field), field)
        compare(HoldingsFixture.stored("NABIL", "ltp"), "500", "the stock's other fields stay")
        tryVerify(() => shown(overlay(), "holdingInfoSheet").length === 0, 2000)
    }
}
