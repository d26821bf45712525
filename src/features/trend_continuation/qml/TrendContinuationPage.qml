import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Market
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.TrendContinuation

// "/trend-continuation": stocks by the shape of their last two swing peaks
// and valleys. The notifier outlives the page, so the page shows the last
// filters and answer at once; the desktop layout replaces the phone body.
Item {
    id: trendPage
    objectName: "trendContinuationPage"

    property var router: null

    readonly property var notifier: trend.value
    readonly property bool marketOpen: market.value ? market.value.isOpen : false
    readonly property var activeRouter: router ? router : appRouter.value

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    TrendWatch { id: trend }
    MarketSummaryStreamWatch { id: market }
    AppRouterWatch { id: appRouter }

    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }
    // The colour of a class everywhere: switch, chips, zigzags, pulse.
    function toneOf(trendClass) {
        switch (trendClass) {
        case "uptrend": return AppColors.gain
        case "downtrend": return AppColors.loss
        case "sideways": return AppColors.info
        default: return AppColors.textTertiary
        }
    }
    function iconOf(trendClass) {
        switch (trendClass) {
        case "uptrend": return "trending-up"
        case "downtrend": return "trending-down"
        case "sideways": return "move-right"
        default: return "minus"
        }
    }

    Loader {
        objectName: "trendLayout"
        anchors.fill: parent
        active: trendPage.notifier !== null
        sourceComponent: trendPage.DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        TrendDesk { page: trendPage; notifier: trendPage.notifier }
    }
    Component {
        id: phone
        TrendPhone { page: trendPage; notifier: trendPage.notifier }
    }
}
