import QtQuick
import Tessaron.Routing
import Tessaron.DeskAccount

// The page of the profile.
AccountScreen {
    id: screen
    objectName: "profileScreen"
    section: DeskAccountSection.Profile
    phone: Component { ProfilePhonePage { router: screen.router } }
}
