import QtQuick
import QtQuick.Dialogs

// The system's open-file dialog for one picture; `chosen` with the file, or
// an empty address when cancelled.
FileDialog {
    signal chosen(url file)
    title: "Choose a picture"
    fileMode: FileDialog.OpenFile
    nameFilters: ["Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.webp)"]
    onAccepted: chosen(selectedFile)
    onRejected: chosen("")
}
