import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit

// The note editor's desktop form over the editor: a tool header with Cancel
// and the primary save (Ctrl+Enter or Ctrl+S; Escape cancels), then one form
// group of the stock, the title, the note and the completion switch, centred
// at most 720 wide.
FocusScope {
    id: desk
    objectName: "noteDeskForm"
    property var editor
    signal saveAsked()
    signal cancelAsked()

    focus: true
    Component.onCompleted: forceActiveFocus()

    function pickStock() {
        DeskStockPickers.showDeskStockPicker(desk, "Pick a stock").then(stock => {
            if (stock && desk.editor)
                desk.editor.chooseStock(stock)
        })
    }
    function requestSave() {
        if (!desk.editor.saving)
            desk.saveAsked()
    }

    Shortcut { sequences: ["Ctrl+Return", "Ctrl+Enter", "Meta+Return", "Ctrl+S", "Meta+S"]; onActivated: desk.requestSave() }
    Shortcut { sequence: "Escape"; onActivated: desk.cancelAsked() }

    DeskToolHeader {
        id: header
        width: parent.width
        title: desk.editor.editing ? "Edit Note" : "New Note"
        icon: DeskToolIcon { icon: "notebook-pen" }
        actions: [
            DeskButton {
                objectName: "deskCancel"
                label: "Cancel"
                compact: true
                pressAction: () => desk.cancelAsked()
            },
            DeskButton {
                objectName: "deskSave"
                label: desk.editor.saving ? "Saving" : (desk.editor.editing ? "Save" : "Create")
                primary: true
                compact: true
                pressAction: desk.editor.saving ? null : () => desk.requestSave()
                tooltip: "Ctrl ↵"
            }
        ]
    }

    Flickable {
        id: scroller
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentHeight: body.implicitHeight + 24 + 40

        Column {
            id: body
            x: Math.max(24, (scroller.width - 720) / 2)
            y: 24
            width: Math.min(720, scroller.width - 48)

            DeskFormGroup {
                width: parent.width
                DeskFormRow {
                    label: "Stock"
                    labelWidth: 84
                    DeskStockField {
                        objectName: "deskStockField"
                        symbol: desk.editor.symbol
                        name: desk.editor.stockName
                        tapAction: () => desk.pickStock()
                    }
                }
                DeskFormRow {
                    label: "Title"
                    labelWidth: 84
                    DeskFormField {
                        objectName: "deskTitle"
                        hint: "Title"
                        text: desk.editor.title
                        errorText: desk.editor.titleError
                        changeAction: t => desk.editor.title = t
                    }
                }
                DeskFormRow {
                    label: "Note"
                    labelWidth: 84
                    topAligned: true
                    DeskFormField {
                        objectName: "deskDescription"
                        hint: "Note"
                        minimumLines: 12
                        text: desk.editor.description
                        errorText: desk.editor.descriptionError
                        changeAction: t => desk.editor.description = t
                    }
                }
                DeskFormRow {
                    label: "Done"
                    labelWidth: 84
                    Item {
                        implicitHeight: done.implicitHeight
                        DeskSwitch {
                            id: done
                            objectName: "deskDone"
                            value: desk.editor.completed
                            changeAction: on => desk.editor.completed = on
                            tooltip: "Done"
                        }
                    }
                }
            }
        }
    }
}
