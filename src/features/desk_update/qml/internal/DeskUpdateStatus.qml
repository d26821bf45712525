import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskUpdate

// The status block of the update dialog under its offer: the progress while
// downloading, a line while the installer opens, the failure, or where the
// file went.
ColumnLayout {
    id: status

    property int stage: DeskUpdateController.Ready
    property real progress: -1
    property int percent: -1
    property int failure: DeskUpdateController.DownloadFailed

    spacing: 8

    DeskUpdateProgressBar {
        objectName: "deskUpdateProgress"
        Layout.fillWidth: true
        visible: status.stage === DeskUpdateController.Downloading
        value: status.progress
    }

    AppText {
        objectName: "deskUpdateStatusText"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: {
            switch (status.stage) {
            case DeskUpdateController.Downloading:
                return status.percent < 0 ? "Downloading…" : "Downloading… " + status.percent + "%"
            case DeskUpdateController.Installing:
                return "Opening the installer…"
            case DeskUpdateController.Failed:
                switch (status.failure) {
                case DeskUpdateController.CannotVerify:
                    return "The update was downloaded, but it can't be verified here, so it wasn't opened."
                case DeskUpdateController.SignatureRefused:
                    return "The update was downloaded, but it failed its signature check, so it wasn't opened."
                }
                return "Couldn't download the update"
            case DeskUpdateController.Done:
                return "Downloaded to your Downloads folder."
            }
            return ""
        }
        style: status.stage === DeskUpdateController.Failed ? DeskText.label.color(DeskPalette.loss)
             : status.stage === DeskUpdateController.Done ? DeskText.body : DeskText.label
    }
}
