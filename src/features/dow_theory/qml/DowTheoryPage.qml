import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Market
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.DowTheory

// "/dow-signals": breaks of and approaches to levels, swings, trendlines and
// ranges. The page keeps only the kind on view; each kind has its own
// notifier, which outlives the page, so a kind shows its last result at once.
Item {
    id: dowPage
    objectName: "dowTheoryPage"

    property string kind: "level"
    property var router: null

    readonly property var notifier: dow.value
    readonly property bool marketOpen: market.value ? market.value.isOpen : false
    readonly property var activeRouter: router ? router : appRouter.value

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    DowWatch { id: dow; kind: dowPage.kind }
    MarketSummaryStreamWatch { id: market }
    AppRouterWatch { id: appRouter }

    // Tapping the kind on view changes nothing.
    function setKind(next) {
        if (next === dowPage.kind)
            return false
        dowPage.mediumImpact()
        dowPage.kind = next
        return true
    }
    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }

    Loader {
        objectName: "dowLayout"
        anchors.fill: parent
        active: dowPage.notifier !== null
        sourceComponent: dowPage.DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        DowDesk { page: dowPage; notifier: dowPage.notifier }
    }
    Component {
        id: phone
        DowPhone { page: dowPage; notifier: dowPage.notifier }
    }
}
