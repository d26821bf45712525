import QtQuick
import QtTest
import Tessaron.DeskFrame
import Tessaron.TradingJournal
import Tessaron.TradingJournalTesting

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
        id: deskComponent
        Item {
            property alias form: form
            TradingJournalWatch { id: watch }
            JournalEditor { id: deskEditor; notifier: watch.value }
            JournalDeskForm { id: form; anchors.fill: parent; editor: deskEditor }
        }
    }
    Component {
        id: editorComponent
        Loader { source: pages.url("CreateEditJournalPage") }
    }

    Component {
        id: deskEditorComponent
        DeskScope {
            property alias loader: loader
            property var entry
            width: 1280
            height: 900
            availableWidth: width
            active: true
            Loader { id: loader; anchors.fill: parent }
            Component.onCompleted: loader.setSource(pages.url("CreateEditJournalPage"), { entry: entry })
        }
    }
    Component {
        id: heldWatch
        TradingJournalWatch { }
    }

    // A page opened while a reload of the list failed, or runs, still retries
    // the pending alerts of the list the notifier holds, once however often
    // the list reloads.
    function test_pendingAlertsOfAHeldListAreRetriedOnce() {
        JournalsFixture.pending = true
        const held = createTemporaryObject(heldWatch, testCase)
        tryVerify(() => held.value !== null, 3000)
        let read = false
        held.value.refresh().then(() => read = true) // the list now carries the pending plan
        tryVerify(() => read && held.value.rows.length === 1, 3000)
        JournalsFixture.failing = true
        held.value.refresh()
        tryVerify(() => !held.value.loading && held.value.error !== "", 3000)
        const before = JournalsFixture.syncs

        const loader = createTemporaryObject(listComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        tryCompare(JournalsFixture, "syncs", before + 1, 3000, "the failed reload's list is retried")
        held.value.refresh()
        tryVerify(() => !held.value.loading, 3000)
        wait(50)
        compare(JournalsFixture.syncs, before + 1, "once in the notifier's life")
    }
    function cleanup() {
        JournalsFixture.failing = false
        JournalsFixture.pending = false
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

    // The figures stand beside the form from 1160 wide, above it as a strip
    // below that; either way the groups follow each other without overlap.
    function test_deskFormSwitchesItsFiguresAt1160() {
        for (const [width, wide] of [[1159, false], [1160, true]]) {
            const holder = createTemporaryObject(deskComponent, testCase.parent, { width: width, height: 900 })
            const form = holder.form
            form.editor.start(undefined)
            compare(form.wide, wide, "at " + width)
            tryCompare(findChild(form, "deskFigures"), "visible", wide)
            compare(findChild(form, "deskStats").visible, !wide)
            const entries = findChild(form, "deskEntries")
            const targets = findChild(form, "deskTargets")
            tryVerify(() => entries.height > 0 && targets.height > 0)
            verify(targets.y >= entries.y + entries.height, "targets below the entries at " + width)
            verify(entries.y > 0, "entries below the stock group at " + width)
            const column = findChild(form, "deskFormColumn")
            compare(column.width, wide ? column.parent.width - 316 - 24 : column.parent.width)
        }
    }

    // Both save buttons name their shortcut in the tooltip their hover shows.
    function test_deskSaveButtonsNameTheirShortcuts() {
        const holder = createTemporaryObject(deskComponent, testCase.parent, { width: 1200, height: 900 })
        holder.form.editor.start(undefined)
        for (const [name, shortcut] of [["deskSaveDraft", "Ctrl S"], ["deskActivate", "Ctrl \u21b5"]]) {
            const button = findChild(holder.form, name)
            compare(button.tooltip, shortcut, name)
        }
    }

    // On the desktop the top bar names the page as its form's header does:
    // "New Trade Plan" for a new plan, "Edit Trade Plan" for the route's one.
    function test_deskTopBarTitleIsTheFormsHeader() {
        const held = createTemporaryObject(heldWatch, testCase)
        tryVerify(() => held.value !== null && held.value.rows.length === 1, 3000)
        const plan = held.value.journalValue(held.value.rows[0].id)
        for (const [entry, title] of [[undefined, "New Trade Plan"], [plan, "Edit Trade Plan"]]) {
            const scope = createTemporaryObject(deskEditorComponent, testCase.parent, { entry: entry })
            tryCompare(scope.loader, "status", Loader.Ready)
            const page = scope.loader.item
            const form = findChild(page, "journalDeskForm")
            tryVerify(() => form !== null)
            compare(form.title, title)
            compare(page.pageTitle, title, "the page's own title for the top bar")
        }
    }
}
