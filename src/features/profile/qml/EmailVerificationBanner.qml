import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// Asks a user with an unverified address to verify it: "Send link" mails the
// link, "I've verified" checks again; each is busy while its flow runs.
Rectangle {
    id: banner

    property bool sending: false
    property bool checking: false
    signal sendRequested()
    signal checkRequested()

    readonly property color amber: "#C98F0A"

    objectName: "emailVerificationBanner"
    implicitHeight: column.implicitHeight + 28
    radius: 16
    color: AppColors.withOpacityFactor(amber, 0.10)
    border.width: 1
    border.color: AppColors.withOpacityFactor(amber, 0.45)

    Column {
        id: column
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 8

        Row {
            spacing: 8
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "alert-circle"
                size: 18
                color: banner.amber
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Verify your email"
                style: AppTextStyle.base.text14.semiBold.textPrimary.poppins
            }
        }
        AppText {
            width: parent.width
            wrapMode: Text.Wrap
            text: "A verified email keeps your account easier to recover."
            style: AppTextStyle.base.text12.regular.textSecondary.poppins
        }
        Row {
            width: parent.width
            spacing: 10
            TinyActionButton {
                objectName: "sendLinkButton"
                width: (parent.width - 10) / 2
                label: "Send link"
                primary: true
                busy: banner.sending
                action: banner.sending ? null : () => banner.sendRequested()
            }
            TinyActionButton {
                objectName: "verifiedButton"
                width: (parent.width - 10) / 2
                label: "I've verified"
                busy: banner.checking
                action: banner.checking ? null : () => banner.checkRequested()
            }
        }
    }

    component TinyActionButton: Rectangle {
        id: button
        property string label
        property bool primary: false
        property bool busy: false
        property var action: null
        readonly property color ink: primary ? "white" : AppColors.brandGreen

        height: 36
        radius: 10
        color: primary ? AppColors.brandGreen : "transparent"
        border.width: primary ? 0 : 1
        border.color: AppColors.brandGreen
        Accessible.role: Accessible.Button
        Accessible.name: label

        AppText {
            anchors.centerIn: parent
            visible: !button.busy
            text: button.label
            style: AppTextStyle.base.text12.semiBold.poppins.color(button.ink)
        }
        ProgressRing {
            anchors.centerIn: parent
            visible: button.busy
            width: 16
            height: 16
            strokeWidth: 2
            color: button.ink
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: button.action ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: if (button.action) button.action()
        }
    }
}
