import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DeskAccount

// Who is signed in: the avatar, name and address with the edit button, and
// the strip of verification, phone and level; a guest card without a user.
Rectangle {
    id: card

    property DeskAccountState account
    property bool loading: false
    signal editRequested()

    readonly property bool hasUser: account !== null && account.hasUser

    objectName: "profileSummaryCard"
    implicitHeight: loading ? 88 + 32 : content.implicitHeight + 32
    radius: 18
    color: AppColors.card
    border.width: 1
    border.color: AppColors.withOpacityFactor(AppColors.border, 0.7)

    ProgressRing {
        anchors.centerIn: parent
        visible: card.loading
        width: 28
        height: 28
        color: AppColors.brandGreen
    }

    Column {
        id: content
        visible: !card.loading
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 16

        Row {
            width: parent.width
            spacing: 14

            ProfileAvatar {
                anchors.verticalCenter: parent.verticalCenter
                size: 64
                photoUrl: card.hasUser ? card.account.photoUrl : ""
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 64 - editButton.width - 28
                spacing: 3
                AppText {
                    objectName: "summaryName"
                    width: parent.width
                    text: card.hasUser ? card.account.fullName : "Guest User"
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    style: AppTextStyle.base.text18.bold.textPrimary.spaceGrotesk
                }
                AppText {
                    objectName: "summaryEmail"
                    width: parent.width
                    text: card.hasUser ? card.account.email : "Sign in to keep your app in sync"
                    elide: Text.ElideRight
                    style: AppTextStyle.base.text12.regular.textSecondary.poppins
                }
            }

            Rectangle {
                id: editButton
                objectName: "profileEditButton"
                anchors.verticalCenter: parent.verticalCenter
                width: editRow.implicitWidth + 20
                height: 28
                radius: 14
                color: AppColors.brandGreen
                scale: editTap.pressed ? 0.92 : 1
                Behavior on scale { NumberAnimation { duration: 130; easing.type: Easing.OutCubic } }
                Accessible.role: Accessible.Button
                Accessible.name: editLabel.text

                Row {
                    id: editRow
                    anchors.centerIn: parent
                    spacing: 4
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: card.hasUser ? "pencil" : "log-in"
                        size: 12
                        color: "white"
                    }
                    AppText {
                        id: editLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.hasUser ? "Edit" : "Sign in"
                        style: AppTextStyle.base.text10.semiBold.white.poppins
                    }
                }
                MouseArea {
                    id: editTap
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: card.editRequested()
                }
            }
        }

        ProfileMetaStrip {
            visible: card.hasUser
            width: parent.width
            account: card.account
        }
    }
}
