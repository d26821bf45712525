import QtQuick
import QtQuick.Templates as T
import QtTest
import Tessaron.SnackBar
import Tessaron.TradeNotes

// The desktop notes page over two notes in memory: the list and the reading
// view show no markup while the editor keeps the stored text, leaving the
// inline editor asks before dropping unsaved changes (and only then), a
// failed completion change is reported, and an empty save shows every error.
TestCase {
    id: testCase
    name: "DesktopNotesPage"
    when: windowShown
    visible: true
    width: 1300
    height: 760

    readonly property Item overlay: T.Overlay.overlay

    Component { id: pageComponent; DesktopNotesPage { } }

    function init() {
        SnackBar.bar.clearQueue()
    }
    function open() {
        const page = createTemporaryObject(pageComponent, testCase, { width: testCase.width, height: testCase.height })
        tryVerify(() => page.model.hasList && page.model.total >= 2, 5000)
        return page
    }
    // The open confirm dialog's part of that name, once it is fully shown.
    function part(name) {
        let found = null
        tryVerify(() => {
            found = findChild(testCase.overlay, name)
            if (found === null || !found.visible)
                return false
            for (let i = 0; i < testCase.overlay.children.length; ++i) {
                const child = testCase.overlay.children[i]
                if (child.visible && child.opacity === 1 && findChild(child, name) === found)
                    return true
            }
            return false
        }, 2000, name + " shows")
        return found
    }
    function answer(accept) {
        compare(part("deskConfirmMessage").text, "This note is not saved")
        mouseClick(part(accept ? "deskConfirmAccept" : "deskConfirmCancel"))
        tryVerify(() => findChild(testCase.overlay, "deskConfirmMessage") === null)
    }

    function test_readingTexts_showNoMarkup_theEditorKeepsIt() {
        const page = open()
        const model = page.model
        page.select("n1")
        let row = null
        tryVerify(() => (row = findChild(page, "deskNoteRow_n1")) !== null)
        compare(findChild(row, "deskNoteRowTitle").text, "Buy the dip")
        compare(findChild(row, "deskNoteRowLine").text, "red text")
        let view = null
        tryVerify(() => (view = findChild(page, "deskNoteView")) !== null && view.note.id === "n1")
        compare(findChild(view, "deskNoteTitle").text, "Buy the dip")
        compare(findChild(view, "deskNoteText").text, "red text\nline two")
        compare(findChild(view, "deskNoteStockName").text, "Nabil Bank")
        for (const name of ["deskNoteRowTitle", "deskNoteRowLine"])
            compare(findChild(row, name).textFormat, Text.PlainText, name)

        page.startEdit("n1")
        tryVerify(() => model.editing)
        compare(model.title, "<i>Buy</i> the dip")
        compare(model.text, "<font color='red'>red</font> text\nline&nbsp;two")
        const saveButton = findChild(page, "deskNoteSave")
        compare(saveButton.label, "Save")
        compare(saveButton.tooltip, "Ctrl ↵", "the save keys named on the button")
        page.cancelEdit()
        tryVerify(() => !model.editing)
    }

    function test_leavingTheEditor_asksOnlyWithUnsavedChanges() {
        const page = open()
        const model = page.model

        // Nothing typed: Cancel closes at once.
        page.startNew()
        tryVerify(() => model.editing)
        page.cancelEdit()
        tryVerify(() => !model.editing)
        compare(findChild(testCase.overlay, "deskConfirmMessage"), null)

        // A title typed: the question, and "Cancel" keeps everything.
        page.startNew()
        tryVerify(() => model.editing)
        model.title = "Half a thought"
        page.cancelEdit()
        answer(false)
        verify(model.editing)
        compare(model.title, "Half a thought")

        // Choosing another note asks too; dropping shows that note.
        page.select("n2")
        answer(true)
        tryVerify(() => !model.editing)
        compare(model.shownId, "n2")

        // An existing note with only the Done switch changed counts as changed.
        page.startEdit("n1")
        tryVerify(() => model.editing && model.editedId === "n1")
        model.editorDone = !model.editorDone
        page.startEdit("n2")
        answer(false)
        compare(model.editedId, "n1")
        model.editorDone = !model.editorDone // back as stored: nothing to lose
        page.cancelEdit()
        tryVerify(() => !model.editing)
        compare(findChild(testCase.overlay, "deskConfirmMessage"), null)
    }

    function test_aFailedCompletionChange_isReported() {
        const page = open()
        page.toggleDone("missing")
        tryVerify(() => SnackBar.bar.showing, 3000)
        compare(SnackBar.bar.message, "Failed to toggle note completion: Note not found with ID: missing")
    }

    function input(page, field) {
        return findChild(findChild(page, field), "deskFormFieldInput")
    }
    function startNewInItsTitle(page) {
        page.startNew()
        tryVerify(() => page.model.editing)
        tryVerify(() => input(page, "deskNoteTitleField").activeFocus, 2000, "a new note starts in its title")
    }

    // The note box is twelve lines tall while its text is one: a click
    // anywhere in it writes in the note, never on in the title.
    function test_aClickInTheEmptyNoteBox_writesInTheNote_data() {
        return [
            {tag: "below the first line", fromBottom: 20},
            {tag: "on the first line", fromBottom: -1},
        ]
    }
    function test_aClickInTheEmptyNoteBox_writesInTheNote(data) {
        const page = open()
        startNewInItsTitle(page)
        const box = findChild(findChild(page, "deskNoteTextField"), "deskFormFieldBox")
        verify(box.height > 100)
        mouseClick(box, box.width / 2, data.fromBottom > 0 ? box.height - data.fromBottom : 14)
        tryVerify(() => input(page, "deskNoteTextField").activeFocus, 2000)
        keyClick(Qt.Key_A)
        compare(page.model.text, "a")
        compare(page.model.title, "")
    }

    // Whether a row lies wholly inside its list's visible part.
    function inSight(list, row) {
        return row !== null && row.visible && row.y >= list.contentY - 0.5
            && row.y + row.height <= list.contentY + list.height + 0.5
    }

    // A new note's first stock: the name typed into a fresh picker over the
    // long stock list shows its match in sight, typed at once or after the
    // list was moved.
    function test_pickingTheFirstStock_showsTheTypedMatch_data() {
        return [
            {tag: "typed at once", downs: 0},
            {tag: "after moving down the list", downs: 25},
        ]
    }
    function test_pickingTheFirstStock_showsTheTypedMatch(data) {
        const page = open()
        startNewInItsTitle(page)
        let field = null
        tryVerify(() => (field = findChild(page, "deskNoteStock")) !== null && field.visible)
        mouseClick(field)
        let picker = null
        tryVerify(() => (picker = findChild(page, "deskStockPicker")) !== null && picker.opened, 3000)
        const list = findChild(picker.contentItem, "pickerRows")
        tryVerify(() => list.count > 300, 5000, "the whole stock list")
        for (let i = 0; i < data.downs; ++i)
            keyClick(Qt.Key_Down)
        if (data.downs > 0) {
            waitForRendering(list)
            const highlighted = list.itemAtIndex(data.downs)
            verify(highlighted && highlighted.selected && inSight(list, highlighted), "the list follows the highlight")
        }
        verify(!inSight(list, findChild(list, "pickerRow_SHIHP")), "the stock starts out of sight")

        // As a person types: the list is laid out and drawn between keys.
        for (const key of [Qt.Key_S, Qt.Key_H, Qt.Key_I, Qt.Key_H, Qt.Key_P]) {
            keyClick(key)
            waitForRendering(list)
        }
        let row = null
        tryVerify(() => inSight(list, row = findChild(list, "pickerRow_SHIHP")), 2000, "the match is in sight")
        verify(row.selected, "and highlighted")
        keyClick(Qt.Key_Return)
        tryVerify(() => !picker.opened, 3000)
        compare(page.model.editorStock, "SHIHP")
    }

    function test_savingNothing_showsEveryError_andOpensThePicker() {
        const page = open()
        const model = page.model
        page.startNew()
        tryVerify(() => model.editing)
        page.save()
        let picker = null
        tryVerify(() => (picker = findChild(page, "deskStockPicker")) !== null && picker.opened, 3000,
                  "a missing stock opens the picker")
        picker.close()
        compare(model.titleError, "Please enter a title")
        compare(model.bodyError, "Please enter a description")
        verify(model.stockError)
    }
}
