import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.AiWatchlist

// "/ai-watchlist": the best few stocks of a preset as the server scores them.
// Until the desktop discovery page exists, the desktop frame shows the mobile
// layout, centred at a phone's width.
Item {
    id: aiPage
    objectName: "aiWatchlistPage"

    property var router: null

    readonly property var notifier: ai.value
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property bool desk: aiPage.DesktopLayout.isActive

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    AiWatchlistWatch { id: ai }
    AppRouterWatch { id: appRouter }
    WatchlistActions { id: pageActions; page: aiPage; surface: "/ai-watchlist" }

    function openStock(symbol) {
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }

    // A re-scan that replaced the list on screen is felt; the first is not.
    Connections {
        target: aiPage.notifier
        function onRescanned() { aiPage.selectionClick() }
    }

    Rectangle {
        anchors.fill: parent
        visible: aiPage.desk
        color: AppColors.background
    }
    Loader {
        objectName: "aiWatchlistPhoneLoader"
        anchors.horizontalCenter: parent.horizontalCenter
        width: aiPage.desk ? Math.min(parent.width, 640) : parent.width
        height: parent.height
        active: aiPage.notifier !== null
        sourceComponent: AiWatchlistPhone { page: aiPage; n: aiPage.notifier; actions: pageActions }
    }
}
