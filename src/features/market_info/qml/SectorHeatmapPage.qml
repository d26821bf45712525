import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.MarketInfo

// The sector heatmap: the desk body in the desktop layout, else the phone body.
Page {
    id: page
    objectName: "sectorHeatmapPage"

    property Router router
    readonly property Router navigator: router ? router : appRouter.value

    AppRouterWatch { id: appRouter }

    Loader {
        objectName: "sectorHeatmapPageLayout"
        anchors.fill: parent
        sourceComponent: page.DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        DeskSectorHeatmapPage {
            openLocation: location => { if (page.navigator) page.navigator.pushLocation(location) }
        }
    }
    Component {
        id: phone
        SectorHeatmapPhone { router: page.navigator }
    }
}
