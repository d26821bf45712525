import QtQuick
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.DeskAccount
import Tessaron.Profile

// The profile and settings pages: in the desktop layout the account window
// on the page's section (with this feature's sheets lent to it), else the
// page's phone layout.
Item {
    id: screen

    property Router router
    property int section: DeskAccountSection.Profile
    property Component phone: null

    Loader {
        anchors.fill: parent
        sourceComponent: screen.DesktopLayout.isActive ? desk : screen.phone
    }

    Component {
        id: desk
        DeskAccountWindow {
            initialSection: screen.section
            router: screen.router
            ProfileAccountFlows {}
        }
    }
}
