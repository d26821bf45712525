import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.BrokerFlow
import Tessaron.DeskAlerts
import Tessaron.ScannerKit
import Tessaron.TradeNotes

// "Trade Notes" on the desktop: the notes list a filter, a stock and a
// search leave, beside the selected note or the inline editor; from 1100 a
// side pane of status and stock counts. Leaving unsaved changes asks first.
// Completion changes and deletions are waited for: success is told only once
// stored, a failure shows its sentence.
FocusScope {
    id: page
    objectName: "desktopNotesPage"

    readonly property var notes: watch.value
    readonly property alias model: model
    readonly property bool failed: notes !== null && !model.hasList && notes.error !== "" && !notes.loading
    readonly property bool reloading: notes !== null && model.hasList && notes.loading
    readonly property var filterOptions: [{ value: 0, label: "All notes", icon: "notebook" },
                                          { value: 1, label: "Open", icon: "circle" },
                                          { value: 2, label: "Done", icon: "check-circle" }]

    NotesWatch { id: watch }
    StockWatch { id: stocksWatch }
    AppRouterWatch { id: router }
    DeskRowClicks { id: clicks }
    DeskNotesModel {
        id: model
        source: page.notes
        stocks: stocksWatch.value
    }

    focus: true
    Component.onCompleted: pageFocus.forceActiveFocus()

    // A promise of whether the editor may close without losing anything.
    function canLeaveEditor() {
        if (!model.dirty)
            return Promise.resolve(true)
        return DeskDialogs.showDeskConfirm(page, "Drop changes", "This note is not saved", "Drop your changes?",
                                           { destructive: true }).then(yes => yes === true)
    }
    function focusTitle() { Qt.callLater(() => { if (editorLoader.item) editorLoader.item.focusTitle() }) }
    function focusText() { Qt.callLater(() => { if (editorLoader.item) editorLoader.item.focusText() }) }
    function startNew() {
        if (model.isNew) {
            focusTitle()
            return
        }
        canLeaveEditor().then(ok => {
            if (!ok || !page.visible)
                return
            model.startNew()
            page.focusTitle()
        })
    }
    function startEdit(id) {
        if (model.editing && model.editedId === id)
            return
        canLeaveEditor().then(ok => {
            if (!ok || !page.visible)
                return
            model.startEdit(id)
            page.focusTitle()
        })
    }
    function cancelEdit() {
        canLeaveEditor().then(ok => {
            if (!ok || !page.visible)
                return
            model.closeEditor()
            pageFocus.forceActiveFocus()
        })
    }
    function select(id) {
        if (id === model.shownId && !model.editing) {
            model.selectedId = id
            return
        }
        canLeaveEditor().then(ok => {
            if (!ok || !page.visible)
                return
            model.selectedId = id
            model.closeEditor()
            pageFocus.forceActiveFocus()
        })
    }
    function rowTap(id) {
        if (clicks.tap(id))
            startEdit(id)
        else
            select(id)
    }
    function pickStock() {
        DeskStockPickers.showDeskStockPicker(page, "Pick a stock").then(stock => {
            if (!stock || !page.visible)
                return
            model.chooseStock(stock)
            if (model.title.trim() === "")
                page.focusTitle()
        })
    }
    function save() {
        model.save().then(result => {
            if (!result || !page.visible)
                return
            if (result.outcome === "invalid") {
                if (result.focus === "stock")
                    page.pickStock()
                else if (result.focus === "text")
                    page.focusText()
                else
                    page.focusTitle()
            } else if (result.outcome === "saved") {
                SnackBar.showSuccessSnackBar(page, result.message)
                pageFocus.forceActiveFocus()
            } else if (result.outcome === "failed") {
                SnackBar.showErrorSnackBar(page, result.message)
            }
        })
    }
    function toggleDone(id) {
        if (!notes)
            return
        notes.toggleAwaited(id).then(error => {
            if ((error ?? "") !== "" && page.visible)
                SnackBar.showErrorSnackBar(page, error)
        })
    }
    function remove(id, title) {
        DeskDialogs.showDeskConfirm(page, "Delete", "Delete \"" + title + "\"?", "Delete note", { destructive: true }).then(yes => {
            if (yes !== true || !page.visible || !page.notes)
                return
            page.notes.removeAwaited(id).then(error => {
                if (!page.visible)
                    return
                if ((error ?? "") !== "") {
                    SnackBar.showErrorSnackBar(page, error)
                    return
                }
                SnackBar.showSnackBar(page, "Your note has been deleted")
                if (model.selectedId === id)
                    model.selectedId = ""
                if (model.editing && model.editedId === id)
                    model.closeEditor()
            })
        })
    }
    function clearFilters() {
        model.clearFilters()
        search.clear()
    }
    function revealRow(index) {
        const top = index * 84
        if (!noteList)
            return
        if (top < noteList.contentY)
            noteList.contentY = top
        else if (top + 84 > noteList.contentY + noteList.height)
            noteList.contentY = top + 84 - noteList.height
    }

    Shortcut { sequences: ["Ctrl+N", "Meta+N"]; enabled: page.visible; onActivated: page.startNew() }
    Shortcut { sequences: ["Ctrl+F", "Meta+F"]; enabled: page.visible; onActivated: search.focusField() }
    Shortcut {
        sequences: ["Ctrl+E", "Meta+E"]
        enabled: page.visible && !model.editing && model.shownId !== ""
        onActivated: page.startEdit(model.shownId)
    }

    Rectangle { anchors.fill: parent; color: DeskPalette.background }

    DeskToolHeader {
        id: header
        width: parent.width
        title: "Trade Notes"
        icon: DeskToolIcon { icon: "notebook-pen" }
        actions: [
            DeskToolbarSearch {
                id: search
                objectName: "deskNotesSearch"
                changeAction: text => model.query = text
            },
            DeskButton {
                objectName: "deskNotesNew"
                label: "New note"
                icon: "plus"
                primary: true
                compact: true
                pressAction: () => page.startNew()
            }
        ]
    }

    FocusScope {
        id: pageFocus
        objectName: "notesPageFocus"
        Accessible.name: "notes page"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        focus: true
        Keys.onPressed: event => {
            if (event.key !== Qt.Key_Down && event.key !== Qt.Key_Up)
                return
            if (model.editing || model.shown === 0)
                return
            const at = model.moveSelection(event.key === Qt.Key_Down ? 1 : -1)
            if (at >= 0)
                page.revealRow(at)
            event.accepted = true
        }

        DeskSplitView {
            anchors.fill: parent
            initialSideWidth: 236
            minSideWidth: 210
            maxSideWidth: 320
            sideMinTotalWidth: 1100
            side: Component { NotesSidePane { host: page } }
            main: Component { Item { id: mainArea; NotesPanes { anchors.fill: parent; host: page; narrow: page.width < 1100 } } }
        }
    }
    // Set by the panes: the list that scrolls and the editor's loader.
    property var noteList: null
    property var editorLoader: null
}
