import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Market
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.PriceVolume

// "/price-volume": whether the day's price moves are backed by volume. The
// one notifier outlives the page; both layouts read it, and the live refresh
// runs under either while the query is live, the market open and the page shown.
Item {
    id: pvaPage
    objectName: "priceVolumePage"

    property var router: null

    readonly property var notifier: pva.value
    readonly property var marketOpen: market.value ? market.value.isOpen : undefined
    readonly property var activeRouter: router ? router : appRouter.value

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    PvaWatch { id: pva }
    MarketSummaryStreamWatch { id: market }
    AppRouterWatch { id: appRouter }

    // The mode is read, not watched: a mode change tells the refresh itself.
    LiveRefreshMixin {
        id: liveRefresh
        objectName: "pvaLiveRefresh"
        refresh: () => pvaPage.notifier.scanQuietly()
        Component.onCompleted: liveEnabled = pvaPage.notifier ? pvaPage.notifier.isLive : false
    }

    // The mode's setter scans; the refresh then follows the new mode at once.
    function setLive(live) {
        notifier.setLive(live)
        liveRefresh.liveEnabled = notifier.isLive
        liveRefresh.syncLiveRefresh()
    }
    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }

    Loader {
        objectName: "pvaLayout"
        anchors.fill: parent
        active: pvaPage.notifier !== null
        sourceComponent: pvaPage.DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        PvaDesk { page: pvaPage; notifier: pvaPage.notifier }
    }
    Component {
        id: phone
        PvaPhone { page: pvaPage; notifier: pvaPage.notifier }
    }
}
