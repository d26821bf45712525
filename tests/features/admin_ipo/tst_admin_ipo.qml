import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Routing
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.AdminIpo
import Tessaron.AdminIpoTesting
import Tessaron.SnackBar

// The IPO pipeline editor over a database held in memory, in both layouts:
// the cards and the type filter, the entry sheet's checks and writes, and the
// failures the page shows.
TestCase {
    id: testCase
    name: "AdminIpo"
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
        scope.loader.setSource(pages.url("AdminIpoPipelinePage"), { router: appRouter.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        waitForRendering(scope.loader.item)
        return scope.loader.item
    }
    function tap(item) {
        waitForRendering(item)
        for (let up = item.parent; up; up = up.parent) {
            if (up.contentItem !== undefined && up.contentY !== undefined && up.contentHeight > up.height) {
                const y = item.mapToItem(up.contentItem, 0, 0).y
                up.contentY = Math.max(0, Math.min(y - 20, up.contentHeight - up.height))
                waitForRendering(item)
                break
            }
        }
        mouseClick(item)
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
    function symbols(page) {
        return shown(page, "ipoEntryCard").sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y)
            .map(c => c.row.symbol)
    }
    function openSheet(page, id) {
        page.openEntry(id)
        tryVerify(() => shown(overlay(), "ipoEntrySheet").length === 1, 2000)
        wait(400) // the sheet's opening
        return shown(overlay(), "ipoEntrySheet")[0]
    }
    function layouts_data() { return [{ tag: "mobile", desktop: false }, { tag: "desktop", desktop: true }] }

    function test_cards_newestFirst_andTheFilterEmptiesToItsMessage_data() { return layouts_data() }
    function test_cards_newestFirst_andTheFilterEmptiesToItsMessage(data) {
        const page = openPage(data.desktop)
        tryVerify(() => symbols(page).includes("NABIL"), 3000)
        const list = symbols(page)
        verify(list.indexOf("HIDCL") < list.indexOf("NABIL"), list)
        const card = shown(page, "ipoEntryCard").find(c => c.row.symbol === "HIDCL")
        compare(card.row.amount, "Rs 12,50,000.00")
        compare(card.row.units, "5,00,000")
        compare(card.row.applicationDate, "2025-03-05")
        compare(shown(page, "ipoEntryCard").find(c => c.row.symbol === "NABIL").row.amount, "Rs 12,50,000.50")
        const manager = findChild(card, "issueManager")
        verify(manager.truncated || manager.implicitWidth <= manager.width, "a long manager is cut on one line")

        page.pipeline.typeFilter = 4 // FPO
        tryVerify(() => shown(page, "pipelineEmpty").length === 1, 2000)
        compare(symbols(page).length, 0)
        page.pipeline.typeFilter = -1
        tryVerify(() => symbols(page).includes("HIDCL"), 2000)
    }

    function test_sheet_refusesBadInput_thenAdds_data() { return layouts_data() }
    function test_sheet_refusesBadInput_thenAdds(data) {
        const page = openPage(data.desktop)
        tryVerify(() => symbols(page).length >= 2, 3000)
        const sheet = openSheet(page, "")
        compare(shown(sheet, "typeChip_0")[0].checked, true)
        const symbol = data.desktop ? "DESKIPO" : "PHONEIPO"
        const typed = { symbol: " " + symbol.toLowerCase(), company: "New Co", sector: "Hydro", units: "12,5",
                        amount: "1,250,000", issueManager: "Sunrise" }
        for (const key in typed)
            findChild(sheet, "entryField_" + key).text = typed[key]
        tap(shown(sheet, "typeChip_4")[0])
        // The desk dialog scrolls its own body: pressed by its handler there.
        sheet.submit()
        tryVerify(() => findChild(sheet, "entryError_units").text === "\"12,5\" is not a whole number", 2000)
        compare(IpoFixture.countWhere("symbol", symbol), 0)

        findChild(sheet, "entryField_units").text = "1,000"
        sheet.setDay("openingDate", "2025-04-10")
        sheet.setDay("closingDate", "2025-04-09")
        sheet.submit()
        tryVerify(() => findChild(sheet, "dateError").text === "Closing date must be on or after opening date", 2000)
        compare(IpoFixture.countWhere("symbol", symbol), 0)
        shown(sheet, "clearDate_closingDate")[0].clicked()
        compare(findChild(sheet, "dateError").visible, false, "clearing the date clears its error")

        sheet.submit()
        tryVerify(() => IpoFixture.countWhere("symbol", symbol) === 1, 3000)
        compare(IpoFixture.countWhere("type", "fpo") >= 1, true)
        tryVerify(() => shown(overlay(), "ipoEntrySheet").length === 0, 2000)
        tryVerify(() => symbols(page).includes(symbol), 3000)
    }

    function test_edit_opensFilled_andClosingDiscards() {
        const page = openPage(false)
        tryVerify(() => symbols(page).includes("HIDCL"), 3000)
        const sheet = openSheet(page, "hidcl")
        compare(findChild(sheet, "entryField_amount").text, "1250000.0")
        compare(findChild(sheet, "entryField_issuePrice").text, "")
        compare(shown(sheet, "typeChip_3")[0].checked, true)
        compare(sheet.days.closingDate, "2025-04-05")
        findChild(sheet, "entryField_company").text = "Discarded"
        tap(findChild(sheet, "closeEntrySheet"))
        tryVerify(() => shown(overlay(), "ipoEntrySheet").length === 0, 2000)
        compare(IpoFixture.stored("ipo_pipeline/hidcl", "company"), "Hydroelectricity Investment and Development Company")

        const again = openSheet(page, "hidcl")
        tap(shown(again, "clearDate_closingDate")[0])
        tap(findChild(again, "saveEntry"))
        tryVerify(() => !IpoFixture.has("ipo_pipeline/hidcl", "closingDate"), 3000)
        verify(IpoFixture.has("ipo_pipeline/hidcl", "openingDate"))
        compare(IpoFixture.stored("ipo_pipeline/hidcl", "eps"), "12.5")
    }

    function test_failedDelete_saysWhy_andAFailedReadOffersRetry() {
        const page = openPage(false)
        tryVerify(() => symbols(page).includes("NABIL"), 3000)
        IpoFixture.failNextDelete()
        page.confirmDelete(shown(page, "ipoEntryCard").find(c => c.row.symbol === "NABIL").row)
        let content = null
        tryVerify(() => (content = findChild(overlay(), "appDialogContent")) !== null && content.parent.opacity === 1, 2000)
        compare(findChild(content, "appDialogTitle").text, "Delete Entry")
        compare(findChild(content, "appDialogMessage").text, "Delete NABIL - Nabil Bank?")
        mouseClick(findChild(content, "appDialogPrimary"))
        tryVerify(() => SnackBar.bar.showing
                  && SnackBar.bar.message.indexOf("Error: Failed to delete IPO pipeline record: ") === 0, 3000)
        verify(IpoFixture.has("ipo_pipeline/nabil", "symbol"))

        IpoFixture.failNextRead()
        page.pipeline.refresh()
        tryVerify(() => shown(page, "pipelineError").length === 1, 2000)
        compare(symbols(page).length, 0)
        page.pipeline.refresh()
        tryVerify(() => symbols(page).includes("NABIL"), 3000)
    }
}
