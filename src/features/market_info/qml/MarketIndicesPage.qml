import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Routing
import Tessaron.MarketInfo

// The market's indices; the desktop body on every layout until the phone
// page comes.
Page {
    id: page
    objectName: "marketIndicesPage"

    property Router router
    readonly property Router navigator: router ? router : appRouter.value

    AppRouterWatch { id: appRouter }

    DeskMarketIndicesPage {
        anchors.fill: parent
        openLocation: location => { if (page.navigator) page.navigator.pushLocation(location) }
    }
}
