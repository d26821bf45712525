import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskUpdate

// The update dialog that DeskUpdate.showDeskUpdateDialog opens: the new
// version and its notes, then the download's progress, and the buttons of
// the stage. Closing it stops a running download; while the installer is
// being opened it cannot be dismissed.
T.Popup {
    id: dialog

    // The stage shown: the controller's.
    property int stage: controller.stage
    property var resolveClosing: null

    readonly property Item room: T.Overlay.overlay
    readonly property real roomWidth: room ? room.width - 48 : 420
    readonly property real roomHeight: room ? room.height - 48 : 0

    function present(info) {
        controller.currentVersion = info.currentVersion ?? ""
        controller.latestVersion = info.latestVersion ?? ""
        controller.notes = info.notes ?? ""
        controller.installerUrl = info.installerUrl ?? ""
        const closed = new Promise(resolve => dialog.resolveClosing = resolve)
        open()
        return closed
    }

    function settle() {
        const resolve = resolveClosing
        resolveClosing = null
        if (resolve)
            resolve(undefined)
    }

    onClosed: {
        controller.dismiss()
        settle()
    }
    Component.onDestruction: settle()

    DeskUpdateEnvironmentWatch { id: environment }
    DeskUpdateController {
        id: controller
        environment: environment.value
        onCloseRequested: dialog.close()
    }

    anchors.centerIn: T.Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: stage === DeskUpdateController.Installing ? T.Popup.NoAutoClose
                                                            : T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
    leftPadding: 24
    rightPadding: 24
    topPadding: 24
    bottomPadding: 20
    width: Math.min(420, roomWidth)
    height: Math.min(implicitContentHeight + topPadding + bottomPadding, roomHeight)

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.35) }

    background: DeskShape {
        objectName: "deskUpdatePanel"
        radius: 16
        color: DeskPalette.surface
        borderColor: DeskPalette.border
        borderWidth: 1
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 140; easing.type: Easing.OutCubic }
        NumberAnimation { property: "scale"; from: 0.97; to: 1; duration: 140; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100; easing.type: Easing.InCubic }
    }

    contentItem: ColumnLayout {
        objectName: "deskUpdateContent"
        // The dialog of this content, for those who only see the overlay.
        readonly property T.Popup popup: dialog
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            Rectangle {
                objectName: "deskUpdateBadge"
                Layout.alignment: Qt.AlignTop
                implicitWidth: 44
                implicitHeight: 44
                radius: 11
                color: Qt.rgba(DeskPalette.brandGreen.r, DeskPalette.brandGreen.g, DeskPalette.brandGreen.b,
                               DeskPalette.isDark ? 0.18 : 0.12)
                AppIcon {
                    anchors.centerIn: parent
                    name: "circle-fading-arrow-up"
                    size: 21
                    color: DeskControls.brandText
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 2
                AppText {
                    objectName: "deskUpdateTitle"
                    Layout.fillWidth: true
                    text: "Tessaron " + controller.latestVersion
                    wrapMode: Text.Wrap
                    style: DeskText.h1.size(17)
                }
                AppText {
                    objectName: "deskUpdateInstalled"
                    Layout.fillWidth: true
                    text: "You have " + controller.currentVersion
                    wrapMode: Text.Wrap
                    style: DeskText.bodyMuted
                }
            }
        }

        ColumnLayout {
            objectName: "deskUpdateNotes"
            Layout.fillWidth: true
            Layout.topMargin: 18
            visible: controller.notes !== ""
            spacing: 6
            AppText {
                text: "What's new"
                style: DeskText.overline
            }
            Flickable {
                id: notesScroll
                objectName: "deskUpdateNotesScroll"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(notesText.implicitHeight, 180)
                contentWidth: width
                contentHeight: notesText.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                AppText {
                    id: notesText
                    objectName: "deskUpdateNotesText"
                    width: notesScroll.width
                    text: controller.notes
                    wrapMode: Text.Wrap
                    style: DeskText.body
                }
            }
        }

        DeskUpdateStatus {
            objectName: "deskUpdateStatus"
            Layout.fillWidth: true
            Layout.topMargin: 16
            visible: dialog.stage !== DeskUpdateController.Ready
            stage: dialog.stage
            progress: controller.progress
            percent: controller.percent
            failure: controller.failure
        }

        Row {
            objectName: "deskUpdateButtons"
            Layout.topMargin: 22
            Layout.alignment: Qt.AlignRight
            visible: dialog.stage !== DeskUpdateController.Installing
            spacing: 8

            DeskButton {
                objectName: "deskUpdateLater"
                visible: dialog.stage === DeskUpdateController.Ready || dialog.stage === DeskUpdateController.Failed
                         || dialog.stage === DeskUpdateController.Done
                leftPadding: 18
                rightPadding: 18
                label: dialog.stage === DeskUpdateController.Done ? "Close" : "Later"
                pressAction: () => dialog.close()
            }
            DeskButton {
                objectName: "deskUpdateCancel"
                visible: dialog.stage === DeskUpdateController.Downloading
                leftPadding: 18
                rightPadding: 18
                label: "Cancel"
                pressAction: () => controller.cancel()
            }
            DeskButton {
                objectName: "deskUpdatePrimary"
                visible: dialog.stage === DeskUpdateController.Ready || dialog.stage === DeskUpdateController.Failed
                         || dialog.stage === DeskUpdateController.Done
                leftPadding: 18
                rightPadding: 18
                primary: true
                label: dialog.stage === DeskUpdateController.Failed ? "Open in browser"
                     : dialog.stage === DeskUpdateController.Done ? "Show file" : "Download"
                pressAction: () => {
                    if (dialog.stage === DeskUpdateController.Failed)
                        controller.openInBrowser()
                    else if (dialog.stage === DeskUpdateController.Done)
                        controller.showFile()
                    else
                        controller.download()
                }
            }
        }
    }
}
