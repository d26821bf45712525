import QtQuick
import QtTest

// The journal list over one canned plan: its card, the detail sheet it
// opens, and the editor page.
TestCase {
    id: testCase
    name: "TradingJournalPage"
    when: windowShown
    width: 400
    height: 760

    Component {
        id: listComponent
        Loader { source: pages.url("TradingJournalPage") }
    }
    Component {
        id: editorComponent
        Loader { source: pages.url("CreateEditJournalPage") }
    }

    function openList() {
        const loader = createTemporaryObject(listComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const list = findChild(loader.item, "journalList")
        tryCompare(list, "count", 1)
        return loader
    }

    function test_cardShowsThePlan_asPlainText() {
        const loader = openList()
        const card = findChild(loader.item, "journalCard")
        tryVerify(() => card !== null)
        compare(findChild(card, "subtitle").text, "<b>Nabil</b> Bank")
        compare(findChild(card, "subtitle").textFormat, Text.PlainText)
        verify(findChild(card, "alertBell").visible)
    }

    function test_detailSheetRendersTheJournal() {
        const loader = openList()
        const card = findChild(loader.item, "journalCard")
        loader.item.showDetails(loader.item.journals.rows[0])
        let sheet = null
        tryVerify(() => (sheet = findChild(loader.item, "journalDetailSheet")) !== null)
        tryVerify(() => sheet.opened)
        sheet = sheet.contentItem
        compare(findChild(sheet, "avatar").text, "NA")
        verify(findChild(sheet, "entrySection").visible)
        verify(findChild(sheet, "targetSection").visible)
        verify(findChild(sheet, "riskSection").visible)
        compare(findChild(sheet, "noteText").text, "<i>bounce</i>")
        compare(findChild(sheet, "noteText").textFormat, Text.PlainText)
        verify(findChild(sheet, "footer").text.startsWith("Created Mar 05, 2026 · 14:30"))
    }

    function test_editorOpensWithOneRowOfEach() {
        const loader = createTemporaryObject(editorComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        tryVerify(() => findChild(loader.item, "entryCard") !== null)
        verify(findChild(loader.item, "positionSummaryCard") !== null)
        compare(findChild(loader.item, "pnl").text, "Rs 0.00")
    }
}
