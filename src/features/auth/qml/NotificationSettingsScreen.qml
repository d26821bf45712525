import QtQuick
import Tessaron.Routing
import Tessaron.DeskAccount

// The page of the notification settings.
AccountScreen {
    objectName: "notificationSettingsScreen"
    section: DeskAccountSection.Notifications
    pageName: "NotificationSettingsScreen"
}
