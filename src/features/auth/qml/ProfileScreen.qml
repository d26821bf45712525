import QtQuick
import Tessaron.Routing
import Tessaron.DeskAccount

// The page of the profile.
AccountScreen {
    objectName: "profileScreen"
    section: DeskAccountSection.Profile
    pageName: "ProfileScreen"
}
