import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.Theme
import Tessaron.DeviceSessions

// "Your devices": every device that used the account, how many device spots
// are taken, and signing another device out or removing a signed-out one.
Rectangle {
    id: page
    objectName: "accountDevicesPage"
    property Router router

    color: AppColors.background

    AccountDevicesController {
        id: devices
        onSucceeded: message => SnackBar.showSuccessSnackBar(page, message)
        onFailed: message => SnackBar.showErrorSnackBar(page, message)
    }

    function platformIcon(p) {
        if (p === "android" || p === "ios")
            return "smartphone"
        if (p === "web")
            return "globe"
        if (p === "macos" || p === "windows" || p === "linux")
            return "laptop"
        return "monitor-smartphone"
    }

    function confirm(title, text, label) {
        return AppDialogs.show(page, {
            title: title,
            message: text,
            surface: AppColors.card,
            icon: false,
            primaryText: label,
            primaryColor: AppColors.loss,
            onPrimary: dialog => dialog.closeWith(true),
            secondaryText: "Cancel",
            secondaryType: ButtonType.Text,
            onSecondary: dialog => dialog.closeWith(false)
        })
    }

    function signOutDevice(device) {
        confirm("Sign out " + device.name + "?", "It will need approval to come back.", "Sign out").then(answer => {
            if (answer === true && page.visible)
                devices.act(device.id, device.name + " was signed out.")
        })
    }

    function removeDevice(device) {
        confirm("Remove this device?", device.name + " will be removed from your device history. It is already signed out.",
            "Remove device").then(answer => {
            if (answer === true && page.visible)
                devices.act(device.id, "")
        })
    }

    CustomAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: "Your devices"
        backgroundColor: AppColors.background
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }

        Column {
            objectName: "devicesError"
            visible: devices.state === "error"
            anchors.centerIn: parent
            width: parent.width - 64
            spacing: 6
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "cloud-off"; size: 48; color: AppColors.textTertiary }
            Item { width: 1; height: 2 }
            AppText {
                width: parent.width; horizontalAlignment: Text.AlignHCenter
                text: "Could not load devices"; style: AppTextStyle.text16SemiBold.poppins
            }
            AppText {
                objectName: "devicesErrorText"
                width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
                text: "Check your connection and try again."; style: AppTextStyle.text13Regular.poppins.textSecondary
            }
            Item {
                // the action sits 10 under the text
                anchors.horizontalCenter: parent.horizontalCenter
                width: retry.width
                height: retry.height + 4
                GateTextButton {
                    id: retry
                    objectName: "devicesRetry"
                    y: 4
                    label: "Try again"
                    onClicked: devices.retry()
                }
            }
        }

        ProgressRing {
            objectName: "devicesLoading"
            visible: devices.state === "loading"
            anchors.centerIn: parent
            color: AppColors.brandGreen
        }

        Column {
            objectName: "devicesEmpty"
            visible: devices.state === "empty"
            anchors.centerIn: parent
            width: parent.width - 64
            spacing: 6
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "monitor-smartphone"; size: 48; color: AppColors.textTertiary }
            Item { width: 1; height: 2 }
            AppText {
                width: parent.width; horizontalAlignment: Text.AlignHCenter
                text: "No devices yet"; style: AppTextStyle.text16SemiBold.poppins
            }
            AppText {
                width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
                text: "Devices will appear here after you sign in."; style: AppTextStyle.text13Regular.poppins.textSecondary
            }
        }

        Flickable {
            id: list
            visible: devices.state === "list"
            anchors.fill: parent
            contentHeight: listColumn.implicitHeight + 12 + 28
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: listColumn
                x: 16
                y: 12
                width: list.width - 32
                spacing: 0

                Rectangle {
                    objectName: "slotMeter"
                    visible: devices.slotMeter !== ""
                    width: parent.width
                    height: visible ? meterText.implicitHeight + 20 : 0
                    radius: height / 2
                    color: AppColors.surface
                    border.color: AppColors.border
                    AppText {
                        id: meterText
                        anchors.centerIn: parent
                        text: devices.slotMeter
                        style: AppTextStyle.text12Regular.medium.poppins.textSecondary
                    }
                }
                Item { width: 1; height: devices.slotMeter !== "" ? 14 : 0 }

                Column {
                    visible: devices.activeDevices.length > 0
                    width: parent.width
                    spacing: 10
                    AppText { text: "Active devices"; style: AppTextStyle.text14Regular.semiBold.poppins }
                    Repeater {
                        model: devices.activeDevices
                        DeviceCard { required property var modelData; device: modelData; width: parent.width }
                    }
                    AppText {
                        width: parent.width
                        topPadding: -6
                        wrapMode: Text.WordWrap
                        text: "Sign a device out here and it takes effect on that device within seconds. It will need approval to come back."
                        style: AppTextStyle.text12Regular.poppins.textTertiary
                    }
                }

                Item { width: 1; height: devices.activeDevices.length > 0 && devices.signedOutDevices.length > 0 ? 24 : 0 }

                Column {
                    visible: devices.signedOutDevices.length > 0
                    width: parent.width
                    spacing: 10
                    AppText { text: "Signed out earlier"; style: AppTextStyle.text14Regular.semiBold.poppins }
                    Repeater {
                        model: devices.signedOutDevices
                        DeviceCard { required property var modelData; device: modelData; width: parent.width }
                    }
                }
            }
        }
    }

    component Pill: Rectangle {
        property string text
        property bool highlighted: false
        width: pillText.implicitWidth + 18
        height: pillText.implicitHeight + 10
        radius: height / 2
        color: highlighted ? Qt.rgba(0, 0.62, 0.447, 0.14) : AppColors.surface
        AppText {
            id: pillText
            anchors.centerIn: parent
            text: parent.text
            style: AppTextStyle.text12Regular.text11.medium.poppins
            color: parent.highlighted ? AppColors.brandGreen : AppColors.textTertiary
        }
    }

    component DeviceCard: Rectangle {
        id: card
        property var device
        objectName: "device_" + device.id
        readonly property bool busy: devices.busyDeviceId === device.id
        implicitHeight: cardRow.implicitHeight + 32
        radius: 16
        color: AppColors.card
        border.width: 1
        border.color: device.isActive ? Qt.rgba(0, 0.62, 0.447, 0.45) : AppColors.border

        Row {
            id: cardRow
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            Rectangle {
                width: 44
                height: 44
                radius: 12
                color: AppColors.surface
                AppIcon { anchors.centerIn: parent; name: page.platformIcon(card.device.platform); size: 22; color: AppColors.brandGreen }
            }

            Column {
                width: parent.width - 56
                AppText {
                    width: parent.width
                    text: card.device.name
                    style: AppTextStyle.text14Regular.semiBold.poppins
                    elide: Text.ElideRight
                }
                Item { width: 1; height: 3 }
                AppText {
                    objectName: "platformLine"
                    width: parent.width
                    text: card.device.platformLabel + " • " + card.device.osVersion
                    style: AppTextStyle.text12Regular.poppins.textSecondary
                    elide: Text.ElideRight
                }
                Item { width: 1; height: 8 }
                Flow {
                    objectName: "statusPills"
                    width: parent.width
                    spacing: 6
                    Pill { objectName: "activeNowPill"; visible: card.device.isActive; text: "Active now"; highlighted: true }
                    Pill { objectName: "thisDevicePill"; visible: card.device.isCurrent; text: "This device" }
                    Pill { objectName: "lastActivePill"; visible: !card.device.isActive; text: card.device.lastActiveLabel }
                }
                Item { width: 1; height: 5; visible: !card.device.isCurrent }
                Item {
                    objectName: "deviceAction"
                    visible: !card.device.isCurrent
                    width: Math.max(44, action.implicitWidth)
                    height: 40
                    AppText {
                        id: action
                        visible: !card.busy
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        text: card.device.isActive ? "Sign out" : "Remove"
                        style: AppTextStyle.text14Regular.semiBold.poppins.loss
                    }
                    ProgressRing {
                        visible: card.busy
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        width: 18
                        height: 18
                        strokeWidth: 2
                        color: AppColors.loss
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: !card.busy
                        cursorShape: Qt.PointingHandCursor
                        onClicked: card.device.isActive ? page.signOutDevice(card.device) : page.removeDevice(card.device)
                    }
                }
            }
        }
    }
}
