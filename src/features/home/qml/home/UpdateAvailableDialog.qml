import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// The mobile layout's offer of a newer desktop build: installed and latest
// version, the release notes when there are any, "Later" and "Download".
Dialog {
    id: dialog
    objectName: "updateAvailableDialog"

    property string currentVersion
    property string latestVersion
    property string notes
    property string installerUrl
    signal download(string address)

    function offer(info) {
        currentVersion = info.currentVersion
        latestVersion = info.latestVersion
        notes = info.notes
        installerUrl = info.installerUrl
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 360, 360)
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    padding: 20
    background: Rectangle { radius: 16; color: AppColors.card }

    contentItem: Column {
        spacing: 12
        AppText { style: AppTextStyle.text16Bold; text: "Update available" }
        AppText {
            objectName: "updateText"
            width: parent.width
            style: AppTextStyle.text13Regular
            wrapMode: Text.WordWrap
            text: "A new version of Tessaron is available.\nYou have " + dialog.currentVersion + ", latest is "
                + dialog.latestVersion + "."
        }
        Column {
            objectName: "whatsNew"
            width: parent.width
            spacing: 4
            visible: dialog.notes.trim() !== ""
            AppText { style: AppTextStyle.text12Bold; text: "What's new" }
            Flickable {
                width: parent.width
                height: Math.min(notesText.implicitHeight, 160)
                contentHeight: notesText.implicitHeight
                clip: true
                AppText {
                    id: notesText
                    width: parent.width
                    style: AppTextStyle.text12Regular
                    color: AppColors.textSecondary
                    wrapMode: Text.WordWrap
                    text: dialog.notes.trim()
                }
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            Button { objectName: "laterButton"; text: "Later"; flat: true; onClicked: dialog.close() }
            Button {
                objectName: "downloadButton"
                text: "Download"
                flat: true
                font.bold: true
                onClicked: dialog.download(dialog.installerUrl)
            }
        }
    }
}
