import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Home

// A ranked list of today's stocks: the desk body in the desktop layout, else
// the phone body.
Page {
    id: page
    objectName: "topGainersPage"

    property Router router
    readonly property Router navigator: router ? router : appRouter.value

    AppRouterWatch { id: appRouter }

    Loader {
        objectName: "topListLayout"
        anchors.fill: parent
        sourceComponent: page.DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        DeskTopListPage {
            list: 0
            openLocation: location => { if (page.navigator) page.navigator.pushLocation(location) }
        }
    }
    Component {
        id: phone
        TopListPhone { list: 0; title: "Top Gainers"; router: page.navigator }
    }
}
