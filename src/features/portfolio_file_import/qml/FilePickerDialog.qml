import QtQuick
import QtQuick.Dialogs
import Tessaron.PortfolioFileImport

// The file dialog that answers the process's pending pick; a pick left open
// when this goes is answered as cancelled.
Item {
    id: holder

    readonly property var picker: watch.value

    ImportFilePickerWatch { id: watch }

    FileDialog {
        id: dialog
        title: "Choose an exported file"
        fileMode: FileDialog.OpenFile
        onAccepted: if (holder.picker) holder.picker.answer(selectedFile)
        onRejected: if (holder.picker) holder.picker.answer("")
    }
    Connections {
        target: holder.picker
        function onPickRequested(nameFilters) {
            dialog.nameFilters = nameFilters
            dialog.open()
        }
    }
    Component.onDestruction: if (picker && picker.pending) picker.answer("")
}
