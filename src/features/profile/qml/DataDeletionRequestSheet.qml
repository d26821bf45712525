import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.Profile

// "Delete account": what deleting means, the acknowledgement, a last
// question, then the request. Closes its `dialog` with true once the request
// is filed, false on "Cancel".
Item {
    id: sheet
    objectName: "dataDeletionSheet"

    property var dialog
    readonly property DataDeletionState deletion: deletionWatch.value
    // The desktop account window opens the sheet in its own dialog.
    readonly property bool inDeskDialog: dialog !== undefined && dialog !== null && dialog.sheet === true

    implicitWidth: 420
    implicitHeight: content.implicitHeight + 16 + 16

    DataDeletionWatch {
        id: deletionWatch
        onValueChanged: if (value) value.reset()
    }

    function confirmAndSubmit() {
        if (!deletion || !deletion.canSubmit)
            return
        const question = "This action permanently deletes your account and account data."
        const asked = inDeskDialog
            ? DeskDialogs.showDeskConfirm(sheet, "Delete account", question, "Delete account?", { destructive: true })
            : AppDialogs.show(sheet, { title: "Delete account?", message: question, type: DialogType.Error,
                                       surface: AppColors.card, radius: 20, icon: false,
                                       primaryText: "Delete account", primaryColor: AppColors.loss,
                                       onPrimary: d => d.closeWith(true),
                                       secondaryText: "Cancel", onSecondary: d => d.closeWith(false) })
        asked.then(confirmed => {
            if (confirmed === true && sheet.deletion)
                sheet.deletion.submit().then(filed => {
                    if (filed === true && sheet.dialog)
                        sheet.dialog.closeWith(true)
                })
        })
    }

    Column {
        id: content
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        Row {
            spacing: 12
            Rectangle {
                width: 42
                height: 42
                radius: 8
                color: AppColors.withOpacityFactor(AppColors.loss, 0.12)
                AppIcon {
                    anchors.centerIn: parent
                    name: "trash-2"
                    size: 22
                    color: AppColors.loss
                }
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Delete account"
                style: AppTextStyle.base.text18.bold.textPrimary.spaceGrotesk
            }
        }

        InfoBox {
            text: "This will permanently delete your Tessaron account and account data. Once submitted, no further action is needed from you."
        }
        InfoBox {
            warning: true
            text: "Deletion can take up to 30 days to complete. You will lose access to saved portfolios, notes, alerts, and profile information."
        }

        Rectangle {
            id: acknowledgement
            objectName: "deleteAcknowledgement"
            readonly property bool ticked: sheet.deletion !== null && sheet.deletion.acknowledged
            readonly property bool enabledTile: sheet.deletion !== null && !sheet.deletion.submitting
            width: parent.width
            height: ackRow.implicitHeight + 20
            radius: 8
            color: AppColors.surface
            border.width: 1
            border.color: AppColors.border
            Accessible.role: Accessible.CheckBox
            Accessible.checkable: true
            Accessible.checked: ticked
            Accessible.name: ackText.text

            Row {
                id: ackRow
                x: 10
                y: 10
                width: parent.width - 20
                spacing: 10
                Rectangle {
                    objectName: "deleteAcknowledgementBox"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    radius: 6
                    color: acknowledgement.ticked ? AppColors.loss : "transparent"
                    border.width: acknowledgement.ticked ? 0 : 2
                    border.color: AppColors.textTertiary
                    AppIcon {
                        anchors.centerIn: parent
                        visible: acknowledgement.ticked
                        name: "check"
                        size: 18
                        color: "white"
                    }
                }
                AppText {
                    id: ackText
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 38
                    wrapMode: Text.Wrap
                    text: "I understand this will permanently delete my account and saved data."
                    style: AppTextStyle.base.text13.medium.textPrimary.poppins
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: acknowledgement.enabledTile
                cursorShape: Qt.PointingHandCursor
                onClicked: sheet.deletion.acknowledged = !sheet.deletion.acknowledged
            }
        }

        AppText {
            objectName: "deletionError"
            width: parent.width
            visible: sheet.deletion !== null && sheet.deletion.error !== ""
            wrapMode: Text.Wrap
            text: sheet.deletion ? sheet.deletion.error : ""
            style: AppTextStyle.base.text12.medium.poppins.color(AppColors.loss)
        }

        Row {
            width: parent.width
            spacing: 10
            AppButton {
                objectName: "deletionCancel"
                anchors.verticalCenter: parent.verticalCenter
                width: (parent.width - 10) / 3
                type: ButtonType.Text
                label: "Cancel"
                enabled: sheet.deletion !== null && !sheet.deletion.submitting
                onClicked: if (sheet.dialog) sheet.dialog.closeWith(false)
            }
            CustomButton {
                objectName: "deletionSubmit"
                anchors.verticalCenter: parent.verticalCenter
                width: (parent.width - 10) * 2 / 3
                height: 42
                label: "Delete account"
                color: AppColors.loss
                textStyle: AppTextStyle.base.text14.semiBold.poppins.color("white")
                enabled: sheet.deletion !== null && sheet.deletion.canSubmit
                isLoading: sheet.deletion !== null && sheet.deletion.submitting
                onPressed: sheet.confirmAndSubmit()
            }
        }
    }

    component InfoBox: Rectangle {
        id: box
        property string text
        property bool warning: false
        readonly property color tone: warning ? "#C98F0A" : AppColors.brandGreen
        width: parent.width
        height: boxText.implicitHeight + 24
        radius: 8
        color: AppColors.withOpacityFactor(tone, 0.12)
        border.width: 1
        border.color: AppColors.withOpacityFactor(tone, 0.26)
        AppText {
            id: boxText
            x: 12
            y: 12
            width: parent.width - 24
            wrapMode: Text.Wrap
            text: box.text
            style: AppTextStyle.base.text12.regular.textSecondary.poppins.height(1.35)
        }
    }
}
