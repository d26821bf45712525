import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.DeviceSessions

// The full-window views of the gate for every stage but "active" and
// "settling": loading, code entry, device picker, approval wait, signed out
// and error. Each control calls one gate operation.
Rectangle {
    id: screen
    required property DeviceSessionGateController gate

    color: AppColors.background

    Flickable {
        id: scroll
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, holder.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: holder
            width: Math.min(460, scroll.width - 48)
            implicitHeight: screen.front && screen.front.item ? screen.front.item.implicitHeight : 0
            height: implicitHeight
            x: (scroll.width - width) / 2
            y: Math.max(24, (scroll.contentHeight - height) / 2)

            // Two places for the views, so the view going away can fade out
            // while the next one comes in.
            Loader { id: first; width: parent.width }
            Loader { id: second; width: parent.width }

            ParallelAnimation {
                id: entrance
                property Item target
                NumberAnimation { target: entrance.target; property: "opacity"; from: 0; to: 1; duration: 220; easing.type: Easing.OutCubic }
                NumberAnimation {
                    target: entrance.target; property: "y"; from: holder.height * 0.015; to: 0; duration: 220
                    easing.type: Easing.OutCubic
                }
            }

            SequentialAnimation {
                id: leaving
                property Loader target
                ParallelAnimation {
                    NumberAnimation { target: leaving.target; property: "opacity"; to: 0; duration: 220; easing.type: Easing.InCubic }
                    NumberAnimation {
                        target: leaving.target; property: "y"; to: holder.height * 0.015; duration: 220
                        easing.type: Easing.InCubic
                    }
                }
                ScriptAction { script: if (leaving.target) leaving.target.sourceComponent = undefined }
            }
        }
    }

    // The place of the view on show; the other one holds the view going away.
    property Loader front: null

    function viewFor(stage) {
        switch (stage) {
        case "verification": return codeView
        case "deviceFull": return pickerView
        case "awaitingApproval": return approvalView
        case "signedOut": return signedOutView
        case "error": return errorView
        default: return loadingView
        }
    }

    function showStage() {
        const view = viewFor(gate.stage)
        if (front && front.sourceComponent === view)
            return
        const old = front
        const next = front === first ? second : first
        if (leaving.running && leaving.target === next)
            leaving.complete()
        next.sourceComponent = view
        next.enabled = true
        next.z = 1
        front = next
        entrance.target = next
        entrance.restart()
        if (old) {
            old.z = 0
            old.enabled = false
            leaving.target = old
            leaving.restart()
        }
    }

    Connections {
        target: screen.gate
        function onChanged() { screen.showStage() }
    }
    Component.onCompleted: showStage()

    component Body: AppText {
        width: parent ? parent.width : 0
        style: AppTextStyle.text14Regular.poppins.textSecondary.height(1.5)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    component ErrorLine: AppText {
        width: parent ? parent.width : 0
        style: AppTextStyle.text13Medium.poppins.error
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    component SignOutLink: GateTextButton {
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        label: "Sign out"
        color: AppColors.textTertiary
        onClicked: screen.gate.signOut()
    }

    Component {
        id: loadingView
        Column {
            objectName: "loadingView"
            spacing: 16
            GateHeader { width: parent.width; icon: "shield"; title: "Checking this device" }
            Body { text: "This will only take a moment." }
            ListeningDots { anchors.horizontalCenter: parent.horizontalCenter }
        }
    }

    Component {
        id: codeView
        Column {
            objectName: "codeView"
            spacing: 16
            GateHeader { width: parent.width; icon: "mail-check"; title: "Verify this device" }
            Body {
                text: "We sent a six-digit code to your email. Enter it below to make this your active device."
            }
            Rectangle {
                objectName: "maskedEmail"
                visible: screen.gate.maskedEmail !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                width: emailRow.implicitWidth + 28
                height: 34
                radius: height / 2
                color: AppColors.surface
                border.color: AppColors.border
                Row {
                    id: emailRow
                    anchors.centerIn: parent
                    spacing: 6
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "at-sign"; size: 15; color: AppColors.textSecondary }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: screen.gate.maskedEmail
                        style: AppTextStyle.text13Medium.spaceGrotesk
                    }
                }
            }
            OtpCodeField {
                width: parent.width
                enabled: !screen.gate.busy
                errorLook: screen.gate.errorText !== ""
                text: screen.gate.code
                onTextChanged: screen.gate.code = text
                onCompleted: if (!screen.gate.busy) screen.gate.verify()
            }
            Item {
                width: parent.width
                height: errorRow.visible ? errorRow.implicitHeight : 0
                clip: true
                Behavior on height { NumberAnimation { duration: 180; easing.type: Easing.OutQuad } }
                Row {
                    id: errorRow
                    objectName: "errorLine"
                    visible: screen.gate.errorText !== ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "alert-circle"; size: 16; color: AppColors.loss }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, screen.width - 80)
                        text: screen.gate.errorText
                        style: AppTextStyle.text13Medium.poppins.error
                        wrapMode: Text.WordWrap
                    }
                }
            }
            GatePrimaryButton {
                objectName: "verifyButton"
                width: parent.width
                label: "Verify device"
                enabled: !screen.gate.busy
                busy: screen.gate.busy
                onClicked: screen.gate.verify()
            }
            Column {
                width: parent.width
                spacing: 0
                GateTextButton {
                    objectName: "sendAgain"
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: screen.gate.resendSecondsLeft < 1 ? "Send again"
                        : "Send again in " + screen.gate.resendSecondsLeft + "s"
                    enabled: !screen.gate.busy && screen.gate.resendSecondsLeft <= 0
                    onClicked: screen.gate.requestEmail()
                }
                AppText {
                    visible: screen.gate.codeResent
                    width: parent.width
                    text: "Check your spam folder if you don't see it."
                    style: AppTextStyle.text12Regular.poppins.textTertiary
                    horizontalAlignment: Text.AlignHCenter
                }
                GateTextButton {
                    visible: screen.gate.challengeDevices.length > 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "Approve from my other device instead"
                    enabled: !screen.gate.busy
                    onClicked: screen.gate.backToApproval()
                }
                SignOutLink { enabled: !screen.gate.busy }
            }
        }
    }

    Component {
        id: pickerView
        Column {
            objectName: "pickerView"
            readonly property int count: screen.gate.challengeDevices.length
            spacing: 16
            GateHeader { width: parent.width; icon: "monitor-smartphone"; title: "Choose a device to sign out" }
            Body {
                text: "Your account works on " + parent.count + " " + (parent.count === 1 ? "device" : "devices")
                    + ". Pick one to make room for this one."
            }
            Column {
                width: parent.width
                spacing: 10
                Repeater {
                    model: screen.gate.challengeDevices
                    SlotDeviceTile {
                        required property var modelData
                        width: parent.width
                        name: modelData.name
                        platform: modelData.platform
                        lastSeenLabel: modelData.lastSeenLabel
                        selectable: true
                        selected: modelData.deviceId === screen.gate.releaseDeviceId
                        tappable: !screen.gate.busy
                        onTapped: screen.gate.pickDevice(modelData.deviceId)
                    }
                }
            }
            ErrorLine { visible: screen.gate.errorText !== ""; text: screen.gate.errorText }
            AppText {
                width: parent.width
                text: "You can add it back any time. Next, confirm with a code we email you."
                style: AppTextStyle.text13Regular.poppins.textTertiary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            GatePrimaryButton {
                objectName: "continueButton"
                width: parent.width
                label: "Continue"
                enabled: !screen.gate.busy && screen.gate.releaseDeviceId !== ""
                onClicked: screen.gate.continueFromPick()
            }
            Column {
                width: parent.width
                GateTextButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "Approve from my other device instead"
                    enabled: !screen.gate.busy
                    onClicked: screen.gate.backToApproval()
                }
                SignOutLink { enabled: !screen.gate.busy }
            }
        }
    }

    Component {
        id: approvalView
        Column {
            objectName: "approvalView"
            readonly property bool denied: screen.gate.approvalDenied
            readonly property bool timedOut: !denied && screen.gate.approvalSecondsLeft < 1
            readonly property var devices: screen.gate.challengeDevices
            spacing: 16
            GateHeader {
                width: parent.width
                icon: parent.denied ? "ban" : "tablet-smartphone"
                title: parent.denied ? "Sign in was not allowed" : "Approve this sign in"
            }
            Body {
                text: parent.denied ? "Your other device said no. If that was a mistake, you can still use your email."
                    : parent.timedOut ? "No answer from your other device yet. Email is the quickest way in."
                    : "Open Tessaron on one of these devices and tap Allow."
            }
            Column {
                visible: parent.devices.length > 0
                width: parent.width
                spacing: 10
                Repeater {
                    model: screen.gate.challengeDevices
                    SlotDeviceTile {
                        required property var modelData
                        width: parent.width
                        name: modelData.name
                        platform: modelData.platform
                        lastSeenLabel: modelData.lastSeenLabel
                    }
                }
            }
            GateWaitCard {
                objectName: "waitCard"
                visible: !parent.denied && !parent.timedOut
                width: parent.width
                title: parent.devices.length > 1 ? "Waiting for a tap on one of your devices"
                    : "Waiting for a tap on your other device"
                countdownLabel: screen.gate.approvalCountdownLabel
                fraction: screen.gate.approvalTotalSeconds > 0
                    ? screen.gate.approvalSecondsLeft / screen.gate.approvalTotalSeconds : 0
            }
            ErrorLine { visible: screen.gate.errorText !== ""; text: screen.gate.errorText }
            GatePrimaryButton {
                objectName: "emailInstead"
                width: parent.width
                label: "Email me a code"
                onClicked: screen.gate.useEmailInstead()
            }
            Column {
                width: parent.width
                GateTextButton {
                    objectName: "askAgain"
                    visible: parent.parent.timedOut
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "Ask again"
                    onClicked: screen.gate.begin()
                }
                SignOutLink { }
            }
        }
    }

    Component {
        id: signedOutView
        Column {
            objectName: "signedOutView"
            spacing: 16
            GateHeader { width: parent.width; icon: "phone-off"; title: "This device was signed out" }
            Body {
                text: "It was signed out from your account, likely because you added a new device or removed this one from Your devices. You can use it again any time."
            }
            GatePrimaryButton {
                width: parent.width
                label: "Use this device again"
                onClicked: screen.gate.begin()
            }
            SignOutLink { }
        }
    }

    Component {
        id: errorView
        Column {
            objectName: "errorView"
            spacing: 16
            GateHeader { width: parent.width; icon: "lock-keyhole"; title: "Could not check this device" }
            Body {
                text: screen.gate.errorText !== "" ? screen.gate.errorText : "Please check your connection and try again."
            }
            GatePrimaryButton {
                objectName: "tryAgain"
                width: parent.width
                label: "Try again"
                onClicked: screen.gate.begin()
            }
            SignOutLink { }
        }
    }
}
