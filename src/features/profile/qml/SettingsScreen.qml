import QtQuick
import Tessaron.Routing
import Tessaron.DeskAccount

// The page of the settings.
AccountScreen {
    id: screen
    objectName: "settingsScreen"
    section: DeskAccountSection.Appearance
    phone: Component { SettingsPhonePage { router: screen.router } }
}
