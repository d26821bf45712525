import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Routing
import Tessaron.MarketInfo

// The sector heatmap; the desktop body on every layout until the phone
// page comes.
Page {
    id: page
    objectName: "sectorHeatmapPage"

    property Router router
    readonly property Router navigator: router ? router : appRouter.value

    AppRouterWatch { id: appRouter }

    DeskSectorHeatmapPage {
        anchors.fill: parent
        openLocation: location => { if (page.navigator) page.navigator.pushLocation(location) }
    }
}
