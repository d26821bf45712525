import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.MarketInfo

// The 52-week high and low list: the desk body in the desktop layout, else
// the phone body.
Page {
    id: page
    objectName: "wHighLowPage"

    property Router router
    readonly property Router navigator: router ? router : appRouter.value

    AppRouterWatch { id: appRouter }

    Loader {
        objectName: "wHighLowLayout"
        anchors.fill: parent
        sourceComponent: page.DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        Desk52WeekPage {
            openLocation: location => { if (page.navigator) page.navigator.pushLocation(location) }
        }
    }
    Component {
        id: phone
        WHighLowPhone { router: page.navigator }
    }
}
