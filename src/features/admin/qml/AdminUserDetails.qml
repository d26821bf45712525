import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// "User Details": the larger avatar, name and address, then the user's dates,
// phone (when there is one), whether the address is verified, and the uid.
Column {
    id: details
    objectName: "userDetails"
    property var user: null
    property var dialog: null

    width: parent ? parent.width : implicitWidth
    spacing: 16

    Item {
        width: parent.width
        height: closeButton.height
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: "User Details"
            style: AppTextStyle.text18Bold.textPrimary
        }
        ToolButton {
            id: closeButton
            objectName: "closeDetails"
            anchors.right: parent.right
            contentItem: AppIcon { name: "x"; size: 20; color: AppColors.textSecondary }
            focusPolicy: Qt.StrongFocus
            Accessible.name: "Close"
            onClicked: if (details.dialog) details.dialog.closeWith(undefined)
        }
    }
    AdminUserAvatar { anchors.horizontalCenter: parent.horizontalCenter; user: details.user; size: 72 }
    Column {
        width: parent.width
        spacing: 2
        AppText {
            width: parent.width
            text: details.user ? details.user.fullName : ""
            textFormat: Text.PlainText
            style: AppTextStyle.text16SemiBold.textPrimary
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        AppText {
            width: parent.width
            text: details.user ? details.user.email : ""
            textFormat: Text.PlainText
            style: AppTextStyle.text13Regular.textSecondary
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }
    Rectangle {
        width: parent.width
        height: rows.implicitHeight
        radius: 12
        color: AppColors.surface
        border.width: 1
        border.color: AppColors.border
        Column {
            id: rows
            width: parent.width
            Repeater {
                model: details.user === null ? [] : [
                    { label: "Joined", value: details.user.joined, icon: "calendar" },
                    { label: "Last Login", value: details.user.lastLogin, icon: "calendar-clock" },
                    { label: "Phone", value: details.user.phone, icon: "phone" },
                    { label: "Email Verified", value: details.user.emailVerified ? "Yes" : "No", icon: "mail",
                      color: details.user.emailVerified ? AppColors.gain : AppColors.loss },
                    { label: "UID", value: details.user.uid, icon: "" }
                ].filter(r => r.label !== "Phone" || r.value !== "")
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: rows.width
                    Rectangle { width: parent.width; height: index > 0 ? 1 : 0; color: AppColors.divider }
                    Row {
                        objectName: "detailRow"
                        x: 14
                        width: parent.width - 28
                        height: 44
                        spacing: 10
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: modelData.icon !== ""
                            name: modelData.icon !== "" ? modelData.icon : "info"
                            size: 16
                            color: AppColors.textTertiary
                        }
                        AppText {
                            id: label
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.label
                            style: AppTextStyle.text13Regular.textSecondary
                        }
                        AppText {
                            objectName: "detailValue"
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - label.width - (modelData.icon !== "" ? 26 : 0) - parent.spacing
                            text: modelData.value
                            textFormat: Text.PlainText
                            style: AppTextStyle.text13Regular
                            color: modelData.color !== undefined ? modelData.color : AppColors.textPrimary
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
}
