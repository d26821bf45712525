import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.EmaBoard

// "/ema-scanner": the EMA 9/30 board. The page keeps only the search text,
// empty each time it opens; the board (tab, sector, day, last reply) lives
// in the notifier, which outlives the page. The phone shows cards and the
// detail sheet, the desktop the scanner frame; both share the search.
Item {
    id: boardPage
    objectName: "emaScannerPage"

    property var router: null
    property string searchText: ""

    readonly property var notifier: board.value
    readonly property var activeRouter: router ? router : appRouter.value

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    EmaBoardWatch { id: board }
    AppRouterWatch { id: appRouter }

    onSearchTextChanged: if (notifier) notifier.search = searchText.trim()
    onNotifierChanged: if (notifier) notifier.search = searchText.trim()

    function openStock(symbol) {
        if (activeRouter && symbol)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function showExplainer() {
        selectionClick()
        return FeatureExplainer.show(boardPage, EmaBoardWords.explainer())
    }

    Loader {
        objectName: "emaLayout"
        anchors.fill: parent
        active: boardPage.notifier !== null
        sourceComponent: boardPage.DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        EmaBoardDesk { page: boardPage; notifier: boardPage.notifier }
    }
    Component {
        id: phone
        EmaBoardPhone { page: boardPage; notifier: boardPage.notifier }
    }
}
