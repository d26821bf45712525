import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// The notes list beside the shown note or the editor; "No notes" over both
// when there are none at all and the editor is closed.
Item {
    id: panes
    property var host: null
    property bool narrow: false
    readonly property var model: host.model
    readonly property bool noneAtAll: model.hasList && model.total === 0 && !model.editing
    readonly property real listWidth: Math.max(300, Math.min(380, width * 0.4))

    DeskEmpty {
        objectName: "deskNotesNone"
        anchors.centerIn: parent
        visible: panes.noneAtAll
        icon: "notebook-pen"
        title: "No notes"
        actionLabel: "New note"
        action: () => panes.host.startNew()
    }

    Item {
        id: listPane
        visible: !panes.noneAtAll
        width: panes.listWidth
        height: parent.height

        RowLayout {
            id: listHeader
            x: 12
            width: parent.width - 24
            height: 52
            spacing: 8
            DeskDropdown {
                objectName: "deskNotesFilterDrop"
                visible: panes.narrow
                options: panes.host.filterOptions
                selected: panes.model.filter
                changeAction: f => panes.model.filter = f
            }
            DeskDropdown {
                objectName: "deskNotesStockDrop"
                visible: panes.narrow
                options: [{ value: "", label: "All stocks" }].concat(panes.model.stockSymbols.map(s => ({ value: s, label: s })))
                selected: panes.model.stockFilter
                changeAction: s => panes.model.stockFilter = s
            }
            AppText {
                objectName: "deskNotesListTitle"
                visible: !panes.narrow
                text: panes.model.stockFilter !== "" ? panes.model.stockFilter : panes.host.filterOptions[panes.model.filter].label
                textFormat: Text.PlainText
                style: DeskText.title.size(14)
            }
            DeskCount { visible: panes.model.hasList; count: panes.model.shown }
            Item { Layout.fillWidth: true }
            DeskReloadRing { visible: panes.host.reloading }
        }
        Rectangle { y: 52; width: parent.width; height: 1; color: DeskPalette.border }

        DeskSkeletonRows {
            y: 60
            x: 12
            width: parent.width - 24
            visible: !panes.model.hasList && !panes.host.failed
            count: 7
            rowHeight: 64
        }
        DeskEmpty {
            objectName: "deskNotesSignedOut"
            y: 80
            width: parent.width
            visible: panes.host.failed && panes.host.notes.signedOut
            compact: true
            icon: "log-in"
            title: "Sign in to see your notes"
        }
        DeskError {
            objectName: "deskNotesError"
            y: 80
            width: parent.width
            visible: panes.host.failed && !panes.host.notes.signedOut
            compact: true
            retryAction: () => panes.host.notes.refresh()
        }
        DeskEmpty {
            objectName: "deskNotesNoMatch"
            y: 80
            width: parent.width
            visible: panes.model.hasList && panes.model.total > 0 && panes.model.shown === 0
            compact: true
            icon: "search-x"
            title: "No notes match"
            actionLabel: "Show all"
            action: () => panes.host.clearFilters()
        }
        ListView {
            id: list
            objectName: "deskNotesList"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            y: 53
            width: parent.width
            height: parent.height - 53
            clip: true
            visible: panes.model.hasList
            boundsBehavior: Flickable.StopAtBounds
            model: panes.model.rows
            Component.onCompleted: panes.host.noteList = list
            delegate: NoteRow {
                required property var modelData
                width: list.width
                row: modelData
                host: panes.host
                selected: panes.model.editing ? modelData.id === panes.model.editedId : modelData.id === panes.model.shownId
            }
        }
        Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: DeskPalette.border }
    }

    Item {
        id: notePane
        visible: !panes.noneAtAll
        x: listPane.width
        width: parent.width - listPane.width
        height: parent.height

        Loader {
            id: editorLoader
            anchors.fill: parent
            active: panes.model.editing
            Component.onCompleted: panes.host.editorLoader = editorLoader
            sourceComponent: NoteInlineEditor { host: panes.host }
        }
        DeskEmpty {
            objectName: "deskNotesNoneSelected"
            anchors.centerIn: parent
            visible: !panes.model.editing && panes.model.hasList && panes.model.shownId === "" && panes.model.total > 0
            compact: true
            icon: "file-text"
            title: "No note selected"
        }
        Loader {
            anchors.fill: parent
            active: !panes.model.editing && panes.model.shownId !== ""
            // A fresh view for another note.
            property string key: panes.model.shownId
            onKeyChanged: { active = false; active = Qt.binding(() => !panes.model.editing && panes.model.shownId !== "") }
            sourceComponent: NoteView { host: panes.host; note: panes.model.shownNote }
        }
    }
}
