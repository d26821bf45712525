import QtQuick
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.DeskAccount

// The profile and settings pages: in the desktop layout the account window
// on the page's section; the phone screens come with the accounts feature.
Item {
    id: screen

    property Router router
    property int section: DeskAccountSection.Profile
    property string pageName

    Loader {
        anchors.fill: parent
        sourceComponent: screen.DesktopLayout.isActive ? desk : phone
    }

    Component {
        id: desk
        DeskAccountWindow {
            initialSection: screen.section
            router: screen.router
        }
    }

    Component {
        id: phone
        PlaceholderPage { pageName: screen.pageName }
    }
}
