import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Routing
import Tessaron.MarketInfo

// The 52-week high and low list; the desktop body on every layout until the
// phone page comes.
Page {
    id: page
    objectName: "wHighLowPage"

    property Router router
    readonly property Router navigator: router ? router : appRouter.value

    AppRouterWatch { id: appRouter }

    Desk52WeekPage {
        anchors.fill: parent
        openLocation: location => { if (page.navigator) page.navigator.pushLocation(location) }
    }
}
