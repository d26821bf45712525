import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Routing
import Tessaron.MarketInfo

// The market-wide floor sheet; the desktop body on every layout until the
// phone page comes.
Page {
    id: page
    objectName: "floorSheetPage"

    property Router router
    readonly property Router navigator: router ? router : appRouter.value

    AppRouterWatch { id: appRouter }

    DeskFloorSheetPage {
        anchors.fill: parent
        openLocation: location => { if (page.navigator) page.navigator.pushLocation(location) }
    }
}
