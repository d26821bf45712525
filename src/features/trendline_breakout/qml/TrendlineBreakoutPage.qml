import QtQuick
import Tessaron.Core
import Tessaron.Market
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.DowTheory

// "/trendline-breakout": a view over the Dow scan of trendlines. The notifier
// is the Dow page's trendline one and outlives the page, so the last tab,
// filters and rows show at once on coming back.
Item {
    id: linePage
    objectName: "trendlineBreakoutPage"

    property var router: null

    readonly property var notifier: dow.value
    readonly property bool marketOpen: market.value ? market.value.isOpen : false
    readonly property var activeRouter: router ? router : appRouter.value

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    DowWatch { id: dow; kind: "trendline" }
    MarketSummaryStreamWatch { id: market }
    AppRouterWatch { id: appRouter }

    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }

    Loader {
        objectName: "trendlineLayout"
        anchors.fill: parent
        active: linePage.notifier !== null
        sourceComponent: linePage.DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        TrendlineDesk { page: linePage; notifier: linePage.notifier }
    }
    Component {
        id: phone
        TrendlinePhone { page: linePage; notifier: linePage.notifier }
    }
}
