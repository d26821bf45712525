import QtQuick
import QtTest
import Tessaron.TradeNotes

// The notes list over two notes in memory: cards and the detail sheet draw
// note texts as plain text without their markup; the chip toggles; deleting
// every note ends in the empty view.
TestCase {
    id: testCase
    name: "NotesPage"
    when: windowShown
    width: 400
    height: 760

    Component {
        id: listComponent
        Loader { source: pages.url("NotesPage") }
    }

    function openList() {
        const loader = createTemporaryObject(listComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const list = findChild(loader.item, "noteList")
        tryVerify(() => list.count >= 1)
        return loader
    }
    function cardTitled(loader, title) {
        const list = findChild(loader.item, "noteList")
        for (let i = 0; i < list.count; ++i) {
            const card = list.itemAtIndex(i)
            if (card && findChild(card, "noteTitle").text === title)
                return card
        }
        return null
    }

    // The texts as a reader sees them: markup out, the preview on one line.
    function test_cardTexts_arePlainText() {
        const loader = openList()
        let card = null
        tryVerify(() => (card = cardTitled(loader, "Buy the dip")) !== null)
        const cases = [
            { name: "noteTitle", text: "Buy the dip" },
            { name: "noteStock", text: "N - Nabil Bank" },
            { name: "noteDescription", text: "red text line two" },
            { name: "noteAvatar", text: "N" },
        ]
        for (const c of cases) {
            const item = findChild(card, c.name)
            compare(item.text, c.text, c.name)
            compare(item.textFormat, Text.PlainText, c.name)
        }
        verify(!findChild(card, "noteTitle").font.strikeout)
        const done = cardTitled(loader, "Sold")
        verify(findChild(done, "noteTitle").font.strikeout)
        compare(findChild(done, "noteChip").completed, true)
    }

    function test_detailSheet_isPlainText_andTogglesFromItsChip() {
        const loader = openList()
        const row = loader.item.notes.rows.find(r => r.id === "n1")
        loader.item.showDetails(row)
        let sheet = null
        tryVerify(() => (sheet = findChild(loader.item, "noteDetailSheet")) !== null)
        tryVerify(() => sheet.opened)
        const body = sheet.contentItem
        const cases = [
            { name: "detailSymbol", text: "N" },
            { name: "detailName", text: "Nabil Bank" },
            { name: "detailTitle", text: "Buy the dip" },
            { name: "detailDescription", text: "red text\nline two" },
        ]
        for (const c of cases) {
            const item = findChild(body, c.name)
            compare(item.text, c.text, c.name)
            compare(item.textFormat, Text.PlainText, c.name)
        }
        compare(findChild(body, "detailCreated").text, "Mar 05, 2025 \u2022 03:07 PM")
        sheet.closeWith("toggle")
        tryVerify(() => loader.item.notes.rows.find(r => r.id === "n1")?.isCompleted === true, 5000, JSON.stringify(loader.item.notes.rows))
        tryVerify(() => findChild(cardTitled(loader, "Buy the dip"), "noteTitle").font.strikeout)
    }

    // Named to run last (test functions run in name order): it empties the shared store.
    function test_zz_deletingEveryNote_endsInTheEmptyView() {
        const loader = openList()
        const notes = loader.item.notes
        notes.remove("n1")
        tryVerify(() => notes.rows.length === 1 && !notes.loading, 5000, JSON.stringify(notes.rows))
        notes.remove("n2")
        tryVerify(() => notes.rows.length === 0 && !notes.loading)
        tryVerify(() => findChild(loader.item, "notesEmpty").visible)
    }
}
