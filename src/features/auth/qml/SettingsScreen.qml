import QtQuick
import Tessaron.Routing
import Tessaron.DeskAccount

// The page of the settings.
AccountScreen {
    objectName: "settingsScreen"
    section: DeskAccountSection.Appearance
    pageName: "SettingsScreen"
}
