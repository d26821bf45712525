import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The add and edit sheet of a tradable stock, in an AppBottomSheet:
// `entry` is the card edited, or null to add. `saveAction(symbol, note)`,
// given the texts as typed (the write upper-cases the symbol), promises an error sentence; an empty one closes the sheet with true.
Column {
    id: form
    objectName: "tradeableStockForm"

    property var entry: null
    property var saveAction: null
    property var dialog: null
    readonly property bool editing: entry !== null
    property bool saving: false

    spacing: 14
    bottomPadding: 16

    QtObject { id: symbol; property string text: form.entry ? form.entry.symbol : "" }
    QtObject { id: note; property string text: form.entry ? form.entry.note : "" }

    Item {
        width: parent.width
        height: 36
        AppText {
            objectName: "formTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: form.editing ? "Edit Stock" : "Add Tradable Stock"
            style: AppTextStyle.text18Bold
        }
        ToolButton {
            objectName: "closeForm"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: "Close"
            contentItem: AppIcon { name: "x"; size: 20; color: AppColors.textSecondary }
            onClicked: if (form.dialog) form.dialog.closeWith(false)
        }
    }
    Rectangle { width: parent.width; height: 1; color: AppColors.divider }

    CustomFormField {
        id: symbolField
        objectName: "symbolField"
        width: parent.width
        label: "Stock Symbol"
        hintText: "e.g. NABIL, NTC"
        controller: symbol
        textCapitalization: CustomFormField.Characters
        validators: [t => t.length === 0 ? "Please enter a stock symbol" : null]
    }
    CustomFormField {
        id: noteField
        objectName: "noteField"
        width: parent.width
        label: "Note"
        hintText: "Why is this stock tradable?"
        type: CustomFieldType.Multiline
        visibleLines: 4
        controller: note
        validators: [t => t.length === 0 ? "Please enter a note" : null]
    }
    AppButton {
        objectName: "saveStock"
        width: parent.width
        label: form.editing ? "Update Stock" : "Add Stock"
        enabled: !form.saving
        onClicked: form.save()
    }

    function save() {
        const symbolOk = symbolField.validate()
        const noteOk = noteField.validate()
        if (!symbolOk || !noteOk || !saveAction)
            return
        saving = true
        Tasks.promise(saveAction(symbol.text, note.text)).then(error => {
            form.saving = false
            if ((error ?? "") === "" && form.dialog)
                form.dialog.closeWith(true)
        })
    }
}
