import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Routing
import Tessaron.MarketInfo

// One sector's stocks; the desktop body on every layout until the phone
// page comes.
Page {
    id: page
    objectName: "sectorStocksPage"

    property Router router
    property string indexName
    property int subIndexId: 0
    readonly property Router navigator: router ? router : appRouter.value

    AppRouterWatch { id: appRouter }

    DeskSectorStocksPage {
        anchors.fill: parent
        indexName: page.indexName
        subIndexId: page.subIndexId
        openLocation: location => { if (page.navigator) page.navigator.pushLocation(location) }
    }
}
