import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.Ipo

// "/credentials": the MeroShare logins saved on this device; add, edit, delete.
Page {
    id: root
    objectName: "credentialsPage"
    background: Rectangle { color: AppColors.background }

    readonly property var logins: watch.value
    // A vault that cannot be read is a failure, never "no logins".
    readonly property string phase: logins ? logins.phase : "loading"
    property var editing: null

    MeroShareLoginsWatch { id: watch }

    // Opens the login sheet, on `existing` when given.
    function showMeroShareSheet(existing) {
        editing = existing === undefined ? null : existing
        const host = root.Window.window ? root.Window.window.contentItem : root
        return sheetHost.createObject(host, { destroyOnClose: true }).presentWith(sheetBody)
    }
    function confirmDelete(login) {
        deleteDialog.login = login
        deleteDialog.open()
    }
    Component { id: sheetHost; AppBottomSheet { maxHeightRatio: 0.92 } }
    Component { id: sheetBody; MeroShareSheet { logins: root.logins; Component.onCompleted: existing = root.editing } }

    Dialog {
        id: deleteDialog
        property var login: null
        anchors.centerIn: parent
        modal: true
        title: "Delete login?"
        standardButtons: Dialog.Cancel | Dialog.Ok
        AppText { text: deleteDialog.login ? "“" + deleteDialog.login.label + "” is removed from this device." : ""; style: AppTextStyle.text13Regular }
        onAccepted: root.logins.remove(login.credId).then(sentence => {
            if (sentence !== "")
                SnackBar.showErrorSnackBar(root, sentence)
        })
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Credentials"
        toolbarHeight: 56
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: Math.min(parent.width, 720)
        anchors.horizontalCenter: parent.horizontalCenter
        contentHeight: column.implicitHeight + 32
        clip: true

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 10

            BusyIndicator { visible: root.phase === "loading"; running: visible; Layout.alignment: Qt.AlignHCenter }
            ErrorStateWidget {
                objectName: "loginsError"
                visible: root.phase === "failed"
                Layout.fillWidth: true
                Layout.preferredHeight: 240
                title: "Couldn't read your saved logins"
                message: root.logins ? root.logins.error : ""
                retryable: true
                onRetry: root.logins.refresh()
            }
            // Kept logins through a later failed read, with the failure beside them.
            AppText {
                objectName: "loginsStale"
                visible: root.phase === "filled" && root.logins.error !== ""
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: root.logins ? root.logins.error : ""
                style: AppTextStyle.text12Regular.color(AppColors.loss)
            }
            EmptyStateWidget {
                objectName: "noLogins"
                visible: root.phase === "empty"
                Layout.fillWidth: true
                Layout.preferredHeight: 220
                icon: "key-round"
                title: "No MeroShare logins yet"
                message: "Save a login to apply for IPOs and check results in one tap"
            }
            Repeater {
                model: root.logins ? root.logins.logins : []
                delegate: PressableCard {
                    required property var modelData
                    objectName: "login_" + modelData.credId
                    accessibleName: modelData.label
                    Layout.fillWidth: true
                    implicitHeight: 72
                    onTapped: root.showMeroShareSheet(modelData)
                    RowLayout {
                        width: parent.width
                        height: parent.height
                        AppIcon { name: "key-round"; size: 20; color: "#009E72" }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            AppText { Layout.fillWidth: true; text: modelData.label; style: AppTextStyle.text14SemiBold; elide: Text.ElideRight }
                            AppText { Layout.fillWidth: true; text: modelData.maskedSubtitle; style: AppTextStyle.text12Regular.textSecondary; elide: Text.ElideRight }
                            AppText {
                                visible: modelData.missingApplyFields.length > 0
                                text: "Missing: " + modelData.missingApplyFields.join(", ")
                                style: AppTextStyle.text11Medium.color("#C98F0A")
                            }
                        }
                        ToolButton {
                            objectName: "delete"
                            Accessible.name: "Delete " + modelData.label
                            contentItem: AppIcon { name: "trash-2"; size: 18; color: AppColors.loss }
                            onClicked: root.confirmDelete(modelData)
                        }
                    }
                }
            }
            BigCtaButton {
                objectName: "addLogin"
                // Not before the vault was read: an add over an unreadable one is refused.
                visible: root.phase === "empty" || root.phase === "filled"
                Layout.fillWidth: true
                label: "Add MeroShare login"
                icon: "plus"
                onTap: () => root.showMeroShareSheet()
            }
        }
    }
}
