import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.MarketInfo

// One sector's stocks: the desk body in the desktop layout, else the phone
// body.
Page {
    id: page
    objectName: "sectorStocksPage"

    property Router router
    property string indexName
    property int subIndexId: 0
    readonly property Router navigator: router ? router : appRouter.value

    AppRouterWatch { id: appRouter }

    Loader {
        objectName: "sectorStocksPageLayout"
        anchors.fill: parent
        sourceComponent: page.DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        DeskSectorStocksPage {
            indexName: page.indexName
            subIndexId: page.subIndexId
            openLocation: location => { if (page.navigator) page.navigator.pushLocation(location) }
        }
    }
    Component {
        id: phone
        SectorStocksPhone { indexName: page.indexName; subIndexId: page.subIndexId; router: page.navigator }
    }
}
