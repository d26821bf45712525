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
