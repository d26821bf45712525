import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Routing
import Tessaron.Home

// A ranked list of today's stocks; the desktop body on every layout until
// the phone page comes.
Page {
    id: page
    objectName: "topGainersPage"

    property Router router
    readonly property Router navigator: router ? router : appRouter.value

    AppRouterWatch { id: appRouter }

    DeskTopListPage {
        anchors.fill: parent
        list: 0
        openLocation: location => { if (page.navigator) page.navigator.pushLocation(location) }
    }
}
