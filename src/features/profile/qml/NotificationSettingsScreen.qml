import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskAccount

// The page of the notification settings: chosen in the mobile app.
AccountScreen {
    id: screen
    objectName: "notificationSettingsScreen"
    section: DeskAccountSection.Notifications
    phone: Component {
        Rectangle {
            objectName: "notificationSettingsPhone"
            color: AppColors.background
            CustomAppBar {
                id: bar
                width: parent.width
                title: "Notifications"
                Component.onCompleted: if (screen.router) router = screen.router
                backgroundColor: AppColors.background
            }
            AppText {
                objectName: "notificationSettingsText"
                anchors.top: bar.bottom
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 24
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                text: "Notifications can be managed from the mobile app. Please open Tessaron on your phone to choose what you want to be notified about."
                style: AppTextStyle.base.text14.regular.textSecondary.poppins.height(1.4)
            }
        }
    }
}
