import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.SnackBar

// Creates a portfolio or edits one: its name and colour, making it the
// default, deleting it with its transactions. One write at a time; a failure
// keeps the dialog open with what was typed.
Item {
    id: editor
    objectName: "deskPortfolioEditorDialog"

    property var dialog: null // the desk dialog, to close
    property var existing: null // the portfolio map to edit; none creates one
    property var portfolio: null // Pv3Portfolio
    property string name: existing ? existing.name : ""
    property real colorValue: existing ? existing.colorValue : 0xFF009E72
    property bool busy: false
    readonly property bool canSave: name.trim() !== "" && !busy
    // The portfolio colours of the phone editor, in its order.
    readonly property var colours: [0xFF009E72, 0xFF3B82F6, 0xFF7C3AED, 0xFFF59E0B, 0xFFEF4444, 0xFF06B6D4, 0xFFEC4899, 0xFF84CC16]
    readonly property var life: ({ shown: true })
    Component.onDestruction: life.shown = false

    implicitWidth: 440
    implicitHeight: column.implicitHeight + 40

    function argb(value) {
        const v = value >>> 0
        return Qt.rgba(((v >> 16) & 255) / 255, ((v >> 8) & 255) / 255, (v & 255) / 255, ((v >>> 24) & 255) / 255)
    }
    function close() { if (dialog) dialog.closeWith(undefined) }
    function fail(text) {
        if (!life.shown)
            return
        busy = false
        SnackBar.showErrorSnackBar(editor, text)
    }
    function save() {
        const trimmed = name.trim()
        if (trimmed === "" || busy || !portfolio)
            return
        busy = true
        const write = existing ? portfolio.updatePortfolio(existing.id, trimmed, colorValue)
                               : portfolio.createPortfolio(trimmed, colorValue)
        write.then(result => {
            if (result.ok)
                close()
            else
                fail(result.message !== "" ? result.message : "Could not save. Please try again.")
        })
    }
    function remove() {
        if (!existing || busy)
            return
        DeskDialogs.showDeskConfirm(editor, "Delete",
                                    "This permanently deletes the portfolio and every transaction in it. This cannot be undone.",
                                    "Delete \"" + existing.title + "\"?", { destructive: true }).then(yes => {
            if (yes !== true || !life.shown)
                return
            busy = true
            portfolio.deletePortfolio(existing.id).then(result => {
                if (result.ok)
                    close()
                else
                    fail("Could not delete it. Please try again.")
            })
        })
    }
    function makeDefault() {
        if (!existing || busy)
            return
        busy = true
        portfolio.setDefaultPortfolio(existing.id).then(result => {
            if (result.ok)
                close()
            else
                fail("Could not save. Please try again.")
        })
    }

    Column {
        id: column
        x: 20
        y: 20
        width: editor.width - 40
        spacing: 12

        Item {
            width: parent.width
            height: 32
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: editor.existing ? "Edit portfolio" : "New portfolio"
                style: DeskText.h2
            }
            DeskIconButton {
                objectName: "editorClose"
                anchors.right: parent.right
                icon: "x"
                tooltip: "Close"
                pressAction: () => editor.close()
            }
        }
        AppText { text: "Name"; style: DeskText.overline }
        DeskFormField {
            id: nameField
            objectName: "editorName"
            width: parent.width
            hint: "Portfolio name"
            text: editor.name
            changeAction: t => {
                const capped = t.length > 30 ? t.slice(0, 30) : t
                if (capped !== t)
                    nameField.text = capped
                editor.name = capped
            }
            submitAction: () => editor.save()
            Component.onCompleted: if (!editor.existing && input) input.forceActiveFocus()
        }
        AppText { text: "Colour"; style: DeskText.overline }
        Flow {
            width: parent.width
            spacing: 10
            Repeater {
                model: editor.colours
                DeskHover {
                    id: swatch
                    required property var modelData
                    objectName: "editorSwatch_" + (modelData >>> 0).toString(16)
                    width: 30
                    height: 30
                    radius: 15
                    color: editor.argb(modelData)
                    tapAction: () => editor.colorValue = swatch.modelData
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: "Colour " + (modelData >>> 0).toString(16)
                    Item {
                        Rectangle {
                            anchors.centerIn: parent
                            visible: (editor.colorValue >>> 0) === (swatch.modelData >>> 0)
                            width: 30
                            height: 30
                            radius: 15
                            color: "transparent"
                            border.width: 2
                            border.color: DeskPalette.text
                        }
                        AppIcon {
                            anchors.centerIn: parent
                            visible: (editor.colorValue >>> 0) === (swatch.modelData >>> 0)
                            name: "check"
                            size: 14
                            color: "white"
                        }
                    }
                }
            }
        }
        DeskButton {
            objectName: "editorMakeDefault"
            visible: !!editor.existing && !editor.existing.isDefault
            label: "Make this my default"
            icon: "star"
            compact: true
            pressAction: editor.busy ? null : () => editor.makeDefault()
        }
        Item {
            width: parent.width
            height: 36
            DeskButton {
                objectName: "editorDelete"
                visible: !!editor.existing
                anchors.verticalCenter: parent.verticalCenter
                label: "Delete portfolio"
                icon: "trash-2"
                compact: true
                accent: DeskPalette.loss
                pressAction: editor.busy ? null : () => editor.remove()
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                DeskButton { objectName: "editorCancel"; label: "Cancel"; compact: true; pressAction: () => editor.close() }
                DeskButton {
                    objectName: "editorSave"
                    label: editor.existing ? "Save changes" : "Create portfolio"
                    primary: true
                    compact: true
                    accent: editor.argb(editor.colorValue)
                    pressAction: editor.canSave ? () => editor.save() : null
                }
            }
        }
    }
}
