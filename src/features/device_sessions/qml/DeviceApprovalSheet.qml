import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme
import Tessaron.SnackBar
import Tessaron.DeviceSessions

// Asks on an active device whether a new device may sign in to the account.
// Dismissing it answers nothing; the request stays open on the backend.
Popup {
    id: sheet
    property string deviceName
    property string requestId
    property alias gate: answer.gate

    readonly property string shownName: String(deviceName).trim()

    parent: Overlay.overlay
    modal: true
    dim: true
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 0
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: destroy()

    DeviceApprovalController {
        id: answer
        requestId: sheet.requestId
        onAnswered: approved => {
            const place = sheet.parent
            sheet.close()
            SnackBar.showSuccessSnackBar(place, approved ? "Device allowed" : "Device blocked")
        }
    }

    enter: Transition { NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 0; duration: 220; easing.type: Easing.OutCubic } }

    background: Rectangle {
        color: AppColors.card
        border.color: AppColors.border
        radius: 24
        Rectangle {
            id: topLeftRadiusHack
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 24
            color: AppColors.card
        }
    }

    contentItem: Column {
        id: column
        topPadding: 12
        bottomPadding: 24
        leftPadding: 24
        rightPadding: 24
        spacing: 14

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 4
            radius: 2
            color: AppColors.border
        }

        GateHeader {
            width: parent.width - 48
            anchors.horizontalCenter: parent.horizontalCenter
            icon: "monitor-smartphone"
            title: "Allow this device?"
        }

        AppText {
            objectName: "approvalBody"
            width: parent.width - 48
            anchors.horizontalCenter: parent.horizontalCenter
            text: (sheet.shownName === "" ? "A new device" : sheet.shownName) + " wants to sign in to your account."
            style: AppTextStyle.text14Regular.poppins.textSecondary.height(1.5)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        AppText {
            width: parent.width - 48
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Not you? Tap Don't allow. Your account stays safe."
            style: AppTextStyle.text13Regular.poppins.textTertiary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        AppText {
            objectName: "approvalError"
            visible: answer.error !== ""
            width: parent.width - 48
            anchors.horizontalCenter: parent.horizontalCenter
            text: answer.error
            style: AppTextStyle.text13Medium.poppins.error
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        GatePrimaryButton {
            objectName: "allowButton"
            width: parent.width - 48
            anchors.horizontalCenter: parent.horizontalCenter
            label: "Allow"
            enabled: !answer.busy
            busy: answer.busy
            onClicked: answer.respond(true)
        }

        GateTextButton {
            objectName: "denyButton"
            anchors.horizontalCenter: parent.horizontalCenter
            label: "Don't allow"
            color: AppColors.loss
            enabled: !answer.busy
            onClicked: answer.respond(false)
        }
    }
}
