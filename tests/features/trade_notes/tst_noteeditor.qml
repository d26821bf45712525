import QtQuick
import QtTest
import Tessaron.TradeNotes

// The note editor's phone page and its desk form over an empty editor and
// one loaded with a note.
TestCase {
    id: testCase
    name: "NoteEditor"
    when: windowShown
    width: 800
    height: 760

    Component {
        id: pageComponent
        Loader { source: pages.url("CreateEditNotePage") }
    }
    Component {
        id: deskComponent
        Item {
            property alias form: form
            property alias editor: deskEditor
            NotesWatch { id: watch }
            NoteEditor { id: deskEditor; notifier: watch.value }
            NoteDeskForm { id: form; anchors.fill: parent; editor: deskEditor }
        }
    }

    function test_phonePage_opensEmptyInCreateMode() {
        const loader = createTemporaryObject(pageComponent, testCase.parent, { width: 400, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const page = loader.item
        compare(findChild(page, "completedSwitch").checked, false)
        compare(findChild(page, "stockSymbol").text, "Select Stock")
        compare(findChild(page, "saveNoteButton").label, "Create Note")
    }

    function test_deskForm_newAndEdit() {
        const holder = createTemporaryObject(deskComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        const form = holder.form
        compare(findChild(form, "deskSave").label, "Create")
        compare(findChild(form, "deskSave").tooltip, "Ctrl \u21b5", "the save button names its shortcut")
        compare(findChild(form, "deskStockField").symbol, "")
        holder.editor.save()
        tryCompare(holder.editor, "titleError", "Please enter a title")
        compare(holder.editor.descriptionError, "Please enter a description")
        tryVerify(() => holder.editor.notifier !== null && holder.editor.notifier.rows.length > 0)
        holder.editor.start(holder.editor.notifier.noteValue("n2"))
        compare(findChild(form, "deskSave").label, "Save")
        compare(findChild(form, "deskStockField").symbol, "NICA")
        compare(findChild(form, "deskDone").value, true)
    }
}
