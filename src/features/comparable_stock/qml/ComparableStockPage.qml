import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ComparableStock

// Comparable peers of a picked stock and the day's top movers, pushed as a
// plain page. The tab starts on the peers each time; the pick, its peers and
// the movers live in their notifiers and outlive the page.
Page {
    id: root
    objectName: "comparableStockPage"
    background: Rectangle { color: AppColors.background }

    // 0: peers, 1: top movers.
    property int tab: 0

    readonly property var peers: peersWatch.value
    readonly property var movers: moversWatch.value

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    ComparableWatch { id: peersWatch }
    MoversWatch { id: moversWatch }
    AppRouterWatch { id: router }

    // The push's task, which ends when the stock's page has gone.
    function openStock(symbol) {
        if (router.value && symbol)
            return router.value.pushLocation(RouteLocations.stockDetail(symbol))
        return null
    }

    Loader {
        objectName: "comparablePhoneLoader"
        anchors.fill: parent
        active: !root.DesktopLayout.isActive && root.peers !== null && root.movers !== null
        sourceComponent: ComparablePhone { page: root }
    }
    Loader {
        objectName: "comparableDeskLoader"
        anchors.fill: parent
        active: root.DesktopLayout.isActive && root.peers !== null && root.movers !== null
        // The desk opens on the tool of the phone's tab at that moment only.
        sourceComponent: ComparableDesk { page: root; moversFirst: root.tab === 1 }
    }
}
