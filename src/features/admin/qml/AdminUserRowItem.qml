import QtQuick
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Theme

// One user of the console's list: the avatar, the name and address, the
// day they joined. Tapping (or Return) opens the details. Built on the
// template, without a style's extras: a page of rows is made in one frame.
T.ItemDelegate {
    id: row
    objectName: "userRow"
    property var user

    signal activated()

    focusPolicy: Qt.StrongFocus
    Accessible.name: user ? user.fullName + ", " + user.email : ""
    padding: 12
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    onClicked: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()

    background: Rectangle {
        radius: 12
        color: AppColors.card
        border.width: row.visualFocus ? 2 : 1
        border.color: row.visualFocus ? AppColors.brandGreen : AppColors.border
    }
    contentItem: Row {
        spacing: 12
        AdminUserAvatar { anchors.verticalCenter: parent.verticalCenter; user: row.user }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 44 - parent.spacing
            spacing: 2
            AppText {
                objectName: "userName"
                width: parent.width
                text: row.user ? row.user.fullName : ""
                textFormat: Text.PlainText
                style: AppTextStyle.text14SemiBold.textPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                objectName: "userEmail"
                width: parent.width
                text: row.user ? row.user.email : ""
                textFormat: Text.PlainText
                style: AppTextStyle.text12Regular.textSecondary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Row {
                spacing: 4
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "calendar"; size: 12; color: AppColors.textTertiary }
                AppText {
                    objectName: "userJoined"
                    text: "Joined " + (row.user ? row.user.joined : "")
                    style: AppTextStyle.text12Regular.textTertiary
                }
            }
        }
    }
}
