import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit

// The inline note editor over the page's model: Cancel and Create/Save in a
// toolbar, then the stock, title, note and done rows, at most 720 wide.
// Escape cancels; Ctrl+Enter and Ctrl+S save (nothing while saving).
FocusScope {
    id: editor
    objectName: "deskNoteEditor"
    property var host
    readonly property var model: host.model

    function focusTitle() { if (titleField.input) titleField.input.forceActiveFocus() }
    function focusText() { if (textField.input) textField.input.forceActiveFocus() }

    Keys.onEscapePressed: editor.host.cancelEdit()
    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter", "Meta+Return", "Ctrl+S", "Meta+S"]
        enabled: editor.activeFocus
        onActivated: editor.host.save()
    }

    Item {
        id: toolbar
        width: parent.width
        height: 52
        RowLayout {
            x: 16
            width: parent.width - 28
            height: parent.height
            spacing: 8
            AppText {
                objectName: "deskNoteEditorHeading"
                Layout.fillWidth: true
                text: editor.model.isNew ? "New note" : "Edit note"
                style: DeskText.title.size(14)
            }
            DeskButton {
                objectName: "deskNoteCancel"
                label: "Cancel"
                compact: true
                pressAction: editor.model.saving ? null : () => editor.host.cancelEdit()
            }
            DeskButton {
                objectName: "deskNoteSave"
                label: editor.model.saving ? "Saving" : editor.model.isNew ? "Create" : "Save"
                primary: true
                compact: true
                pressAction: editor.model.saving ? null : () => editor.host.save()
                tooltip: "Ctrl ↵"
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: DeskPalette.border }
    }

    Flickable {
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentHeight: form.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        DeskFormGroup {
            id: form
            x: Math.max(24, (parent.width - 720) / 2)
            y: 24
            width: Math.min(720, parent.width - 48)
            DeskFormRow {
                label: "Stock"
                labelWidth: 84
                Column {
                    spacing: 4
                    DeskStockField {
                        objectName: "deskNoteStock"
                        width: parent.width
                        symbol: editor.model.editorStock
                        name: editor.model.editorStockName
                        hasError: editor.model.stockError
                        tapAction: () => editor.host.pickStock()
                    }
                    AppText {
                        objectName: "deskNoteStockError"
                        visible: editor.model.stockError
                        text: "Please select a stock"
                        style: DeskText.caption.color(DeskPalette.loss)
                    }
                }
            }
            DeskFormRow {
                label: "Title"
                labelWidth: 84
                DeskFormField {
                    id: titleField
                    objectName: "deskNoteTitleField"
                    hint: "Title"
                    style: DeskText.title.size(14)
                    text: editor.model.title
                    errorText: editor.model.titleError
                    changeAction: t => editor.model.title = t
                    submitAction: () => {
                        if (editor.model.text.trim() !== "")
                            editor.host.save()
                        else
                            editor.focusText()
                    }
                }
            }
            DeskFormRow {
                label: "Note"
                labelWidth: 84
                topAligned: true
                DeskFormField {
                    id: textField
                    objectName: "deskNoteTextField"
                    hint: "Note"
                    minimumLines: 12
                    style: DeskText.body.size(14)
                    text: editor.model.text
                    errorText: editor.model.bodyError
                    changeAction: t => editor.model.text = t
                }
            }
            DeskFormRow {
                label: "Done"
                labelWidth: 84
                Item {
                    implicitHeight: done.implicitHeight
                    DeskSwitch {
                        id: done
                        objectName: "deskNoteDone"
                        value: editor.model.editorDone
                        changeAction: on => editor.model.editorDone = on
                    }
                }
            }
        }
    }
}
