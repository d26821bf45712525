import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.MarketInfo

// The market-wide floor sheet: the desk body in the desktop layout, else the phone body.
Page {
    id: page
    objectName: "floorSheetPage"

    property Router router
    readonly property Router navigator: router ? router : appRouter.value

    AppRouterWatch { id: appRouter }

    Loader {
        objectName: "floorSheetPageLayout"
        anchors.fill: parent
        sourceComponent: page.DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        DeskFloorSheetPage {
            openLocation: location => { if (page.navigator) page.navigator.pushLocation(location) }
        }
    }
    Component {
        id: phone
        FloorSheetPhone { router: page.navigator }
    }
}
